// Every caption of the shipped interface-text files fits its control at the
// designed size, measured with the fonts the Qt host draws with.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>

#include <filesystem>

#include "board/Abouklav.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"
#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "qt/QtConvert.h"
#include "tests/qt/QtTestHost.h"
#include "tests/qt/TextFit.h"

namespace {

// The height is a pixel size: ToQFont hands it on as QFont's pixelSize. Members not named here
// keep the defaults of TFont.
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

// Starts from VOMBEL_SOURCE_DIR, a macro set at compile time, so no test has to change the current
// directory to find the files.
std::filesystem::path Shipped(const char* name)
{
    return std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / name;
}

// A captioned control of a form layout as the measure sees it.
Box FromLayout(const TFormLayout& form, std::string_view name)
{
    // The first control of that name wins. A control without a font of its own is measured in the
    // form's font, and only the class ToxButton is measured as a button.
    for (const TControlLayout& c : form.controls)
        if (c.name == name)
            return {std::string(name), c.cls == "ToxButton", c.bounds, c.font.value_or(form.font), c.look};
    // An ASSERT cannot be used in a function that returns a value, so a misspelt name is recorded
    // as a failure that does not stop the test.
    ADD_FAILURE() << form.name << " has no " << name;
    // The caller goes on with an empty box, and the rows after the bad one are still checked.
    return {};
}

// Refers to the layout without copying it, so the layout must outlive the row; the tables below
// name only layouts with namespace scope.
struct Shown {
    const TFormLayout& form;
    const char* control;
    const char* text;   // UTF-8
};

}   // namespace

// The texts the programs set themselves: the about box's greetings (and its design
// captions), the password dialogs' prompts, in every language.
TEST(InterfaceTextsFit, EveryTextTheProgramsSetShowsWhole)
{
    // The returned host is not needed here. Qt can measure fonts only once an application object
    // exists, so this call comes before the first Misfit.
    TheQtHost();
    // Blanks at the ends and doubled blanks belong to the texts. Trimming them here would measure
    // something other than what is listed.
    const Shown shown[] = {
        {AboutBoxLayout, "ProductName", "Vombels MINIKLAVRINT"},
        {AboutBoxLayout, "Version", "Version  1 .3"},
        {AboutBoxLayout, "Company", "VOMBELKIRA"},
        {AboutBoxLayout, "Comments", " Velkommen til Vombels MiniKlavrint. God fornøjelse!"},
        {AboutBoxLayout, "Comments", " Dette er Vombelkiras ottende program. God fornøjelse Børn og alle I andre."},
        {AboutBoxLayout, "Comments", " This is Vombelkira's eighth program. Have fun Kids and all you others."},
        {AboutBoxLayout, "Comments", " Dies ist das achte Programm von Vombelkira. Viel Spass Kinder und alle Ihr Andere."},
        {PasswordDlgLayout, "Label1", " Skriv AdgangsKode"},
        {PasswordDlgLayout, "Label1", " Enter Passworde"},
        {PasswordDlgLayout, "Label1", " Schreib Passwort"},
        {PasswordDlgLayout, "SkiftLab", " Skift Kodeord "},
        {PasswordDlgLayout, "SkiftLab", " Change Password "},
        {PasswordDlgLayout, "SkiftLab", " Passwort ändern"},
        {NewPassDlgLayout, "Label1", "Indtast Ønsket Kodeord"},
        {NewPassDlgLayout, "Label1", "Enter New Password"},
        {NewPassDlgLayout, "Label1", "Neues Passwort einfügen"},
        {NewPassDlgLayout, "Label2", "Bekræft Nyt Kodeord"},
        {NewPassDlgLayout, "Label2", "Confirm New Password"},
        {NewPassDlgLayout, "Label2", "Neues Passwort bestätigen"},
        {grid::AboutBoxLayout, "ProductName", "Vombels  GLOBSTERNAP"},
    };
    // Misfit gives an empty string for a text that fits and something else for one that does not.
    // EXPECT lets one run report every row that is too large.
    for (const Shown& s : shown)
        EXPECT_EQ(Misfit(FromLayout(s.form, s.control), ansi(s.text)), "") << s.form.name << " " << s.control << ": " << s.text;
}

// The design captions every form shows before (or without) an interface-text file.
TEST(InterfaceTextsFit, EveryDesignCaptionOfBothGamesShowsWhole)
{
    TheQtHost();
    // Counts the captions really measured, since a loop whose filter matches nothing would
    // otherwise pass.
    int checked = 0;
    for (const TFormLayout* form : {&Form1Layout, &Form2Layout, &AboutBoxLayout, &PasswordDlgLayout, &NewPassDlgLayout,
                                    &grid::PlinteFormLayout, &grid::ListFormLayout, &grid::AboutBoxLayout}) {
        for (const TControlLayout& c : form->controls) {
            // Other classes are passed over even when they have a caption.
            if (c.cls != "ToxButton" && c.cls != "TLMDLabel" && c.cls != "TLabel") continue;
            // A control designed as hidden is left out here, unlike in the tests that read the
            // text files, where any control with a key is measured.
            if (c.caption.empty() || !c.visible) continue;
            EXPECT_EQ(Misfit(FromLayout(*form, c.name), ansi(c.caption)), "")
                << form->name << " " << c.name << ": " << c.caption;
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

// The letter-grid game's sections of the interface-text files.
TEST(InterfaceTextsFit, EveryCaptionOfTheLetterGridGameFitsItsControl)
{
    TheQtHost();
    // Pairs a section name in the text file with the layout whose controls supply the keys and
    // sizes.
    struct Section {
        const char* name;
        const TFormLayout& form;
    };
    int checked = 0;
    // The spelling matters where file names are case-sensitive: only English.ini begins with a
    // capital.
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        TIniFile ini(PathToAnsi(Shipped(file)));
        for (const Section& sec : {Section{"PlinteForm", grid::PlinteFormLayout}, Section{"ListForm", grid::ListFormLayout},
                                   Section{"AboutBox", grid::AboutBoxLayout}}) {
            for (const TControlLayout& c : sec.form.controls) {
                if (c.cls != "ToxButton" && c.cls != "TLMDLabel" && c.cls != "TLabel") continue;
                // The key is the control's name followed by Caption, so GemKnap1 is looked up as
                // GemKnap1Caption.
                const AnsiString key = AnsiString(c.name) + "Caption";
                // ERROR is the answer for an absent key, which means that a caption reading
                // exactly ERROR would count as absent too.
                const AnsiString text = ini.ReadString(sec.name, key, "ERROR");
                if (text == "ERROR") continue;   // a control the file gives no caption
                EXPECT_EQ(Misfit(FromLayout(sec.form, c.name), text), "") << file << " " << sec.name << " " << key
                                                                           << ": " << utf8(text);
                ++checked;
            }
        }
    }
    // Exact, not a lower bound: 23 captions in each of three files make 69. A key lost from one
    // file or a renamed control would otherwise be skipped in silence. Adjust the numbers when a
    // caption is added or removed.
    EXPECT_EQ(checked, 3 * (15 + 7 + 1));   // the captions of each file's three sections
}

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
            // The control is already at hand, so its box is built directly, by the same rules as
            // FromLayout.
            Box b{std::string(c.name), c.cls == "ToxButton", c.bounds, c.font.value_or(Form1Layout.font), c.look};
            EXPECT_EQ(Misfit(b, text), "") << file << " " << key << ": " << utf8(text);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * 14);   // 14 captioned controls in each file
}

// Sizes and fonts come from kEditor, not from a form layout, so a control that is moved or resized
// has to be changed in that table as well.
TEST(InterfaceTextsFit, EveryCaptionOfTheWordListEditorFitsItsControl)
{
    TheQtHost();
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        TIniFile ini(PathToAnsi(Shipped(file)));
        for (const Box& b : kEditor) {
            const AnsiString key = AnsiString(b.control) + "Caption";
            const AnsiString text = ini.ReadString("Form2", key, "ERROR");
            // Each control in kEditor must have a caption in each file, so an absent key is an
            // error here and not a reason to skip.
            ASSERT_NE(text, "ERROR") << file << " " << key;
            EXPECT_EQ(Misfit(b, text), "") << file << " " << key << ": " << utf8(text);
        }
    }
}

TEST(InterfaceTextsFit, EveryCaptionOfTheLanguageButtonFitsIt)
{
    TheQtHost();
    // A pair of bars starts a new line, so the captions run downwards in this narrow, tall button.
    // The most letters are the eight of ENGLISCH: 211 pixels over 8 lines leave about 26 for each
    // line of the 19-pixel font.
    const Box sprogKnap{"SprogKnap", true, {380, 144, 41, 211}, BoldArial(19), {}};
    for (const char* caption : {"S||P||R||O||G", "D||A||N||S||K||", "D||A||N||I||S||H", "D||Ä||N||I||S||C||H",
                                "E||N||G||E||L||S||K", "E||N||G||L||I||S||H", "E||N||G||L||I||S||C||H",
                                "T||Y||S||K|| || ", "T||Y||S||K||||||", "G||E||R||M||A||N", "G||E||R||M||A||N||",
                                "D||E||U||T||S||C||H"})
        EXPECT_EQ(Misfit(sprogKnap, ansi(caption)), "") << caption;
}

// Backs up the other tests, which would all pass if Misfit accepted everything.
TEST(InterfaceTextsFit, TheMeasureRejectsWhatDoesNotFit)
{
    TheQtHost();
    // One line of the 16-pixel font goes into 31 pixels of height, but the three lines of A||B||C
    // need at least 48.
    const Box lukKnap{"LukKnap", true, {534, 324, 79, 31}, BoldArial(16), {}};
    EXPECT_EQ(Misfit(lukKnap, "LUK"), "");
    EXPECT_NE(Misfit(lukKnap, "PROGRAMMET LUKKES"), "");   // too wide
    EXPECT_NE(Misfit(lukKnap, "A||B||C"), "");              // too many lines
    // With word wrap a long text grows in height instead of width. The 49 pixels hold at most
    // three rows of a 16-pixel font, which the shorter sentence keeps to and the longer one
    // exceeds.
    const Box label{"LMDLabel2", false, {18, 294, 229, 49}, BoldArial(16), {.WordWrap = true}};
    EXPECT_EQ(Misfit(label, "Klik Gul Brik og Aktiver Bogstavet"), "");
    EXPECT_NE(Misfit(label, "Klik en gul brik og aktiver bogstavet, og klik derefter et felt på brættet"), "");
}

TEST(InterfaceTextsFit, TheEditorsBannerFitsTwoLanguagesAfterAFailedSwitch)
{
    TheQtHost();
    // The two bevels and the border are given because they are part of the banner's look, which
    // the measure receives together with its bounds.
    const Box banner{"SprogLab", false, {0, 0, 446, 37}, BoldArial(16),
                     {.BevelOuter = bvRaised, .BevelWidth = 2, .BevelInner = bvLowered, .BorderWidth = 1}};
    // The longest pair under each interface language.
    for (const char* caption : {" E N G E L S K / D A N S K ", " D A N I S  H / E N G L I S  H ",
                                " D Ä N I S C H / E N G L I S C H ", " E N G L I S C H / D E U T S C H "})
        EXPECT_EQ(Misfit(banner, ansi(caption)), "") << caption;
}
