/*
 * Checks the conversion between UTF-8 and the one-byte Windows-1252 strings, and the case folding,
 * cutting and formatting helpers that work on such strings. Expected values are written as
 * readable UTF-8 and passed through ansi, or results are turned back with utf8, so the round trip
 * of all 256 bytes in the first test carries the tables after it.
 */
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "platform/Text.h"

namespace {

std::string byte(unsigned b)
{
    return std::string(1, static_cast<char>(b));
}

}   // namespace

TEST(Text, EveryByteSurvivesTheTripToUtf8AndBack)
{
    // The counter is unsigned and wider than a byte; a char could never reach 256 and the loop
    // would not end.
    for (unsigned b = 0; b < 256; ++b)
        EXPECT_EQ(ansi(utf8(byte(b))), byte(b)) << "byte " << b;
}

TEST(Text, Cp1252TableIncludingTheRangeOf0x80To0x9F)
{
    struct Case {
        unsigned byte;
        const char* utf8;
    };
    // Each row is read in both directions, so a wrong entry can't hide behind an equal mistake on
    // the way back.
    const Case cases[] = {
        {0x41, "A"},          {0x80, "€"},          {0x82, "‚"},          {0x83, "ƒ"},
        {0x85, "…"},          {0x88, "ˆ"},          {0x8A, "Š"},          {0x8C, "Œ"},
        {0x8E, "Ž"},          {0x91, "‘"},          {0x92, "’"},          {0x93, "“"},
        {0x96, "–"},          {0x97, "—"},          {0x98, "˜"},          {0x99, "™"},
        {0x9A, "š"},          {0x9C, "œ"},          {0x9E, "ž"},          {0x9F, "Ÿ"},
        {0xA0, "\u00A0"},     {0xC5, "Å"},          {0xC6, "Æ"},          {0xD8, "Ø"},
        {0xDF, "ß"},          {0xE6, "æ"},          {0xF8, "ø"},          {0xFF, "ÿ"},
        // The bytes the code page leaves undefined stand for the C1 controls.
        {0x81, "\u0081"},     {0x8D, "\u008D"},     {0x8F, "\u008F"},     {0x90, "\u0090"},
        {0x9D, "\u009D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(byte(c.byte)), c.utf8) << "byte " << c.byte;
        EXPECT_EQ(ansi(c.utf8), byte(c.byte)) << "byte " << c.byte;
    }
}

TEST(Text, CharactersOutsideTheCodePageAndBrokenUtf8BecomeQuestionMarks)
{
    EXPECT_EQ(ansi("a\u0100b"), "a?b");          // Ā has no 1252 byte
    EXPECT_EQ(ansi("\u0080"), "?");              // nor has the C1 control that 0x80 (€) displaces
    // One question mark per character, not per byte: these two characters take six bytes in UTF-8.
    EXPECT_EQ(ansi("日本"), "??");
    EXPECT_EQ(ansi("😀x"), "?x");
    EXPECT_EQ(ansi("a\xC3"), "a?");              // cut short at the end
    // The literal is split because A is a hex digit and would be drawn into the escape. The letter
    // after the broken lead byte must survive.
    EXPECT_EQ(ansi("\xC3" "A"), "?A");           // a lead byte followed by a plain letter
    EXPECT_EQ(ansi("\xC0\xAF"), "?");            // overlong form of '/'
    EXPECT_EQ(ansi("\xFF"), "?");
}

TEST(Text, ReadableLiteralsBecomeOneBytePerCharacter)
{
    const AnsiString s = ansi("Højeste");
    // In UTF-8 the word takes 8 bytes, as ø needs two there; in the code page it is the single
    // byte 0xF8.
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(static_cast<unsigned char>(s[1]), 0xF8);
    EXPECT_EQ(utf8(s), "Højeste");
}

TEST(Text, AnsiUpperCasingTable)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"a", "A"}, {"z", "Z"}, {"A", "A"}, {"`", "`"}, {"{", "{"}, {"0", "0"},
        {"æ", "Æ"}, {"ø", "Ø"}, {"å", "Å"}, {"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"},
        {"à", "À"}, {"þ", "Þ"}, {"é", "É"},
        {"š", "Š"}, {"œ", "Œ"}, {"ž", "Ž"}, {"ÿ", "Ÿ"},
        // No capital form or not a letter: unchanged.
        {"ß", "ß"}, {"÷", "÷"}, {"×", "×"}, {"µ", "µ"}, {"ª", "ª"}, {"ƒ", "ƒ"},
        {"Æ", "Æ"}, {"Ø", "Ø"}, {"Š", "Š"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(AnsiUpperCase(ansi(c.in))), c.out) << c.in;
    // ß stays a single ß and doesn't become SS, so the length of the string is kept.
    EXPECT_EQ(AnsiUpperCase(ansi("blåbærgrød straße")), ansi("BLÅBÆRGRØD STRAßE"));
}

TEST(Text, UpperCasingChangesExactlyTheLowerCaseLettersOf1252)
{
    int changed = 0;
    for (unsigned b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char u = AnsiUpperChar(c);
        if (u != c) {
            ++changed;
            EXPECT_EQ(AnsiLowerChar(u), c) << "byte " << b;
        }
        // Raising a second time must change nothing, which also covers bytes without a capital.
        EXPECT_EQ(AnsiUpperChar(u), u) << "byte " << b;
    }
    // a-z, 0xE0..0xFE without 0xF7, and š, œ, ž, ÿ.
    EXPECT_EQ(changed, 26 + 30 + 4);
}

TEST(Text, AnsiLowerCase)
{
    EXPECT_EQ(AnsiLowerCase(ansi("ÆBLE ØL ÅL ŠŒŽŸ ß ×")), ansi("æble øl ål šœžÿ ß ×"));
}

// Accented letters must match byte for byte, so Æble equals ÆBLE but æble doesn't. @ and ` differ
// by the same bit as a letter and its capital, and must stay different.
TEST(Text, SameTextAZFoldsOnlyAToZ)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"ABE", "abe", true},    {"aBe", "AbE", true},   {"", "", true},
        {"ABE", "ABE ", false},  {"ABE", "AB", false},   {"ÆBLE", "æble", false},
        {"ØL", "øl", false},     {"ÅL", "ål", false},    {"ÄB", "äb", false},
        {"ÖL", "öl", false},     {"ÜB", "üb", false},    {"ÆBLE", "ÆBLE", true},
        {"Æble", "ÆBLE", true},  {"@", "`", false},      {"[", "{", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameTextAZ(ansi(c.a), ansi(c.b)), c.same) << c.a << " / " << c.b;
}

TEST(Text, ShortStringCutsAt255)
{
    // A longer string is cut without an error; one that fits comes back whole.
    EXPECT_EQ(ShortString(std::string(300, 'x')), std::string(255, 'x'));
    EXPECT_EQ(ShortString("abc"), "abc");
}

TEST(SysUtils, FormatSAndIntToStr)
{
    EXPECT_EQ(FormatS("Cannot open file %s", "4bogstav.wdl"), "Cannot open file 4bogstav.wdl");
    // One call fills the first %s and leaves the second as it is; a format without a place drops
    // the argument.
    EXPECT_EQ(FormatS("%s%s", "a"), "a%s");
    EXPECT_EQ(FormatS("no place", "a"), "no place");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-32768), "-32768");
    EXPECT_EQ(IntToStr(32767), "32767");
}
