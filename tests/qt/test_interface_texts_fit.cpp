// Every caption of the shipped interface-text files fits its control at the
// designed size, measured with the fonts the Qt host draws with.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>

#include <filesystem>

#include "board/Klavr1.h"
#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "qt/QtConvert.h"
#include "tests/qt/QtTestHost.h"
#include "tests/qt/TextFit.h"

namespace {

TFont BoldArial(int height)
{
    return TFont{.Name = "Arial", .Height = height, .Bold = true};
}

// The word-list editor's captioned controls at their designed sizes.
const Box kEditor[] = {
    {"LMDLabel1", false, {0, 37, 446, 37}, BoldArial(16), {}},
    {"GemKnap1", true, {12, 198, 85, 31}, BoldArial(16), {}},
    {"GemKnap2", true, {114, 198, 85, 31}, BoldArial(16), {}},
    {"GemKnap3", true, {222, 198, 85, 31}, BoldArial(16), {}},
    {"GemKnap4", true, {330, 198, 97, 31}, BoldArial(16), {}},
    {"LukKnap", true, {12, 240, 127, 32}, BoldArial(19), {}},
    {"DanskKnap", true, {156, 240, 85, 32}, BoldArial(16), {}},
    {"EngKnap", true, {252, 240, 85, 32}, BoldArial(16), {}},
    {"TyskKnap", true, {348, 240, 79, 32}, BoldArial(16), {}},
};

std::filesystem::path Shipped(const char* name)
{
    return std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / name;
}

}   // namespace

TEST(InterfaceTextsFit, EveryCaptionOfTheMainFormFitsItsControl)
{
    TheQtHost();
    int checked = 0;
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        TIniFile ini(PathToAnsi(Shipped(file)));
        for (const TControlLayout& c : Form1Layout.controls) {
            if (c.cls != "ToxButton" && c.cls != "TLMDLabel") continue;
            const AnsiString key = AnsiString(c.name) + "Caption";
            const AnsiString text = ini.ReadString("Form1", key, "ERROR");
            if (text == "ERROR") continue;   // a control the file gives no caption
            Box b{std::string(c.name), c.cls == "ToxButton", c.bounds, c.font.value_or(Form1Layout.font), c.look};
            EXPECT_EQ(Misfit(b, text), "") << file << " " << key << ": " << utf8(text);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * 14);   // 14 captioned controls in each file
}

TEST(InterfaceTextsFit, EveryCaptionOfTheWordListEditorFitsItsControl)
{
    TheQtHost();
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        TIniFile ini(PathToAnsi(Shipped(file)));
        for (const Box& b : kEditor) {
            const AnsiString key = AnsiString(b.control) + "Caption";
            const AnsiString text = ini.ReadString("Form2", key, "ERROR");
            ASSERT_NE(text, "ERROR") << file << " " << key;
            EXPECT_EQ(Misfit(b, text), "") << file << " " << key << ": " << utf8(text);
        }
    }
}

TEST(InterfaceTextsFit, EveryCaptionOfTheLanguageButtonFitsIt)
{
    TheQtHost();
    const Box sprogKnap{"SprogKnap", true, {380, 144, 41, 211}, BoldArial(19), {}};
    for (const char* caption : {"S||P||R||O||G", "D||A||N||S||K||", "D||A||N||I||S||H", "D||Ä||N||I||S||C||H",
                                "E||N||G||E||L||S||K", "E||N||G||L||I||S||H", "E||N||G||L||I||S||C||H",
                                "T||Y||S||K|| || ", "T||Y||S||K||||||", "G||E||R||M||A||N", "G||E||R||M||A||N||",
                                "D||E||U||T||S||C||H"})
        EXPECT_EQ(Misfit(sprogKnap, ansi(caption)), "") << caption;
}

TEST(InterfaceTextsFit, TheMeasureRejectsWhatDoesNotFit)
{
    TheQtHost();
    const Box lukKnap{"LukKnap", true, {534, 324, 79, 31}, BoldArial(16), {}};
    EXPECT_EQ(Misfit(lukKnap, "LUK"), "");
    EXPECT_NE(Misfit(lukKnap, "PROGRAMMET LUKKES"), "");   // too wide
    EXPECT_NE(Misfit(lukKnap, "A||B||C"), "");              // too many lines
    const Box label{"LMDLabel2", false, {18, 294, 229, 49}, BoldArial(16), {.WordWrap = true}};
    EXPECT_EQ(Misfit(label, "Klik Gul Brik og Aktiver Bogstavet"), "");
    EXPECT_NE(Misfit(label, "Klik en gul brik og aktiver bogstavet, og klik derefter et felt på brættet"), "");
}

TEST(InterfaceTextsFit, TheEditorsBannerFitsTwoLanguagesAfterAFailedSwitch)
{
    TheQtHost();
    const Box banner{"SprogLab", false, {0, 0, 446, 37}, BoldArial(16),
                     {.BevelOuter = bvRaised, .BevelWidth = 2, .BevelInner = bvLowered, .BorderWidth = 1}};
    // The longest pair under each interface language.
    for (const char* caption : {" E N G E L S K / D A N S K ", " D A N I S  H / E N G L I S  H ",
                                " D Ä N I S C H / E N G L I S C H ", " E N G L I S C H / D E U T S C H "})
        EXPECT_EQ(Misfit(banner, ansi(caption)), "") << caption;
}
