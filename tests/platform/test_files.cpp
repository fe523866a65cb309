/*
 * Exercises the file layer on a real Linux file system: finding names without regard to case,
 * reading under a size bound, and saving either by writing beside and renaming or in place. Tests
 * that need files build them in a TempDir of their own, call the function, then look at what is
 * left: bytes, directory entries, inode numbers, permission bits. A wrong step in a save often
 * shows only in those traces, so the listing made by entries() matters as much as the content.
 * Permission checks run through RunAsOrdinaryUser, because permission bits do not hold back the
 * super-user.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

// Names of the entries of a directory, sorted.
std::vector<std::string> entries(const fs::path& dir)
{
    std::vector<std::string> names;
    // The iterator leaves out only "." and "..", so hidden names such as ".w.wdl.tmp" are listed
    // and a forgotten temporary file fails the comparison.
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets callers compare with a fixed vector.
    std::sort(names.begin(), names.end());
    return names;
}

}   // namespace

TEST(Files, ProgramDirIsTheDirectoryOfTheRunningExecutable)
{
    // On Linux this link names the running binary, whatever the current directory or argv[0] say.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramDir(), exe.parent_path());
    // The program directory is state of the whole process, so the old value is kept here and set
    // again at the end; otherwise later tests in the same run would see "/somewhere/else".
    const fs::path saved = ProgramDir();
    SetProgramDir("/somewhere/else");
    EXPECT_EQ(ProgramDir(), fs::path("/somewhere/else"));
    SetProgramDir(saved);
}

TEST(Files, CurrentDirFollowsTheProcess)
{
    TempDir dir;
    CurrentDirScope cd(dir.path());
    // Compared by file identity and not by spelling, since the path of the temporary directory may
    // itself lead through a link.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), dir.path()));
}

TEST(Files, ResolveMatchesEveryComponentWithoutRegardToCase)
{
    TempDir dir;
    dir.write("Data/English.ini", "x");
    dir.write("Højeste.txt", "y");
    // File names go in as ANSI strings while results come back as fs::path, so the base is
    // converted once here.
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
    // No base is given, so the lookup depends on the current directory set above. The checks
    // accept a relative or an absolute result: only the last component and the file it leads to
    // count.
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
    // All three files match when case is ignored, so these two lines fail if the search takes the
    // first match before looking for the exact name.
    EXPECT_EQ(ResolveFileName("Deutsch.ini", dir.path()), dir / "Deutsch.ini");
    EXPECT_EQ(ResolveFileName("deutsch.ini", dir.path()), dir / "deutsch.ini");
    // No exact spelling: one of the others, always the same one.
    const fs::path some = ResolveFileName("DeUtScH.iNi", dir.path());
    EXPECT_EQ(some.parent_path(), dir.path());
    // Any of the three spellings passes here; which one is taken is pinned down by the next test.
    EXPECT_EQ(AnsiUpperCase(some.filename().string()), "DEUTSCH.INI");
    EXPECT_EQ(ResolveFileName("DeUtScH.iNi", dir.path()), some);
}

// Without the exact spelling, of two others the first in byte order: capitals first.
TEST(Files, OfTwoOtherSpellingsTheFirstInByteOrderIsTaken)
{
    // The files are created in the order listed; `asked` matches neither of them exactly, and
    // `taken` is the one that must be found.
    struct Case {
        const char* files[2];
        const char* asked;
        const char* taken;
    };
    // The first two rows hold the same pair in opposite creation order, so neither creation order
    // nor directory order may decide. 'E' (0x45) sorts before 'e' (0x65), which puts "DEUTSCH.INI"
    // ahead of "Deutsch.ini"; in the third row 'D' (0x44) beats 'd' (0x64).
    for (const Case& c : {Case{{"Deutsch.ini", "DEUTSCH.INI"}, "deutsch.ini", "DEUTSCH.INI"},
                          Case{{"DEUTSCH.INI", "Deutsch.ini"}, "deutsch.ini", "DEUTSCH.INI"},
                          Case{{"deutsch.ini", "Deutsch.ini"}, "DEUTSCH.INI", "Deutsch.ini"},
                          Case{{"plint.ini", "PLINT.INI"}, "Plint.ini", "PLINT.INI"}}) {
        TempDir dir;
        for (const char* f : c.files) dir.write(f, f);
        EXPECT_EQ(ResolveFileName(c.asked, dir.path()), dir / c.taken) << c.asked;
    }
}

TEST(Files, ResolveKeepsAMissingNameAsWritten)
{
    TempDir dir;
    dir.write("Sub/a.txt", "");
    // The part that exists takes its spelling from disk ("sub" becomes "Sub"), while the missing
    // last part stays as typed. A new file thus lands in the existing folder and not in a second
    // one differing only in case.
    EXPECT_EQ(ResolveFileName("sub/New.TXT", dir.path()), dir / "Sub/New.TXT");
    EXPECT_EQ(ResolveFileName("None/Deeper/x", dir.path()), dir / "None/Deeper/x");
    EXPECT_EQ(ResolveFileName(ansi("Ærø.ini"), dir.path()), dir / "Ærø.ini");
}

TEST(Files, ReadFileLimitedReadsAWholeFile)
{
    TempDir dir;
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "A". The zero, the 0x1A and the line end must all come back unchanged.
    const std::string bytes("A\0B\x1A\r\n", 6);
    dir.write("f.bin", bytes);
    const auto whole = ReadFileLimited(dir / "f.bin", MaxListFileBytes);
    EXPECT_TRUE(whole);
    EXPECT_EQ(whole.bytes, bytes);
    EXPECT_EQ(ReadFileLimited(dir / "missing", MaxListFileBytes).error, FileReadError::CannotOpen);
    // a directory is no file
    EXPECT_EQ(ReadFileLimited(dir.path(), MaxListFileBytes).error, FileReadError::CannotOpen);
}

TEST(Files, WriteFileAtomicReplacesTheFileAndLeavesNothingBeside)
{
    TempDir dir;
    dir.write("w.txt", "old content that is longer");
    // A mode unlike the usual default, so that the check below can tell a kept mode from that of a
    // newly created file.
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
    // The link's target is relative and counts from the link's own directory, not from the current
    // one.
    fs::create_symlink("real.txt", dir / "link.txt");
    WriteFileAtomic(dir / "link.txt", "new", "link.txt");
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    // Renaming over the link itself would leave "old" here and turn link.txt into a plain file.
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
        // The message carries the third argument, the name as the caller gave it, not the full
        // path that was tried.
        EXPECT_EQ(e.Message(), "Cannot create file adir");
    }
    EXPECT_TRUE(fs::is_directory(dir / "adir"));
    // Nothing may be left inside the directory either, such as a temporary file put there by
    // mistake.
    EXPECT_TRUE(fs::is_empty(dir / "adir"));

    try {
        // Here the parent folder is missing, so there is no place for a temporary file or for the
        // target.
        WriteFileAtomic(dir / "missing/x.wdl", "x", ansi("missing/x.wdl"));
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file missing/x.wdl");
    }
}

TEST(Files, WriteFileAtomicInAReadOnlyDirectoryWritesAWritableFileInPlace)
{
    TempDir dir;
    dir.write("ro/keep.txt", "old");
    const int result = RunAsOrdinaryUser({dir / "ro", dir / "ro/keep.txt"}, [&] {
        // Without the write bit on the folder no entry can be created, renamed or removed in it,
        // though keep.txt itself can still be opened for writing.
        fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        // Nothing can be created here: the folder really is closed to this user.
        if (::open((dir / "ro/probe").c_str(), O_WRONLY | O_CREAT, 0644) >= 0)
            return 2;
        // Writing beside and renaming is impossible here, so the save has to fall back to the file
        // itself.
        WriteFileAtomic(dir / "ro/keep.txt", "new content", "keep.txt");
        return 0;
    });
    // A result of 2 means the folder was not closed after all, and the checks below would then
    // prove nothing.
    ASSERT_EQ(result, 0);
    // Removing keep.txt later needs the write bit on its folder again.
    fs::permissions(dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(dir.read("ro/keep.txt"), "new content");
    EXPECT_EQ(entries(dir / "ro"), std::vector<std::string>{"keep.txt"});
}

TEST(Files, WriteFileInPlaceLeavesExactlyTheNewContent)
{
    TempDir dir;
    struct Case {
        const char* what;
        std::string old, now;
    };
    // The shorter case goes from 16 bytes to 4: without cutting the file at its new end, 12 old
    // bytes would stay behind the new ones. The empty case is the same with nothing written at
    // all.
    const std::vector<Case> cases = {
        {"shorter", "AN\r\nAT\r\nIT\r\nTO\r\n", "AN\r\n"},
        {"longer", "AN\r\n", "AN\r\nAT\r\nIT\r\nTO\r\n"},
        {"the same length", "AB\r\n", "CD\r\n"},
        {"empty", "AN\r\n", ""},
        {"from empty", "", "AN\r\n"},
    };
    for (const Case& c : cases) {
        dir.write("w.wdl", c.old);
        // An unchanged inode number shows that the same file was rewritten; a rename would have
        // put another one under the name.
        const auto inode = [&] {
            struct stat st {};
            ::stat((dir / "w.wdl").c_str(), &st);
            return st.st_ino;
        };
        const auto before = inode();
        WriteFileInPlace(dir / "w.wdl", c.now, "w.wdl");
        EXPECT_EQ(dir.read("w.wdl"), c.now) << c.what;
        EXPECT_EQ(inode(), before) << c.what << ": written in place";
    }
}

TEST(Files, WriteFileInPlaceNeverEmptiesTheFileBeforeTheNewBytesAreThere)
{
    // A reader watching the file while it is written in place: the length never
    // drops below the old one on the way to a longer content (emptying the file
    // first would show 0 until the first bytes are written).
    TempDir dir;
    // Growing from 8 MB to 32 MB makes the write last long enough for the watcher to look at the
    // length many times on the way.
    const std::string old(8u << 20, 'o');
    const std::string now(32u << 20, 'n');
    dir.write("big.wdl", old);
    std::atomic<bool> done{false};
    // Starts at the old size and is only ever lowered, so equality at the end means that no
    // smaller length was seen.
    std::atomic<long long> smallest{static_cast<long long>(old.size())};
    std::thread watcher([&] {
        struct stat st {};
        while (!done.load()) {
            if (::stat((dir / "big.wdl").c_str(), &st) == 0 && st.st_size < smallest.load())
                smallest.store(st.st_size);
        }
    });
    WriteFileInPlace(dir / "big.wdl", now, "big.wdl");
    // Set only after the write has returned, so the watcher covers all of it; the join then comes
    // before the result is read.
    done.store(true);
    watcher.join();
    EXPECT_EQ(smallest.load(), static_cast<long long>(old.size()));
    EXPECT_EQ(dir.read("big.wdl"), now);
}

TEST(Files, WriteFileAtomicWritesBesideAndRenamesWhereItCan)
{
    TempDir dir;
    dir.write("w.wdl", "AN\r\nAT\r\n");
    struct stat before {}, after {};
    ::stat((dir / "w.wdl").c_str(), &before);
    // Another name for the old file: a save that wrote in place would change it too.
    fs::create_hard_link(dir / "w.wdl", dir / "old.wdl");
    WriteFileAtomic(dir / "w.wdl", "TO\r\n", "w.wdl");
    ::stat((dir / "w.wdl").c_str(), &after);
    // The link old.wdl keeps the old inode in use, so its number cannot be handed out again to the
    // new file and the comparison is reliable.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.read("w.wdl"), "TO\r\n");
    EXPECT_EQ(dir.read("old.wdl"), "AN\r\nAT\r\n");
}

TEST(Files, WriteFileAtomicRefusesAFileTheUserMayNotWrite)
{
    TempDir dir;
    dir.write("ro.txt", "old");
    chmod((dir / "ro.txt").c_str(), 0444);
    // No write bit at all: refused for every user, the super-user too.
    try {
        WriteFileAtomic(dir / "ro.txt", "new", "ro.txt");
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file ro.txt");
    }
    EXPECT_EQ(dir.read("ro.txt"), "old");
    EXPECT_EQ(fs::status(dir / "ro.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The refusal must come without leaving a temporary file behind.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"ro.txt"});

    // Writable by its owner only, saved by another user: only the super-user can
    // arrange that (the file stays the super-user's, the save runs as "nobody").
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs the super-user to set up";
    dir.write("theirs.txt", "old");
    chmod((dir / "theirs.txt").c_str(), 0644);
    // Only the folder is in the list, not theirs.txt: the ordinary user could create and rename
    // here, so the refusal has to come from the file's own permissions.
    const int result = RunAsOrdinaryUser({dir.path()}, [&] {
        try {
            WriteFileAtomic(dir / "theirs.txt", "new", "theirs.txt");
        } catch (const EFCreateError&) {
            // The exception is turned into a result code inside the callback, and the check
            // outside expects this 1.
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dir.read("theirs.txt"), "old");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"ro.txt", "theirs.txt"}));
}

TEST(Files, WriteFileAtomicKeepsPermissionBitsAndOwner)
{
    // A usual umask of 022 would turn 0666 into 0644 on a newly created file, so the bits must be
    // set explicitly on the replacement. 0604 and 0755 catch a save that copies only some of them.
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0666}) {
        TempDir dir;
        dir.write("p.txt", "old");
        chmod((dir / "p.txt").c_str(), mode);
        if (::geteuid() == 0) {
            // Only the super-user may give a file away, so owner checks are made for that user
            // alone; 65534 differs from the saver's own id.
            ASSERT_EQ(::chown((dir / "p.txt").c_str(), 65534, 65534), 0);
        }
        WriteFileAtomic(dir / "p.txt", "new", "p.txt");
        struct stat st {};
        ASSERT_EQ(::stat((dir / "p.txt").c_str(), &st), 0);
        // The mask drops the file type, which st_mode holds as well.
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        if (::geteuid() == 0) {
            EXPECT_EQ(st.st_uid, 65534u);
        }
        EXPECT_EQ(dir.read("p.txt"), "new");
    }
}

TEST(Files, AKilledSaveLeavesOneTemporaryFileThatTheNextSaveTakesOver)
{
    TempDir dir;
    dir.write("big.txt", "old");
    const std::string payload(4 << 20, 'n');
    for (int i = 0; i < 12; ++i) {
        // Each round forks a child that starts a save and is killed after 0 to 5 ms (i % 6, so
        // every delay comes twice), to hit different stages of the save.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            WriteFileAtomic(dir / "big.txt", payload, "big.txt");
            ::pause();   // not reached when the kill comes in time
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(1000 * (i % 6)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child has been waited for, so nothing changes any more. The temporary name is fixed,
        // so twelve killed saves still leave at most one such file beside the target.
        const auto names = entries(dir.path());
        EXPECT_LE(names.size(), 2u);
        for (const auto& n : names)
            EXPECT_TRUE(n == "big.txt" || n == ".big.txt.tmp") << n;
        // The target changes only by the rename, hence the content is whole, old or new, wherever
        // the kill fell.
        const auto now = dir.read("big.txt");
        EXPECT_TRUE(now == "old" || now == payload);   // never a part of either
    }
    WriteFileAtomic(dir / "big.txt", "last", "big.txt");
    EXPECT_EQ(dir.read("big.txt"), "last");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"big.txt"});
}

TEST(Files, ALeftOverTemporaryFileIsTakenOverWhateverItHolds)
{
    TempDir dir;
    dir.write("w.wdl", "old");
    // Far longer than the new content, so bytes kept from the leftover would show in the result.
    dir.write(".w.wdl.tmp", std::string(1000, 'x'));
    chmod((dir / ".w.wdl.tmp").c_str(), 0400);   // not even its owner may write it
    // The super-user could open the 0400 file for writing anyway; as an ordinary user the save
    // must get past it some other way.
    const int result = RunAsOrdinaryUser({dir.path(), dir / "w.wdl", dir / ".w.wdl.tmp"}, [&] {
        WriteFileAtomic(dir / "w.wdl", "new", "w.wdl");
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dir.read("w.wdl"), "new");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"w.wdl"});
}

TEST(Files, TemporaryFilesOfEarlierSavesGoWithTheNextSave)
{
    TempDir dir;
    dir.write("w.wdl", "old");
    // Names of the form ".<target>.<number>.<number>.tmp" are removed. The second row misses that
    // form by one point each: another target, letters for the first number, a single number, no
    // leading dot.
    for (const char* n : {".w.wdl.123.0.tmp", ".w.wdl.123.1.tmp", ".w.wdl.99999.17.tmp",   // ours
                          ".x.wdl.123.0.tmp", ".w.wdl.abc.0.tmp", ".w.wdl.123.tmp", "w.wdl.1.2.tmp"})
        dir.write(n, "left over");
    WriteFileAtomic(dir / "w.wdl", "new", "w.wdl");
    EXPECT_EQ(dir.read("w.wdl"), "new");
    // In byte order digits come before letters and '.' before 'w', which gives this sequence.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{".w.wdl.123.tmp", ".w.wdl.abc.0.tmp",
                                                             ".x.wdl.123.0.tmp", "w.wdl", "w.wdl.1.2.tmp"}));
}

TEST(Files, ShortWriteRaisesStreamWriteErrorAndKeepsTheOldFile)
{
    TempDir dir;
    dir.write("full.txt", "old");
    {
        // Creating the temporary file still works, but 100 bytes do not fit under a limit of 10.
        // The error is therefore a write error and not the create error of the tests above.
        FileSizeLimit limit(10);
        try {
            WriteFileAtomic(dir / "full.txt", std::string(100, 'n'), "full.txt");
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), "Stream write error");
        }
    }
    EXPECT_EQ(dir.read("full.txt"), "old");
    // The partly written temporary file must be gone after the error.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"full.txt"});
}

namespace {

// What stands where a file should be.
struct NotAFileCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument type; without it a failure would print the raw bytes of the
// struct.
void PrintTo(const NotAFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each entry goes wrong differently if opened and read like a file: a fifo without a writer blocks
// on opening, /dev/zero never ends, and /dev/null would pass for an empty file.
const NotAFileCase notAFileCases[] = {
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"LinkToEndlessDevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"LinkToNullDevice", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
    {"Directory", [](const fs::path& p) { fs::create_directory(p); }},
    {"DanglingLink", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
};

class ReadNotAFile : public ::testing::TestWithParam<NotAFileCase> {};

}   // namespace

TEST_P(ReadNotAFile, IsRefusedAtOnce)
{
    TempDir dir;
    GetParam().make(dir / "x.wdl");
    const auto r = ReadFileLimited(dir / "x.wdl", MaxListFileBytes);
    EXPECT_EQ(r.error, FileReadError::CannotOpen);
    EXPECT_TRUE(r.bytes.empty());
    int chunks = 0;
    // The callback counts its calls and would accept more, so a count of zero shows that the
    // refusal came before any data was passed on.
    EXPECT_EQ(ReadFileChunks(dir / "x.wdl", MaxListFileBytes, [&](std::string_view) { return ++chunks, true; }),
              FileReadError::CannotOpen);
    EXPECT_EQ(chunks, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadNotAFile, ::testing::ValuesIn(notAFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Files, ReadRefusesAFileBeyondItsBound)
{
    TempDir dir;
    dir.write("ten.txt", "0123456789");
    // The bound is inclusive: ten bytes pass with a bound of 10 and fail with 9.
    EXPECT_EQ(ReadFileLimited(dir / "ten.txt", 10).bytes, "0123456789");
    EXPECT_EQ(ReadFileLimited(dir / "ten.txt", 9).error, FileReadError::TooLarge);

    // A sparse file far beyond every bound is refused without being read.
    const fs::path sparse = dir / "sparse.wdl";
    dir.write("sparse.wdl", "");
    // One terabyte in length but with no data blocks, so it takes up almost no disk space. The
    // shift needs the 64-bit type, as 1 << 40 does not fit an int.
    fs::resize_file(sparse, std::uintmax_t{1} << 40);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadFileLimited(sparse, MaxListFileBytes).error, FileReadError::TooLarge);
    // Reading that much would take far longer than a second, so the time shows that the size alone
    // decided.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Files, ReadChunksStopsWhenTheReaderHasEnough)
{
    TempDir dir;
    dir.write("big.bin", std::string(1 << 20, 'b'));
    std::size_t seen = 0;
    int calls = 0;
    EXPECT_EQ(ReadFileChunks(dir / "big.bin", MaxListFileBytes,
                             [&](std::string_view chunk) {
                                 seen += chunk.size();
                                 // True on the first call (1 < 2) and false on the second, which
                                 // ends the reading; stopping this way counts as success, not as
                                 // an error.
                                 return ++calls < 2;
                             }),
              FileReadError::None);
    EXPECT_EQ(calls, 2);
    EXPECT_LT(seen, std::size_t{1} << 20);
}

TEST(Files, ByteBoundText)
{
    EXPECT_EQ(ByteBoundText(64u << 20), "64 MB");
    EXPECT_EQ(ByteBoundText(1u << 20), "1 MB");
    // 32758 / 1024 is about 31.99, so cutting off the fraction would give "31 KB".
    EXPECT_EQ(ByteBoundText(32758), "32 KB");
}
