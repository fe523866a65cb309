// The password lock and the word-list editor in real windows: the password typed
// shows only stars, the editor opens on the lists with their counts, the memos
// measure their rows, and a dialog's window activated after it closed restarts nothing.
// The new-password dialog takes typing in its first field at every showing.
// The lock's code-word label and the editor's banner, notice and save buttons are
// drawn in their designed bevel and lettering colours.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>

#include "board/Abouklav.h"
#include "board/BoardForms.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "common/Passwords.h"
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

bool Near(QColor a, TColor c)
{
    return std::abs(a.red() - RedOf(c)) + std::abs(a.green() - GreenOf(c)) + std::abs(a.blue() - BlueOf(c)) < 24;
}

// A control as the window draws it.
QImage Drawn(TControl* c)
{
    return QtHost::WidgetOf(*c)->grab().toImage();
}

// Pixels of colour c inside r.
int Count(const QImage& img, QRect r, TColor c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += Near(img.pixelColor(x, y), c);
    return n;
}

struct Dot {
    int x, y;
    TColor color;
};

// The edge pixels of a control, as "x,y" of each one that is not the colour expected.
std::string WrongDots(const QImage& img, std::initializer_list<Dot> dots)
{
    std::string wrong;
    for (const Dot& d : dots)
        if (!Near(img.pixelColor(d.x, d.y), d.color))
            wrong += std::to_string(d.x) + "," + std::to_string(d.y) + " " +
                     img.pixelColor(d.x, d.y).name().toStdString() + "; ";
    return wrong;
}

constexpr TColor kOrange = 0x000080FF;

// English for both languages, and the password "bolgu".
void WriteEnglishSettingsAndPassword(const TempDir& dir)
{
    dir.write("vomklavr.ini", "[Sprog]\r\nSprog=English\r\nLists=English\r\n");
    dir.write("TAV.TAV", "[Kodeord]\r\nAdgangskode=" + MakeStoredPassword("bolgu", 1000) + "\r\n");
}

// Answers every message box at once and keeps its text.
void KeepAndAnswerBoxes(QtHost& host, std::vector<QString>& boxes)
{
    host.onMessageBox = [&boxes](QMessageBox& b) {
        boxes.push_back(b.text());
        b.accept();
    };
}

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
    WriteEnglishSettingsAndPassword(dir);
    std::filesystem::copy_file(std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / "English.ini",
                               dir / "English.ini");
    QtProgramScope program(dir.path());
    TApplication* app = program.app;
    std::vector<QString> boxes;
    KeepAndAnswerBoxes(host, boxes);
    TForm1* f1 = CreateBoardForms(*app);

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
            // The code-word label: lit yellow and shaded orange, a lowered frame inside.
            const QImage skift = Drawn(PasswordDlg->Get<TLabel>("SkiftLab"));
            const int r = skift.width() - 1, b = skift.height() - 1;
            EXPECT_EQ(WrongDots(skift, {{0, 12, clYellow}, {12, 0, clYellow}, {r, 12, kOrange}, {12, b, kOrange},
                                        {1, 12, kOrange}, {r - 1, 12, clYellow}, {3, 12, clFuchsia}}),
                      "");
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
        // The banner from the outside in: raised aqua and fuchsia bevel of two pixels,
        // a lime border, a lowered bevel, then blue; its lettering lit aqua and shaded fuchsia.
        const QImage banner = Drawn(Form2->Get<TLabel>("SprogLab"));
        const int r = banner.width() - 1, m = banner.height() / 2;
        EXPECT_EQ(WrongDots(banner, {{0, m, clAqua}, {1, m, clAqua}, {2, m, clLime}, {3, m, clFuchsia},
                                     {4, m, clFuchsia}, {5, m, clBlue}, {r, m, clFuchsia},
                                     {r - 1, m, clFuchsia}, {r - 2, m, clLime}, {r - 3, m, clAqua},
                                     {r - 4, m, clAqua}, {r - 5, m, clBlue}, {m, 2, clLime}}),
                  "");
        const QRect bannerInside = banner.rect().adjusted(6, 6, -6, -6);
        EXPECT_GT(Count(banner, bannerInside, clYellow), 20);
        EXPECT_GT(Count(banner, bannerInside, clAqua), 20);
        EXPECT_GT(Count(banner, bannerInside, clFuchsia), 20);
        // The notice over the form's green: black lettering lit yellow, shaded fuchsia.
        const QImage notice = Drawn(Form2->Get<TLabel>("LMDLabel1"));
        EXPECT_GT(Count(notice, notice.rect(), clYellow), 20);
        EXPECT_GT(Count(notice, notice.rect(), clFuchsia), 20);
        // A save button's raised lettering casts a yellow shadow on its fuchsia face.
        const QImage gem = Drawn(Form2->Get<TButton>("GemKnap1"));
        EXPECT_GT(Count(gem, gem.rect().adjusted(3, 3, -3, -3), clYellow), 10);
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

// The new-password dialog in a real window: after OK was clicked with the mouse, the
// next showing has the focus in the first field, so what the player types goes there.
TEST(BoardEditorWindow, TheNewPasswordDialogTakesTypingInItsFirstFieldAtEachShowing)
{
    QtHost& host = TheQtHost();
    SetHost(&host);
    TempDir dir;
    CurrentDirScope cwd(dir.path());
    for (const char* name : {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl"}) dir.write(name, "");
    WriteEnglishSettingsAndPassword(dir);
    QtProgramScope program(dir.path());
    TApplication* app = program.app;
    std::vector<QString> boxes;
    KeepAndAnswerBoxes(host, boxes);
    app->CreateForm<TForm1>();
    app->CreateForm<TForm2>();
    app->CreateForm<TForm3>();
    app->CreateForm<TAboutBox>();
    app->CreateForm<TPasswordDlg>();
    app->CreateForm<TNewPassDlg>();
    Form1->LangEd->SetText("English");

    std::vector<std::string> typedInto;   // the field that took the typing, by showing
    for (int showing = 0; showing < 2; ++showing) {
        Steps step;
        bool done = false;
        step.Every([&] {
            QWidget* w = host.WindowOf(*NewPassDlg);
            if (done || !w || !w->isVisible() || !QTest::qWaitForWindowActive(w)) return false;
            QWidget* focused = QApplication::focusWidget();
            QWidget* password = QtHost::WidgetOf(*NewPassDlg->Password);
            QWidget* ok = QtHost::WidgetOf(*NewPassDlg->Get<TButton>("OKBtn"));
            if (focused) QTest::keyClicks(focused, "abc");
            typedInto.push_back(focused == password ? "Password" : focused == ok ? "OK" : "elsewhere");
            done = true;
            // OK clicked with the mouse: two different texts, the mismatch message.
            QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(10, 10)); });
            return true;
        });
        NewPassDlg->ShowModal();
    }
    EXPECT_EQ(typedInto, (std::vector<std::string>{"Password", "Password"}));
    // The mismatch message each time ("abc" against nothing); never the two messages
    // of two empty fields, which would have removed the password.
    EXPECT_EQ(boxes, (std::vector<QString>(2, QStringLiteral(" Make sure you type the exact same password twice. NB. CaseSensitive"))));
    EXPECT_EQ(NewPassDlg->Password->Text(), "");
}
