#include "board/Iniklavr.h"

#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "common/Passwords.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"

TForm3* Form3 = nullptr;

namespace {
const TControlLayout kControls[] = {
    {.cls = "ToxButton", .name = "oxButton1", .bounds = {16, 12, 88, 30}, .caption = "Dansk",
     .onClick = "oxButton1Click"},
    {.cls = "ToxButton", .name = "oxButton2", .bounds = {16, 54, 88, 30}, .caption = "Tysk",
     .onClick = "oxButton2Click"},
    {.cls = "ToxButton", .name = "oxButton3", .bounds = {16, 96, 88, 30}, .caption = "Engelsk",
     .onClick = "oxButton3Click"},
    {.cls = "ToxButton", .name = "oxButton4", .bounds = {16, 138, 88, 30}, .caption = "Brug Ini",
     .onClick = "oxButton4Click"},
    {.cls = "ToxButton", .name = "oxButton5", .bounds = {16, 180, 88, 30}, .caption = "JustSprog",
     .onClick = "oxButton5Click"},
};

// LangEd names the interface language; the platform's own dialogs and messages
// (open dialogs, the media system) follow it.
void SetInterfaceLanguageName(std::string_view name)
{
    Form1->LangEd->SetText(name);
    if (Application) Application->SetLanguage(name);
}
}   // namespace

// A 128 x 253 frame at (448, 106); the form is never shown.
const TFormLayout Form3Layout = {
    .name = "Form3",
    .caption = "Form3",
    .clientWidth = 120,
    .clientHeight = 226,
    .designedAt = {448, 106},
    .controls = kControls,
};

fs::path SettingsIniPath()
{
    return ResolveFileName("vomklavr.ini", ProgramDir());
}

fs::path InterfaceTextPath(std::string_view fileName)
{
    return ResolveFileName(fileName, ProgramDir());
}

TForm3::TForm3(TComponent* owner) : TForm(owner)
{
    SetGlobal(Form3);
    Bind("oxButton1Click", [this](TObject* s) { oxButton1Click(s); });
    Bind("oxButton2Click", [this](TObject* s) { oxButton2Click(s); });
    Bind("oxButton3Click", [this](TObject* s) { oxButton3Click(s); });
    Bind("oxButton4Click", [this](TObject* s) { oxButton4Click(s); });
    Bind("oxButton5Click", [this](TObject* s) { oxButton5Click(s); });
    ApplyLayout(Form3Layout);
    oxButton1 = Get<TButton>("oxButton1");
    oxButton2 = Get<TButton>("oxButton2");
    oxButton3 = Get<TButton>("oxButton3");
    oxButton4 = Get<TButton>("oxButton4");
    oxButton5 = Get<TButton>("oxButton5");
}

void TForm3::oxButton1Click(TObject*)
{
    ApplyDanishTexts();
}

void TForm3::oxButton2Click(TObject*)
{
    ApplyGermanTexts();
}

void TForm3::oxButton3Click(TObject*)
{
    ApplyEnglishTexts();
}

void TForm3::oxButton4Click(TObject*)
{
    ReadSettingsIni();
}

void TForm3::oxButton5Click(TObject*)
{
    AdjustLanguages();
}

// ---------------------------------------------------------------- settings file

// Apart from the letter-grid game's on purpose: this one tests the file once and reads
// both names back when it creates the file.
void TForm3::ReadSettingsIni()
{
    const fs::path path = SettingsIniPath();
    TIniFile ini(PathToAnsi(path));
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // These two messages are the same whatever the interface language.
        ShowMessage(" INI-Filen IKKE Fundet. Skriver NY INI-fil. ");
        ini.WriteString("Sprog", "Sprog", "English");
        ini.WriteString("Sprog", "Lists", "English");
        ini.WriteString("Kodeord", "Adgangskode", DefaultPassword());
        SetInterfaceLanguageName(ini.ReadString("Sprog", "Sprog", "ERROR"));
        Form1->ListLangEd->SetText(ini.ReadString("Sprog", "Lists", "ERROR"));
        ShowMessage(" New INI-fil written. Check and perhaps change password.");
        return;
    }
    SetInterfaceLanguageName(ini.ReadString("Sprog", "Sprog", "ERROR"));
    Form1->ListLangEd->SetText(ini.ReadString("Sprog", "Lists", "ERROR"));
}

void TForm3::AdjustLanguages()
{
    ReadSettingsIni();
    // Three separate tests each: no routine called changes the name tested.
    if (Form1->LangEd->Text() == "English") ApplyEnglishTexts();
    if (Form1->LangEd->Text() == "Danish") ApplyDanishTexts();
    if (Form1->LangEd->Text() == "German") ApplyGermanTexts();

    if (Form1->ListLangEd->Text() == "Danish") TForm2::UseDanishWordLists();
    if (Form1->ListLangEd->Text() == "English") TForm2::UseEnglishWordLists();
    if (Form1->ListLangEd->Text() == "German") TForm2::UseGermanWordLists();
    const AnsiString& lists = Form1->ListLangEd->Text();
    // A saved name that is no language (a hand-edited file) plays English, the
    // language of a new settings file, and leaves the file as the player wrote it.
    if (lists != "Danish" && lists != "English" && lists != "German")
        TForm2::SelectGameLanguage(TLanguage::English, false);
}

// ---------------------------------------------------------------- interface texts

namespace {

enum class TTextProperty { Caption, Hint };

struct TTextKey {
    std::string_view key;
    std::string_view component;   // a control or a menu item of the main form
    TTextProperty property;
};

// Section Form1, in the order the keys are read and applied. Apart from the letter-grid
// game's tables on purpose: each game reads its own sections, keys and order.
constexpr TTextKey kForm1Keys[] = {
    {"LMDLabel1Caption", "LMDLabel1", TTextProperty::Caption},
    {"LMDLabel2Caption", "LMDLabel2", TTextProperty::Caption},
    {"LMDLabel4Caption", "LMDLabel4", TTextProperty::Caption},
    {"LMDLabel5Caption", "LMDLabel5", TTextProperty::Caption},
    {"LMDLabel6Caption", "LMDLabel6", TTextProperty::Caption},
    {"AllPointLabHint", "AllPointLab", TTextProperty::Hint},
    {"NyBogstavLabCaption", "NyBogstavLab", TTextProperty::Caption},
    {"NyBogstavLabHint", "NyBogstavLab", TTextProperty::Hint},
    {"FortrydKnapHint", "FortrydKnap", TTextProperty::Hint},
    {"NytSpilKnapHint", "NytSpilKnap", TTextProperty::Hint},
    {"ListeKnapHint", "ListeKnap", TTextProperty::Hint},
    {"SprogKnapHint", "SprogKnap", TTextProperty::Hint},
    {"LukKnapHint", "LukKnap", TTextProperty::Hint},
    {"SkemaKnapHint", "SkemaKnap", TTextProperty::Hint},
    {"EvalKnapHint", "EvalKnap", TTextProperty::Hint},
    {"LukKnapCaption", "LukKnap", TTextProperty::Caption},
    {"FortrydKnapCaption", "FortrydKnap", TTextProperty::Caption},
    {"SkemaKnapCaption", "SkemaKnap", TTextProperty::Caption},
    {"EvalKnapCaption", "EvalKnap", TTextProperty::Caption},
    {"HelpKnapCaption", "HelpKnap", TTextProperty::Caption},
    {"ListeKnapCaption", "ListeKnap", TTextProperty::Caption},
    {"NytSpilKnapCaption", "NytSpilKnap", TTextProperty::Caption},
    {"OmKnapCaption", "OmKnap", TTextProperty::Caption},
    {"Dansk1Caption", "Dansk1", TTextProperty::Caption},
    {"Dansk2Caption", "Dansk2", TTextProperty::Caption},
    {"Tysk1Caption", "Tysk1", TTextProperty::Caption},
    {"Tysk2Caption", "Tysk2", TTextProperty::Caption},
    {"Engelsk1Caption", "Engelsk1", TTextProperty::Caption},
    {"Engelsk2Caption", "Engelsk2", TTextProperty::Caption},
    {"SpilSprog1Caption", "SpilSprog1", TTextProperty::Caption},
    {"BrugerSprog1Caption", "BrugerSprog1", TTextProperty::Caption},
};
static_assert(std::size(kForm1Keys) == 31);

struct TInterfaceLanguage {
    std::string_view fileName;
    std::string_view missingMessage;
    std::string_view name;
    // The language button under a Danish, German and English game language. Two
    // differ from the game-language switch's ("T||Y||S||K||||||", "G||E||R||M||A||N||");
    // the caption on screen is the one written last.
    std::string_view danishGame;
    std::string_view germanGame;
    std::string_view englishGame;
};

constexpr TInterfaceLanguage kDanish{"dansk.ini", "Cant find Danish inifile", "Danish",
                                     "D||A||N||S||K||", "T||Y||S||K||||||", "E||N||G||E||L||S||K"};
constexpr TInterfaceLanguage kEnglish{"English.ini", "Cant find English inifile", "English",
                                      "D||A||N||I||S||H", "G||E||R||M||A||N||", "E||N||G||L||I||S||H"};
constexpr TInterfaceLanguage kGerman{"deutsch.ini", "Cant find German inifile", "German",
                                     "D||Ä||N||I||S||C||H", "D||E||U||T||S||C||H",
                                     "E||N||G||L||I||S||C||H"};

void SetText(std::string_view component, TTextProperty property, std::string_view text)
{
    TComponent* c = Form1->FindComponent(component);
    if (auto* control = dynamic_cast<TControl*>(c)) {
        if (property == TTextProperty::Hint) control->SetHint(text);
        else control->SetCaption(text);
    } else if (auto* item = dynamic_cast<TMenuItem*>(c)) {
        item->SetCaption(text);
    }
}

void ApplyTexts(const TInterfaceLanguage& lang)
{
    const fs::path path = InterfaceTextPath(lang.fileName);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        ShowMessage(lang.missingMessage);
        return;
    }
    {
        TMemIniFile texts(PathToAnsi(path));   // one reading of the file for all 31 texts
        for (const TTextKey& k : kForm1Keys)
            SetText(k.component, k.property, texts.ReadString("Form1", k.key, "ERROR"));
    }
    TIniFile(PathToAnsi(SettingsIniPath())).WriteString("Sprog", "Sprog", lang.name);
    if (Form1->GameLanguageDanish) Form1->SprogKnap->SetCaption(ansi(lang.danishGame));
    if (Form1->GameLanguageGerman) Form1->SprogKnap->SetCaption(ansi(lang.germanGame));
    if (Form1->GameLanguageEnglish) Form1->SprogKnap->SetCaption(ansi(lang.englishGame));
    SetInterfaceLanguageName(lang.name);
}

}   // namespace

void TForm3::ApplyDanishTexts()
{
    ApplyTexts(kDanish);
}

void TForm3::ApplyEnglishTexts()
{
    ApplyTexts(kEnglish);
}

void TForm3::ApplyGermanTexts()
{
    ApplyTexts(kGerman);
}
