// Loading the word lists of the game language into the main form's sorted lists.

#include "tests/board/BoardFixture.h"

namespace {

using Lines = std::vector<std::string>;   // UTF-8

// In loading order: entry i fills list i + 1 with words of i + 2 letters. The missing-file test
// depends on this order.
const char* const kDanishFiles[] = {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl", "5bogstav.wdl"};
const char* const kGermanFiles[] = {"2buchst.wdl", "3buchst.wdl", "4buchst.wdl", "5buchst.wdl"};

// One word per list, to tell the languages apart.
const Lines kDanishWords = {"ØL", "BÅD", "ÆBLE", "ÆRTER"};
const Lines kGermanWords = {"ÖL", "MAß", "ÜBEN", "ÄPFEL"};
// "ice" stands between DOG and NET because the lists sort without regard to case; in byte order it
// would come after TEN.
const Lines kEnglishLists[] = {{"AN", "AT", "IT", "TO"}, {"CAT", "DOG", "ice", "NET", "TEN"},
                               {"CATS", "TENT"}, {"TENTS"}};

class WordLists : public BoardGame {
protected:
    void SetUp() override
    {
        Start();
        // Set after Start, so the deal at the start is not counted. The values are repeatable and
        // stay below n: for n = 10 the first three are 0, 7 and 4.
        SetRandomSource([this](int n) { return draws_++ * 7 % n; });
    }

    // The array reference accepts exactly four names. The words are UTF-8 here and are converted
    // to the game's code page for the file.
    void WriteOneWordLists(const char* const (&files)[4], const Lines& words)
    {
        for (int i = 0; i < 4; ++i) dir.write(files[i], ansi(words[static_cast<std::size_t>(i)]) + "\r\n");
    }

    // This only sets the flags; the lists change at the next LoadWordLists.
    void UseLanguage(bool danish, bool english, bool german)
    {
        f1->GameLanguageDanish = danish;
        f1->GameLanguageEnglish = english;
        f1->GameLanguageGerman = german;
    }

    // The items of list n (1..4), as UTF-8.
    Lines List(int n) const
    {
        Lines out;
        for (const AnsiString& s : f1->ListBox(n)->Items().Items()) out.push_back(utf8(s));
        return out;
    }

    // True only if all five tiles and their PreLab partners are blank. A false result therefore
    // proves one letter somewhere, not a full deal.
    bool TilesEmpty() const
    {
        for (int i = 1; i <= 5; ++i)
            if (!f1->Brik(i)->Caption().empty() || !f1->PreLab(i)->Caption().empty()) return false;
        return true;
    }

    // Counts the calls to the random source, which shows whether a load dealt tiles.
    int draws_ = 0;
};

}   // namespace

TEST_F(WordLists, TheStartLoadsTheEnglishListsSorted)
{
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(List(n), kEnglishLists[n - 1]) << n;
}

// Each round removes another file. With the third one missing, lists 1 and 2 turn Danish while 3
// and 4 keep their English words, and the tiles stay blank.
TEST_F(WordLists, AMissingFileStopsTheLoadThereAndDealsNothing)
{
    for (int missing = 0; missing < 4; ++missing) {
        SCOPED_TRACE(kDanishFiles[missing]);
        // Back to English with complete tiles.
        UseLanguage(false, true, false);
        // Complete tiles are not dealt again, so they must be cleared for this load to fill them.
        TForm2::ClearTiles();
        TForm2::LoadWordLists();
        ASSERT_FALSE(TilesEmpty());

        // All four files are written again first, which brings back the one removed in the round
        // before.
        WriteOneWordLists(kDanishFiles, kDanishWords);
        std::filesystem::remove(dir / kDanishFiles[missing]);
        TForm2::ClearTiles();
        UseLanguage(true, false, false);
        h.host.boxes.clear();
        const int draws = draws_;
        h.app->Dispatch([] { TForm2::LoadWordLists(); });

        ASSERT_EQ(h.host.boxes.size(), 1u);
        EXPECT_EQ(h.host.boxes[0].text, std::string("Cannot open file ") + kDanishFiles[missing]);
        EXPECT_EQ(h.host.boxes[0].caption, "Vombels MiniKlavrint");
        for (int n = 1; n <= 4; ++n) {
            if (n - 1 < missing) EXPECT_EQ(List(n), Lines{kDanishWords[static_cast<std::size_t>(n - 1)]}) << n;
            else EXPECT_EQ(List(n), kEnglishLists[n - 1]) << n;
        }
        EXPECT_TRUE(TilesEmpty());
        EXPECT_EQ(draws_, draws);
    }

    // With the file back, the next load takes all four lists and deals.
    WriteOneWordLists(kDanishFiles, kDanishWords);
    h.host.boxes.clear();
    // The flags are still Danish and the tiles still blank from the last round, so this load has
    // both lists to read and tiles to deal.
    h.app->Dispatch([] { TForm2::LoadWordLists(); });
    EXPECT_TRUE(h.host.boxes.empty());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(List(n), Lines{kDanishWords[static_cast<std::size_t>(n - 1)]}) << n;
    EXPECT_FALSE(TilesEmpty());
}

TEST_F(WordLists, TheFlagsChooseTheFilesDanishThenGermanThenEnglish)
{
    WriteOneWordLists(kDanishFiles, kDanishWords);
    WriteOneWordLists(kGermanFiles, kGermanWords);
    // The flags have the same order as the parameters of UseLanguage, and the trace prints them
    // that way: "011" is English and German together, where German wins.
    const struct {
        bool danish, english, german;
        const char* chosen;
    } cases[] = {
        {true, false, false, "Danish"},  {false, false, true, "German"}, {false, true, false, "English"},
        {true, true, true, "Danish"},    {false, true, true, "German"},  {true, false, true, "Danish"},
        {true, true, false, "Danish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.danish) + std::to_string(c.english) + std::to_string(c.german));
        UseLanguage(c.danish, c.english, c.german);
        TForm2::LoadWordLists();
        for (int n = 1; n <= 4; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            const std::string chosen = c.chosen;
            if (chosen == "Danish") EXPECT_EQ(List(n), Lines{kDanishWords[i]}) << n;
            else if (chosen == "German") EXPECT_EQ(List(n), Lines{kGermanWords[i]}) << n;
            else EXPECT_EQ(List(n), kEnglishLists[i]) << n;
        }
    }
}

TEST_F(WordLists, FileNamesAreFoundWhateverTheirLetterCase)
{
    // Where file names are case-sensitive, the shipped file would otherwise lie beside the new one
    // and could be read in its place.
    std::filesystem::remove(dir / "3letters.wdl");
    std::filesystem::remove(dir / "5letters.wdl");
    dir.write("3LETTERS.WDL", "FOX\r\n");
    dir.write("5Letters.Wdl", "HORSE\r\n");
    TForm2::LoadWordLists();
    EXPECT_EQ(List(2), Lines{"FOX"});
    EXPECT_EQ(List(4), Lines{"HORSE"});

    dir.write("2BOGSTAV.WDL", ansi("ØL\r\n"));
    dir.write("3Bogstav.wdl", ansi("BÅD\r\n"));
    dir.write("4bogstav.WDL", ansi("ÆBLE\r\n"));
    dir.write("5BOGSTAV.wdl", ansi("ÆRTER\r\n"));
    UseLanguage(true, false, false);
    TForm2::LoadWordLists();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(List(n), Lines{kDanishWords[static_cast<std::size_t>(n - 1)]}) << n;
}

TEST_F(WordLists, LinesSplitAtAnyLineEndStopAtCtrlZAndAreKeptSorted)
{
    const std::string ctrlZ(1, static_cast<char>(26));
    dir.write("2letters.wdl", "TO\nAN\rIT");                          // lone LF, lone CR, no last end
    // Read in order this gives TEN, CAT, a blank line, DOG and DOG. The LF ends CAT, and the CR LF
    // after it is a line of its own; the byte 26 then ends the text, so ZOO and ANT are not
    // loaded.
    dir.write("3letters.wdl", "TEN\rCAT\n\r\nDOG\r\nDOG" + ctrlZ + "ZOO\r\nANT\r\n");
    dir.write("4letters.wdl", "");
    dir.write("5letters.wdl", "TENTS\r\nbeach\r\nAPPLE\r\n");
    TForm2::LoadWordLists();
    EXPECT_EQ(List(1), (Lines{"AN", "IT", "TO"}));
    EXPECT_EQ(List(2), (Lines{"", "CAT", "DOG", "DOG", "TEN"}));   // the blank line first
    EXPECT_EQ(List(3), Lines{});
    EXPECT_EQ(List(4), (Lines{"APPLE", "beach", "TENTS"}));
    // For a repeated word the index is that of its first copy, after the blank line and CAT.
    EXPECT_EQ(f1->ListBox(2)->Items().IndexOf("DOG"), 2);

    // Through the round end: the repeated word is found once, the words after
    // the byte 26 and the words of an empty list are not.
    f1->LangEd->SetText("English");
    const struct {
        const char* word;
        bool found;
    } cases[] = {{"DOG", true}, {"ZOO", false}, {"ANT", false}, {"IT", true},
                 {"BEACH", true}, {"CATS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // Clearing the board removes the previous word, but the word count is compared with its
        // value just before, not with zero.
        TForm2::ClearBoard();
        const int before = f1->WordCount;
        h.host.boxes.clear();
        const std::string word = c.word;
        // The letters go on neighbouring fields from 11: DOG takes 11, 12 and 13.
        for (std::size_t i = 0; i < word.size(); ++i) Place(11 + static_cast<int>(i), word.substr(i, 1));
        f1->Get<TButton>("EvalKnap")->Click();
        // A found word adds one and shows no box; an unknown one adds nothing and shows one box.
        // BEACH counts although its list holds "beach".
        EXPECT_EQ(f1->WordCount, before + (c.found ? 1 : 0));
        EXPECT_EQ(h.host.boxes.size(), c.found ? 0u : 1u);
    }
}

TEST_F(WordLists, AReloadAfterACompleteDealDealsNothingAndAfterClearedTilesDealsFive)
{
    std::vector<AnsiString> tiles;
    for (int i = 1; i <= 5; ++i) tiles.push_back(f1->Brik(i)->Caption());
    TForm2::LoadWordLists();
    // All five tiles were filled at the start, so the reload must not ask for a random number.
    EXPECT_EQ(draws_, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), tiles[static_cast<std::size_t>(i - 1)]);

    TForm2::ClearTiles();
    TForm2::LoadWordLists();
    // Five blank tiles need at least one draw each; the test leaves room for more.
    EXPECT_GE(draws_, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(f1->Brik(i)->Caption().size(), 1u) << i;
        EXPECT_EQ(f1->Brik(i)->Caption(), f1->PreLab(i)->Caption()) << i;
    }
}
