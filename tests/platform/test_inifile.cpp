#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

// A file as another program or a person might leave it, with lines joined by eol.
std::string handWritten(const std::string& eol)
{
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
        if (i)
            out += eol;
        out += lines[i];
    }
    return ansi(out);   // no line end after the last line
}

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

class IniFiles : public ::testing::Test {
protected:
    TempDir dir;
    CurrentDirScope cd{dir.path()};

    std::string path(const char* name) const { return PathToAnsi(dir / name); }
};

class IniReadTable : public IniFiles, public ::testing::WithParamInterface<const char*> {};

}   // namespace

TEST_P(IniReadTable, ReadsAFileWrittenByOthers)
{
    dir.write("Others.ini", handWritten(GetParam()));
    const TIniFile ini(path("Others.ini"));
    for (const auto& c : readCases)
        EXPECT_EQ(ini.ReadString(ansi(c.section), ansi(c.ident), "<def>"), ansi(c.expected))
            << c.section << "/" << c.ident;
    EXPECT_EQ(ini.ReadString("Form1", "Long", ""), std::string(255, 'x'));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, IniReadTable, ::testing::Values("\r\n", "\n"),
                         [](const auto& info) { return std::string(info.param[1] ? "CrLf" : "Lf"); });

TEST_F(IniFiles, MissingFileGivesTheDefault)
{
    const TIniFile ini(path("none.ini"));
    EXPECT_EQ(ini.ReadString("A", "B", "English"), "English");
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
    fs::remove(dir / "v.ini");
    EXPECT_EQ(ini.ReadString("S", "K", "gone"), "gone");
}

TEST_F(IniFiles, NamesMatchTheFileWithoutRegardToCase)
{
    dir.write("English.ini", "[Form1]\r\nCaption=Board\r\n");
    const TIniFile bare("english.ini");   // in the current directory
    EXPECT_EQ(bare.ReadString("Form1", "Caption", ""), "Board");
    EXPECT_EQ(bare.FileName(), "english.ini");
    TIniFile full(path("ENGLISH.INI"));
    EXPECT_EQ(full.ReadString("form1", "CAPTION", ""), "Board");

    full.WriteString("Form1", "Caption", "Changed");
    EXPECT_EQ(dir.read("English.ini"), "[Form1]\r\nCaption=Changed\r\n");
    EXPECT_FALSE(fs::exists(dir / "ENGLISH.INI"));
}

TEST_F(IniFiles, ReplacingAValueKeepsEveryOtherLineByteForByte)
{
    const std::string before = handWritten("\r\n") + "\r\n";
    dir.write("Others.ini", before);
    TIniFile ini(path("Others.ini"));
    ini.WriteString("SPROG", "spilsprog", "Tysk");

    std::string expected = before;
    const std::string oldLine = "Spilsprog=\"Dansk\"";
    expected.replace(expected.find(oldLine), oldLine.size(), "Spilsprog=Tysk");
    EXPECT_EQ(dir.read("Others.ini"), expected);
    EXPECT_EQ(ini.ReadString("Sprog", "Spilsprog", ""), "Tysk");
    EXPECT_EQ(ini.ReadString("Sprog", "Brugersprog", ""), "English");

    // The first of two equal keys is the one replaced, its spacing tidied.
    ini.WriteString("Sprog", "BRUGERSPROG", "Deutsch");
    expected.replace(expected.find("  Brugersprog  =  English  "), 27, "Brugersprog=Deutsch");
    EXPECT_EQ(dir.read("Others.ini"), expected);
}

TEST_F(IniFiles, WritingTurnsLfIntoCrLfAndEndsTheLastLine)
{
    dir.write("lf.ini", "; c\n[A]\nx=1\n\n[B]\ny=2");
    TIniFile ini(path("lf.ini"));
    ini.WriteString("B", "y", "3");
    EXPECT_EQ(dir.read("lf.ini"), "; c\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=3\r\n");
}

TEST_F(IniFiles, NewKeyGoesAfterTheLastKeyOfItsSection)
{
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
    dir.write("s.ini", "[A]\r\nx=1");
    TIniFile ini(path("s.ini"));
    ini.WriteString(ansi("Størrelse"), ansi("Højde"), ansi("Høj værdi"));
    EXPECT_EQ(dir.read("s.ini"), ansi("[A]\r\nx=1\r\n\r\n[Størrelse]\r\nHøjde=Høj værdi\r\n"));
    EXPECT_EQ(ini.ReadString(ansi("STØRRELSE"), ansi("højde"), ""), ansi("Høj værdi"));

    dir.write("t.ini", "[A]\r\nx=1\r\n\r\n");
    TIniFile ini2(path("t.ini"));
    ini2.WriteString("B", "y", "2");
    EXPECT_EQ(dir.read("t.ini"), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(IniFiles, WritingCreatesTheFile)
{
    TIniFile ini(path("vomklavr.ini"));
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
    fs::create_directory(dir / "adir.ini");
    const std::string name = path("adir.ini");
    TIniFile ini(name);
    try {
        ini.WriteString("A", "B", "C");
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + name);
    }

    const std::string missing = path("nodir") + "/x.ini";
    try {
        TIniFile(missing).WriteString("A", "B", "C");
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + missing);
    }

    dir.write("full.ini", "[A]\r\nB=old\r\n");
    {
        FileSizeLimit limit(8);
        EXPECT_THROW(TIniFile(path("full.ini")).WriteString("A", "B", "a longer value"),
                     EIniFileException);
    }
    EXPECT_EQ(dir.read("full.ini"), "[A]\r\nB=old\r\n");
}
