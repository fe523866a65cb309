// Drawing the target word from the pool, splitting it into letters, the
// anagram list and the hiding of the letters at both levels.

#include <algorithm>
#include <map>

#include "tests/grid/GridFixture.h"

namespace {

class Draw : public GridGame {
protected:
    // A pool of the given lines and the 3-letter check list, without a word-list
    // language (so the pool is not refilled from a file).
    void Pool(const std::string& text, const std::string& checkList = "")
    {
        f->ListBox1->Items().SetText(checkList);
        f->Memo1->Lines().SetText(text);
    }
};

}   // namespace

TEST(LetterRoutines, NextLetterSkipsSeparatorsButNotTheFullStop)
{
    const struct {
        const char* text;
        const char* letter;
        const char* rest;
    } cases[] = {
        {"OST", "O", "ST"},        {"-B-E", "B", "-E"},   {" ,!-:;?X Y", "X", " Y"},
        {".AB", ".", "AB"},        {"", "", ""},          {"- ,", "", ""},
        {"?", "", ""},             {"\xC6" "BLE", "\xC6", "BLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AnsiString text = c.text, letter = "junk";
        NextLetter(text, letter);
        EXPECT_EQ(letter, c.letter);
        EXPECT_EQ(text, c.rest);
    }
}

TEST(LetterRoutines, TakeFirstCharDoesNotSkipSeparatorsAndSkipSeparatorsStopsAtTheFirstOther)
{
    AnsiString text = " A", letter;
    TakeFirstChar(text, letter);
    EXPECT_EQ(letter, " ");
    EXPECT_EQ(text, "A");
    text = "";
    TakeFirstChar(text, letter);
    EXPECT_EQ(letter, "");
    EXPECT_EQ(text, "");
    text = "-- A-B";
    SkipSeparators(text);
    EXPECT_EQ(text, "A-B");
    text = ".-";
    SkipSeparators(text);
    EXPECT_EQ(text, ".-");
}

TEST_F(Draw, ALineIsSplitIntoThreeLettersWithItsOrderingsAndAnagrams)
{
    const struct {
        const char* line;
        const char* checkList;
        const char* target;
        const char* letters;     // the three holders, '_' for an empty one
        const char* left;        // what LineEdit keeps
        std::vector<std::string> orderings;   // EditN11..15, EditN10
        std::vector<std::string> anagrams;
    } cases[] = {
        {"OST", "TOS\r\nSOT\r\nost\r\n", "OST", "OST", "",
         {"OST", "OTS", "SOT", "STO", "TSO", "TOS"}, {"OST", "SOT", "TOS"}},
        {"sol", "SOL\r\n", "SOL", "SOL", "", {"SOL", "SLO", "OSL", "OLS", "LOS", "LSO"}, {"SOL"}},
        {"A-B-E", "ABE\r\nEBA\r\n", "A-B-E", "ABE", "", {"ABE", "AEB", "BAE", "BEA", "EBA", "EAB"},
         {"ABE", "EBA"}},
        {"A, B, E", "", "A, B, E", "ABE", "", {"ABE", "AEB", "BAE", "BEA", "EBA", "EAB"}, {}},
        {".AB", "", ".AB", ".AB", "", {".AB", ".BA", "A.B", "AB.", "BA.", "B.A"}, {}},
        {"AB", "AB\r\n", "AB", "AB_", "", {"AB", "AB", "BA", "BA", "BA", "AB"}, {"AB", "AB", "AB"}},
        {"TENTS", "TEN\r\n", "TENTS", "TEN", "TS", {"TEN", "TNE", "ETN", "ENT", "NET", "NTE"}, {"TEN"}},
        {"AAB", "AAB\r\n", "AAB", "AAB", "", {"AAB", "ABA", "AAB", "ABA", "BAA", "BAA"}, {"AAB", "AAB"}},
        {"øl", "", "\xD8L", "\xD8L_", "", {"\xD8L", "\xD8L", "L\xD8", "L\xD8", "L\xD8", "\xD8L"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Pool("FIRST\r\n" + ansi(c.line) + "\r\nSPARE\r\nMORE\r\n", c.checkList);
        Script({1});
        f->ClearBoard();
        f->PickNewWord();
        EXPECT_EQ(f->LineCheck->Text(), c.target);
        std::string letters;
        for (TEditN* e : {f->EdiN1, f->EdiN2, f->EdIn3}) letters += e->Text().empty() ? "_" : e->Text();
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(f->LineEdit->Text(), c.left);
        std::vector<std::string> orderings;
        for (int n : {11, 12, 13, 14, 15, 10}) orderings.push_back(f->EditN(n)->Text());
        EXPECT_EQ(orderings, c.orderings);
        EXPECT_EQ(Items(*f->ListBox3), c.anagrams);
        EXPECT_EQ(PoolLines(), (std::vector<std::string>{"FIRST", "SPARE", "MORE"}));
        EXPECT_EQ(f->LineNrLab->Caption(), "1");
        // The draw wrote the count it began with; the deletion wrote the count left.
        EXPECT_EQ(f->LineCountLabel->Caption(), "2");
    }
}

TEST_F(Draw, TheFirstLineIsNeverDrawn)
{
    // Zero is drawn again until another index comes, each time over the whole pool.
    Pool("ZERO\r\nONE\r\nTWO\r\n");
    Script({0, 0, 0, 2});
    f->PickNewWord();
    EXPECT_EQ(f->LineCheck->Text(), "TWO");
    EXPECT_EQ(std::vector<int>(ranges.begin(), ranges.begin() + 4), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(PoolLines(), (std::vector<std::string>{"ZERO", "ONE"}));

    // Over many real draws from a two-line pool, only line 1 ever comes out.
    SetRandomSource({});
    RandSeed(7);
    for (int i = 0; i < 200; ++i) {
        Pool("ZERO\r\nONE\r\n");
        f->ClearBoard();
        f->PickNewWord();
        ASSERT_EQ(f->LineCheck->Text(), "ONE");
    }
}

TEST_F(Draw, BlankLinesAreRemovedAndTheDrawRepeated)
{
    Pool("FIRST\r\n\r\n\r\nCAT\r\nDOG\r\n");
    // Line 1 each time; the cells in turn. An empty line's letters are placed too
    // (as nothing), so each try of the draw also takes nine cell numbers.
    std::vector<int> lineRanges;
    int cell = 0;
    SetRandomSource([&](int n) {
        if (n == 9) return cell++ % 9;
        lineRanges.push_back(n);
        return 1;
    });
    f->PickNewWord();
    EXPECT_EQ(f->LineCheck->Text(), "CAT");
    EXPECT_EQ(PoolLines(), (std::vector<std::string>{"FIRST", "DOG"}));
    EXPECT_EQ(lineRanges, (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(Cells(), "CATCATCAT");
}

TEST_F(Draw, APoolOfFewerThanTwoLinesDrawsNothingAndReturns)
{
    for (const char* pool : {"", "ONLY\r\n", "\r\n"}) {
        SCOPED_TRACE(pool);
        // Set without the refill, which would empty a one-line pool at once.
        TNotifyEvent refill = f->Memo1->OnChange;
        f->Memo1->OnChange = {};
        Pool(pool);
        f->Memo1->OnChange = refill;
        f->ClearBoard();
        ranges.clear();
        f->PickNewWord();
        EXPECT_EQ(f->LineCheck->Text(), "");
        EXPECT_EQ(Cells(), ".........");
        EXPECT_TRUE(ranges.empty());
    }
    // A blank last line drawn leaves one line, which the refill (with no word-list
    // language) empties: the draw stops there.
    Pool("FIRST\r\n\r\n");
    f->PickNewWord();
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_TRUE(PoolLines().empty());
}

TEST_F(Draw, AThreeLetterFileOfBlankLinesEndsTheDrawInsteadOfRefillingForEver)
{
    // The refill reloads the same blank lines each time the pool runs down.
    dir.write("3letters.wdl", "FIRST\r\n\r\n\r\n\r\n");
    Settings("English", "English");
    Start();
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_EQ(Grid(), ".........");
    // The game goes on: a real file of words makes it playable again.
    dir.write("3letters.wdl", kEnglish3);
    f->Get<TMenuItem>("English2")->Click();
    EXPECT_FALSE(f->LineCheck->Text().empty());
}

TEST_F(Draw, TheEasyLevelHidesEachLetterThreeTimesInTheOrderOfTheWord)
{
    Pool("FIRST\r\nCAT\r\nDOG\r\n");
    // Line 1; then for C A T C A T C A T the cells 5, 5 (taken: drawn again) 1,
    // 9, 2, 3, 4, 6, 7, 8.
    Script({1, 4, 4, 0, 8, 1, 2, 3, 5, 6, 7});
    f->PickNewWord();
    EXPECT_EQ(Cells(), "ACATCCATT");
    EXPECT_EQ(Grid(), ".........");
    EXPECT_EQ(ranges.size(), 11u);
    EXPECT_EQ(std::count(ranges.begin() + 1, ranges.end(), 9), 10);
}

TEST_F(Draw, TheExpertLevelHidesEachLetterOnce)
{
    f->Expert = true;
    Pool("FIRST\r\nCAT\r\nDOG\r\n");
    Script({1, 8, 8, 0, 4});
    f->PickNewWord();
    EXPECT_EQ(Cells(), "A...T...C");
}

TEST_F(Draw, EveryDrawFillsTheCellsAsTheLevelSays)
{
    SetRandomSource({});
    const struct {
        bool expert;
        const char* word;
        std::map<char, int> counts;
        int empty;
    } cases[] = {
        {false, "CAT", {{'C', 3}, {'A', 3}, {'T', 3}}, 0},
        {true, "CAT", {{'C', 1}, {'A', 1}, {'T', 1}}, 6},
        {false, "AB", {{'A', 3}, {'B', 3}}, 3},
        {true, "AB", {{'A', 1}, {'B', 1}}, 7},
        {false, "EEL", {{'E', 6}, {'L', 3}}, 0},
        {false, "ABCDE", {{'A', 3}, {'B', 3}, {'C', 3}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.expert ? " expert" : " easy"));
        f->Expert = c.expert;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            RandSeed(seed);
            Pool(std::string("FIRST\r\n") + c.word + "\r\n");
            f->ClearBoard();
            f->PickNewWord();
            std::map<char, int> counts;
            int empty = 0;
            for (char ch : Cells()) {
                if (ch == '.') ++empty;
                else ++counts[ch];
            }
            ASSERT_EQ(counts, c.counts) << seed;
            ASSERT_EQ(empty, c.empty) << seed;
        }
    }
}

TEST_F(Draw, ClearBoardEmptiesTheGridAndTheRoundButKeepsTheLettersAndAnagrams)
{
    Pool("FIRST\r\nCAT\r\nDOG\r\n", "CAT\r\nACT\r\n");
    Script({1});
    f->PickNewWord();
    f->Rum(1)->SetCaption("C");
    f->Rum(2)->SetColor(clRed);
    f->SamlEdit->SetText("CA");
    f->ClickCount = 3;
    f->SamlEdit->SetReadOnly(false);
    f->ClearBoard();
    EXPECT_EQ(Grid(), ".........");
    EXPECT_EQ(Cells(), ".........");
    for (int n = 10; n <= 15; ++n) EXPECT_EQ(f->EditN(n)->Text(), "") << n;
    EXPECT_EQ(f->SamlEdit->Text(), "");
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_EQ(f->ClickCount, 0);
    EXPECT_TRUE(f->SamlEdit->ReadOnly());
    EXPECT_EQ(f->EdiN1->Text(), "C");
    EXPECT_EQ(Items(*f->ListBox3), (std::vector<std::string>{"CAT", "ACT"}));
}
