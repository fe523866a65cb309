#include "board/Klavredi.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"

TForm2* Form2 = nullptr;

// ---------------------------------------------------------------- letter tables

namespace {

struct Weight {
    const char* letter;   // UTF-8
    int weight;
};

std::vector<char> BuildTable(std::initializer_list<Weight> weights)
{
    std::vector<char> t;
    for (const Weight& w : weights) t.insert(t.end(), w.weight, ansi(w.letter)[0]);
    return t;
}

const std::vector<char>& DanishTable()
{
    static const std::vector<char> t = BuildTable({
        {"A", 10}, {"B", 3}, {"C", 1}, {"D", 3}, {"E", 11}, {"F", 3}, {"G", 3}, {"H", 3},
        {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3}, {"N", 3}, {"O", 9}, {"P", 3},
        {"Q", 1}, {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 1}, {"X", 1},
        {"Y", 9}, {"Z", 1}, {"Æ", 7}, {"Ø", 12}, {"Å", 8}});
    return t;
}

const std::vector<char>& EnglishTable()
{
    static const std::vector<char> t = BuildTable({
        {"A", 10}, {"B", 3}, {"C", 2}, {"D", 3}, {"E", 10}, {"F", 3}, {"G", 3}, {"H", 3},
        {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3}, {"N", 3}, {"O", 9}, {"P", 3},
        {"Q", 1}, {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 6}, {"X", 1},
        {"Y", 4}, {"Z", 1}});
    return t;
}

const std::vector<char>& GermanTable()
{
    static const std::vector<char> t = BuildTable({
        {"A", 10}, {"B", 3}, {"C", 1}, {"D", 3}, {"E", 11}, {"F", 3}, {"G", 3}, {"H", 3},
        {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3}, {"N", 3}, {"O", 9}, {"P", 3},
        {"Q", 1}, {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 1}, {"X", 1},
        {"Y", 6}, {"Z", 6}, {"Ä", 7}, {"Ö", 7}, {"Ü", 7}, {"ß", 4}});
    return t;
}

bool Occupied(int square)
{
    return !MainForm().Felt(square)->Caption().empty();
}

void ClearSquare(int square)
{
    MainForm().Felt(square)->SetColor(SquareEmpty);
    MainForm().Felt(square)->SetCaption("");
}

}   // namespace

std::span<const char> LetterTable(TGameLanguage language)
{
    switch (language) {
    case TGameLanguage::Danish: return DanishTable();
    case TGameLanguage::German: return GermanTable();
    case TGameLanguage::English: break;
    }
    return EnglishTable();
}

// ---------------------------------------------------------------- alphabetical order

namespace {

// Danish: letter case ignored; Æ, Ø, Å after Z, in that order.
AnsiString DanishKey(std::string_view line)
{
    AnsiString k;
    k.reserve(line.size());
    for (char c : line) {
        const auto u = static_cast<unsigned char>(AnsiUpperChar(c));
        if (u == 0xC6) k += '\x5B';        // Æ
        else if (u == 0xD8) k += '\x5C';   // Ø
        else if (u == 0xC5) k += '\x5D';   // Å
        else k += static_cast<char>(u);
    }
    return k;
}

// English: letter case ignored.
AnsiString EnglishKey(std::string_view line)
{
    return AnsiUpperCase(line);
}

// German: letter case ignored; Ä, Ö, Ü filed with A, O, U and ß as SS. A word
// equal so to another (APFEL, ÄPFEL) comes after the one without the umlaut.
AnsiString GermanKey(std::string_view line)
{
    AnsiString k;
    k.reserve(line.size() + 2);
    for (char c : line) {
        const auto u = static_cast<unsigned char>(AnsiUpperChar(c));
        if (u == 0xC4) k += 'A';         // Ä
        else if (u == 0xD6) k += 'O';    // Ö
        else if (u == 0xDC) k += 'U';    // Ü
        else if (u == 0xDF) k += "SS";   // ß
        else k += static_cast<char>(u);
    }
    return k;
}

}   // namespace

TStringList::TSortKey WordSortKey(TGameLanguage language)
{
    switch (language) {
    case TGameLanguage::Danish: return DanishKey;
    case TGameLanguage::German: return GermanKey;
    case TGameLanguage::English: break;
    }
    return EnglishKey;
}

// ---------------------------------------------------------------- the editor form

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

TGameLanguage TForm2::CurrentGameLanguage()
{
    if (MainForm().GameLanguageDanish) return TGameLanguage::Danish;
    if (MainForm().GameLanguageGerman) return TGameLanguage::German;
    // English, and the default before any game language has been applied, so
    // that a deal always has a table to draw from.
    return TGameLanguage::English;
}

// ---------------------------------------------------------------- dealing

void TForm2::ClearTiles()
{
    for (int i = 1; i <= 5; ++i) {
        MainForm().Brik(i)->SetCaption("");
        MainForm().Brik(i)->SetColor(clYellow);
    }
    for (int i = 1; i <= 5; ++i) MainForm().PreLab(i)->SetCaption("");
}

void TForm2::DealLetters()
{
    auto complete = [] {
        for (int i = 1; i <= 5; ++i)
            if (MainForm().PreLab(i)->Caption().empty()) return false;
        return true;
    };
    std::span<const char> table = LetterTable(CurrentGameLanguage());
    while (!complete()) {
        char letter = table[static_cast<std::size_t>(Random(static_cast<int>(table.size())))];
        // A letter equal to the last accepted one changes nothing and is drawn again.
        MainForm().FeedEdit->SetText(AnsiString(1, letter));
    }
}

void TForm2::TakeDealtLetter()
{
    for (int i = 1; i <= 5; ++i) {
        if (MainForm().PreLab(i)->Caption().empty()) {
            MainForm().PreLab(i)->SetCaption(MainForm().FeedEdit->Text());
            break;
        }
    }
    for (int i = 1; i <= 5; ++i)
        if (MainForm().PreLab(i)->Caption().empty()) return;
    for (int i = 1; i <= 5; ++i) MainForm().Brik(i)->SetCaption(MainForm().PreLab(i)->Caption());
}

// ---------------------------------------------------------------- placing

void TForm2::ResetRoundFlags()
{
    MainForm().HorizontalWordFound = false;
    MainForm().VerticalWordFound = false;
    MainForm().NoNeighbour = false;
    MainForm().VerticalNeighbour = false;
    MainForm().HorizontalNeighbour = false;
}

// The first letter holder is emptied first, so no change event on the way
// assembles a word, and each word holder ends empty.
void TForm2::ClearHorizontalWord()
{
    for (int i = 1; i <= 5; ++i) MainForm().EditN(i)->SetText("");
    MainForm().EditN(11)->SetText("");
}

void TForm2::ClearVerticalWord()
{
    for (int i = 6; i <= 10; ++i) MainForm().EditN(i)->SetText("");
    MainForm().EditN(12)->SetText("");
}

void TForm2::ClearWords()
{
    for (int i = 1; i <= 10; ++i) MainForm().EditN(i)->SetText("");
    MainForm().EditN(11)->SetText("");
    MainForm().EditN(12)->SetText("");
}

// ---------------------------------------------------------------- round end

void TForm2::CheckWord(int firstHolder, int wordHolder, bool& found, std::int16_t& length,
                       std::string_view danish, std::string_view english, std::string_view german)
{
    found = false;
    AnsiString word;
    for (int i = firstHolder; i < firstHolder + 5; ++i) word += MainForm().EditN(i)->Text();
    MainForm().EditN(wordHolder)->SetText(word);
    length = static_cast<std::int16_t>(word.size());
    if (length >= 2 && length <= 5) found = MainForm().ListBox(length - 1)->Items().IndexOf(word) != -1;
    if (found) return;
    const AnsiString& lang = MainForm().LangEd->Text();
    if (lang == "Danish") ShowMessage(ansi(danish));
    else if (lang == "English") ShowMessage(ansi(english));
    else if (lang == "German") ShowMessage(ansi(german));
}

void TForm2::CheckHorizontalWord()
{
    CheckWord(1, 11, MainForm().HorizontalWordFound, MainForm().HorizontalWordLength,
              "Vandret Ord ikke i listen. Rediger listen", "Horizontal Word not in list.Edit lists",
              "Waagerechtes Wort nicht in Wörtliste. Listen anpassen");
}

void TForm2::CheckVerticalWord()
{
    CheckWord(6, 12, MainForm().VerticalWordFound, MainForm().VerticalWordLength,
              "Lodret Ord ikke i listen. Rediger listen", "Vertical Word not in list.Edit lists",
              "Senkrechte Wort nicht in Wörtliste. Listen anpassen");
}

void TForm2::CountValidWords()
{
    int found = (MainForm().HorizontalWordFound ? 1 : 0) + (MainForm().VerticalWordFound ? 1 : 0);
    MainForm().WordCount = AddCounter(MainForm().WordCount, found);
    MainForm().RigtigLabel->SetCaption(IntToStr(MainForm().WordCount));
}

void TForm2::ClearBoard()
{
    for (int k = 1; k <= 25; ++k) {
        MainForm().Felt(k)->SetCaption("");
        MainForm().Felt(k)->SetColor(SquareEmpty);
    }
    ClearWords();
}

// ---------------------------------------------------------------- settlement

void TForm2::SettleBoard()
{
    const bool h = MainForm().HorizontalWordFound;
    const bool v = MainForm().VerticalWordFound;
    if (!h && !v) {
        UndoPlacements();
        return;
    }
    if (h && v) {
        for (int k = 1; k <= 25; ++k)
            if (Occupied(k)) MainForm().Felt(k)->SetColor(SquareSettled);
        return;
    }
    auto colour = [](int k) { return MainForm().Felt(k)->Color(); };
    auto yellow = [&](int k) { return colour(k) == SquareSettled; };
    auto yellowOrFuchsia = [&](int k) { return colour(k) == SquareSettled || colour(k) == SquareBoth; };
    // Every square is changed in place before the next is looked at.
    for (int k = 1; k <= 25; ++k) {
        if (!Occupied(k)) continue;
        const int row = (k - 1) / 5 + 1;
        const int col = (k - 1) % 5 + 1;
        const TColor c = colour(k);
        bool settle = false;
        if (c == SquareSettled) {
            continue;
        } else if (c == SquareHorizontal) {
            settle = h;
        } else if (c == SquareVertical) {
            settle = v;
        } else if (c == SquareBoth) {
            bool touchesSettled;
            // Felt4 and Felt10 count a fuchsia neighbour like a settled one: odd on purpose.
            if (h) {
                // The rejected direction is vertical.
                if (k == 4) touchesSettled = yellowOrFuchsia(9);
                else touchesSettled = (row > 1 && yellow(k - 5)) || (row < 5 && yellow(k + 5));
            } else {
                // The rejected direction is horizontal.
                if (k == 4) touchesSettled = yellowOrFuchsia(3) || yellowOrFuchsia(5);
                else if (k == 10) touchesSettled = yellowOrFuchsia(9);
                else touchesSettled = (col > 1 && yellow(k - 1)) || (col < 5 && yellow(k + 1));
            }
            settle = !touchesSettled;
        } else {
            continue;   // white with a letter: no state of the board, left alone
        }
        if (settle) MainForm().Felt(k)->SetColor(SquareSettled);
        else ClearSquare(k);
    }
}

void TForm2::RemoveLoneLetters()
{
    auto white = [](int k) { return MainForm().Felt(k)->Color() == SquareEmpty; };
    for (int k = 1; k <= 25; ++k) {
        if (white(k)) continue;
        const int row = (k - 1) / 5 + 1;
        const int col = (k - 1) % 5 + 1;
        bool lone = (row == 1 || white(k - 5)) && (row == 5 || white(k + 5)) &&
                    (col == 1 || white(k - 1)) && (col == 5 || white(k + 1));
        if (lone) ClearSquare(k);
    }
}

void TForm2::UndoPlacements()
{
    for (int k = 1; k <= 25; ++k)
        if (MainForm().Felt(k)->Color() != SquareSettled) ClearSquare(k);
    ResetRoundFlags();
    ClearWords();
}

// ---------------------------------------------------------------- word lists

void TForm2::LoadWordLists()
{
    auto names = WordListFileNames(CurrentGameLanguage());
    // A file that cannot be opened ends the load there: the lists before it keep
    // their new contents, it and the later ones their old, and nothing is dealt.
    // The lists are filed in the order a reader of the language expects.
    const TGameLanguage language = CurrentGameLanguage();
    const TStringList::TSortKey key = WordSortKey(language);
    for (int i = 0; i < 4; ++i) {
        TStringList& items = MainForm().ListBox(i + 1)->Items();
        items.SetSortKey(key);
        try {
            items.LoadFromFile(names[static_cast<std::size_t>(i)]);
        } catch (const EFOpenError&) {
            throw;   // the list was not touched
        } catch (...) {
            MainForm().ListLanguage[i] = language;   // it holds the lines read before the error
            throw;
        }
        MainForm().ListLanguage[i] = language;
    }
    DealLetters();
}

// ---------------------------------------------------------------- game language

namespace {

struct LanguageButton {
    TColor face;
    TColor text;
    // The caption under a Danish, an English and a German interface.
    const char* danish;
    const char* english;
    const char* german;
};

// The interface-text routines write the same captions with two small differences
// (see TForm3); the game-language switch leaves these.
const LanguageButton& ButtonFor(TGameLanguage language)
{
    static const LanguageButton danish{clRed, clWhite, "D||A||N||S||K||", "D||A||N||I||S||H",
                                       "D||Ä||N||I||S||C||H"};
    static const LanguageButton english{clBlue, clWhite, "E||N||G||E||L||S||K", "E||N||G||L||I||S||H",
                                        "E||N||G||L||I||S||C||H"};
    // "T||Y||S||K|| || " ends in two lines of one blank each, as designed.
    static const LanguageButton german{clBlack, clYellow, "T||Y||S||K|| || ", "G||E||R||M||A||N",
                                       "D||E||U||T||S||C||H"};
    switch (language) {
    case TGameLanguage::Danish: return danish;
    case TGameLanguage::German: return german;
    case TGameLanguage::English: break;
    }
    return english;
}

}   // namespace

void TForm2::SelectGameLanguage(TGameLanguage language, bool saveInSettings)
{
    ClearTiles();
    MainForm().GameLanguageDanish = language == TGameLanguage::Danish;
    MainForm().GameLanguageEnglish = language == TGameLanguage::English;
    MainForm().GameLanguageGerman = language == TGameLanguage::German;
    if (saveInSettings) TIniFile(PathToAnsi(SettingsIniPath())).WriteString("Sprog", "Lists", LanguageName(language));
    LoadWordLists();

    const LanguageButton& b = ButtonFor(language);
    const AnsiString& ui = MainForm().LangEd->Text();
    if (ui == "Danish") MainForm().SprogKnap->SetCaption(ansi(b.danish));
    if (ui == "German") MainForm().SprogKnap->SetCaption(ansi(b.german));
    if (ui == "English") MainForm().SprogKnap->SetCaption(ansi(b.english));
    MainForm().SprogKnap->SetColor(b.face);
    TFont font = MainForm().SprogKnap->Font();
    font.Color = b.text;
    MainForm().SprogKnap->SetFont(font);
}

void TForm2::UseDanishWordLists()
{
    SelectGameLanguage(TGameLanguage::Danish, true);
}

void TForm2::UseEnglishWordLists()
{
    SelectGameLanguage(TGameLanguage::English, true);
}

void TForm2::UseGermanWordLists()
{
    SelectGameLanguage(TGameLanguage::German, true);
}

// ---------------------------------------------------------------- the word-list editor

namespace {

// The count label's suffix by the interface language; none for any other value.
const char* CountSuffix()
{
    const AnsiString& lang = MainForm().LangEd->Text();
    if (lang == "Danish") return " ord";
    if (lang == "English") return " words";
    if (lang == "German") return " Wörter";
    return nullptr;
}

struct Banner {
    const char* danish;    // under a Danish interface
    const char* english;
    const char* german;
};

const Banner& BannerFor(TGameLanguage language)
{
    static const Banner danish{" D A N S K ", " D A N I S  H ", " D Ä N I S C H "};
    static const Banner english{" E N G E L S K ", " E N G L I S  H ", " E N G L I S C H "};
    static const Banner german{" T Y S K ", " G E R M A N ", " D E U T S C H "};
    switch (language) {
    case TGameLanguage::Danish: return danish;
    case TGameLanguage::German: return german;
    case TGameLanguage::English: break;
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
    const AnsiString& ui = MainForm().LangEd->Text();
    if (ui != "Danish" && ui != "English" && ui != "German") return;
    std::vector<TGameLanguage> held;
    for (TGameLanguage l : memoLanguage_)
        if (std::find(held.begin(), held.end(), l) == held.end()) held.push_back(l);
    AnsiString caption;
    for (TGameLanguage l : held) {
        const Banner& b = BannerFor(l);
        if (!caption.empty()) caption += "/";
        caption += ansi(ui == "Danish" ? b.danish : ui == "English" ? b.english : b.german);
    }
    SprogLab->SetCaption(caption);
}

void TForm2::GemKnapClick(int n)
{
    // The memo goes to the file of the language it was copied from, which a switch
    // that failed part-way leaves other than the game language.
    const TGameLanguage language = memoLanguage_[n - 1];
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
    const AnsiString& ui = MainForm().LangEd->Text();
    const char* text =
        " The file %s holds more than the list can show (over 32,767 lines, or a line over 255 "
        "characters). The list is not saved, so no word in the file is lost.";
    if (ui == "Danish")
        text = " Filen %s rummer mere, end listen kan vise (over 32.767 linjer eller en linje over 255 "
               "tegn). Listen gemmes ikke, så intet ord i filen går tabt.";
    else if (ui == "German")
        text = " Die Datei %s enthält mehr, als die Liste zeigen kann (über 32.767 Zeilen oder eine Zeile "
               "über 255 Zeichen). Die Liste wird nicht gespeichert, damit kein Wort der Datei verloren geht.";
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

}   // namespace

bool TForm2::RefuseOverlongSave(int n, std::string_view fileName) const
{
    const std::vector<AnsiString> lines = SplitLines(Memo(n)->Text());
    std::size_t longLine = 0;   // 1-based; 0: none
    for (std::size_t i = 0; i < lines.size() && longLine == 0; ++i)
        if (lines[i].size() > 255) longLine = i + 1;
    const bool tooMany = lines.size() > static_cast<std::size_t>(TStringList::MaxItems);
    if (longLine == 0 && !tooMany) return false;

    const AnsiString& ui = MainForm().LangEd->Text();
    const AnsiString file(fileName);
    const AnsiString letters = IntToStr(n + 1);
    AnsiString text;
    if (ui == "Danish") {
        text = " " + letters + "-bogstavslisten (" + file + ") er ikke gemt: ";
        if (longLine != 0)
            text += "linje " + Grouped(longLine, '.') + " har mere end 255 tegn, og en linje i listen kan ikke "
                    "rumme flere. Gør linjen kortere, og gem igen.";
        else
            text += "den har " + Grouped(lines.size(), '.') + " linjer, og en liste kan højst rumme 32.767. "
                    "Fjern nogle linjer, og gem igen.";
    } else if (ui == "German") {
        text = " Die " + letters + "-Buchstaben-Liste (" + file + ") ist nicht gespeichert: ";
        if (longLine != 0)
            text += "Zeile " + Grouped(longLine, '.') + " hat mehr als 255 Zeichen, und eine Zeile der Liste "
                    "fasst nicht mehr. Kürze die Zeile und speichere noch einmal.";
        else
            text += "Sie hat " + Grouped(lines.size(), '.') + " Zeilen, und eine Liste fasst höchstens 32.767. "
                    "Lösche einige Zeilen und speichere noch einmal.";
    } else {
        text = " The " + letters + "-letter list (" + file + ") is not saved: ";
        if (longLine != 0)
            text += "line " + Grouped(longLine, ',') + " has more than 255 characters, and a line of the list "
                    "can hold no more. Shorten the line and save again.";
        else
            text += "it has " + Grouped(lines.size(), ',') + " lines, and a list holds no more than 32,767. "
                    "Remove some lines and save again.";
    }
    // The texts above are UTF-8; the file name and the digits are plain ASCII.
    ShowMessage(ansi(text));
    return true;
}

void TForm2::ShowPleaseWait()
{
    const AnsiString& ui = MainForm().LangEd->Text();
    if (ui == "Danish") ShowMessage(ansi(" Vent mens listerne indlæses."));
    else if (ui == "German") ShowMessage(ansi(" Bitte warten während die Listen geholt werden."));
    else if (ui == "English") ShowMessage(" Please wait while we fetch the lists.");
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
