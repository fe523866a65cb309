// The round engine: dealing, placing, the round end, the settlement of the board,
// loading the word lists and switching the game language. Static members of
// TForm2 that work on the main form alone.

#include "board/Klavredi.h"

#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "platform/IniFiles.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"

TLanguage TForm2::CurrentGameLanguage()
{
    if (MainForm().GameLanguageDanish) return TLanguage::Danish;
    if (MainForm().GameLanguageGerman) return TLanguage::German;
    // English, and the default before any game language has been applied, so
    // that a deal always has a table to draw from.
    return TLanguage::English;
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
    if (!found) SayByLanguage(danish, english, german);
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

namespace {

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

void TForm2::SettleBoard()
{
    const bool horizontalFound = MainForm().HorizontalWordFound;
    const bool verticalFound = MainForm().VerticalWordFound;
    if (!horizontalFound && !verticalFound) {
        UndoPlacements();
        return;
    }
    if (horizontalFound && verticalFound) {
        for (int k = 1; k <= 25; ++k)
            if (Occupied(k)) MainForm().Felt(k)->SetColor(SquareSettled);
        return;
    }
    auto state = [](int k) { return MainForm().Felt(k)->Color(); };
    auto settled = [&](int k) { return state(k) == SquareSettled; };
    // Placed at a crossing: placed this round touching both directions, or none (SquareBoth).
    auto settledOrPlacedAtCrossing = [&](int k) { return settled(k) || state(k) == SquareBoth; };
    // Every square is changed in place before the next is looked at.
    for (int k = 1; k <= 25; ++k) {
        if (!Occupied(k)) continue;
        const int row = (k - 1) / 5 + 1;
        const int col = (k - 1) % 5 + 1;
        const TColor c = state(k);
        bool settle = false;
        if (c == SquareHorizontal) {
            settle = horizontalFound;
        } else if (c == SquareVertical) {
            settle = verticalFound;
        } else if (c == SquareBoth) {
            // It settles unless it touches a settled letter in the rejected direction.
            bool touchesSettled = false;
            // Felt4 and Felt10 count a neighbour placed at a crossing like a settled one: odd on purpose.
            if (horizontalFound) {
                // The rejected direction is vertical.
                if (k == 4) touchesSettled = settledOrPlacedAtCrossing(9);
                else touchesSettled = (row > 1 && settled(k - 5)) || (row < 5 && settled(k + 5));
            } else {
                // The rejected direction is horizontal.
                if (k == 4) touchesSettled = settledOrPlacedAtCrossing(3) || settledOrPlacedAtCrossing(5);
                else if (k == 10) touchesSettled = settledOrPlacedAtCrossing(9);
                else touchesSettled = (col > 1 && settled(k - 1)) || (col < 5 && settled(k + 1));
            }
            settle = !touchesSettled;
        } else {
            // A settled letter stays; a white square with a letter is no state of
            // the board and is left alone.
            continue;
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
    const TLanguage language = CurrentGameLanguage();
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
const LanguageButton& ButtonFor(TLanguage language)
{
    static const LanguageButton danish{clRed, clWhite, "D||A||N||S||K||", "D||A||N||I||S||H",
                                       "D||Ä||N||I||S||C||H"};
    static const LanguageButton english{clBlue, clWhite, "E||N||G||E||L||S||K", "E||N||G||L||I||S||H",
                                        "E||N||G||L||I||S||C||H"};
    // "T||Y||S||K|| || " ends in two lines of one blank each, as designed.
    static const LanguageButton german{clBlack, clYellow, "T||Y||S||K|| || ", "G||E||R||M||A||N",
                                       "D||E||U||T||S||C||H"};
    switch (language) {
    case TLanguage::Danish: return danish;
    case TLanguage::German: return german;
    case TLanguage::English: break;
    }
    return english;
}

}   // namespace

void TForm2::SelectGameLanguage(TLanguage language, bool saveInSettings)
{
    ClearTiles();
    MainForm().GameLanguageDanish = language == TLanguage::Danish;
    MainForm().GameLanguageEnglish = language == TLanguage::English;
    MainForm().GameLanguageGerman = language == TLanguage::German;
    if (saveInSettings) TIniFile(PathToAnsi(SettingsIniPath())).WriteString("Sprog", "Lists", LanguageName(language));
    LoadWordLists();

    const LanguageButton& b = ButtonFor(language);
    if (const auto caption = ByInterfaceLanguage(b.danish, b.english, b.german))
        MainForm().SprogKnap->SetCaption(ansi(*caption));
    MainForm().SprogKnap->SetColor(b.face);
    TFont font = MainForm().SprogKnap->Font();
    font.Color = b.text;
    MainForm().SprogKnap->SetFont(font);
}

void TForm2::UseDanishWordLists()
{
    SelectGameLanguage(TLanguage::Danish, true);
}

void TForm2::UseEnglishWordLists()
{
    SelectGameLanguage(TLanguage::English, true);
}

void TForm2::UseGermanWordLists()
{
    SelectGameLanguage(TLanguage::German, true);
}
