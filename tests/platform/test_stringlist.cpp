/*
 * Drives TStringList through loading, saving, sorting, searching and editing, and checks its lines
 * against literal tables, a second list filled line by line, or a plain vector that mirrors each
 * edit. The tests on files write raw bytes through dir and then hand the list a bare file name,
 * which works because the fixture makes that directory the current one. Three threads run through
 * many tests: a refused call must leave the lines alone, OnChange must run once per real change,
 * and a sorted list must come out the same whichever way it was filled. Several tables are chains
 * of steps on one shared list, so their rows can't be reordered freely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <random>

#include "platform/Classes.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

using Lines = std::vector<AnsiString>;

// Turns readable literals into the one-byte-per-character form that the list holds. Without it a
// word such as ØL would be compared as three UTF-8 bytes instead of two.
Lines ansiLines(std::initializer_list<const char*> words)
{
    Lines out;
    for (const char* w : words)
        out.push_back(ansi(w));
    return out;
}

// Member order matters here: cd reads dir.path() while it is being built, so dir has to be
// declared first. Destruction runs the other way, so cd goes before the directory it points into.
class StringListFiles : public ::testing::Test {
protected:
    TempDir dir;
    CurrentDirScope cd{dir.path()};
};

// One row of the load table: bytes go into a file as they stand, and lines and cutShort are what
// the list must report afterwards. The name also becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct LoadCase {
    const char* name;
    std::string bytes;
    Lines lines;
    bool cutShort = false;   // the list keeps less than the file held
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of LoadCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Must stay above loadCases, which copies it during static initialisation; within one source file
// that runs in order of definition.
const std::string long300 = std::string(300, 'L');

// CR LF counts as one line end but LF CR as two, which is where the blank line between GH and IJ
// comes from. Byte 26 ends the reading: text before it on its line is kept, and at the start of a
// line it adds no blank one. The literals are split after \x1A because a following A to F would be
// read as more hex digits. NulKept passes explicit lengths, since a plain C string would end at
// the NUL.
const LoadCase loadCases[] = {
    {"Empty", "", {}},
    {"CrLf", "AB\r\nCD\r\nEF\r\n", {"AB", "CD", "EF"}},
    {"LoneLf", "AB\nCD\nEF\n", {"AB", "CD", "EF"}},
    {"LoneCr", "AB\rCD\rEF\r", {"AB", "CD", "EF"}},
    {"Mixed", "AB\r\nCD\nEF\rGH\n\rIJ", {"AB", "CD", "EF", "GH", "", "IJ"}},
    {"NoFinalLineEnd", "AB\r\nCD", {"AB", "CD"}},
    {"OnlyALineEnd", "\r\n", {""}},
    {"BlankLines", "\r\nAB\r\n\r\n", {"", "AB", ""}},
    {"TrailingBlankKept", "AB \r\n", {"AB "}},
    {"StopsAtByte26", "AB\r\nCD\x1A" "EF\r\nGH\r\n", {"AB", "CD"}},
    {"Byte26AtLineStart", "AB\r\n\x1A" "CD\r\n", {"AB"}},
    {"Byte26First", "\x1A" "AB\r\n", {}},
    {"CutAt255", long300 + "\r\nX", {std::string(255, 'L'), "X"}, true},
    {"CutAt255InTheLastUnendedLine", "X\r\n" + std::string(256, 'L'), {"X", std::string(255, 'L')}, true},
    {"Exactly255", std::string(255, 'M'), {std::string(255, 'M')}},
    {"NulKept", std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}},
};

class LoadFromFileTable : public StringListFiles,
                          public ::testing::WithParamInterface<LoadCase> {};

}   // namespace

TEST_P(LoadFromFileTable, SplitsLikeTheListBoxLoader)
{
    const LoadCase& c = GetParam();
    dir.write("list.wdl", c.bytes);
    TStringList list;
    // A line from before the load shows that loading replaces and doesn't append; the Empty case
    // must end with no lines at all.
    list.Add("previous");
    list.LoadFromFile("list.wdl");
    EXPECT_EQ(list.Items(), c.lines);
    EXPECT_EQ(list.LoadCutShort(), c.cutShort);
}

TEST_F(StringListFiles, OnlyTheLatestLoadTellsWhetherItWasCutShort)
{
    dir.write("long.wdl", long300 + "\r\n");
    dir.write("short.wdl", "AB\r\n");
    struct Step {
        const char* what;
        std::function<void(TStringList&)> act;
        bool cutShort;
    };
    // The rows build on each other. The failed load is expected to report true just because the
    // load before it cut a line; a whole load, SetText and Clear each bring the answer back to
    // false.
    const Step steps[] = {
        {"a fresh list", [](TStringList&) {}, false},
        {"a load with a long line", [](TStringList& l) { l.LoadFromFile("long.wdl"); }, true},
        {"a whole load after it", [](TStringList& l) { l.LoadFromFile("short.wdl"); }, false},
        {"the long line again", [](TStringList& l) { l.LoadFromFile("long.wdl"); }, true},
        {"a failed load keeps the list and what it tells",
         [](TStringList& l) { EXPECT_THROW(l.LoadFromFile("missing.wdl"), EFOpenError); }, true},
        {"lines set as a text", [](TStringList& l) { l.SetText("CD\r\n"); }, false},
        {"the long line once more", [](TStringList& l) { l.LoadFromFile("long.wdl"); }, true},
        {"cleared", [](TStringList& l) { l.Clear(); }, false},
    };
    TStringList list(true);
    for (const Step& s : steps) {
        s.act(list);
        EXPECT_EQ(list.LoadCutShort(), s.cutShort) << s.what;
    }
}

// The generator gives each case its own readable name in place of a number, so a single row can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, LoadFromFileTable, ::testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringList, SplitLinesAndSetTextUseTheSameLineEnds)
{
    EXPECT_EQ(SplitLines("A\r\nB\rC\nD"), (Lines{"A", "B", "C", "D"}));
    EXPECT_EQ(SplitLines("A\r\n\r\n"), (Lines{"A", ""}));
    TStringList list;
    list.SetText("X\nY\r\nZ");
    EXPECT_EQ(list.Items(), (Lines{"X", "Y", "Z"}));
    // Text() ends each line with CR LF, the last one included, so mixed line ends don't come back
    // byte for byte: X LF Y CR LF Z returns with three CR LF pairs.
    EXPECT_EQ(list.Text(), "X\r\nY\r\nZ\r\n");
}

TEST_F(StringListFiles, MissingFileRaisesAndLeavesTheListUntouched)
{
    TStringList list;
    list.Add("ABE");
    list.Add("KAT");
    int changes = 0;
    // Hooked up after the two Adds, so the count covers the failing load alone.
    list.OnChange = [&] { ++changes; };
    try {
        list.LoadFromFile("4bogstav.wdl");
        // FAIL records the failure and returns from the test; it isn't an exception that the catch
        // below could take for the expected one.
        FAIL() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file 4bogstav.wdl");
    }
    EXPECT_EQ(list.Items(), (Lines{"ABE", "KAT"}));
    EXPECT_EQ(changes, 0);

    // A directory can be found by name but not read as a list, and it has to give the same error
    // type as a missing file.
    fs::create_directory(dir / "adir");
    EXPECT_THROW(list.LoadFromFile("adir"), EFOpenError);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(StringListFiles, LoadFindsTheFileWithoutRegardToCase)
{
    // The stored name is in capitals and the requested one in small letters. On a case-sensitive
    // file system a plain open would miss it, so the load has to match names by folding case.
    dir.write("5BOGSTAV.WDL", "HUSET\r\n");
    TStringList list;
    list.LoadFromFile("5bogstav.wdl");
    EXPECT_EQ(list.Items(), (Lines{"HUSET"}));
}

TEST_F(StringListFiles, LoadRunsOnChangeOnce)
{
    dir.write("w.wdl", "A\r\nB\r\nC\r\n");
    TStringList list(true);
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.LoadFromFile("w.wdl");
    // Three lines arrive with one notice, not one per line. Add, Delete and Clear then bring one
    // each, which makes 4.
    EXPECT_EQ(changes, 1);
    list.Add("D");
    list.Delete(0);
    list.Clear();
    EXPECT_EQ(changes, 4);
}

TEST_F(StringListFiles, SortedListPlacesEveryLoadedLine)
{
    // File order is free; the sorted list orders by the ANSI capitals, then by byte.
    dir.write("s.wdl", ansi("ØL\r\nabe\r\n\r\nÆBLE\r\nABE\r\næble\r\nÅL\r\nAAL\r\nZ\r\nß\r\n"));
    TStringList list(true);
    list.LoadFromFile("s.wdl");
    // Å, Æ, Ø and ß are the bytes 0xC5, 0xC6, 0xD8 and 0xDF, so they follow Z (0x5A) in just this
    // order. That is byte order, not the order of any alphabet. ABE and abe have equal capitals,
    // and the byte comparison puts ABE first.
    EXPECT_EQ(list.Items(), ansiLines({"", "AAL", "ABE", "abe", "Z", "ÅL", "ÆBLE", "æble", "ØL", "ß"}));
}

TEST(StringList, CompareSorted)
{
    EXPECT_LT(TStringList::CompareSorted("", "A"), 0);
    EXPECT_LT(TStringList::CompareSorted("AB", "abc"), 0);
    // The capitals decide before the bytes do: ABC comes before ABD, although the byte of a small
    // a is greater than that of a capital A.
    EXPECT_LT(TStringList::CompareSorted("abc", "ABD"), 0);
    EXPECT_LT(TStringList::CompareSorted("ABC", "abc"), 0);   // equal capitals: by byte
    EXPECT_GT(TStringList::CompareSorted("abc", "ABC"), 0);
    EXPECT_EQ(TStringList::CompareSorted("abc", "abc"), 0);
    // With signed chars Æ (0xC6) would be negative and sort before Z.
    EXPECT_LT(TStringList::CompareSorted(ansi("Z"), ansi("Æ")), 0);   // bytes compare unsigned
    EXPECT_LT(TStringList::CompareSorted(ansi("Æ"), ansi("ø")), 0);
}

// Loading may sort all lines in one go while Add places each by itself; both must end in the same
// order, duplicates included.
TEST_F(StringListFiles, SortedLoadEqualsAddingOneByOne)
{
    // The constant seed gives the same words on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Few letters and long words, so that many words share their first letters;
    // a NUL byte sorts like any other byte.
    const std::string letters = std::string("A\0a", 3) + ansi("ÆæØ");
    Lines words;
    std::string file;
    for (int i = 0; i < 3000; ++i) {
        std::string w;
        // Lengths run from 0 to 12, so blank lines and repeated short words turn up among the
        // 3000. n is drawn once, before the letters.
        for (int k = 0, n = static_cast<int>(rng() % 13); k < n; ++k)
            w += letters[rng() % letters.size()];
        words.push_back(w);
        file += w + "\r\n";
    }
    dir.write("r.wdl", file);

    TStringList loaded(true);
    loaded.LoadFromFile("r.wdl");
    TStringList added(true);
    for (const auto& w : words)
        added.Add(w);
    EXPECT_EQ(loaded.Items(), added.Items());
    // Equal results could still be wrong in the same way, so the order is also checked against
    // CompareSorted itself.
    EXPECT_TRUE(std::is_sorted(loaded.Items().begin(), loaded.Items().end(),
                               [](const auto& a, const auto& b) { return TStringList::CompareSorted(a, b) < 0; }));
}

// A file whose lines are in order already is taken as it stands; one out of place
// anywhere, and the list comes out as adding each line gives, with and without a
// sort key.
TEST_F(StringListFiles, ALoadInOrderOrOutOfOrderEqualsAddingOneByOne)
{
    const Lines inOrder = ansiLines({"", "AAL", "ABE", "ABE", "abe", "Z", "ÅL", "ÆBLE", "æble", "ØL", "ß"});
    // Swaps line i with the one after it, so i can be at most size() - 2. swapped(3) exchanges the
    // second ABE with abe, two lines whose capitals are equal and which differ by byte alone.
    auto swapped = [&](std::size_t i) {
        Lines l = inOrder;
        std::swap(l[i], l[i + 1]);
        return l;
    };
    Lines reversed(inOrder.rbegin(), inOrder.rend());
    const std::vector<std::pair<const char*, Lines>> files = {
        {"in order", inOrder},
        {"first two swapped", swapped(0)},
        {"last two swapped", swapped(inOrder.size() - 2)},
        {"equal capitals swapped", swapped(3)},
        {"reversed", reversed},
    };
    // A key that files a line by its bytes from the end.
    const TStringList::TSortKey backwards = [](std::string_view line) { return AnsiString(line.rbegin(), line.rend()); };
    // A default-made TSortKey is empty and tests as false, which stands for sorting without a key.
    for (const TStringList::TSortKey key : {TStringList::TSortKey{}, backwards}) {
        for (const auto& [what, lines] : files) {
            std::string file;
            for (const auto& l : lines) file += l + "\r\n";
            dir.write("o.wdl", file);
            TStringList loaded(true);
            // The key is set while each list is still empty, so the loaded list and the one filled
            // by Add both place every line under the same key.
            loaded.SetSortKey(key);
            loaded.LoadFromFile("o.wdl");
            TStringList added(true);
            added.SetSortKey(key);
            for (const auto& l : lines) added.Add(l);
            EXPECT_EQ(loaded.Items(), added.Items()) << what << (key ? ", with a key" : "");
            // The literal order holds for the plain sort only. With the backwards key the test
            // asks no more than that all ways of filling agree.
            if (!key) {
                EXPECT_EQ(loaded.Items(), inOrder) << what;
            }
            // SetText gets the very bytes the file held and must reach the same order as the load.
            TStringList set(true);
            set.SetSortKey(key);
            set.SetText(file);
            EXPECT_EQ(set.Items(), added.Items()) << what << (key ? ", with a key" : "");
        }
    }
}

// Add returns the index where the line landed, not the last one: ABE goes before KAT at 0, HUS
// between them at 1, ZOO at the end at 3. A second HUS goes behind the first, at 2.
TEST(StringList, SortedAddReturnsThePlace)
{
    TStringList list(true);
    EXPECT_EQ(list.Add("KAT"), 0);
    EXPECT_EQ(list.Add("ABE"), 0);
    EXPECT_EQ(list.Add("HUS"), 1);
    EXPECT_EQ(list.Add("ZOO"), 3);
    EXPECT_EQ(list.Add("HUS"), 2);   // after its equal
    EXPECT_EQ(list.Items(), (Lines{"ABE", "HUS", "HUS", "KAT", "ZOO"}));
    // A position chosen by the caller could break the order, so a sorted list refuses both Insert
    // and Put, even for an index that exists.
    EXPECT_THROW(list.Insert(0, "X"), EStringListError);
    EXPECT_THROW(list.Put(0, "X"), EStringListError);
}

TEST(StringList, SettingSortedSortsTheLines)
{
    TStringList list;
    list.Add("b");
    list.Add("A");
    list.Add("a");
    list.Add("B");
    list.SetSorted(true);
    EXPECT_EQ(list.Items(), (Lines{"A", "a", "B", "b"}));
    // Turning sorting off leaves the lines where they are, and Add appends again: "0" would sort
    // before "A" but lands at index 4.
    list.SetSorted(false);
    list.Add("0");
    EXPECT_EQ(list[4], "0");
}

TEST(StringList, UnsortedEditing)
{
    TStringList list;
    list.Add("B");
    list.Insert(0, "A");
    // Insert takes an index equal to the count, here 2, and then works as an append.
    list.Insert(2, "C");
    // The cut at 255 characters applies to lines that come in through Put and Add too, not just to
    // loaded ones.
    list.Put(1, std::string(300, 'x'));
    EXPECT_EQ(list.Items(), (Lines{"A", std::string(255, 'x'), "C"}));
    list.Delete(1);
    EXPECT_EQ(list.Items(), (Lines{"A", "C"}));
    EXPECT_EQ(list.Add(std::string(256, 'y')), 2);
    EXPECT_EQ(list[2].size(), 255u);
}

TEST(StringList, IndexOutOfBounds)
{
    TStringList list;
    list.Add("A");
    try {
        (void)list[1];
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (1)");
    }
    EXPECT_THROW((void)list[-1], EStringListError);
    EXPECT_THROW(list.Delete(1), EStringListError);
    EXPECT_THROW(list.Put(1, "x"), EStringListError);
    // Insert allows one index more than the others. With one line, Delete and Put already fail at
    // 1, while Insert fails first at 2.
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
    EXPECT_EQ(list.Items(), (Lines{"A"}));
}

TEST(StringList, IndexOfFoldsOnlyAToZ)
{
    TStringList list;
    for (const auto& w : ansiLines({"æble", "ÆBLE", "abe", "", "Øl", "ABE", "hus "}))
        list.Add(w);
    struct Case {
        const char* word;
        int index;
    };
    const Case cases[] = {
        {"ÆBLE", 1},  {"æble", 0},  {"æBLE", 0},   // b, l, e fold; æ does not
        {"ABE", 2},   {"aBe", 2},                  // the first of equal lines
        {"ØL", 4},    {"øl", -1},   {"ØL ", -1},
        {"HUS", -1},  {"HUS ", 6},  {"", 3},        {"AB", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.IndexOf(ansi(c.word)), c.index) << c.word;
}

// Reaching the limit is fine; the next line is refused by Add and Insert alike, and the count
// stays at the limit.
TEST(StringList, AtMostMaxItemsLines)
{
    TStringList list;
    for (int i = 0; i < TStringList::MaxItems; ++i)
        list.Add("W");
    try {
        list.Add("X");
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Unable to insert a line");
    }
    EXPECT_THROW(list.Insert(0, "X"), EStringListError);
    EXPECT_EQ(list.Count(), TStringList::MaxItems);
}

TEST_F(StringListFiles, LoadingTooManyLinesKeepsThoseAddedBefore)
{
    std::string file;
    // The five lines too many are "A", which would sort in front of every "B". Finding none shows
    // that the surplus neither got in nor pushed earlier lines out.
    for (int i = 0; i < TStringList::MaxItems + 5; ++i)
        file += (i < TStringList::MaxItems ? "B\r\n" : "A\r\n");
    dir.write("big.wdl", file);
    TStringList list(true);
    EXPECT_THROW(list.LoadFromFile("big.wdl"), EStringListError);
    ASSERT_EQ(list.Count(), TStringList::MaxItems);
    EXPECT_EQ(list.IndexOf("A"), -1);
}

TEST_F(StringListFiles, SaveWritesEveryLineWithCrLfAndLoadsBack)
{
    TStringList list;
    for (const auto& w : ansiLines({"ØL", "", "abe ", "ÆBLE", "ØL"}))
        list.Add(w);
    list.SaveToFile("3bogstav.wdl");
    EXPECT_EQ(dir.read("3bogstav.wdl"), ansi("ØL\r\n\r\nabe \r\nÆBLE\r\nØL\r\n"));

    TStringList back;
    back.LoadFromFile("3bogstav.wdl");
    EXPECT_EQ(back.Items(), list.Items());

    TStringList sorted(true);
    sorted.LoadFromFile("3bogstav.wdl");
    // Sorting while loading keeps duplicates: both ØL lines come back.
    EXPECT_EQ(sorted.Items(), ansiLines({"", "abe ", "ÆBLE", "ØL", "ØL"}));

    TStringList empty;
    // Saving an empty list over a filled file has to leave a file of zero bytes, not the old
    // lines.
    empty.SaveToFile("3bogstav.wdl");
    EXPECT_EQ(dir.read("3bogstav.wdl"), "");
}

TEST_F(StringListFiles, SaveWritesTheFileThatExistsUnderAnotherCase)
{
    dir.write("2Letters.WDL", "OLD\r\n");
    TStringList list;
    list.Add("AM");
    list.SaveToFile("2letters.wdl");
    EXPECT_EQ(dir.read("2Letters.WDL"), "AM\r\n");
    // Writing under the requested spelling would leave two files that differ in case alone, and a
    // later load could pick either.
    EXPECT_FALSE(fs::exists(dir / "2letters.wdl"));
}

TEST_F(StringListFiles, SaveThatCannotCreateRaises)
{
    // A directory already holds the target name, so no file can take its place. It must still be
    // empty afterwards, with no partly written file left inside.
    fs::create_directory(dir / "5letters.wdl");
    TStringList list;
    list.Add("HOUSE");
    try {
        list.SaveToFile("5letters.wdl");
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file 5letters.wdl");
    }
    EXPECT_TRUE(fs::is_empty(dir / "5letters.wdl"));
    try {
        list.SaveToFile("nodir/5letters.wdl");
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file nodir/5letters.wdl");
    }
}

TEST_F(StringListFiles, SaveThatStopsShortKeepsTheOldFile)
{
    dir.write("5Letters.wdl", "OLD\r\n");
    TStringList list;
    for (int i = 0; i < 20; ++i)
        list.Add("HOUSE");
    {
        // Twenty lines of HOUSE with CR LF make 140 bytes, far over the 16 passed here, so the
        // write fails midway. The block ends the limit's lifetime before the checks below.
        FileSizeLimit limit(16);
        try {
            list.SaveToFile("5letters.wdl");
            // ADD_FAILURE lets the test go on, unlike FAIL, so the state of the directory is still
            // checked.
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), "Stream write error");
        }
    }
    EXPECT_EQ(dir.read("5Letters.wdl"), "OLD\r\n");
    // One entry in the directory means that no half-written file stays beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(StringList, IndexOfFoldsTheWholeRangeAToZAndNothingBeside)
{
    TStringList list;
    // These lines catch folding done by bit 0x20 alone, which would turn ` into @, { into [ and ~
    // into ^. The fold has to test for the range a to z first.
    for (const char* w : {"ZOO", "AAL", "@", "[", "^", "~Z"})
        list.Add(w);
    struct Case {
        const char* word;
        int index;
    };
    const Case cases[] = {
        {"zoo", 0}, {"Zoo", 0}, {"zOO", 0}, {"aal", 1}, {"aAl", 1},
        {"`", -1},    // the byte before a is not the one before A
        {"{", -1},    // nor is the byte after z the one after Z
        {"~z", 5},  {"~", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.IndexOf(c.word), c.index) << c.word;
}

TEST_F(StringListFiles, ClearAndReplacingRunOnChangeOnlyOnARealChange)
{
    dir.write("empty.wdl", "");
    dir.write("one.wdl", "A\r\n");
    struct Step {
        const char* name;
        std::function<void(TStringList&)> run;
        int changes;
    };
    // The rows run in order on one list. A notice is due when there were lines before or there are
    // lines after; going from empty to empty gives none.
    const Step steps[] = {
        {"Clear of an empty list", [](TStringList& l) { l.Clear(); }, 0},
        {"SetText empty on an empty list", [](TStringList& l) { l.SetText(""); }, 0},
        {"load of an empty file into an empty list", [](TStringList& l) { l.LoadFromFile("empty.wdl"); }, 0},
        {"load of one line", [](TStringList& l) { l.LoadFromFile("one.wdl"); }, 1},
        {"load of an empty file over a line", [](TStringList& l) { l.LoadFromFile("empty.wdl"); }, 1},
        {"SetText of a line", [](TStringList& l) { l.SetText("B"); }, 1},
        {"Clear of a line", [](TStringList& l) { l.Clear(); }, 1},
        {"second Clear", [](TStringList& l) { l.Clear(); }, 0},
    };
    TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    for (const Step& s : steps) {
        // Reset before each step, so the numbers in the table are per step and not running totals.
        changes = 0;
        s.run(list);
        EXPECT_EQ(changes, s.changes) << s.name;
    }
}

namespace {

struct CapacityCase {
    const char* name;
    std::string tail;   // after MaxItems lines that end with CR LF
    bool overflows;
};

void PrintTo(const CapacityCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first MaxItems lines fit in each case; the tail decides whether one more begins. Byte 26
// ends the text, so what follows it never counts, while a lone CR is already a blank line of its
// own.
const CapacityCase capacityCases[] = {
    {"Exactly", "", false},
    {"ThenByte26", "\x1A" "MORE\r\n", false},
    {"ThenABlankLine", "\r\n", true},
    {"ThenAnUnendedWord", "X", true},
    {"ThenALoneCr", "\r", true},
};

class LoadToCapacity : public StringListFiles, public ::testing::WithParamInterface<CapacityCase> {};

}   // namespace

TEST_P(LoadToCapacity, StopsWhereTheListIsFull)
{
    std::string file;
    for (int i = 0; i < TStringList::MaxItems; ++i)
        file += "W\r\n";
    dir.write("cap.wdl", file + GetParam().tail);
    TStringList list;
    if (GetParam().overflows)
        EXPECT_THROW(list.LoadFromFile("cap.wdl"), EStringListError);
    else
        EXPECT_NO_THROW(list.LoadFromFile("cap.wdl"));
    ASSERT_EQ(list.Count(), TStringList::MaxItems);
    // An overflowing load throws and yet keeps what fitted, so LoadCutShort must then say that the
    // list holds less than the file.
    EXPECT_EQ(list.LoadCutShort(), GetParam().overflows);
    EXPECT_EQ(list.IndexOf("X"), -1);
    EXPECT_EQ(list.IndexOf(""), -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadToCapacity, ::testing::ValuesIn(capacityCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StringListFiles, FiftyMegabytesOfBlankLinesStopAtTheCapacityAtOnce)
{
    // About 52 million line ends, in a file still under the 64 MB limit, so it isn't refused on
    // opening. The load has to stop at the first line that doesn't fit; splitting the whole file
    // first would hardly meet the half second allowed below.
    dir.write("blank.wdl", std::string(50u << 20, '\n'));
    TStringList list(true);
    list.Add("OLD");
    const auto start = std::chrono::steady_clock::now();
    try {
        list.LoadFromFile("blank.wdl");
        ADD_FAILURE() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Unable to insert a line");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_EQ(list.Count(), TStringList::MaxItems);
    // Unlike a failed open, an overflowing load does replace the lines from before. In sorted
    // order OLD would stand after all the blanks, so the last line being blank confirms it.
    EXPECT_EQ(list.IndexOf("OLD"), -1);
    EXPECT_EQ(list[TStringList::MaxItems - 1], "");
}

TEST_F(StringListFiles, ALongLineIsCutAsItIsRead)
{
    // One line of 20 MB keeps its first 255 characters; the next line still loads.
    dir.write("long.wdl", std::string(20u << 20, 'L') + "\r\nOK");
    TStringList list;
    list.LoadFromFile("long.wdl");
    EXPECT_EQ(list.Items(), (Lines{std::string(255, 'L'), "OK"}));
}

TEST_F(StringListFiles, WhatIsNotAPlainFileIsRefusedWithTheOpenError)
{
    // Opening a pipe for reading normally waits until someone writes to it, so the load must
    // refuse it without blocking.
    ASSERT_EQ(::mkfifo((dir / "fifo.wdl").c_str(), 0644), 0);
    // A link to a device that never runs out of bytes: reading up to the end would not finish.
    fs::create_symlink("/dev/zero", dir / "zero.wdl");
    dir.write("huge.wdl", "");
    // One byte over the limit, reached by resizing so that the test needn't write the data itself.
    fs::resize_file(dir / "huge.wdl", MaxListFileBytes + 1);
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"fifo.wdl", "Cannot open file fifo.wdl"},
        {"zero.wdl", "Cannot open file zero.wdl"},
        {"huge.wdl", "Cannot open file huge.wdl: it is larger than 64 MB"},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.Add("KEEP");
        int changes = 0;
        list.OnChange = [&] { ++changes; };
        try {
            list.LoadFromFile(c.file);
            ADD_FAILURE() << c.file << ": no error";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(list.Items(), Lines{"KEEP"}) << c.file;
        EXPECT_EQ(changes, 0) << c.file;
    }
}

// Deleting lines one at a time from anywhere keeps the list exactly as erasing them
// from a plain array does, whatever else reads or changes it in between.
TEST(StringList, DeletesFromAnywhereKeepTheOtherLinesInOrder)
{
    // Fixed seed: the three rounds differ from each other, but each run of the test repeats them.
    std::mt19937 rng(11);
    for (int round = 0; round < 3; ++round) {
        TStringList list;
        Lines model;
        // Every seventh line is blank, which gives IndexOf and Items many equal lines to deal
        // with.
        for (int i = 0; i < 2000; ++i) model.push_back(i % 7 == 0 ? "" : "W" + std::to_string(i));
        // The text is set before OnChange is hooked up, so this fill isn't among the counted
        // edits.
        list.SetText([&] {
            std::string t;
            for (const auto& l : model) t += l + "\r\n";
            return t;
        }());
        int changes = 0;
        list.OnChange = [&] { ++changes; };
        int edits = 0;
        // Each turn deletes one line and adds one back in about 2 of 40 turns, so the list shrinks
        // on average and the loop comes to an end.
        while (!model.empty()) {
            const auto r = static_cast<int>(rng() % model.size());
            // ASSERT stops at the first difference; once list and model have parted, every later
            // check would fail as well.
            ASSERT_EQ(list[r], model[static_cast<std::size_t>(r)]);
            list.Delete(r);
            model.erase(model.begin() + r);
            ++edits;
            ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
            if (!model.empty()) {
                const auto k = static_cast<int>(rng() % model.size());
                ASSERT_EQ(list[k], model[static_cast<std::size_t>(k)]);
            }
            // Now and then another operation between the deletes.
            switch (rng() % 40) {
            case 0:
                ASSERT_EQ(list.Items(), model);
                break;
            case 1:
                list.Add("NEW");
                model.push_back("NEW");
                ++edits;
                break;
            case 2:
                list.Insert(0, "FIRST");
                model.insert(model.begin(), "FIRST");
                ++edits;
                break;
            case 3:
                if (!model.empty()) {
                    // The middle line may be a blank or a repeated NEW, so the expected index is
                    // that of its first occurrence. An exact find serves as the model because all
                    // words here are in capitals and the case folding of IndexOf changes nothing.
                    const std::string& probe = model[model.size() / 2];
                    ASSERT_EQ(list.IndexOf(probe),
                              static_cast<int>(std::find(model.begin(), model.end(), probe) - model.begin()));
                }
                break;
            case 4: {
                std::string t;
                for (const auto& l : model) t += l + "\r\n";
                ASSERT_EQ(list.Text(), t);
                break;
            }
            default: break;
            }
        }
        EXPECT_EQ(changes, edits);   // one change notice per edit
        EXPECT_EQ(list.Count(), 0);
        EXPECT_THROW(list[0], EStringListError);
        EXPECT_THROW(list.Delete(0), EStringListError);
    }
}
