// The word-list editor: the four lists of the game language in memos with their
// counts, a save button for each, and buttons that switch the game language.

#include "board/Klavredi.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner)
{
    SetGlobal(Form2);
    Bind("FormCreate", [this](TObject* s) { FormCreate(s); });
    Bind("FormShow", [this](TObject* s) { FormShow(s); });
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    for (int n = 1; n <= 4; ++n) {
        Bind("Memo" + IntToStr(n) + "Change", [this, n](TObject*) { MemoChange(n); });
        Bind("GemKnap" + IntToStr(n) + "Click", [this, n](TObject*) { GemKnapClick(n); });
    }
    Bind("DanskKnapClick", [this](TObject* s) { DanskKnapClick(s); });
    Bind("EngKnapClick", [this](TObject* s) { EngKnapClick(s); });
    Bind("TyskKnapClick", [this](TObject* s) { TyskKnapClick(s); });
    Bind("LukKnapClick", [this](TObject* s) { LukKnapClick(s); });
    ApplyLayout(Form2Layout);
    for (int n = 1; n <= 4; ++n) {
        memo_[n - 1] = Get<TMemo>("Memo" + IntToStr(n));
        label_[n - 1] = Get<TLabel>("Label" + IntToStr(n));
        gemKnap_[n - 1] = Get<TButton>("GemKnap" + IntToStr(n));
        // The editor's memos hold a whole list, however long: the platform memo's
        // 32K refusal would cut the large 5-letter lists, and a save would then
        // write a list shortened behind the player's back.
        memo_[n - 1]->SetLoadLimit(0);
    }
    SprogLab = Get<TLabel>("SprogLab");
    LMDLabel1 = Get<TLabel>("LMDLabel1");
    LukKnap = Get<TButton>("LukKnap");
    DanskKnap = Get<TButton>("DanskKnap");
    EngKnap = Get<TButton>("EngKnap");
    TyskKnap = Get<TButton>("TyskKnap");
}

void TForm2::FormCreate(TObject*)
{
    Randomize();
}

namespace {

// The count label's suffix by the interface language; none for any other value.
const char* CountSuffix()
{
    return ByInterfaceLanguage<const char*>(" ord", " words", " Wörter").value_or(nullptr);
}

struct Banner {
    const char* danish;    // under a Danish interface
    const char* english;
    const char* german;
};

const Banner& BannerFor(TLanguage language)
{
    static const Banner danish{" D A N S K ", " D A N I S  H ", " D Ä N I S C H "};
    static const Banner english{" E N G E L S K ", " E N G L I S  H ", " E N G L I S C H "};
    static const Banner german{" T Y S K ", " G E R M A N ", " D E U T S C H "};
    switch (language) {
    case TLanguage::Danish: return danish;
    case TLanguage::German: return german;
    case TLanguage::English: break;
    }
    return english;
}

// The captions section Form2 sets, in the order they are read.
constexpr std::string_view kEditorKeys[][2] = {
    {"Form2Caption", ""},   // the window's own caption
    {"LMDLabel1Caption", "LMDLabel1"},
    {"GemKnap1Caption", "GemKnap1"},
    {"GemKnap2Caption", "GemKnap2"},
    {"GemKnap3Caption", "GemKnap3"},
    {"GemKnap4Caption", "GemKnap4"},
    {"LukKnapCaption", "LukKnap"},
    {"DanskKnapCaption", "DanskKnap"},
    {"TyskKnapCaption", "TyskKnap"},
    {"EngKnapCaption", "EngKnap"},
};

}   // namespace

void TForm2::FormShow(TObject*)
{
    ShowListsInEditor();
}

void TForm2::FormActivate(TObject*)
{
    const AnsiString& ui = MainForm().LangEd->Text();
    if (ui == "English") LoadEnglishEditorTexts();
    else if (ui == "Danish") LoadDanishEditorTexts();
    else if (ui == "German") LoadGermanEditorTexts();
    // Applying the game language again reloads the lists and deals new letters.
    const AnsiString& lists = MainForm().ListLangEd->Text();
    if (lists == "English") UseEnglishWordLists();
    else if (lists == "Danish") UseDanishWordLists();
    else if (lists == "German") UseGermanWordLists();
    ShowListsInEditor();
}

void TForm2::ShowCount(int n)
{
    if (const char* suffix = CountSuffix()) CountLabel(n)->SetCaption(IntToStr(Memo(n)->LineCount()) + ansi(suffix));
}

void TForm2::MemoChange(int n)
{
    ShowCount(n);
}

void TForm2::ShowListsInEditor()
{
    for (int n = 1; n <= 4; ++n) {
        // Each item on its own line followed by CR LF: the memo ends with an empty line.
        // Its change event shows the count.
        const TStringList& items = MainForm().ListBox(n)->Items();
        copiedCutShort_[n - 1] = items.LoadCutShort();
        // The memo belongs to the file its list was loaded from, which after a switch
        // that failed part-way is not the game language's.
        memoLanguage_[n - 1] = MainForm().ListLanguage[n - 1].value_or(CurrentGameLanguage());
        Memo(n)->SetText(items.Text());
        ShowCount(n);
    }
    // The banner names the language the memos hold: both, in the memos' order,
    // when a switch that failed part-way left the lists of two.
    // The column of the banner table for the interface language.
    const auto column = ByInterfaceLanguage(&Banner::danish, &Banner::english, &Banner::german);
    if (!column) return;
    std::vector<TLanguage> held;
    for (TLanguage l : memoLanguage_)
        if (std::find(held.begin(), held.end(), l) == held.end()) held.push_back(l);
    AnsiString caption;
    for (TLanguage l : held) {
        if (!caption.empty()) caption += "/";
        caption += ansi(BannerFor(l).*(*column));
    }
    SprogLab->SetCaption(caption);
}

void TForm2::GemKnapClick(int n)
{
    // The memo goes to the file of the language it was copied from, which a switch
    // that failed part-way leaves other than the game language.
    const TLanguage language = memoLanguage_[n - 1];
    const std::string_view name = WordListFileNames(language)[static_cast<std::size_t>(n - 1)];
    // The memo shows less than the file holds (its copy, or the list's latest load
    // of that file, was cut short): writing it would lose the words the list could
    // not take in, so the file is kept whole and nothing is reloaded.
    if (copiedCutShort_[n - 1]
        || (MainForm().ListLanguage[n - 1] == language && MainForm().ListBox(n)->Items().LoadCutShort())) {
        RefuseCutShortSave(name);
        return;
    }
    // Nor is a memo written that the next load could not take in whole: that list
    // would come back cut short and could never be saved from here again.
    if (RefuseOverlongSave(n, name)) return;
    // Written whole and unchanged; a file that cannot be written keeps its old
    // content, the error ends the handler, and the memos keep the player's text.
    Memo(n)->SaveToFile(name);
    LoadWordLists();
    ShowListsInEditor();
}

void TForm2::RefuseCutShortSave(std::string_view fileName) const
{
    // English also while LangEd names no language, unlike SayByLanguage: a refused save is never silent.
    const char* english = " The file %s holds more than the list can show (over 32,767 lines, or a line over 255 "
                          "characters). The list is not saved, so no word in the file is lost.";
    const char* text =
        ByInterfaceLanguage(" Filen %s rummer mere, end listen kan vise (over 32.767 linjer eller en linje over 255 "
                            "tegn). Listen gemmes ikke, så intet ord i filen går tabt.",
                            english,
                            " Die Datei %s enthält mehr, als die Liste zeigen kann (über 32.767 Zeilen oder eine Zeile "
                            "über 255 Zeichen). Die Liste wird nicht gespeichert, damit kein Wort der Datei verloren "
                            "geht.")
            .value_or(english);
    ShowMessage(FormatS(ansi(text), fileName));
}

namespace {

// A count with its thousands grouped, as the interface language writes them.
AnsiString Grouped(std::size_t value, char separator)
{
    AnsiString digits = IntToStr(static_cast<long>(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, separator);
    return digits;
}

// The text with each "%s" replaced by the next of the values, in one pass.
AnsiString Fill(std::string_view text, std::initializer_list<std::string_view> values)
{
    AnsiString out;
    auto value = values.begin();
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "%s") == 0 && value != values.end()) {
            out += *value++;
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

// Why a memo is not saved: the list, and a line too long or too many lines.
struct OverlongTexts {
    const char* list;       // the list's length, its file
    const char* longLine;   // the line's number
    const char* tooMany;    // the number of lines
    char separator;         // of the thousands
};

constexpr OverlongTexts kDanishOverlong{
    " %s-bogstavslisten (%s) er ikke gemt: ",
    "linje %s har mere end 255 tegn, og en linje i listen kan ikke rumme flere. Gør linjen kortere, og gem igen.",
    "den har %s linjer, og en liste kan højst rumme 32.767. Fjern nogle linjer, og gem igen.", '.'};
constexpr OverlongTexts kEnglishOverlong{
    " The %s-letter list (%s) is not saved: ",
    "line %s has more than 255 characters, and a line of the list can hold no more. Shorten the line and save "
    "again.",
    "it has %s lines, and a list holds no more than 32,767. Remove some lines and save again.", ','};
constexpr OverlongTexts kGermanOverlong{
    " Die %s-Buchstaben-Liste (%s) ist nicht gespeichert: ",
    "Zeile %s hat mehr als 255 Zeichen, und eine Zeile der Liste fasst nicht mehr. Kürze die Zeile und speichere "
    "noch einmal.",
    "Sie hat %s Zeilen, und eine Liste fasst höchstens 32.767. Lösche einige Zeilen und speichere noch einmal.",
    '.'};

}   // namespace

bool TForm2::RefuseOverlongSave(int n, std::string_view fileName) const
{
    const std::vector<AnsiString> lines = SplitLines(Memo(n)->Text());
    std::size_t longLine = 0;   // 1-based; 0: none
    for (std::size_t i = 0; i < lines.size() && longLine == 0; ++i)
        if (lines[i].size() > 255) longLine = i + 1;
    const bool tooMany = lines.size() > static_cast<std::size_t>(TStringList::MaxItems);
    if (longLine == 0 && !tooMany) return false;

    // English also while LangEd names no language, as in RefuseCutShortSave.
    const OverlongTexts& t =
        *ByInterfaceLanguage(&kDanishOverlong, &kEnglishOverlong, &kGermanOverlong).value_or(&kEnglishOverlong);
    // The texts are UTF-8; the file name and the digits are plain ASCII.
    AnsiString text = Fill(ansi(t.list), {IntToStr(n + 1), fileName});
    if (longLine != 0)
        text += Fill(ansi(t.longLine), {Grouped(longLine, t.separator)});
    else
        text += Fill(ansi(t.tooMany), {Grouped(lines.size(), t.separator)});
    ShowMessage(text);
    return true;
}

void TForm2::ShowPleaseWait()
{
    SayByLanguage(" Vent mens listerne indlæses.", " Please wait while we fetch the lists.",
                  " Bitte warten während die Listen geholt werden.");
}

void TForm2::SwitchLanguage(std::string_view name, void (*use)())
{
    ShowPleaseWait();
    TIniFile(PathToAnsi(SettingsIniPath())).WriteString("Sprog", "Lists", name);
    MainForm().ListLangEd->SetText(name);
    use();
    ShowListsInEditor();
}

void TForm2::DanskKnapClick(TObject*)
{
    SwitchLanguage("Danish", UseDanishWordLists);
}

void TForm2::EngKnapClick(TObject*)
{
    SwitchLanguage("English", UseEnglishWordLists);
}

void TForm2::TyskKnapClick(TObject*)
{
    SwitchLanguage("German", UseGermanWordLists);
}

void TForm2::LukKnapClick(TObject*)
{
    Close();
}

void TForm2::LoadEditorTexts(std::string_view fileName, std::string_view missingMessage)
{
    const fs::path path = InterfaceTextPath(fileName);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        ShowMessage(missingMessage);
        return;
    }
    TMemIniFile ini(PathToAnsi(path));   // one reading of the file for all the texts
    for (const auto& [key, control] : kEditorKeys) {
        const AnsiString text = ini.ReadString("Form2", key, "ERROR");
        if (control.empty()) SetCaption(text);
        else Get<TControl>(control)->SetCaption(text);
    }
}

void TForm2::LoadDanishEditorTexts()
{
    LoadEditorTexts("dansk.ini", "Cant find Danish inifile");
}

void TForm2::LoadEnglishEditorTexts()
{
    // Spelled in lower case here; file names match without regard to case.
    LoadEditorTexts("english.ini", "Cant find English inifile");
}

void TForm2::LoadGermanEditorTexts()
{
    LoadEditorTexts("deutsch.ini", "Cant find German inifile");
}
