#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

// Names of the entries of a directory, sorted.
std::vector<std::string> entries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}   // namespace

TEST(Files, ProgramDirIsTheDirectoryOfTheRunningExecutable)
{
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramDir(), exe.parent_path());
    const fs::path saved = ProgramDir();
    SetProgramDir("/somewhere/else");
    EXPECT_EQ(ProgramDir(), fs::path("/somewhere/else"));
    SetProgramDir(saved);
}

TEST(Files, CurrentDirFollowsTheProcess)
{
    TempDir dir;
    CurrentDirScope cd(dir.path());
    EXPECT_TRUE(fs::equivalent(CurrentDir(), dir.path()));
}

TEST(Files, ResolveMatchesEveryComponentWithoutRegardToCase)
{
    TempDir dir;
    dir.write("Data/English.ini", "x");
    dir.write("Højeste.txt", "y");
    const std::string base = PathToAnsi(dir.path());

    EXPECT_EQ(ResolveFileName(base + "/data/english.ini"), dir / "Data/English.ini");
    EXPECT_EQ(ResolveFileName(base + "/DATA/ENGLISH.INI"), dir / "Data/English.ini");
    // National letters fold by the ANSI rule, on the 1252 bytes.
    EXPECT_EQ(ResolveFileName(base + "/" + ansi("HØJESTE.TXT")), dir / "Højeste.txt");
    // Relative names against a given base.
    EXPECT_EQ(ResolveFileName("dAtA/EnGlIsH.InI", dir.path()), dir / "Data/English.ini");
}

TEST(Files, ResolveBareNamesAgainstTheCurrentDirectory)
{
    TempDir dir;
    dir.write("PLINT.INI", "x");
    CurrentDirScope cd(dir.path());
    const fs::path p = ResolveFileName("plint.ini");
    EXPECT_EQ(p.filename(), "PLINT.INI");
    EXPECT_TRUE(fs::equivalent(p, dir / "PLINT.INI"));
}

TEST(Files, ResolvePrefersTheExactSpelling)
{
    TempDir dir;
    dir.write("deutsch.ini", "a");
    dir.write("Deutsch.ini", "b");
    dir.write("DEUTSCH.INI", "c");
    EXPECT_EQ(ResolveFileName("Deutsch.ini", dir.path()), dir / "Deutsch.ini");
    EXPECT_EQ(ResolveFileName("deutsch.ini", dir.path()), dir / "deutsch.ini");
    // No exact spelling: one of the others, always the same one.
    const fs::path some = ResolveFileName("DeUtScH.iNi", dir.path());
    EXPECT_EQ(some.parent_path(), dir.path());
    EXPECT_EQ(AnsiUpperCase(some.filename().string()), "DEUTSCH.INI");
    EXPECT_EQ(ResolveFileName("DeUtScH.iNi", dir.path()), some);
}

TEST(Files, ResolveKeepsAMissingNameAsWritten)
{
    TempDir dir;
    dir.write("Sub/a.txt", "");
    EXPECT_EQ(ResolveFileName("sub/New.TXT", dir.path()), dir / "Sub/New.TXT");
    EXPECT_EQ(ResolveFileName("None/Deeper/x", dir.path()), dir / "None/Deeper/x");
    EXPECT_EQ(ResolveFileName(ansi("Ærø.ini"), dir.path()), dir / "Ærø.ini");
}

TEST(Files, ReadFileBytes)
{
    TempDir dir;
    const std::string bytes("A\0B\x1A\r\n", 6);
    dir.write("f.bin", bytes);
    EXPECT_EQ(ReadFileBytes(dir / "f.bin"), bytes);
    EXPECT_EQ(ReadFileBytes(dir / "missing"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir.path()), std::nullopt);   // a directory is no file
}

TEST(Files, WriteFileAtomicReplacesTheFileAndLeavesNothingBeside)
{
    TempDir dir;
    dir.write("w.txt", "old content that is longer");
    chmod((dir / "w.txt").c_str(), 0640);
    WriteFileAtomic(dir / "w.txt", "new", "w.txt");
    EXPECT_EQ(dir.read("w.txt"), "new");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"w.txt"});
    EXPECT_EQ(fs::status(dir / "w.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    WriteFileAtomic(dir / "fresh.txt", "", "fresh.txt");
    EXPECT_EQ(dir.read("fresh.txt"), "");
}

TEST(Files, WriteFileAtomicThroughALinkReplacesTheLinkedFile)
{
    TempDir dir;
    dir.write("real.txt", "old");
    fs::create_symlink("real.txt", dir / "link.txt");
    WriteFileAtomic(dir / "link.txt", "new", "link.txt");
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(dir.read("real.txt"), "new");
}

TEST(Files, WriteFileAtomicCannotCreate)
{
    TempDir dir;
    fs::create_directory(dir / "adir");
    try {
        WriteFileAtomic(dir / "adir", "x", "adir");
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file adir");
    }
    EXPECT_TRUE(fs::is_directory(dir / "adir"));
    EXPECT_TRUE(fs::is_empty(dir / "adir"));

    try {
        WriteFileAtomic(dir / "missing/x.wdl", "x", ansi("missing/x.wdl"));
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file missing/x.wdl");
    }
}

TEST(Files, WriteFileAtomicInAReadOnlyDirectoryKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    TempDir dir;
    dir.write("ro/keep.txt", "old");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WriteFileAtomic(dir / "ro/keep.txt", "new", "keep.txt"), EFCreateError);
    fs::permissions(dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(dir.read("ro/keep.txt"), "old");
    EXPECT_EQ(entries(dir / "ro"), std::vector<std::string>{"keep.txt"});
}

TEST(Files, ShortWriteRaisesStreamWriteErrorAndKeepsTheOldFile)
{
    TempDir dir;
    dir.write("full.txt", "old");
    {
        FileSizeLimit limit(10);
        try {
            WriteFileAtomic(dir / "full.txt", std::string(100, 'n'), "full.txt");
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), "Stream write error");
        }
    }
    EXPECT_EQ(dir.read("full.txt"), "old");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"full.txt"});
}
