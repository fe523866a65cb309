// The letter-grid game's windows under the Qt host: every shipped caption fits
// its control, and the main window is drawn as designed and plays a round.
// Keeps a screenshot, plinte16_window.png, where VOMBEL_SCREENSHOT_DIR says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTest>

#include <filesystem>

#include "grid/GridForms.h"
#include "grid/Iniunit.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"
#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "tests/qt/QtTestHost.h"
#include "tests/qt/TextFit.h"
#include "tests/support/TempDir.h"

namespace {

// Points into the source tree, so the texts are checked as shipped. The window tests copy from
// here into their own folder and leave the shipped file unchanged.
std::filesystem::path Shipped(const char* name)
{
    return std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / name;
}

// The three channel differences are added up before the comparison: 7 off in each channel makes 21
// and passes, 8 off in each makes 24 and fails.
bool Near(QColor a, TColor b)
{
    return std::abs(a.red() - RedOf(b)) + std::abs(a.green() - GreenOf(b)) + std::abs(a.blue() - BlueOf(b)) < 24;
}

// The captions a section gives the controls of one layout; returns how many it measured.
int CheckSection(const char* file, const char* section, const TFormLayout& layout)
{
    TIniFile ini(PathToAnsi(Shipped(file)));
    int checked = 0;
    for (const TControlLayout& c : layout.controls) {
        const bool button = c.cls == "ToxButton";
        if (!button && c.cls != "TLMDLabel" && c.cls != "TLabel") continue;
        // "ERROR" is the default for a key the section lacks. Such a control is skipped and not
        // counted, which is how a missing caption shows up in the total.
        const AnsiString text = ini.ReadString(section, AnsiString(c.name) + "Caption", "ERROR");
        if (text == "ERROR") continue;
        // A control with no font of its own is measured in the form's font.
        Box b{std::string(c.name), button, c.bounds, c.font.value_or(layout.font), c.look};
        // A misfit is reported without ending the loop, so one run lists every caption that is too
        // big. It still counts as measured.
        EXPECT_EQ(Misfit(b, text), "") << file << " " << section << " " << c.name << ": " << utf8(text);
        ++checked;
    }
    return checked;
}

}   // namespace

TEST(GridTextsFit, EveryCaptionOfTheThreeFormsFitsItsControl)
{
    // Made for its side effect: Misfit uses QFontMetrics, which needs the Qt application to exist
    // first.
    TheQtHost();
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        // The totals are exact because a mistyped section or a renamed key would otherwise measure
        // nothing and pass. Adding or removing a captioned button or label in a layout means
        // changing the number here.
        EXPECT_EQ(CheckSection(file, "PlinteForm", grid::PlinteFormLayout), 15) << file;
        EXPECT_EQ(CheckSection(file, "ListForm", grid::ListFormLayout), 7) << file;
        EXPECT_EQ(CheckSection(file, "AboutBox", grid::AboutBoxLayout), 1) << file;
    }
}

TEST(GridTextsFit, EveryDesignedCaptionFitsItsControl)
{
    TheQtHost();
    int checked = 0;
    for (const TFormLayout* layout : {&grid::PlinteFormLayout, &grid::ListFormLayout, &grid::AboutBoxLayout})
        for (const TControlLayout& c : layout->controls) {
            // The captions designed into the layouts are measured here, not those of the ini
            // files, and TBitBtn counts as a button too.
            const bool button = c.cls == "ToxButton" || c.cls == "TBitBtn";
            if (!c.visible || c.caption.empty() || (!button && c.cls != "TLMDLabel" && c.cls != "TLabel")) continue;
            Box b{std::string(c.name), button, c.bounds, c.font.value_or(layout->font), c.look};
            EXPECT_EQ(Misfit(b, ansi(c.caption)), "") << layout->name << " " << c.name;
            ++checked;
        }
    // Guards against a filter that skips nearly everything: the three forms together must give at
    // least 31 captions.
    EXPECT_GT(checked, 30);
}

TEST(GridTextsFit, TheLevelCaptionsFitTheLevelButton)
{
    TheQtHost();
    const TControlLayout* level = nullptr;
    for (const TControlLayout& c : grid::PlinteFormLayout.controls)
        if (c.name == "LevelButton") level = &c;
    // Stops the test here if no control has that name, since the pointer is dereferenced next.
    ASSERT_NE(level, nullptr);
    // The layout must give this button its own font, as there is no fallback to the form's. The
    // look can stay empty because Misfit does not read it for a button.
    const Box b{"LevelButton", true, level->bounds, *level->font, {}};
    // None of these contains "||", so each is measured as a single line against the button's width
    // less 6 pixels, 3 for each edge.
    for (const char* caption : {"EXPERT", "EXPERTE", "NEMMEST", "EASIEST", "LEICHTEST", "LEICHTER"})
        EXPECT_EQ(Misfit(b, caption), "") << caption;
}

TEST(GridWindow, TheMainWindowIsDrawnAsDesignedAndPlaysARound)
{
    QtHost& host = TheQtHost();
    SetHost(&host);
    TempDir dir;
    dir.write("2letters.wdl", "AT\r\n");
    dir.write("3letters.wdl", "FOX\r\nCAT\r\nDOG\r\n");
    // Declared after the temporary folder and therefore destroyed before it.
    CurrentDirScope cwd(dir.path());
    // The messages and the button colour checked below are the English ones, so the settings name
    // English and its texts are put beside them.
    dir.write("plint.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
    std::filesystem::copy_file(Shipped("English.ini"), dir / "English.ini");

    QtProgramScope program(dir.path());
    TApplication* app = program.app;
    // Makes the round repeatable. A draw from three gives 1, which makes CAT the word; other draws
    // count up and wrap, so a range of 4 gives 0, 1, 2, 3, 0. Draws from three do not advance the
    // counter.
    SetRandomSource([n = 0](int range) mutable { return range == 3 ? 1 : n++ % range; });
    auto* f = grid::CreateGridForms(*app);
    std::vector<QString> boxes;
    // Accepts each message box at once, as nobody is there to click it, and keeps the text for the
    // checks below.
    host.onMessageBox = [&](QMessageBox& box) {
        boxes.push_back(box.text());
        box.accept();
    };
    f->Show();
    ASSERT_TRUE(boxes.empty());
    EXPECT_EQ(f->LineCheck->Text(), "CAT");

    QWidget* window = host.WindowOf(*f);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QString(" VombelsPlinter"));
    // The hidden check lists, anagram list and pool hold their lines in the model only.
    EXPECT_EQ(f->ListBox1->Items().Count(), 3);
    EXPECT_EQ(f->Memo1->LineCount(), 2);
    for (TListBox* list : {f->ListBox1, f->ListBox2, f->ListBox3}) {
        auto* lw = qobject_cast<QListWidget*>(QtHost::WidgetOf(*list));
        ASSERT_NE(lw, nullptr);
        EXPECT_EQ(lw->count(), 0) << list->Name();
    }
    auto* pool = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*f->Memo1));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->toPlainText(), QString());
    QImage img = window->grab().toImage();
    EXPECT_EQ(img.size(), QSize(543, 359));
    // Each position is written as a control's corner plus an offset inside it, in window pixels:
    // 12 + 30, 30 + 5 is the point 42, 35.
    const struct {
        int x, y;
        TColor color;
        const char* what;
    } spots[] = {
        {200, 5, clAqua, "form"},
        {12 + 30, 30 + 5, clYellow, "Rum1"},
        {132 + 30, 150 + 54, clYellow, "Rum9"},
        {396 + 3, 24 + 3, clFuchsia, "TryLab"},
        {486 + 3, 90 + 45, clYellow, "GoodWordLab"},
        {12 + 3, 300 + 18, clBlack, "LukKnap"},
        {252 + 4, 300 + 4, clBlue, "LanguageButton in English"},
    };
    for (const auto& s : spots)
        EXPECT_TRUE(Near(img.pixelColor(s.x, s.y), s.color)) << s.what << ": " << img.pixelColor(s.x, s.y).name().toStdString();

    // Three clicks uncover three squares and open the word field.
    for (int k : {1, 2, 3}) QTest::mouseClick(QtHost::WidgetOf(*f->Rum(k)), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(f->ClickCount, 3);
    EXPECT_FALSE(f->SamlEdit->ReadOnly());
    EXPECT_EQ(f->ActiveControl(), f->SamlEdit);
    // Grabbed again so that the screenshot shows the three uncovered squares.
    img = window->grab().toImage();
    KeepScreenshot(img, "plinte16_window.png");

    // The word typed and Enter: approved, two points.
    QWidget* field = QtHost::WidgetOf(*f->SamlEdit);
    // Typed in small letters on purpose: the field must turn them into capitals.
    QTest::keyClicks(field, "cat");
    EXPECT_EQ(f->SamlEdit->Text(), "CAT");
    QTest::keyClick(field, Qt::Key_Return);
    // Must hold before boxes[0] is read. Two messages are expected, but only the first one's text
    // is checked.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], QString("Word has been \"approved\". !!"));
    EXPECT_EQ(f->AllPointsLab->Caption(), "2");
    EXPECT_EQ(f->TryLab->Caption(), "1");

    QTest::mouseClick(QtHost::WidgetOf(*f->Get<TButton>("LukKnap")), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(app->Terminated());
}

TEST(GridWindow, TheWordListWindowShowsEditsAndSavesTheListsBesideTheGame)
{
    QtHost& host = TheQtHost();
    SetHost(&host);
    TempDir dir;
    dir.write("2letters.wdl", "AT\r\nTO\r\n");
    dir.write("3letters.wdl", "FOX\r\nCAT\r\nDOG\r\n");
    CurrentDirScope cwd(dir.path());
    dir.write("plint.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
    std::filesystem::copy_file(Shipped("English.ini"), dir / "English.ini");

    QtProgramScope program(dir.path());
    TApplication* app = program.app;
    auto* f = grid::CreateGridForms(*app);
    auto* list = grid::ListForm;
    f->Show();
    // The test goes on while the list window is open, so this click must open it without waiting
    // for it to close.
    QTest::mouseClick(QtHost::WidgetOf(*f->Get<TLabel>("LMDLabel3")), Qt::LeftButton, {}, QPoint(20, 10));

    QWidget* window = host.WindowOf(*list);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QString("Word lists"));
    EXPECT_EQ(window->size(), QSize(257, 324));
    // The word-list window has a sizeable border, the game's window a fixed one.
    window->resize(300, 380);
    EXPECT_EQ(window->size(), QSize(300, 380));
    EXPECT_EQ(list->ClientWidth(), 300);
    EXPECT_EQ(QtHost::WidgetOf(*list->Get<TLabel>("LMDLabel1"))->geometry(), QRect(0, 0, 300, 31));   // the banner spans it
    // The request for 600 x 400 must leave the game's window at its designed size.
    host.WindowOf(*f)->resize(600, 400);
    EXPECT_EQ(host.WindowOf(*f)->size(), QSize(543, 359));
    auto* memo2 = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*list->Memo2));
    ASSERT_NE(memo2, nullptr);
    // The editor keeps the order of the file. The line break after DOG leaves an empty last row,
    // where the word typed below lands.
    EXPECT_EQ(memo2->toPlainText(), QString("FOX\nCAT\nDOG\n"));
    // The label stands one below the number of words: 2 for these three, 3 once OWL is added.
    EXPECT_EQ(list->Label2->Caption(), "2");
    EXPECT_TRUE(QtHost::WidgetOf(*list->Image(1))->isVisible());
    EXPECT_FALSE(QtHost::WidgetOf(*list->Image(4))->isVisible());

    // A word typed at the end of the 3-letter list, saved.
    memo2->setFocus();
    memo2->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo2, "OWL");
    EXPECT_EQ(list->Label2->Caption(), "3");
    QTest::mouseClick(QtHost::WidgetOf(*list->Get<TButton>("oxButton2")), Qt::LeftButton, {}, QPoint(10, 10));
    // OWL was typed without Enter, yet it is saved with a line end like the others.
    EXPECT_EQ(*dir.read("3letters.wdl"), "FOX\r\nCAT\r\nDOG\r\nOWL\r\n");

    // Closed: the game takes the saved list in.
    QTest::mouseClick(QtHost::WidgetOf(*list->Get<TButton>("oxButton6")), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(window->isVisible());
    // The list held three entries before, so index 3 exists only once the game has read the saved
    // file again.
    EXPECT_EQ(f->ListBox1->Items().IndexOf("OWL"), 3);   // sorted: CAT DOG FOX OWL
}
