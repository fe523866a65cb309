// The memo: its text kept exactly, its lines, its line count as the box shows
// it, loading a file (the 32K bound, what is not a plain file) and saving whole.

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

struct CountCase {
    const char* what;
    std::string text;
    bool wrap;
    int width;   // the box's width in pixels (with a vertical scroll bar)
    int count;
};

}   // namespace

TEST(Memo, LineCountIsTheRowsTheBoxShowsWithoutAnEmptyLastLine)
{
    // The fixed-width wrap: (width - frame - scroll bar) / 8 characters to a row.
    // A 61-pixel box holds 5 characters to a row, a 97-pixel box 9.
    const std::vector<CountCase> cases = {
        {"empty", "", true, 61, 0},
        {"one word, no line end", "AN", true, 61, 1},
        {"copied list ends with a line end", "AN\r\nAT\r\nIT\r\n", true, 61, 3},
        {"a blank line inside counts", "AN\r\n\r\nAT\r\n", true, 61, 3},
        {"two blank lines at the end: one counts", "AN\r\n\r\n", true, 61, 2},
        {"only a line end", "\r\n", true, 61, 1},
        {"new last line with a character counts", "AN\r\nA", true, 61, 2},
        {"lone LF and lone CR end lines too", "AN\nAT\rIT", true, 61, 3},
        {"a line twice the box's width is two rows", "ABCDEFGHIJ\r\nAN\r\n", true, 61, 3},
        {"one character more than a row", "ABCDEF\r\n", true, 61, 2},
        {"exactly a row", "ABCDE\r\n", true, 61, 1},
        {"a wider box holds the line in one row", "ABCDEFGHI\r\n", true, 97, 1},
        {"without word wrap a long line is one row", "ABCDEFGHIJKLMNOP\r\nAN\r\n", false, 61, 2},
    };
    for (const CountCase& c : cases) {
        TMemo memo(nullptr);
        memo.SetBounds({0, 0, c.width, 91});
        memo.SetScrollBars(ssVertical);
        memo.SetWordWrap(c.wrap);
        memo.SetText(c.text);
        EXPECT_EQ(memo.LineCount(), c.count) << c.what;
    }
}

TEST(Memo, TheWindowsMeasureDecidesTheRowsOfAWrappedLine)
{
    TMemo memo(nullptr);
    memo.SetBounds({0, 0, 61, 91});
    memo.SetText("AB\r\nWWWW\r\n");
    memo.SetRowsOfLine([](std::string_view line) { return line.size() > 3 ? 2 : 1; });
    EXPECT_EQ(memo.LineCount(), 3);
    memo.SetWordWrap(false);   // no wrap: the measure is not asked
    EXPECT_EQ(memo.LineCount(), 2);
}

TEST(Memo, KeepsItsTextExactlyAndRunsOnChangeOncePerChange)
{
    TMemo memo(nullptr);
    int changes = 0;
    memo.OnChange = [&](TObject*) { ++changes; };
    memo.SetText("AN\r\nAT\r\n");
    EXPECT_EQ(memo.Text(), "AN\r\nAT\r\n");   // the last line end stays
    EXPECT_EQ(changes, 1);
    memo.SetText("AN\r\nAT\r\n");
    EXPECT_EQ(changes, 1);   // an equal text changes nothing

    // Enter typed at the end: the text holds the new empty line, the count does not.
    memo.UserSetText("AN\r\nAT\r\n\r\n");
    EXPECT_EQ(memo.Text(), "AN\r\nAT\r\n\r\n");
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_TRUE(memo.Modified());
    EXPECT_EQ(changes, 2);

    ASSERT_EQ(memo.Lines().Count(), 3);
    EXPECT_EQ(memo.Lines()[2], "");

    // Changing the lines rewrites the text as lines each followed by CR LF.
    memo.Lines().Add("IT");
    EXPECT_EQ(memo.Text(), "AN\r\nAT\r\n\r\nIT\r\n");
    EXPECT_EQ(changes, 3);
}

TEST(Memo, ReadOnlyRefusesTheUsersText)
{
    TMemo memo(nullptr);
    memo.SetText("AN\r\n");
    memo.SetReadOnly(true);
    memo.UserSetText("XX\r\n");
    EXPECT_EQ(memo.Text(), "AN\r\n");
    EXPECT_FALSE(memo.Modified());
}

TEST(Memo, RefusesAFileOverItsLoadLimitUnlessTheLimitIsLifted)
{
    TempDir dir;
    std::string big;
    while (big.size() <= TMemo::MaxText) big += "ABCDE\r\n";
    dir.write("big.wdl", big);
    dir.write("small.wdl", "AN\nAT");

    TMemo memo(nullptr);
    memo.SetText("KEEP\r\n");
    try {
        memo.LoadFromFile((dir / "big.wdl").string());
        ADD_FAILURE() << "a file over 32,758 bytes was taken";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Text greater than 32K");
    }
    EXPECT_EQ(memo.Text(), "KEEP\r\n");

    memo.LoadFromFile((dir / "small.wdl").string());
    EXPECT_EQ(memo.Text(), "AN\r\nAT\r\n");

    TMemo whole(nullptr);
    whole.SetLoadLimit(0);
    whole.LoadFromFile((dir / "big.wdl").string());
    EXPECT_EQ(whole.Text(), big);
    EXPECT_EQ(whole.LineCount(), static_cast<int>(big.size() / 7));

    EXPECT_THROW(memo.LoadFromFile((dir / "missing.wdl").string()), EFOpenError);
    EXPECT_EQ(memo.Text(), "AN\r\nAT\r\n");
}

TEST(Memo, SavesEveryLineWholeEachWithCrLf)
{
    TempDir dir;
    TMemo memo(nullptr);
    const std::string longLine(300, 'X');
    std::string big;
    while (big.size() <= 60000) big += "ABCDE\r\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AN\r\nAT\r\n", "AN\r\nAT\r\n"},
        {"AN\r\nat", "AN\r\nat\r\n"},                 // the last line gets its line end
        {"AN\r\n\r\n lo \r\n", "AN\r\n\r\n lo \r\n"},  // blanks and blank lines unchanged
        {longLine + "\r\n", longLine + "\r\n"},       // no 255-character cut
        {big, big},                                    // no 32K bound on saving
        {"", ""},
    };
    for (const auto& [text, file] : cases) {
        memo.SetText(text);
        memo.SaveToFile((dir / "out.wdl").string());
        EXPECT_EQ(dir.read("out.wdl"), file) << text.substr(0, 20);
    }
}

// Loading: the 32K bound and what is not a plain file.
TEST(Memo, LoadFromFileKeepsTheTextBoundAndRefusesWhatIsNotAFile)
{
    TempDir dir;
    CurrentDirScope cd(dir.path());
    std::string max;
    while (max.size() + 6 <= TMemo::MaxText)
        max += "ABCD\r\n";
    max += std::string(TMemo::MaxText - max.size(), 'E');   // exactly the bound
    dir.write("max.wdl", max);
    dir.write("over.wdl", std::string(TMemo::MaxText + 1, 'A'));
    dir.write("sparse.wdl", "");
    fs::resize_file(dir / "sparse.wdl", std::uintmax_t{1} << 36);
    ASSERT_EQ(::mkfifo((dir / "fifo.wdl").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.wdl");
    struct Case {
        const char* file;
        const char* error;   // nullptr: loads
    };
    const Case cases[] = {
        {"max.wdl", nullptr},
        {"over.wdl", "Text greater than 32K"},
        {"sparse.wdl", "Text greater than 32K"},
        {"fifo.wdl", "Cannot open file fifo.wdl"},
        {"zero.wdl", "Cannot open file zero.wdl"},
        {"missing.wdl", "Cannot open file missing.wdl"},
    };
    for (const Case& c : cases) {
        TMemo memo(nullptr);
        memo.SetText("KEEP");
        try {
            memo.LoadFromFile(c.file);
            EXPECT_EQ(c.error, nullptr) << c.file << ": no error";
        } catch (const Exception& e) {
            ASSERT_NE(c.error, nullptr) << c.file << ": " << e.Message();
            EXPECT_EQ(e.Message(), c.error);
        }
        if (c.error) {
            EXPECT_EQ(memo.Text(), "KEEP") << c.file;
        } else {
            EXPECT_TRUE(memo.Text() == max + "\r\n") << c.file;   // its lines, each with CR LF
        }
    }
}

// A byte 26 ends the text of a memo's load as it ends a string list's: the same
// file gives the pool and the check list the same lines.
TEST(Memo, LoadStopsAtAByte26AsAStringListDoes)
{
    TempDir dir;
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"AB\r\nCD\x1A" "EF\r\nGH\r\n", {"AB", "CD"}},
        {"AB\r\n\x1A" "CD\r\n", {"AB"}},
        {"\x1A" "AB\r\n", {}},
        {"AB\nCD\r\x1A", {"AB", "CD"}},
        {"AB\r\nCD", {"AB", "CD"}},
    };
    for (const auto& [file, lines] : cases) {
        dir.write("list.wdl", file);
        TStringList list;
        list.LoadFromFile((dir / "list.wdl").string());
        TMemo memo(nullptr);
        memo.SetText("KEEP\r\n");
        memo.LoadFromFile((dir / "list.wdl").string());
        EXPECT_EQ(memo.Lines().Items(), list.Items()) << file;
        EXPECT_EQ(memo.Lines().Items(), lines) << file;
        EXPECT_EQ(memo.LineCount(), static_cast<int>(lines.size())) << file;
        EXPECT_EQ(memo.Text().find('\x1A'), std::string::npos) << file;
    }
}

// Lines deleted one at a time (the pool's draws): the text and the count follow each
// delete, and a text's rows are counted once, however often the count is read.
TEST(Memo, DeletedLinesLeaveTextAndCountRightAndEachTextIsCountedOnce)
{
    TMemo memo(nullptr);
    memo.SetBounds({0, 0, 61, 91});
    memo.SetScrollBars(ssVertical);
    int measured = 0;
    memo.SetRowsOfLine([&](std::string_view line) {
        ++measured;
        return line.size() > 4 ? 2 : 1;
    });
    std::vector<int> seen;
    memo.OnChange = [&](TObject*) { seen.push_back(memo.LineCount()); };
    memo.SetText("AN\r\nABCDEFG\r\n\r\nIT");
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(memo.LineCount(), 5);
    EXPECT_EQ(measured, 3);   // AN, ABCDEFG and IT once each; a blank line is one row

    memo.Lines().Delete(1);
    EXPECT_EQ(seen.back(), 3);
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Text(), "AN\r\n\r\nIT\r\n");
    memo.SetText("AN\r\n\r\nIT\r\n");   // the same text: no change
    EXPECT_EQ(seen.size(), 2u);
    memo.SetBounds({0, 0, 200, 91});   // another width is counted anew
    measured = 0;
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(measured, 2);

    // Without wrap, a pool of blank lines drawn through at random.
    TMemo pool(nullptr);
    pool.SetWordWrap(false);
    std::string text;
    std::vector<std::string> model;
    for (int i = 0; i < 500; ++i) {
        model.push_back(i % 3 == 0 ? "" : "W" + std::to_string(i));
        text += model.back() + "\n";
    }
    pool.SetText(text);
    int changes = 0;
    pool.OnChange = [&](TObject*) { ++changes; };
    unsigned r = 7;
    while (!model.empty()) {
        r = r * 1103515245u + 12345u;
        const auto k = static_cast<int>((r >> 8) % model.size());
        ASSERT_EQ(pool.Lines()[k], model[static_cast<std::size_t>(k)]);
        pool.Lines().Delete(k);
        model.erase(model.begin() + k);
        ASSERT_EQ(pool.LineCount(), static_cast<int>(model.size()));
        if (model.size() % 97 == 0) {
            std::string expected;
            for (const auto& l : model) expected += l + "\r\n";
            ASSERT_EQ(pool.Text(), expected);
        }
    }
    EXPECT_EQ(changes, 500);
    EXPECT_EQ(pool.Text(), "");
    EXPECT_EQ(pool.LineCount(), 0);
}
