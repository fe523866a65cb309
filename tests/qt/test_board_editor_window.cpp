// The password lock and the word-list editor in real windows: the password typed
// shows only stars, the editor opens on the lists with their counts, the memos
// measure their rows, and a dialog's window activated after it closed restarts nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>

#include "board/Abouklav.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "board/Passwords.h"
#include "qt/QtHost.h"
#include "tests/qt/QtTestHost.h"
#include "tests/support/TempDir.h"

namespace {

// Runs `step` every 20 ms until it returns true (or 5 s have passed).
class Steps {
public:
    void Every(std::function<bool()> step)
    {
        step_ = std::move(step);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (step_ && step_()) step_ = {};
        });
        timer_.start(20);
    }
    ~Steps() { timer_.stop(); }

private:
    QTimer timer_;
    std::function<bool()> step_;
};

}   // namespace

TEST(BoardEditorWindow, ThePasswordOpensTheEditorOnTheWholeLists)
{
    QtHost& host = TheQtHost();
    SetHost(&host);
    TempDir dir;
    CurrentDirScope cwd(dir.path());
    std::string three;
    for (const char* w : {"CAT", "DOG", "NET", "TEN"}) three += std::string(w) + "\r\n";
    dir.write("2letters.wdl", "AT\r\n");
    dir.write("3letters.wdl", three);
    dir.write("4letters.wdl", "CATS\r\n");
    dir.write("5letters.wdl", "TENTS\r\n");
    const std::filesystem::path programDir = ProgramDir();
    SetProgramDir(dir.path());
    dir.write("vomklavr.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
    dir.write("TAV.TAV", "[Kodeord]\r\nAdgangskode=" + MakeStoredPassword("bolgu", 1000) + "\r\n");
    std::filesystem::copy_file(std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / "English.ini",
                               dir / "English.ini");
    auto* app = new TApplication();
    Application = app;
    std::vector<QString> boxes;
    host.onMessageBox = [&](QMessageBox& b) {
        boxes.push_back(b.text());
        b.accept();
    };
    struct Restore {
        QtHost& host;
        TApplication* app;
        std::filesystem::path programDir;
        ~Restore()
        {
            host.onMessageBox = {};
            host.ClearQuit();
            delete app;
            Application = nullptr;
            SetHost(nullptr);
            SetProgramDir(programDir);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } restore{host, app, programDir};
    app->SetTitle("Vombels MiniKlavrint");
    TForm1* f1 = app->CreateForm<TForm1>();
    app->CreateForm<TForm2>();
    app->CreateForm<TForm3>();
    app->CreateForm<TAboutBox>();
    app->CreateForm<TPasswordDlg>();
    app->CreateForm<TNewPassDlg>();

    {
        Steps close;
        close.Every([&] {
            QWidget* w = host.WindowOf(*AboutBox);
            if (!w || !w->isVisible()) return false;
            AboutBox->OKButton->Click();
            return true;
        });
        f1->Show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*f1)));

    // The lock: typed into the real field, shown as stars; Return opens the editor.
    bool typed = false, editorSeen = false;
    std::vector<int> counts;
    std::vector<int> qtRows;
    Steps play;
    play.Every([&] {
        if (!typed) {
            QWidget* w = host.WindowOf(*PasswordDlg);
            if (!w || !w->isVisible()) return false;
            QWidget* field = QtHost::WidgetOf(*PasswordDlg->Password);
            QTest::keyClicks(field, "bolgu");
            EXPECT_EQ(PasswordDlg->Password->Text(), "bolgu");
            EXPECT_EQ(PasswordDlg->Password->PasswordChar(), '*');
            typed = true;
            // Pressed from a fresh event, so that this step returns before the
            // editor's modal loop begins.
            QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Return); });
            return false;
        }
        QWidget* w = host.WindowOf(*Form2);
        if (!w || !w->isVisible()) return false;
        editorSeen = true;
        auto* memo = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*Form2->Memo(2)));
        EXPECT_NE(memo, nullptr);
        if (memo) {
            EXPECT_EQ(memo->toPlainText(), QString("CAT\nDOG\nNET\nTEN\n"));
            // A word too wide for the box: the count is the rows on the screen.
            memo->moveCursor(QTextCursor::End);
            QTest::keyClicks(memo, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            QCoreApplication::processEvents();
            counts.push_back(Form2->Memo(2)->LineCount());
            qtRows.push_back(memo->document()->lastBlock().layout()->lineCount());
        }
        EXPECT_EQ(Form2->CountLabel(2)->Caption(), IntToStr(Form2->Memo(2)->LineCount()) + " words");
        QTest::mouseClick(QtHost::WidgetOf(*Form2->LukKnap), Qt::LeftButton, {}, QPoint(10, 10));
        return true;
    });
    QTest::mouseClick(QtHost::WidgetOf(*f1->Get<TButton>("ListeKnap")), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(editorSeen);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_GT(qtRows[0], 1);
    EXPECT_EQ(counts[0], 4 + qtRows[0]);
    EXPECT_EQ(boxes, (std::vector<QString>{" Please wait while we fetch the lists."}));
    EXPECT_EQ(PasswordDlg->Password->Text(), "");

    // The dialog's window reported active after it has closed: the main form's
    // first-activation sequence (languages, about box, new game) does not run again.
    std::vector<AnsiString> tiles;
    for (int i = 1; i <= 5; ++i) tiles.push_back(f1->Brik(i)->Caption());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(host.WindowOf(*PasswordDlg), &activate);
    QApplication::sendEvent(host.WindowOf(*f1), &activate);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), tiles[i - 1]);
    EXPECT_EQ(app->ActiveForm(), f1);
}
