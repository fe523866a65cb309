/*
 * Checks INI reading and writing by putting exact bytes into a temporary directory, going through
 * TIniFile or TMemIniFile, and comparing the value read or the whole file afterwards. TIniFile
 * goes back to the file for every call, while TMemIniFile answers from what it read when it was
 * made. One deliberately untidy text, handWritten, serves the table of reads, the replacement test
 * and the memory copy. Reading something that is not a plain file raises EFOpenError, and a write
 * that cannot be done raises EIniFileException and leaves the old content in place.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

// A file as another program or a person might leave it, with lines joined by eol.
std::string handWritten(const std::string& eol)
{
    // The order of the lines is part of the test. "brugersprog=Second" and the second section "[
    // sprog ]" come after the ones they repeat, so they show that the first key and the first
    // section win.
    const std::string lines[] = {
        "Orphan=before any section",
        "; settings written by hand",
        "[Sprog]",
        "  Brugersprog  =  English  ",
        "Spilsprog=\"Dansk\"",
        "Quoted='one'",
        "Mixed=\"two'",
        "Lone=\"",
        "Inner=a \"b\" c",
        "NoEquals",
        ";Commented=yes",
        "  ; Indented=yes",
        "brugersprog=Second",
        "Empty=",
        "Spaces=   ",
        "Eq=a=b",
        "=nameless",
        "",
        "[ sprog ]",
        "Extra=from the second section",
        "Spilsprog=Other",
        "[Størrelse]",
        "Højde=10",
        "\t[Form1]  ",
        "Caption=Højeste",
        "Long=" + std::string(300, 'x'),
        "Last = end",
    };
    std::string out;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        // The line end goes before each line but the first, which leaves "Last = end" without one.
        if (i)
            out += eol;
        out += lines[i];
    }
    return ansi(out);   // no line end after the last line
}

// An expected value of "<def>" means that the key was not found, since the reads pass that text as
// the default. It keeps a missing key apart from one that is present but empty.
struct ReadCase {
    const char* section;
    const char* ident;
    const char* expected;
};

const ReadCase readCases[] = {
    {"Sprog", "Brugersprog", "English"},       // blanks around name and value dropped
    {"SPROG", "brugersprog", "English"},       // names without regard to case; first key wins
    {"sprog", "Spilsprog", "Dansk"},           // double quotes go, first section wins
    {"Sprog", "Quoted", "one"},                // single quotes go
    {"Sprog", "Mixed", "\"two'"},              // quotes that do not match stay
    {"Sprog", "Lone", "\""},
    {"Sprog", "Inner", "a \"b\" c"},
    {"Sprog", "NoEquals", "<def>"},
    {"Sprog", "Commented", "<def>"},
    {"Sprog", ";Commented", "<def>"},
    {"Sprog", "Indented", "<def>"},
    {"Sprog", "Empty", ""},                    // present but empty: not the default
    {"Sprog", "Spaces", ""},
    {"Sprog", "Eq", "a=b"},
    {"Sprog", "Extra", "<def>"},               // only in the second [sprog]
    {"Sprog", "Orphan", "<def>"},
    {"STØRRELSE", "HØJDE", "10"},             // ANSI case folding of national letters
    {"Form1", "Caption", "Højeste"},
    {"Form1", "Last", "end"},                  // last line without line end
    {"Form1", "Missing", "<def>"},
    {"Nowhere", "Caption", "<def>"},
};

// dir is declared before cd because cd is built from its path. Members are destroyed in reverse
// order, so the current directory scope ends before the temporary directory goes.
class IniFiles : public ::testing::Test {
protected:
    TempDir dir;
    CurrentDirScope cd{dir.path()};

    std::string path(const char* name) const { return PathToAnsi(dir / name); }
};

// The parameter is the line end, so the whole table runs once for each kind.
class IniReadTable : public IniFiles, public ::testing::WithParamInterface<const char*> {};

}   // namespace

TEST_P(IniReadTable, ReadsAFileWrittenByOthers)
{
    dir.write("Others.ini", handWritten(GetParam()));
    const TIniFile ini(path("Others.ini"));
    for (const auto& c : readCases)
        EXPECT_EQ(ini.ReadString(ansi(c.section), ansi(c.ident), "<def>"), ansi(c.expected))
            << c.section << "/" << c.ident;
    // The file holds 300 letters x for this key, and a read returns at most 255 characters.
    EXPECT_EQ(ini.ReadString("Form1", "Long", ""), std::string(255, 'x'));
}

// param[1] is the line feed of "\r\n", which gives the name CrLf. For "\n" it is the closing zero,
// which gives Lf.
INSTANTIATE_TEST_SUITE_P(LineEnds, IniReadTable, ::testing::Values("\r\n", "\n"),
                         [](const auto& info) { return std::string(info.param[1] ? "CrLf" : "Lf"); });

TEST_F(IniFiles, MissingFileGivesTheDefault)
{
    const TIniFile ini(path("none.ini"));
    EXPECT_EQ(ini.ReadString("A", "B", "English"), "English");
    // The limit of 255 applies to the default as well, not only to text from the file.
    EXPECT_EQ(ini.ReadString("A", "B", std::string(300, 'd')), std::string(255, 'd'));
    EXPECT_FALSE(fs::exists(dir / "none.ini"));
}

TEST_F(IniFiles, EveryReadSeesTheFileAsItIsNow)
{
    dir.write("v.ini", "[S]\r\nK=1\r\n");
    const TIniFile ini(path("v.ini"));
    EXPECT_EQ(ini.ReadString("S", "K", ""), "1");
    dir.write("v.ini", "[S]\r\nK=2\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "2");
    // Even after two good reads a vanished file counts as missing: the default comes back and
    // nothing is raised.
    fs::remove(dir / "v.ini");
    EXPECT_EQ(ini.ReadString("S", "K", "gone"), "gone");
}

TEST_F(IniFiles, NamesMatchTheFileWithoutRegardToCase)
{
    dir.write("English.ini", "[Form1]\r\nCaption=Board\r\n");
    const TIniFile bare("english.ini");   // in the current directory
    EXPECT_EQ(bare.ReadString("Form1", "Caption", ""), "Board");
    // The object keeps the name as it was given, although the file it found is spelt English.ini.
    EXPECT_EQ(bare.FileName(), "english.ini");
    TIniFile full(path("ENGLISH.INI"));
    EXPECT_EQ(full.ReadString("form1", "CAPTION", ""), "Board");

    // The write has to find the existing file in the same way as a read. Otherwise a second file
    // named ENGLISH.INI would appear beside it on a case-sensitive file system.
    full.WriteString("Form1", "Caption", "Changed");
    EXPECT_EQ(dir.read("English.ini"), "[Form1]\r\nCaption=Changed\r\n");
    EXPECT_FALSE(fs::exists(dir / "ENGLISH.INI"));
}

TEST_F(IniFiles, ReplacingAValueKeepsEveryOtherLineByteForByte)
{
    // The extra line end is needed because a write ends the last line. Without it the file would
    // differ from before in one more place than the replaced line.
    const std::string before = handWritten("\r\n") + "\r\n";
    dir.write("Others.ini", before);
    TIniFile ini(path("Others.ini"));
    ini.WriteString("SPROG", "spilsprog", "Tysk");

    std::string expected = before;
    const std::string oldLine = "Spilsprog=\"Dansk\"";
    // The key keeps the file's spelling and not the caller's "spilsprog", and the old quotes are
    // not put back. "Spilsprog=Other" in the second section stays.
    expected.replace(expected.find(oldLine), oldLine.size(), "Spilsprog=Tysk");
    EXPECT_EQ(dir.read("Others.ini"), expected);
    EXPECT_EQ(ini.ReadString("Sprog", "Spilsprog", ""), "Tysk");
    EXPECT_EQ(ini.ReadString("Sprog", "Brugersprog", ""), "English");

    // The first of two equal keys is the one replaced, its spacing tidied.
    ini.WriteString("Sprog", "BRUGERSPROG", "Deutsch");
    // 27 is the length of the old line with all its blanks: 2 + 11 + 2 + 1 + 2 + 7 + 2. The later
    // "brugersprog=Second" is left alone.
    expected.replace(expected.find("  Brugersprog  =  English  "), 27, "Brugersprog=Deutsch");
    EXPECT_EQ(dir.read("Others.ini"), expected);
}

TEST_F(IniFiles, WritingTurnsLfIntoCrLfAndEndsTheLastLine)
{
    dir.write("lf.ini", "; c\n[A]\nx=1\n\n[B]\ny=2");
    TIniFile ini(path("lf.ini"));
    // Only y is written, yet the comment, the blank line and the other section get new line ends
    // too, because the whole file is written out again.
    ini.WriteString("B", "y", "3");
    EXPECT_EQ(dir.read("lf.ini"), "; c\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=3\r\n");
}

TEST_F(IniFiles, NewKeyGoesAfterTheLastKeyOfItsSection)
{
    // New goes after y=2 and before the two blank lines, so the gap between sections stays. C has
    // no keys, so First goes right under its header. The second [A] gets nothing, and its w stays
    // invisible to reads.
    dir.write("k.ini", "[A]\r\nx=1\r\n; note\r\ny=2\r\n\r\n\r\n[B]\r\nz=3\r\n[C]\r\n[A]\r\nw=4\r\n");
    TIniFile ini(path("k.ini"));
    ini.WriteString("a", "New", "five");
    ini.WriteString("B", "More", "six");
    ini.WriteString("C", "First", "seven");
    EXPECT_EQ(dir.read("k.ini"),
              "[A]\r\nx=1\r\n; note\r\ny=2\r\nNew=five\r\n\r\n\r\n"
              "[B]\r\nz=3\r\nMore=six\r\n"
              "[C]\r\nFirst=seven\r\n"
              "[A]\r\nw=4\r\n");
    EXPECT_EQ(ini.ReadString("A", "new", ""), "five");
    EXPECT_EQ(ini.ReadString("A", "w", "<def>"), "<def>");
}

TEST_F(IniFiles, NewSectionIsAppendedAfterABlankLine)
{
    // The last line has no end here, so the write must add one before the blank line, or the new
    // header would sit too close to x=1.
    dir.write("s.ini", "[A]\r\nx=1");
    TIniFile ini(path("s.ini"));
    ini.WriteString(ansi("Størrelse"), ansi("Højde"), ansi("Høj værdi"));
    EXPECT_EQ(dir.read("s.ini"), ansi("[A]\r\nx=1\r\n\r\n[Størrelse]\r\nHøjde=Høj værdi\r\n"));
    EXPECT_EQ(ini.ReadString(ansi("STØRRELSE"), ansi("højde"), ""), ansi("Høj værdi"));

    // This file already ends with a blank line, and no second one is added.
    dir.write("t.ini", "[A]\r\nx=1\r\n\r\n");
    TIniFile ini2(path("t.ini"));
    ini2.WriteString("B", "y", "2");
    EXPECT_EQ(dir.read("t.ini"), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(IniFiles, WritingCreatesTheFile)
{
    TIniFile ini(path("vomklavr.ini"));
    // The first section of a new file gets no blank line before it. The one before [Kodeord] comes
    // from appending a section to a file that has content.
    ini.WriteString("Sprog", "Brugersprog", "English");
    ini.WriteString("Sprog", "Spilsprog", "English");
    ini.WriteString("Kodeord", "Adgangskode", "abc");
    EXPECT_EQ(dir.read("vomklavr.ini"),
              "[Sprog]\r\nBrugersprog=English\r\nSpilsprog=English\r\n\r\n"
              "[Kodeord]\r\nAdgangskode=abc\r\n");

    TIniFile bare("plint.ini");
    bare.WriteString("Sprog", "Liste", "Dansk");
    EXPECT_EQ(dir.read("plint.ini"), "[Sprog]\r\nListe=Dansk\r\n");
}

TEST_F(IniFiles, FailedWriteRaisesAndKeepsTheFile)
{
    // A directory with the file's name cannot be opened for writing, so the failure does not
    // depend on access rights.
    fs::create_directory(dir / "adir.ini");
    const std::string name = path("adir.ini");
    TIniFile ini(name);
    try {
        ini.WriteString("A", "B", "C");
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + name);
    }

    // A write creates a missing file but not a missing directory.
    const std::string missing = path("nodir") + "/x.ini";
    try {
        TIniFile(missing).WriteString("A", "B", "C");
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + missing);
    }

    dir.write("full.ini", "[A]\r\nB=old\r\n");
    {
        // The new content, "[A]" and "B=a longer value" with their line ends, takes 23 bytes, so
        // it cannot be written under a limit of 8. The old 12 bytes must still be there, which
        // rules out emptying the file first. The inner block lifts the limit before the file is
        // read back.
        FileSizeLimit limit(8);
        EXPECT_THROW(TIniFile(path("full.ini")).WriteString("A", "B", "a longer value"),
                     EIniFileException);
    }
    EXPECT_EQ(dir.read("full.ini"), "[A]\r\nB=old\r\n");
}

TEST_F(IniFiles, AByteOrderMarkIsSkippedAndKept)
{
    const std::string bom = "\xEF\xBB\xBF";
    dir.write("vomklavr.ini", bom + "[Sprog]\r\nBrugersprog=Danish\r\nSpilsprog=German\r\n");
    TIniFile ini(path("vomklavr.ini"));
    // If the mark were taken as text, the first line would not begin with a bracket and the
    // section would not be found.
    EXPECT_EQ(ini.ReadString("Sprog", "Brugersprog", "<def>"), "Danish");
    ini.WriteString("Sprog", "Spilsprog", "English");
    ini.WriteString("Sprog", "Ny", "1");
    EXPECT_EQ(dir.read("vomklavr.ini"), bom + "[Sprog]\r\nBrugersprog=Danish\r\nSpilsprog=English\r\nNy=1\r\n");

    // Only a mark at the very start is one.
    dir.write("inner.ini", "[A]\r\n" + bom + "[B]\r\nk=v\r\n");
    // With the mark in front, "[B]" is not a header, so k still belongs to A and section B does
    // not exist.
    EXPECT_EQ(TIniFile(path("inner.ini")).ReadString("B", "k", "<def>"), "<def>");
}

TEST_F(IniFiles, NewKeyGoesBeforeTheCommentsThatEndItsSection)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // A comment at the end of a section often describes the next one, so the new key goes above
    // it. A comment followed by a key stays where it is, a section with only comments takes the
    // key under its header, and a line without an equals sign still counts as content to go after.
    const Case cases[] = {
        {"[A]\r\nx=1\r\n; about B\r\n[B]\r\n", "[A]\r\nx=1\r\nNew=v\r\n; about B\r\n[B]\r\n"},
        {"[A]\r\n; first\r\nx=1\r\n", "[A]\r\n; first\r\nx=1\r\nNew=v\r\n"},
        {"[A]\r\n; only a comment\r\n", "[A]\r\nNew=v\r\n; only a comment\r\n"},
        {"[A]\r\nx=1\r\n  ; indented\r\n\r\n[B]\r\n", "[A]\r\nx=1\r\nNew=v\r\n  ; indented\r\n\r\n[B]\r\n"},
        {"[A]\r\nx=1\r\nNoEquals\r\n; c\r\n", "[A]\r\nx=1\r\nNoEquals\r\nNew=v\r\n; c\r\n"},
    };
    for (const Case& c : cases) {
        dir.write("c.ini", c.before);
        TIniFile(path("c.ini")).WriteString("A", "New", "v");
        EXPECT_EQ(dir.read("c.ini"), c.after) << c.before;
    }
}

TEST_F(IniFiles, WhatIsNotAPlainFileIsRefusedWithTheOpenError)
{
    // Opening a pipe that nobody writes to would normally block, and /dev/zero never ends, so a
    // reader that did not check the kind of file would hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.ini");
    dir.write("huge.ini", "");
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(dir / "huge.ini", MaxIniFileBytes + 1);
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"fifo.ini", "Cannot open file " + path("fifo.ini")},
        {"zero.ini", "Cannot open file " + path("zero.ini")},
        {"huge.ini", "Cannot open file " + path("huge.ini") + ": it is larger than 1 MB"},
    };
    for (const Case& c : cases) {
        // Making the object raises nothing. The error comes with the first read or write.
        TIniFile ini(path(c.file));
        try {
            ini.ReadString("Sprog", "Spilsprog", "English");
            // ADD_FAILURE goes on with the next case, where FAIL would leave the test.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        try {
            ini.WriteString("Sprog", "Spilsprog", "English");
            ADD_FAILURE() << c.file << ": no error";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), "Unable to write to " + path(c.file));
        }
    }
    // The refused writes must not have put an ordinary file in place of the pipe or cut the large
    // file short.
    EXPECT_EQ(fs::status(dir / "fifo.ini").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::file_size(dir / "huge.ini"), MaxIniFileBytes + 1);
}

TEST_F(IniFiles, AReadOnlyFileIsNotWritten)
{
    dir.write("ro.ini", "[A]\r\nB=old\r\n");
    chmod((dir / "ro.ini").c_str(), 0444);
    try {
        // A rewrite replaces the file with a new one, as the inode test further down shows. That
        // takes rights to the directory and not to the file, so the read-only mode has to be
        // respected separately.
        TIniFile(path("ro.ini")).WriteString("A", "B", "new");
        ADD_FAILURE() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + path("ro.ini"));
    }
    EXPECT_EQ(dir.read("ro.ini"), "[A]\r\nB=old\r\n");
    // The mask drops the file type and the special bits. What remains must still be 0444, so the
    // failed write did not loosen the mode either.
    EXPECT_EQ(fs::status(dir / "ro.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A batch of reads from one reading of the file: what the file held when the object
// was made, by the same rules as a read of the file itself.
TEST_F(IniFiles, AMemoryCopyAnswersFromOneReadingOfTheFile)
{
    dir.write("t.ini", handWritten("\r\n"));
    const TIniFile file(path("t.ini"));
    // The name matches t.ini without regard to case, and the content is read here, once.
    const TMemIniFile mem(path("T.INI"));
    for (const char* key : {"Brugersprog", "Spilsprog", "Quoted", "Mixed", "Lone", "Inner", "NoEquals",
                            "Commented", "Empty", "Spaces", "Orphan", "Missing"})
        EXPECT_EQ(mem.ReadString("sprog", key, "ERROR"), file.ReadString("sprog", key, "ERROR")) << key;
    EXPECT_EQ(mem.ReadString("Sprog", "Brugersprog", "ERROR"), "English");
    // The file changed or gone afterwards: the copy still answers as the file was.
    dir.write("t.ini", "[Sprog]\r\nBrugersprog=German\r\n");
    EXPECT_EQ(mem.ReadString("Sprog", "Brugersprog", "ERROR"), "English");
    fs::remove(dir / "t.ini");
    EXPECT_EQ(mem.ReadString("Sprog", "Spilsprog", "ERROR"), "Dansk");
    // A file that is missing when the object is made is no error; every read then gives its
    // default.
    EXPECT_EQ(TMemIniFile(path("t.ini")).ReadString("Sprog", "Spilsprog", "ERROR"), "ERROR");
    ASSERT_EQ(::mkfifo((dir / "f.ini").c_str(), 0644), 0);
    // Here the constructor itself raises, because it does the reading, whereas a TIniFile on the
    // same pipe fails only when used.
    EXPECT_THROW(TMemIniFile(path("f.ini")), EFOpenError);
}

// Writing the value a key already holds, where the file would come out byte for byte
// the same, leaves the file untouched (no rewrite, no wait for the disk); any other
// write rewrites it, and a file that may not be written is refused all the same.
TEST_F(IniFiles, AWriteThatChangesNothingLeavesTheFileAlone)
{
    dir.write("s.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
    // The inode number tells whether the file on disk is still the same one, which its content
    // alone cannot show. The check inside is an expectation because an assertion cannot be used in
    // a function that returns a value.
    const auto inode = [&](const char* name) {
        struct stat st {};
        EXPECT_EQ(::stat((dir / name).c_str(), &st), 0);
        return st.st_ino;
    };
    const auto before = inode("s.ini");
    TIniFile(path("s.ini")).WriteString("Sprog", "Lists", "English");
    EXPECT_EQ(inode("s.ini"), before);
    EXPECT_EQ(dir.read("s.ini"), "[Sprog]\r\nSprog=English\r\nLists=English\r\n");

    TIniFile(path("s.ini")).WriteString("Sprog", "Lists", "Danish");
    // A different number means that a new file took the old one's place and the old one was not
    // overwritten.
    EXPECT_NE(inode("s.ini"), before);
    EXPECT_EQ(dir.read("s.ini"), "[Sprog]\r\nSprog=English\r\nLists=Danish\r\n");

    // The same value in a file written otherwise (blanks, LF) is written out as ours.
    dir.write("lf.ini", "[Sprog]\nSprog = English\n");
    // The value is equal, but the blanks and the bare line feeds would come out differently, so
    // this write is not skipped.
    TIniFile(path("lf.ini")).WriteString("Sprog", "Sprog", "English");
    EXPECT_EQ(dir.read("lf.ini"), "[Sprog]\r\nSprog=English\r\n");

    dir.write("ro.ini", "[A]\r\nB=old\r\n");
    chmod((dir / "ro.ini").c_str(), 0444);
    // B already holds "old", so there is nothing to change, yet the write still raises. Skipping
    // an equal write must not hide that the file is read-only.
    EXPECT_THROW(TIniFile(path("ro.ini")).WriteString("A", "B", "old"), EIniFileException);
}
