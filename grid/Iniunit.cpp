/*
 * Keeps the game's two language choices in plint.ini and puts one language's interface texts on
 * the main form, the word-list window and the about box. The main form's hidden edits LangEdit and
 * ListLangEd carry the choices: ReadSettingsIni fills them from the file, and SetLanguageFlags
 * turns the second into the flags the word-list window reads. ApplyTexts goes the other way, from
 * a language to colours, captions, the settings file and LangEdit. The forms are reached through
 * global pointers, so all of them must be created before these routines run.
 */
#include "grid/Iniunit.h"

#include "common/Passwords.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"
#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "platform/SysUtils.h"

namespace grid {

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
    {.cls = "ToxButton", .name = "oxButton5", .bounds = {16, 180, 88, 30}, .caption = "JustSprog"},
};

// The interface-text file of a language, in the program's directory.
std::string_view TextFileName(TLanguage language)
{
    // Names the text file of each language; a value outside the cases gives an empty name.
    switch (language) {
    case TLanguage::Danish: return "dansk.ini";
    case TLanguage::English: return "English.ini";
    case TLanguage::German: return "Deutsch.ini";
    }
    return {};
}

AnsiString ProgramFile(std::string_view name)
{
    return PathToAnsi(ResolveFileName(name, ProgramDir()));
}

// The error_code overload makes a failed lookup count as "not there" instead of throwing; a
// directory of that name counts the same.
bool ProgramFileExists(std::string_view name)
{
    std::error_code ec;
    return fs::is_regular_file(ResolveFileName(name, ProgramDir()), ec);
}

// The keys each form takes from its section, in the order they are read. Apart from the
// board game's table on purpose: each game reads its own sections, keys and order.
constexpr std::string_view kPlinteFormKeys[] = {
    "LMDLabel1", "LMDLabel2", "LMDLabel3", "Label1", "Label2", "Label3", "Label4", "SprogLab",
    "LukKnap", "CheckOrdKnap", "LanguageButton", "VisKnap", "HelpKnap", "NytOrdKnap", "AboutButton",
};
// Menu items are fetched as TMenuItem, not TControl, hence a list of their own. An entry is both
// the item's name and the stem of its key: "Dansk1" reads "Dansk1Caption".
constexpr std::string_view kPlinteMenuKeys[] = {
    "Dansk1", "Dansk2", "Deutsch1", "Deutsch2", "English1", "English2", "WordList1", "UserLang1",
};
constexpr std::string_view kListFormKeys[] = {
    "LMDLabel1", "oxButton1", "oxButton2", "oxButton3", "oxButton4", "oxButton5", "oxButton6",
};

}   // namespace

const TFormLayout Form3Layout = {
    .name = "Form3",
    .caption = "Form3",
    .clientWidth = 128,
    .clientHeight = 253,
    .designedAt = {448, 106},
    .controls = kControls,
};

// The handler names used in kControls are bound before the layout that refers to them is applied.
TForm3::TForm3(TComponent* owner) : TForm(owner)
{
    SetGlobal(Form3);
    Bind("oxButton1Click", [this](TObject*) { ApplyDanishTexts(); });
    Bind("oxButton2Click", [this](TObject*) { ApplyGermanTexts(); });
    Bind("oxButton3Click", [this](TObject*) { ApplyEnglishTexts(); });
    Bind("oxButton4Click", [this](TObject*) { ReadSettingsIni(); });
    ApplyLayout(Form3Layout);
}

AnsiString TForm3::SettingsFile()
{
    return ProgramFile("plint.ini");
}

// Apart from the board game's on purpose: this one tests the file twice and leaves
// ListLangEd to the text routine's closing read when it creates the file.
void TForm3::ReadSettingsIni()
{
    TPlinteForm& f = *PlinteForm;
    // Tested twice, under two spellings of one name (matched without regard to case): odd on purpose.
    if (ProgramFileExists("plint.ini")) {
        TIniFile ini(SettingsFile());
        f.LangEdit->SetText(ini.ReadString("Sprog", "Sprog", "ERROR"));
        f.ListLangEd->SetText(ini.ReadString("Sprog", "Lists", "ERROR"));
    }
    if (!ProgramFileExists("Plint.ini")) {
        ShowMessage(" INI-Filen IKKE Fundet. Skriver NY INI-fil. ");
        TIniFile ini(SettingsFile());
        ini.WriteString("Sprog", "Sprog", "English");
        ini.WriteString("Sprog", "Lists", "English");
        // Nothing reads it back: written because every new settings file holds the default password.
        ini.WriteString("Kodeord", "Adgangskode", DefaultPassword());
        // Gives "English", just written above. ListLangEd keeps what it held, so after
        // FormActivate has emptied it the flags below all become false until the next read.
        f.LangEdit->SetText(ini.ReadString("Sprog", "Sprog", "ERROR"));
        ShowMessage(" New INI-fil written. Check and perhaps change password.");
    }
    SetLanguageFlags();
}

// Any other text, such as the "ERROR" of a missing key, clears all three flags, and the word-list
// window then loads no lists.
void TForm3::SetLanguageFlags()
{
    TPlinteForm& f = *PlinteForm;
    const AnsiString& lists = f.ListLangEd->Text();
    f.SavedListDanish = lists == "Danish";
    f.SavedListEnglish = lists == "English";
    f.SavedListGerman = lists == "German";
}

void TForm3::SaveListLanguage()
{
    // Stores what ListLangEd holds now, so the caller must set that field first, as
    // ChooseWordListLanguage does through UseWordLists.
    TIniFile ini(ProgramFile("PLINT.INI"));
    ini.WriteString("Sprog", "Lists", PlinteForm->ListLangEd->Text());
}

void TForm3::ApplyDanishTexts() { ApplyTexts(TLanguage::Danish); }
void TForm3::ApplyEnglishTexts() { ApplyTexts(TLanguage::English); }
void TForm3::ApplyGermanTexts() { ApplyTexts(TLanguage::German); }

// Works in three steps: the button's colours, the captions, then the stored choice. Without a text
// file it stops after the first, so plint.ini and LangEdit keep the earlier language.
void TForm3::ApplyTexts(TLanguage language)
{
    TPlinteForm& f = *PlinteForm;
    switch (language) {
    case TLanguage::Danish:
        f.LanguageButton->SetColor(clRed);
        break;
    case TLanguage::English:
        f.LanguageButton->SetColor(clBlue);
        break;
    case TLanguage::German:
        f.LanguageButton->SetColor(clBlack);
        break;
    }
    // A copy is changed and set back, so only the colour differs and name and height stay.
    TFont font = f.LanguageButton->Font();
    font.Color = language == TLanguage::German ? clYellow : clWhite;
    f.LanguageButton->SetFont(font);

    if (!ProgramFileExists(TextFileName(language))) {
        ShowMessage(FormatS("Cant find %s inifile", LanguageName(language)));
        return;
    }
    TMemIniFile texts(ProgramFile(TextFileName(language)));   // one reading for all the texts
    // A key missing from the text file shows up as the caption "ERROR".
    auto read = [&](std::string_view section, std::string_view key) {
        return texts.ReadString(section, key, "ERROR");
    };
    for (std::string_view name : kPlinteFormKeys)
        f.Get<TControl>(name)->SetCaption(read("PlinteForm", AnsiString(name) + "Caption"));
    for (std::string_view name : kPlinteMenuKeys)
        f.Get<TMenuItem>(name)->SetCaption(read("PlinteForm", AnsiString(name) + "Caption"));
    ListForm->SetCaption(read("ListForm", "Caption"));
    for (std::string_view name : kListFormKeys)
        ListForm->Get<TControl>(name)->SetCaption(read("ListForm", AnsiString(name) + "Caption"));
    AboutBox->SetCaption(read("AboutBox", "Caption"));
    AboutBox->Comments->SetCaption(read("AboutBox", "CommentsCaption"));

    // Written only once the texts are on the forms. LangEdit gets the same name, which is what the
    // main form compares at its next activation.
    TIniFile settings(ProgramFile("plint.ini"));
    settings.WriteString("Sprog", "Sprog", LanguageName(language));
    f.LangEdit->SetText(LanguageName(language));
}

}   // namespace grid
