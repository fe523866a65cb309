// The board game's main window as a player sees it, drawn by the Qt host under the
// offscreen platform. Keeps a screenshot, vomklavr_window.png, where VOMBEL_SCREENSHOT_DIR says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "board/Abouklav.h"
#include "board/BoardForms.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "common/Passwords.h"
#include "platform/Files.h"
#include "qt/QtHost.h"
#include "tests/qt/QtTestHost.h"
#include "tests/support/TempDir.h"

namespace {

QColor Rgb(TColor c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
}

}   // namespace

TEST(BoardWindow, MainWindowIsDrawnAsDesignedAndAnswersClicks)
{
    QtHost& host = TheQtHost();
    SetHost(&host);
    TempDir dir;
    dir.write("2letters.wdl", "AT\r\n");
    dir.write("3letters.wdl", "CAT\r\n");
    dir.write("4letters.wdl", "CATS\r\n");
    dir.write("5letters.wdl", "TENTS\r\n");
    CurrentDirScope cwd(dir.path());
    // The program's directory: a settings file naming English and the English texts.
    dir.write("vomklavr.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
    dir.write("TAV.TAV", "[Kodeord]\r\nAdgangskode=" + MakeStoredPassword("bolgu", 1000) + "\r\n");
    std::filesystem::copy_file(std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / "English.ini",
                               dir / "English.ini");

    QtProgramScope program(dir.path());
    TApplication* app = program.app;
    TForm1* f1 = CreateBoardForms(*app);

    // The about box comes up modally during the first activation: close it as the player would.
    bool aboutShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = host.WindowOf(*AboutBox); w && w->isVisible()) {
            aboutShown = true;
            AboutBox->Get<TButton>("OKButton")->Click();
        }
    });
    closer.start(20);
    f1->Show();
    closer.stop();
    EXPECT_TRUE(aboutShown);

    QWidget* window = host.WindowOf(*f1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QString(" Vombels MiniKlavrint"));
    // The four hidden word lists are loaded in the model; their widgets are left empty.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(f1->ListBox(n)->Items().Count(), 1) << n;
        auto* lw = qobject_cast<QListWidget*>(QtHost::WidgetOf(*f1->ListBox(n)));
        ASSERT_NE(lw, nullptr);
        EXPECT_EQ(lw->count(), 0) << n;
    }

    QImage img = window->grab().toImage();
    KeepScreenshot(img, "vomklavr_window.png");
    EXPECT_EQ(img.size(), QSize(633, 369));
    EXPECT_FALSE(window->minimumSize() != window->maximumSize());   // cannot be resized

    struct Spot {
        int x, y;
        TColor color;
        const char* what;
    };
    const Spot spots[] = {
        {5, 5, 0x0000BF60, "form"},
        {18 + 4, 18 + 66, 0x004080FF, "panel bevel area"},
        {18 + 6 + 3, 18 + 6 + 3, clWhite, "Felt1"},
        {18 + 5, 252 + 34, clYellow, "Brik1"},
        {378 + 5, 12 + 55, 0x00FFB0DF, "PladeTalLab"},
        {456 + 5, 12 + 55, clLime, "RigtigLabel"},
        {528 + 5, 12 + 55, clBlue, "AllPointLab"},
        {174 + 178, 160, 0x00A3ACFE, "LMDLabel1"},
        {18 + 225, 294 + 45, clAqua, "LMDLabel2"},
        {534 + 5, 324 + 5, clBlack, "LukKnap"},
    };
    for (const Spot& s : spots)
        EXPECT_TRUE(Near(img.pixelColor(s.x, s.y), Rgb(s.color)))
            << s.what << ": " << img.pixelColor(s.x, s.y).name().toStdString();

    // A tile click turns it lime and the others yellow.
    QTest::mouseClick(QtHost::WidgetOf(*f1->Brik(2)), Qt::LeftButton, {}, QPoint(20, 20));
    QImage after = window->grab().toImage();
    EXPECT_TRUE(Near(after.pixelColor(18 + 48 + 5, 252 + 34), Rgb(clLime)));
    EXPECT_TRUE(Near(after.pixelColor(18 + 5, 252 + 34), Rgb(clYellow)));
    EXPECT_TRUE(Near(after.pixelColor(18 + 4 * 48 + 5, 252 + 34), Rgb(clYellow)));

    // A square click places the letter and hides the tile.
    QTest::mouseClick(QtHost::WidgetOf(*f1->Felt(13)), Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(f1->Felt(13)->Caption(), f1->Brik(2)->Caption());
    EXPECT_FALSE(QtHost::WidgetOf(*f1->Brik(2))->isVisible());

    // "LUK" ends the program.
    QTest::mouseClick(QtHost::WidgetOf(*f1->Get<TButton>("LukKnap")), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(app->Terminated());

}
