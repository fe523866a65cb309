// Loading a memo from a file: the 32K bound and what is not a plain file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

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
            EXPECT_TRUE(memo.Text() == max) << c.file;
        }
    }
}
