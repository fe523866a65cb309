// The Qt host under the offscreen platform: forms become real windows of the
// designed size and look, user events go into the model through the message
// loop, and the model's changes come back to the widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/SysUtils.h"
#include "qt/ControlView.h"
#include "qt/FormWindow.h"
#include "qt/ViewPaint.h"
#include "qt/QtConvert.h"
#include "qt/QtHost.h"
#include "tests/qt/QtTestHost.h"
#include "tests/support/TempDir.h"

namespace {

// A TColor keeps red in its lowest byte, then green, then blue: 0x0000BF60 is red 0x60, green
// 0xBF, blue 0, the QColor(0x60, 0xBF, 0x00) that the pixel tests expect.
constexpr TColor kFormColor = 0x0000BF60;

// Bounds are left, top, width and height, so Label1 covers the pixels 10 to 79 across and 10 to 49
// down. The tests probe fixed pixels, so moving a control here means moving the probes too. The
// tab order is Edit1, Edit2, Knap, which differs from the order of the array.
const TControlLayout kControls[] = {
    {.cls = "TLMDLabel", .name = "Label1", .bounds = {10, 10, 70, 40}, .color = clYellow,
     .font = TFont{.Name = "Arial", .Height = 16, .Color = clRed, .Bold = true}, .caption = "Hej",
     .hint = "To\nlinjer", .look = {.BevelOuter = bvRaised, .BevelWidth = 2, .Alignment = taCenter},
     .onClick = "LabelClick"},
    {.cls = "ToxButton", .name = "Knap", .bounds = {100, 10, 120, 70}, .color = clBlue,
     .font = TFont{.Name = "Arial", .Height = 16, .Color = clWhite, .Bold = true}, .caption = "A||B",
     .gradientTo = clRed, .tabOrder = 3, .onClick = "KnapClick"},
    {.cls = "TEdit", .name = "Edit1", .bounds = {10, 100, 120, 24}, .color = clWhite,
     .font = TFont{.Name = "Arial", .Height = 13, .Color = clBlack}, .tabOrder = 1,
     .onChange = "EditChange", .onKeyPress = "EditKeyPress"},
    {.cls = "TEdit", .name = "Edit2", .bounds = {140, 100, 90, 24}, .color = clWhite, .tabOrder = 2},
};

// The client size and the designed position are checked as they stand: 240 by 140 against the
// grabbed image, and (30, 40) against the form's screen position.
const TFormLayout kLayout = {
    .name = "TestForm",
    .caption = "Prøve",
    .clientWidth = 240,
    .clientHeight = 140,
    .designedAt = {30, 40},
    .color = kFormColor,
    .font = TFont{.Name = "System", .Height = 13},
    .controls = kControls,
};

class TestForm : public TForm {
public:
    explicit TestForm(TComponent* owner) : TForm(owner)
    {
        // The layout knows its handlers only by name, so the names are bound before ApplyLayout
        // reads them.
        Bind("KnapClick", [this](TObject*) {
            // Counted before the throw, so a click that ends in an error is still included in the
            // total.
            ++clicks;
            if (throwOnClick) throw EFOpenError(ansi("Kan ikke åbne filen"));
        });
        Bind("LabelClick", [this](TObject*) { ++labelClicks; });
        // Keeps the text after each single change, which lets a test see the steps in between and
        // not just the final text.
        Bind("EditChange", [this](TObject*) { changes.push_back(Get<TEdit>("Edit1")->Text()); });
        // Setting the key to zero swallows the character: the edit never receives an x, and no
        // change event follows.
        BindKeyPress("EditKeyPress", [](TObject*, char& key) {
            if (key == 'x') key = 0;
        });
        ApplyLayout(kLayout);
    }
    int clicks = 0;
    int labelClicks = 0;
    bool throwOnClick = false;
    std::vector<AnsiString> changes;
};

// The Cancel button has both a modal result and a click handler. That makes it possible to tell a
// dialog cancelled through the button from one that was merely closed.
const TControlLayout kDialogControls[] = {
    {.cls = "TEdit", .name = "Field", .bounds = {8, 8, 150, 20}, .tabOrder = 0},
    {.cls = "TBitBtn", .name = "OKBtn", .bounds = {8, 40, 60, 27}, .caption = "OK", .modalResult = mrOk,
     .kind = "OK", .tabOrder = 1},
    {.cls = "TBitBtn", .name = "CancelBtn", .bounds = {90, 40, 70, 27}, .caption = "Fortryd",
     .modalResult = mrCancel, .kind = "Cancel", .tabOrder = 2, .onClick = "CancelClick"},
};

const TFormLayout kDialogLayout = {
    .name = "Dlg",
    .caption = " KodeOrd",
    .clientWidth = 165,
    .clientHeight = 80,
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .color = clRed,
    .controls = kDialogControls,
};

class TestDialog : public TForm {
public:
    explicit TestDialog(TComponent* owner) : TForm(owner)
    {
        Bind("CancelClick", [this](TObject*) { ++cancelClicks; });
        ApplyLayout(kDialogLayout);
    }
    // Stays 0 when the dialog ends without its Cancel button being clicked, as when its window is
    // closed from the title bar.
    int cancelClicks = 0;
};

// What a message box looked like while it was open, copied so that a test can check it after the
// box has closed.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // In Qt, pos includes the window frame and geometry leaves it out.
    QPoint pos;
    QRect geometry;
};

class QtHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TheQtHost gives a reference to a host that outlives the test, so whatever a test sets on
        // it has to be undone in TearDown.
        host = &TheQtHost();
        SetHost(host);
        app = new TApplication();
        // The global pointer is set before any form exists.
        Application = app;
        app->SetTitle(ansi("Prøvetitel"));
        // A message box is modal and would wait for a user. The hook notes what it shows and then
        // accepts it, so the call that opened it returns.
        host->onMessageBox = [this](QMessageBox& box) {
            boxes.push_back({box.text(), box.windowTitle(), box.icon(), box.pos(), box.geometry()});
            box.accept();
        };
    }
    void TearDown() override
    {
        // The hooks capture this fixture or locals of a test, so they must not stay on the host
        // once the test is over.
        host->onMessageBox = {};
        host->onPopupMenu = {};
        host->onFileDialog = {};
        host->ClearQuit();
        // The application goes while the host is still set, so forms that it takes down with it
        // can still reach the host.
        delete app;
        Application = nullptr;
        SetHost(nullptr);
        // Objects handed to deleteLater are not removed by ordinary event processing outside their
        // loop. Sending these events here keeps widgets of one test from lasting into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns a value and therefore uses EXPECT instead of ASSERT. It also fills the member
    // window, which stays null in tests that build their forms without this helper.
    TestForm* ShowTestForm()
    {
        auto* f = app->CreateForm<TestForm>();
        f->Show();
        window = host->WindowOf(*f);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return f;
    }
    // The name must belong to a control of the form, as the result of the lookup is dereferenced.
    // Asking for the widget of a control that is still hidden creates it.
    QWidget* W(TForm& f, std::string_view name) { return QtHost::WidgetOf(*f.FindControl(name)); }

public:
    QtHost* host = nullptr;
    TApplication* app = nullptr;
    QWidget* window = nullptr;
    std::vector<SeenBox> boxes;
};

// Rows of r in which some pixel differs clearly from the row's pixel at r's left edge.
std::vector<bool> RowsWithInk(const QImage& img, QRect r)
{
    std::vector<bool> rows;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Each row has its own reference because the gradient changes from row to row. The left
        // edge of the rectangle must therefore be free of lettering.
        QColor ref = img.pixelColor(r.left(), y);
        bool ink = false;
        for (int x = r.left(); x <= r.right() && !ink; ++x) {
            QColor c = img.pixelColor(x, y);
            // The threshold lies well above slight colour differences within a row. White
            // lettering on the half-way colour (128, 0, 128) differs by 127 + 255 + 127 = 509.
            ink = std::abs(c.red() - ref.red()) + std::abs(c.green() - ref.green()) +
                      std::abs(c.blue() - ref.blue()) > 150;
        }
        rows.push_back(ink);
    }
    return rows;
}

// Counts the places where ink begins, so the rows no, yes, yes, no, yes give 2. Ink in the very
// first row counts as a beginning.
int Runs(const std::vector<bool>& rows)
{
    int runs = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && (i == 0 || !rows[i - 1])) ++runs;
    return runs;
}

// Black has a grey value of 0 and white one of 255; a limit of 100 takes in the strokes and leaves
// out the paler edge pixels.
int DarkPixels(const QImage& img, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

TEST_F(QtHostTest, FormIsDrawnAsDesigned)
{
    TestForm* f = ShowTestForm();
    QImage img = window->grab().toImage();
    KeepScreenshot(img, "qt_tests_form.png");

    // The grabbed image is the client area alone, without a window frame.
    EXPECT_EQ(img.size(), QSize(240, 140));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Prøve"));
    EXPECT_EQ(img.pixelColor(235, 135), QColor(0x60, 0xBF, 0x00));   // the form's colour

    // The 3-D label: yellow face inside a raised bevel, red caption.
    EXPECT_EQ(img.pixelColor(15, 15), QColor(255, 255, 0));
    // The corners show the raised bevel: light at the top left, and dark at the bottom right,
    // where the last pixel is 10 + 70 - 1 = 79 across and 10 + 40 - 1 = 49 down.
    EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(79, 49), QColor(128, 128, 128));
    int red = 0;
    // Starts and ends two pixels inside the label, the width of its bevel, so only the face and
    // the caption are searched.
    for (int y = 12; y < 48; ++y)
        for (int x = 12; x < 78; ++x)
            if (QColor c = img.pixelColor(x, y); c.red() > 200 && c.green() < 80) ++red;
    EXPECT_GT(red, 20);

    // The gradient button: blue at the top, red at the bottom, its two caption
    // lines as two separate bands of ink.
    QColor top = img.pixelColor(104, 14), bottom = img.pixelColor(104, 75);
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.red(), 60);
    EXPECT_GT(bottom.red(), 200);
    EXPECT_LT(bottom.blue(), 60);
    // The button's bounds less 4 pixels on each side: 100 + 4 and 10 + 4 for the corner, 120 - 8
    // and 70 - 8 for the size. This keeps the button's edge from being taken for ink.
    QRect inner(104, 14, 112, 62);
    std::vector<bool> rows = RowsWithInk(img, inner);
    // A||B has to appear as two lines. Drawn on one line, the letters would give a single band.
    EXPECT_EQ(Runs(rows), 2);
    // Without any ink this is the number of rows, 62, and the comparison with the middle row, 31,
    // fails.
    int firstInk = static_cast<int>(std::find(rows.begin(), rows.end(), true) - rows.begin());
    // The distance from the reverse match to rend is one more than the index of the last inked
    // row. With the last ink at index 3 of 5 rows it is 4, and 1 is taken off. Without ink the
    // result is -1.
    int lastInk = static_cast<int>(rows.rend() - std::find(rows.rbegin(), rows.rend(), true)) - 1;
    EXPECT_LT(firstInk, inner.height() / 2);
    EXPECT_GT(lastInk, inner.height() / 2);

    EXPECT_EQ(W(*f, "Label1")->toolTip(), QStringLiteral("To\nlinjer"));
}

TEST_F(QtHostTest, TextEffectsDrawHighlightAndShadow)
{
    // One text effect and which of the two extra colours it must add around the black lettering.
    struct Case {
        TTextEffect effect;
        bool highlight;   // white above and left of the lettering
        bool shadow;      // grey below and right of it
    };
    const Case cases[] = {
        {teNone, false, false},
        {teRaised, true, true},
        {teShadow, false, true},
        {teRaisedShadow, true, true},
    };
    // Built from code without a layout. The form is given to the label as owner and again as
    // parent, and it is the parent that places the label in the window.
    auto* f = app->CreateForm<TForm>();
    f->SetClientSize(100, 60);
    auto* label = new TLabel(f);
    label->SetParent(f);
    label->SetBounds({0, 0, 100, 60});
    label->SetColor(clYellow);
    label->SetFont(TFont{.Name = "Times New Roman", .Height = 27, .Color = clBlack, .Bold = true});
    label->SetCaption("W");
    f->Show();
    for (const Case& c : cases) {
        // A fresh look for each case, so nothing from the previous effect is carried over.
        TLook look;
        look.Alignment = taCenter;
        look.TextEffect = c.effect;
        label->SetLook(look);
        const QImage img = QtHost::WidgetOf(*label)->grab().toImage();
        int white = 0, grey = 0, black = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Yellow (255, 255, 0) is not neutral, and neither are the blends of yellow and
                // black at the edge of a letter, such as (128, 128, 0). Only white, grey and black
                // pass.
                const QColor p = img.pixelColor(x, y);
                // The face is yellow (no blue): blue shows where an effect drew.
                const bool neutral = std::abs(p.red() - p.blue()) < 24 && std::abs(p.green() - p.blue()) < 24;
                // The three ranges leave gaps between them, so a blended pixel that is neither
                // clearly white, grey nor black is counted nowhere.
                if (neutral && p.blue() > 230) ++white;
                else if (neutral && p.blue() > 100 && p.blue() < 160) ++grey;
                else if (neutral && p.blue() < 40) ++black;
            }
        SCOPED_TRACE(static_cast<int>(c.effect));
        // Checked for every effect, as a label that drew nothing would otherwise satisfy the case
        // without highlight and shadow.
        EXPECT_GT(black, 20);
        // A handful of stray pixels is tolerated: more than five are needed before an effect
        // counts as drawn.
        EXPECT_EQ(white > 5, c.highlight);
        EXPECT_EQ(grey > 5, c.shadow);
    }
}

// A hint is measured in the tooltip font when its tooltip first shows: until then
// the widget holds its plain lines; a wide one then becomes the wrapping tooltip,
// and a new hint is measured again at its own first showing.
TEST_F(QtHostTest, HintsAreMeasuredWhenTheirTooltipFirstShows)
{
    TestForm* f = ShowTestForm();
    auto* label = f->Get<TLabel>("Label1");
    const std::string wide =
        "Dine Points for denne Runde, inclusive BONUS, hvis du klikker HER nulstilles dine points og ord";
    label->SetHint(ansi(wide));
    QWidget* w = W(*f, "Label1");
    EXPECT_EQ(w->toolTip(), QString::fromStdString(wide));
    // This is the event Qt sends when the pointer rests on a widget. Sending it directly spares
    // the test the delay.
    QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &ask);
    EXPECT_EQ(w->toolTip(), HintToolTip(ansi(wide)));
    // The comparison above would also hold if HintToolTip returned the plain text, so the wrapping
    // form is asked for by itself.
    EXPECT_TRUE(w->toolTip().startsWith(QStringLiteral("<table")));
    // Takes the tooltip off the screen before the hint changes, so the next request starts without
    // one showing.
    QToolTip::hideText();

    label->SetHint(ansi("Kort\r\nhint"));
    EXPECT_EQ(w->toolTip(), QStringLiteral("Kort\nhint"));
    label->SetHint(ansi(wide + " igen"));
    // This hint is even wider than the first, yet it stays plain: being measured once does not
    // carry over to a new text.
    EXPECT_FALSE(w->toolTip().startsWith(QStringLiteral("<table")));
    QHelpEvent again(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &again);
    EXPECT_EQ(w->toolTip(), HintToolTip(ansi(wide + " igen")));
    QToolTip::hideText();
}

TEST_F(QtHostTest, ModelChangesReachTheWidgets)
{
    TestForm* f = ShowTestForm();
    auto* label = f->Get<TLabel>("Label1");
    label->SetColor(clAqua);
    label->SetHint(ansi("Første\r\nanden"));
    // The new bounds leave the strip from 10 to 19 across uncovered. The pixel (12, 14) lies in it
    // and must show the form again.
    label->SetBounds({20, 12, 50, 30});
    f->SetCaption(ansi("Ny titel"));
    f->Get<TEdit>("Edit2")->SetVisible(false);

    QImage img = window->grab().toImage();
    // Five pixels in from the label's new corner at (20, 12), which is past the bevel.
    EXPECT_EQ(img.pixelColor(25, 17), QColor(0, 255, 255));
    EXPECT_EQ(img.pixelColor(12, 14), QColor(0x60, 0xBF, 0x00));   // where the label was
    EXPECT_EQ(W(*f, "Label1")->geometry(), QRect(20, 12, 50, 30));
    EXPECT_EQ(W(*f, "Label1")->toolTip(), QString::fromUtf8("Første\nanden"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ny titel"));
    EXPECT_FALSE(W(*f, "Edit2")->isVisible());

    f->Get<TEdit>("Edit1")->SetText("Hej");
    // Grabbing renders the widget on the spot, so no paint event has to be awaited after the
    // change of text.
    QImage edit = W(*f, "Edit1")->grab().toImage();
    // Three pixels are cut off on each side so that the edit's frame is not counted as text.
    EXPECT_GT(DarkPixels(edit, edit.rect().adjusted(3, 3, -3, -3)), 10);
}

TEST_F(QtHostTest, ClicksRunTheBoundHandlersAndErrorsShowABox)
{
    TestForm* f = ShowTestForm();
    QTest::mouseClick(W(*f, "Knap"), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(W(*f, "Label1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->clicks, 1);
    EXPECT_EQ(f->labelClicks, 1);
    EXPECT_EQ(f->ActiveControl(), f->FindControl("Knap"));   // a clicked button takes the focus

    // A press that leaves the button before the release is no click.
    QWidget* knap = W(*f, "Knap");
    // Positions are relative to the button, which is 120 by 70, so (200, 200) is outside it.
    QTest::mousePress(knap, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(knap, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(f->clicks, 1);

    f->throwOnClick = true;
    // The exception must not travel through Qt's event dispatch. It ends up as a message box with
    // its text and the application's title, and the hook from SetUp closes that box, so mouseClick
    // returns.
    QTest::mouseClick(knap, Qt::LeftButton, {}, QPoint(20, 20));
    // Stops the test when no box came, since the lines below index into the vector.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Kan ikke åbne filen"));
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Prøvetitel"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);

    // The program goes on.
    f->throwOnClick = false;
    QTest::mouseClick(knap, Qt::LeftButton, {}, QPoint(20, 20));
    // One click before the error, the one that threw, and one after it. The press released
    // elsewhere adds nothing.
    EXPECT_EQ(f->clicks, 3);
}

TEST_F(QtHostTest, TypingGoesThroughTheModel)
{
    TestForm* f = ShowTestForm();
    auto* edit = f->Get<TEdit>("Edit1");
    QWidget* w = W(*f, "Edit1");
    // The edit gets the focus by a click, as it would from a user, and the model must learn of it.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(f->ActiveControl(), edit);
    EXPECT_EQ(QApplication::focusWidget(), w);

    QTest::keyClicks(w, "abxc");   // the key-press handler swallows x
    EXPECT_EQ(edit->Text(), "abc");
    QTest::keyClick(w, Qt::Key_Backspace);
    // The event carries the letter as its text. The model must hold it as one byte of the code
    // page, which is what ansi yields.
    QKeyEvent oslash(QEvent::KeyPress, Qt::Key_Ooblique, Qt::NoModifier, QString::fromUtf8("ø"));
    QApplication::sendEvent(w, &oslash);
    EXPECT_EQ(edit->Text(), ansi("abø"));
    // Five changes: three letters, the backspace and the national letter. The swallowed x leaves
    // no entry.
    EXPECT_EQ(f->changes, (std::vector<AnsiString>{"a", "ab", "abc", "ab", ansi("abø")}));

    // Caret moves are the model's selection; typing replaces a selection.
    QTest::keyClick(w, Qt::Key_Home);
    // From the start of the text this selects one character, so the Z typed next replaces the a:
    // abø becomes Zbø.
    QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 1);
    QTest::keyClicks(w, "Z");
    EXPECT_EQ(edit->Text(), ansi("Zbø"));

    // Tab and Shift+Tab move the focus in the model's tab order; the widgets follow.
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_EQ(f->ActiveControl(), f->FindControl("Edit2"));
    EXPECT_EQ(QApplication::focusWidget(), W(*f, "Edit2"));
    // Shift+Tab reaches a widget as Key_Backtab, so that is the key sent here.
    QTest::keyClick(W(*f, "Edit2"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f->ActiveControl(), edit);
    EXPECT_EQ(QApplication::focusWidget(), w);

    // The model moving the focus moves the widget focus.
    f->FocusControl(f->Get<TEdit>("Edit2"));
    EXPECT_EQ(QApplication::focusWidget(), W(*f, "Edit2"));
}

// A character without a code-page byte is refused where it enters, typed, pasted or
// committed by an input method: the edit shows what the program keeps ("Łx" is "x",
// never "?x"), so "łódź" and "?ód?" can never be the same password.
TEST_F(QtHostTest, AnEditRefusesCharactersWithoutACodePageByte)
{
    TestForm* f = ShowTestForm();
    auto* edit = f->Get<TEdit>("Edit1");
    QWidget* w = W(*f, "Edit1");
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(f->ActiveControl(), edit);

    // The key code is 0, so the letter can be known only from the event's text.
    QKeyEvent lstroke(QEvent::KeyPress, 0, Qt::ShiftModifier, QString::fromUtf8("Ł"));
    QApplication::sendEvent(w, &lstroke);
    QTest::keyClicks(w, "y");
    EXPECT_EQ(edit->Text(), "y");
    // The code page has bytes for ó, d and €, but none for ł and ź. Pasting these five characters
    // after y therefore gives yód€.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("łódź€"));
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), ansi("yód€"));
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("żé"));
    QApplication::sendEvent(w, &ime);
    EXPECT_EQ(edit->Text(), ansi("yód€é"));
    EXPECT_EQ(edit->Text().find('?'), std::string::npos);
    // Pasted text arrives one character at a time, with a change event for each accepted one. A
    // refused character causes no event.
    EXPECT_EQ(f->changes, (std::vector<AnsiString>{"y", ansi("yó"), ansi("yód"), ansi("yód€"), ansi("yód€é")}));
}

// A hidden list box or memo (the games' word lists, the pool) keeps its lines in the
// model only; its widget is filled when it is shown, and follows while it shows.
TEST_F(QtHostTest, HiddenListsAndMemosFillTheirWidgetsWhenShown)
{
    auto* f = app->CreateForm<TForm>();
    f->SetClientSize(200, 100);
    auto* list = new TListBox(f);
    list->SetParent(f);
    list->SetBounds({0, 0, 90, 100});
    list->SetVisible(false);
    // The list is sorted, so KAT and ABE are expected as ABE, KAT, and Delete(0) further down
    // removes ABE.
    list->SetSorted(true);
    auto* memo = new TMemo(f);
    memo->SetParent(f);
    memo->SetBounds({100, 0, 90, 100});
    memo->SetVisible(false);
    memo->SetWordWrap(false);
    list->Items().SetText("KAT\r\nABE\r\n");
    memo->SetText("HUS\r\nBIL\r\n");
    f->Show();
    auto* lw = qobject_cast<QListWidget*>(QtHost::WidgetOf(*list));
    auto* mw = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*memo));
    ASSERT_NE(lw, nullptr);
    ASSERT_NE(mw, nullptr);
    // Reads the rows from the widget and not from the model, as the test is about when the two
    // agree.
    auto shown = [&] {
        QStringList items;
        for (int i = 0; i < lw->count(); ++i) items << lw->item(i)->text();
        return items;
    };
    // The model already holds two lines, and the widget has none because the list is hidden.
    EXPECT_EQ(lw->count(), 0);
    EXPECT_EQ(mw->toPlainText(), QString());
    list->Items().Add("ZOO");
    memo->Lines().Delete(0);
    EXPECT_EQ(lw->count(), 0);
    EXPECT_EQ(mw->toPlainText(), QString());

    list->SetVisible(true);
    memo->SetVisible(true);
    EXPECT_EQ(shown(), (QStringList{"ABE", "KAT", "ZOO"}));
    EXPECT_EQ(mw->toPlainText(), QString("BIL\n"));
    // While the controls are visible each change is in the widget as soon as the call returns,
    // without any events being processed.
    list->Items().Delete(0);
    memo->Lines().Add(ansi("ØST"));
    EXPECT_EQ(shown(), (QStringList{"KAT", "ZOO"}));
    EXPECT_EQ(mw->toPlainText(), QString::fromUtf8("BIL\nØST\n"));

    list->SetVisible(false);
    memo->SetVisible(false);
    list->Items().Clear();
    memo->SetText("X\r\n");
    EXPECT_EQ(shown(), (QStringList{"KAT", "ZOO"}));   // no work while hidden
    EXPECT_EQ(mw->toPlainText(), QString::fromUtf8("BIL\nØST\n"));
    // Showing them again must replace the old rows, not add to them: KAT and ZOO are still in the
    // widget although the list is now empty.
    list->SetVisible(true);
    memo->SetVisible(true);
    EXPECT_EQ(lw->count(), 0);
    EXPECT_EQ(mw->toPlainText(), QString("X\n"));
}

// A control hidden when its form is first shown costs no widget until it is shown.
// It then gets one in the place it would have had from the start: above the graphic
// controls before it and below every windowed one; a windowed control below the
// windowed controls after it.
TEST_F(QtHostTest, HiddenControlsGetTheirWidgetsWhenFirstShownInTheirStackingPlace)
{
    auto* f = app->CreateForm<TForm>();
    f->SetClientSize(300, 100);
    // Takes any kind of control and returns it with its own type, so a line below can both place a
    // control and keep its pointer.
    auto place = [f](auto* c, TRect r, TColor color, bool visible) {
        c->SetParent(f);
        c->SetBounds(r);
        c->SetColor(color);
        c->SetVisible(visible);
        return c;
    };
    // The controls overlap on purpose. Across the form red covers 0 to 149, blue 100 to 199,
    // yellow 150 to 249 and lime 180 to 299.
    place(new TLabel(f), {0, 0, 150, 100}, clRed, true);
    auto* blue = place(new TLabel(f), {100, 0, 100, 100}, clBlue, false);
    auto* yellow = place(new TPanel(f), {150, 0, 100, 100}, clYellow, false);
    place(new TPanel(f), {180, 0, 120, 100}, clLime, true);
    auto* asked = place(new TLabel(f), {0, 0, 10, 10}, clBlack, false);
    f->Show();
    QWidget* w = host->WindowOf(*f);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The red label and the lime panel. The three hidden controls have no widget yet, and none may
    // be asked for before this line, since asking would create it.
    EXPECT_EQ(w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2);

    // Shown in the reverse of their order of creation, so a widget simply put on top when it
    // appears would leave the blue label above the yellow panel.
    yellow->SetVisible(true);
    blue->SetVisible(true);
    EXPECT_EQ(w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 4);
    ASSERT_NE(QtHost::WidgetOf(*blue), nullptr);
    EXPECT_EQ(QtHost::WidgetOf(*blue)->geometry(), QRect(100, 0, 100, 100));
    EXPECT_TRUE(QtHost::WidgetOf(*blue)->isVisible());
    const QImage img = w->grab().toImage();
    // Each probe picks out one overlap: at 50 there is only red, at 125 red and blue, at 165 blue
    // and yellow, at 240 yellow and lime.
    EXPECT_EQ(img.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(125, 50), QColor(0, 0, 255));    // the later label above the earlier
    EXPECT_EQ(img.pixelColor(165, 50), QColor(255, 255, 0));  // a panel above every label
    EXPECT_EQ(img.pixelColor(240, 50), QColor(0, 255, 0));    // the later panel above the earlier

    // Asked for, the widget of a control still hidden is made, and stays hidden.
    QWidget* aw = QtHost::WidgetOf(*asked);
    ASSERT_NE(aw, nullptr);
    EXPECT_FALSE(aw->isVisible());
    EXPECT_EQ(w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 5);
}

TEST_F(QtHostTest, MemoMirrorsTheModelBothWays)
{
    auto* f = app->CreateForm<TForm>();
    f->SetClientSize(200, 100);
    auto* memo = new TMemo(f);
    memo->SetParent(f);
    memo->SetBounds({0, 0, 200, 100});
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    f->Show();
    auto* w = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*memo));
    ASSERT_NE(w, nullptr);   // a control made by code shows once the form does

    memo->SetText(ansi("én\r\nto"));
    EXPECT_EQ(w->toPlainText(), QString::fromUtf8("én\nto"));
    // Setting two lines at once is one change, not one for each line.
    EXPECT_EQ(changes, 1);

    w->moveCursor(QTextCursor::End);
    // Goes the other way, from the widget to the model. The total of 2 below shows that the typed
    // character is not sent round again as a second change.
    QTest::keyClicks(w, "x");
    EXPECT_EQ(memo->Text(), ansi("én\r\ntox"));
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(changes, 2);

    memo->SetReadOnly(true);
    EXPECT_TRUE(w->isReadOnly());
}

// One way of ending a modal dialog: act is carried out while the dialog is open, then result and
// cancelClicks are compared with what the dialog reports.
struct ModalCase {
    const char* what;
    std::function<void(QtHostTest&, TestDialog&)> act;
    int result;
    int cancelClicks;
};

TEST_F(QtHostTest, ModalFormsReturnTheirResult)
{
    // Escape and the title bar both give mrCancel, but only Escape works through the Cancel
    // button, so only there is cancelClicks 1. Return works through the OK button in the same way.
    std::vector<ModalCase> cases = {
        {"OK clicked", [](QtHostTest&, TestDialog& d) {
             QTest::mouseClick(QtHost::WidgetOf(*d.FindControl("OKBtn")), Qt::LeftButton);
         }, mrOk, 0},
        {"closed from the title bar", [](QtHostTest& t, TestDialog& d) { t.host->WindowOf(d)->close(); },
         mrCancel, 0},
        {"Return in the field", [](QtHostTest&, TestDialog& d) {
             QTest::keyClick(QtHost::WidgetOf(*d.FindControl("Field")), Qt::Key_Return);
         }, mrOk, 0},
        {"Escape in the field", [](QtHostTest&, TestDialog& d) {
             QTest::keyClick(QtHost::WidgetOf(*d.FindControl("Field")), Qt::Key_Escape);
         }, mrCancel, 1},
    };
    // The first form created becomes the main form, so this one is made before any dialog.
    auto* main = app->CreateForm<TestForm>();
    main->Show();
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so the count of cancel clicks starts at 0.
        auto* d = app->CreateForm<TestDialog>();
        // Two of the cases send their key to this field.
        d->FocusControl(d->Get<TEdit>("Field"));
        // The timer goes with this case, even when the modal showing ends without it.
        QObject thisCase;
        // Set up beforehand because ShowModal does not return until the dialog is closed. The
        // timer fires once the dialog's event loop is running.
        QTimer::singleShot(0, &thisCase, [&] { c.act(*this, *d); });
        int r = d->ShowModal();
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(d->cancelClicks, c.cancelClicks);
        // The window is hidden when the modal showing ends, but it still exists, so its size and
        // place can be read afterwards.
        QWidget* w = host->WindowOf(*d);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->size(), QSize(165, 80));
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 4);
    }
}

TEST_F(QtHostTest, MessageBoxesShowTextIconAndPlace)
{
    // The line break arrives as a single newline, and the angle brackets must come through as
    // ordinary characters.
    app->MessageBoxAt(ansi("Fejl i linje 3\r\n<ikke html>"), "Titel", TPoint{123, 77}, MB_ICONEXCLAMATION);
    app->MessageBox("Midt", "T", MB_ICONASTERISK);
    // No title is given here, so the box must carry the application's.
    ShowMessage("Bare tekst");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Fejl i linje 3\n<ikke html>"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Titel"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].pos, QPoint(123, 77));
    EXPECT_EQ(boxes[1].icon, QMessageBox::Information);
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A looser limit than for the dialogs, as the box is looked at from inside the hook while it
    // is still open.
    EXPECT_LE((boxes[1].geometry.center() - screen.center()).manhattanLength(), 40);
    EXPECT_EQ(boxes[2].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[2].title, QString::fromUtf8("Prøvetitel"));
}

TEST_F(QtHostTest, MessageBoxFramesStandWhereAskedWhateverTheWindowManagerDid)
{
    // A window manager frames a box once it is mapped and may put it elsewhere: the
    // box's outer frame ends at the point asked for, or centred on the screen.
    struct Case {
        // An empty value asks for a box centred on the screen.
        std::optional<TPoint> at;
        QPoint placedByManager;   // where the frame is moved right after the show
    };
    const Case cases[] = {
        {TPoint{123, 77}, QPoint(123, 77)},
        {TPoint{123, 77}, QPoint(123, 57)},
        {TPoint{40, 300}, QPoint(500, 10)},
        {std::nullopt, QPoint(0, 0)},
        {std::nullopt, QPoint(300, 20)},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        // In the trace -1,-1 stands for a box that was to be centred.
        SCOPED_TRACE(testing::Message() << (c.at ? c.at->X : -1) << "," << (c.at ? c.at->Y : -1) << " moved to "
                                        << c.placedByManager.x() << "," << c.placedByManager.y());
        QRect frame, inside;
        // Replaces the hook from SetUp, so nothing is added to boxes here, and this hook has to
        // accept the box itself.
        host->onMessageBox = [&](QMessageBox& box) {
            box.move(c.placedByManager);
            // Lets events run for a while, so the host can notice the move and put the frame back
            // before it is measured.
            QTest::qWait(120);
            frame = box.frameGeometry();
            inside = box.geometry();
            box.accept();
        };
        if (c.at) app->MessageBoxAt("Fejl", "Titel", *c.at, MB_ICONEXCLAMATION);
        else app->MessageBox("Midt", "T", MB_ICONASTERISK);
        // The rectangle is null until the hook has filled it, so this fails if no box was opened.
        ASSERT_FALSE(frame.isNull());
        if (c.at) {
            EXPECT_EQ(frame.topLeft(), QPoint(c.at->X, c.at->Y));
        } else {
            // One pixel of tolerance, because the centre of an even and of an odd width cannot
            // coincide exactly.
            EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
            EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
        }
        EXPECT_TRUE(frame.contains(inside));
    }
}

TEST_F(QtHostTest, AWindowJustShownPaintsBeforeAModalOneOpensOverIt)
{
    auto* main = app->CreateForm<TestForm>();
    auto* d = app->CreateForm<TestDialog>();
    // At the dialog's showing, whether the main form's window had painted.
    struct ShowWatch : QObject {
        // Set from outside so that the filter can use the locals of the test. Installed on the
        // application object, it sees the events of every widget.
        std::function<bool(QObject*, QEvent*)> on;
        bool eventFilter(QObject* o, QEvent* e) override { return on(o, e); }
    } watch;
    // Empty until the dialog is shown, which keeps apart a dialog that never appeared and a main
    // window that had not painted.
    std::optional<bool> mainPainted;
    watch.on = [&](QObject* o, QEvent* e) {
        // Only the first showing of the dialog's window counts; later Show events must not
        // overwrite the answer.
        if (e->type() == QEvent::Show && o == host->WindowOf(*d) && !mainPainted) {
            mainPainted = dynamic_cast<FormWindow*>(host->WindowOf(*main))->PaintedSinceShown();
            // Delayed by a timer so that the click comes after the showing is complete and the
            // dialog can be closed by it.
            QTimer::singleShot(0, [&] { QTest::mouseClick(QtHost::WidgetOf(*d->FindControl("OKBtn")), Qt::LeftButton); });
        }
        // The filter only watches, and returning false lets each event go on to its receiver.
        return false;
    };
    qApp->installEventFilter(&watch);
    // No events are processed between this line and ShowModal, so the main window's painting has
    // to be brought about by ShowModal itself.
    main->Show();
    EXPECT_EQ(d->ShowModal(), mrOk);
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(mainPainted.has_value());
    EXPECT_TRUE(*mainPainted);
}

TEST_F(QtHostTest, PicturesDecodedAheadAreTheResourcesCurrentOnes)
{
    // Returns the picture together with its encoded bytes. PNG is lossless, so the decoded picture
    // can be compared with the original pixel by pixel.
    auto png = [](QColor colour, int w) {
        QImage img(w, 3, QImage::Format_ARGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return std::make_pair(img, bytes.toStdString());
    };
    // The three pictures differ in width as well as in colour, 4, 5 and 6 pixels, so any mix-up
    // shows.
    const auto [redImage, red] = png(Qt::red, 4);
    const auto [blueImage, blue] = png(Qt::blue, 5);
    const auto [greenImage, green] = png(Qt::green, 6);
    RegisterResource("AHEADICON", "PNG", red);
    RegisterResource("AHEADPICTURE", "PNG", blue);
    // Static, as is the layout below, because a class defined inside a function cannot use that
    // function's automatic variables.
    static const TControlLayout kImages[] = {
        {.cls = "TPanel", .name = "Panel1", .bounds = {0, 0, 40, 40}},
        {.cls = "TImage", .name = "Picture1", .parent = "Panel1", .bounds = {2, 2, 30, 30},
         .picture = "AHEADPICTURE"},
    };
    static const TFormLayout kPictured = {.name = "Pictured", .caption = "Bilder", .clientWidth = 60, .clientHeight = 60,
                                          .icon = "AHEADICON", .controls = kImages};
    struct Pictured : TForm {
        explicit Pictured(TComponent* owner) : TForm(owner) { ApplyLayout(kPictured); }
    };
    // Made first, it is the main form, whose pictures are decoded ahead.
    app->CreateForm<Pictured>();
    // Both sides are brought to the same pixel format, since the decoder may choose another one
    // for the same picture.
    EXPECT_EQ(DecodeResource("AHEADICON", "PNG").convertToFormat(QImage::Format_ARGB32), redImage);
    EXPECT_EQ(PictureResource("AHEADPICTURE").convertToFormat(QImage::Format_ARGB32), blueImage);
    // Registered again with other bytes after the decoding ahead: the new picture.
    RegisterResource("AHEADPICTURE", "PNG", green);
    // The name is unchanged while the bytes are new. A picture kept by name alone would still be
    // the blue one, 5 pixels wide, instead of the green one with 6.
    EXPECT_EQ(PictureResource("AHEADPICTURE").convertToFormat(QImage::Format_ARGB32), greenImage);
}

TEST_F(QtHostTest, CentredFormsAreCentredFrameAndAll)
{
    auto* main = app->CreateForm<TestForm>();
    main->Show();
    auto* d = app->CreateForm<TestDialog>();
    QRect frame;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // The main form paints first; the dialog's window is shown after that.
        QWidget* w = host->WindowOf(*d);
        // It is not known beforehand when the dialog appears, so the timer keeps asking every 5
        // milliseconds until the window is there and visible.
        if (!w || !w->isVisible()) return;
        // Has to come before the wait below, which runs the event loop and would let this timer
        // fire again inside itself.
        look.stop();
        w->move(0, 0);   // where a window manager might have put it
        QTest::qWait(120);
        frame = w->frameGeometry();
        QTest::mouseClick(QtHost::WidgetOf(*d->FindControl("OKBtn")), Qt::LeftButton);
    });
    look.start(5);
    EXPECT_EQ(d->ShowModal(), mrOk);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
    // The frame measured while the dialog was open has the window's real size, so the centring was
    // not judged on a frame still missing.
    EXPECT_EQ(frame.size(), host->WindowOf(*d)->frameGeometry().size());
}

TEST_F(QtHostTest, PopupMenuRunsTheChosenItemAfterItCloses)
{
    auto* f = app->CreateForm<TestForm>();
    auto* menu = new TPopupMenu(f);
    auto* sprog = new TMenuItem(f);
    sprog->SetCaption("SpilleSprog");
    menu->Items().Add(sprog);
    auto* dansk = new TMenuItem(f);
    dansk->SetCaption("Dansk");
    dansk->SetChecked(true);
    auto* engelsk = new TMenuItem(f);
    engelsk->SetCaption("Engelsk");
    sprog->Add(dansk);
    sprog->Add(engelsk);
    // Starts as true so that the check below fails if the handler never runs.
    bool menuOpenDuringClick = true;
    int clicked = 0;
    engelsk->OnClick = [&](TObject*) {
        ++clicked;
        menuOpenDuringClick = QApplication::activePopupWidget() != nullptr;
    };
    // Adds 100 instead of 1, so a wrong choice cannot be mistaken for the right one in the count.
    dansk->OnClick = [&](TObject*) { clicked += 100; };

    QPoint shownAt;
    bool danskChecked = false;
    // Runs while the menu is open and takes the place of the user: it notes where the menu stands
    // and whether Dansk is ticked, then chooses Engelsk.
    host->onPopupMenu = [&](QMenu& m) {
        shownAt = m.pos();
        QMenu* sub = m.actions().at(0)->menu();
        // Inside a lambda ASSERT leaves only the lambda. The test itself goes on, and the click
        // count then fails.
        ASSERT_NE(sub, nullptr);
        danskChecked = sub->actions().at(0)->isChecked();
        sub->actions().at(1)->trigger();
    };
    // Returns only after the chosen item's handler has run, so the results can be checked at once.
    menu->Popup(170, 91);
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(menuOpenDuringClick);
    EXPECT_TRUE(danskChecked);
    EXPECT_EQ(shownAt, QPoint(170, 91));
}

TEST_F(QtHostTest, HelpWindowShowsTheFileOrReportsItMissing)
{
    TempDir dir;
    // Lower case on disk and upper case in the request below: the file must be found in spite of
    // the different spelling.
    dir.write("vomklavr.hlp", "<html><body><h1>Hjælp</h1><p>Læg ord i æsken.</p></body></html>");
    CurrentDirScope cd(dir.path());
    app->SetHelpFile("VOMKLAVR.HLP");
    app->HelpCommand(3, 0);
    QTextBrowser* help = host->HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->toPlainText().contains(QString::fromUtf8("Læg ord i æsken.")));

    // The same window is used again, which is why the pointer from before still serves. The
    // message takes the place of the page.
    host->ShowHelp("ENGKLAVR.HLP", 3, 0);
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Cannot find the help file ENGKLAVR.HLP")));
    help->close();
}

TEST_F(QtHostTest, HelpWindowOpensAnyHelpFileAtOnce)
{
    TempDir dir;
    // 1 << 20 is 1,048,576 letters without a blank, so the text offers no place to break a line.
    const std::string word(1 << 20, 'a');
    std::string words;
    while (words.size() < (1u << 20)) words += "ord og flere ord ";
    dir.write("oneline.hlp", word);
    dir.write("html.hlp", "<html><body><p>" + word + "</p></body></html>");
    dir.write("words.hlp", "<html><body><p>" + words + "</p></body></html>");
    dir.write("huge.hlp", "");
    // One byte over the limit. Resizing the file sets its length without the test writing four
    // megabytes.
    fs::resize_file(dir / "huge.hlp", MaxHelpFileBytes + 1);
    // Opening a FIFO for reading normally blocks until someone writes to it, so a host that just
    // opened the file would hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo.hlp").c_str(), 0644), 0);
    // The device never reaches an end, and its name is hidden behind an ordinary-looking link, so
    // the name alone does not give it away.
    fs::create_symlink("/dev/zero", dir / "zero.hlp");
    CurrentDirScope cd(dir.path());
    struct Case {
        const char* file;
        const char* shows;   // the start of what the window shows
    };
    const Case cases[] = {
        {"oneline.hlp", "aaaa"},
        {"html.hlp", "aaaa"},
        {"words.hlp", "ord og flere ord"},
        {"huge.hlp", "The help file huge.hlp is larger than 4 MB."},
        {"fifo.hlp", "Cannot find the help file fifo.hlp."},
        {"zero.hlp", "Cannot find the help file zero.hlp."},
    };
    for (const Case& c : cases) {
        const auto t0 = std::chrono::steady_clock::now();
        host->ShowHelp(c.file, 3, 0);
        QTextBrowser* help = host->HelpWindow();
        ASSERT_NE(help, nullptr);
        help->grab();   // laid out and painted
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
        // The time includes layout and painting, as a long text can be quick to load and slow to
        // lay out.
        EXPECT_LT(ms.count(), 2000) << c.file;
        EXPECT_TRUE(help->isVisible()) << c.file;
        EXPECT_TRUE(help->toPlainText().startsWith(QString::fromLatin1(c.shows))) << c.file;
    }
    host->HelpWindow()->close();
}

// What a help page names is read like every other file: a FIFO or a device named by
// a picture or a link is refused at once, while a picture beside the page shows.
TEST_F(QtHostTest, HelpPagesLoadOnlyBoundedRegularFiles)
{
    TempDir dir;
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(QString::fromStdString((dir / "pic.png").string())));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    // The FIFO and the device are named in several ways: relative to the page, through a link, by
    // absolute path and as a file URL.
    dir.write("vomklavr.hlp",
              "<html><body><p>Hjaelp</p><img src=\"pic.png\"><img src=\"fifo\"><img src=\"zero\">"
              "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\">"
              "<img src=\"" + (dir / "fifo").string() + "\"></body></html>");
    CurrentDirScope cd(dir.path());
    const auto t0 = std::chrono::steady_clock::now();
    host->ShowHelp("VOMKLAVR.HLP", 3, 0);
    QTextBrowser* help = host->HelpWindow();
    ASSERT_NE(help, nullptr);
    help->grab();   // laid out and painted, every picture asked for
    // A link to the FIFO or the device opens nothing and returns at once.
    help->setSource(QUrl(QStringLiteral("fifo")));
    // Followed like a link in the page, which takes a different way into the browser than the
    // pictures do.
    help->setSource(QUrl::fromLocalFile(QStringLiteral("/dev/zero")));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    EXPECT_LT(ms.count(), 2000);
    const QVariant shown = help->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png")));
    // Shows that the refusals are selective: the regular file beside the page is still loaded.
    EXPECT_FALSE(shown.isNull());
    // The picture is handed over as the raw bytes of the file, recognisable by the first four
    // bytes of the PNG signature.
    EXPECT_EQ(help->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png"))).toByteArray().left(4),
              QByteArray("\x89PNG"));
    // Refused names give an empty picture, never nothing (which Qt would then open itself).
    for (const char* name : {"fifo", "zero", "/dev/zero", "file:///dev/zero", "http://example.com/x.png"})
        EXPECT_EQ(help->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name))).value<QImage>().size(),
                  QSize(1, 1))
            << name;
    // The last source asked for was the device, so the window now shows the message in place of
    // the page.
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Cannot open")));
    help->close();
}

// Waiting for work on another thread: the window goes on painting and timers run,
// while a user event that arrives meanwhile runs only after the wait.
TEST_F(QtHostTest, AWaitKeepsTheWindowPaintedAndHoldsUserEventsBack)
{
    TestForm* f = ShowTestForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Written only on the main thread, by the timer, the user event and the test itself, so it
    // needs no lock.
    std::vector<std::string> order;
    int paintsBefore = 0, paints = 0;
    struct PaintCounter : QObject {
        int* n;
        explicit PaintCounter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++*n;
            return false;
        }
    } counter(&paints);
    // Installed on the form's window alone, so paint events of the controls on it are not counted.
    window->installEventFilter(&counter);
    paintsBefore = paints;
    // Written by the worker and read by the main thread, hence atomic.
    std::atomic<bool> finished = false;
    // Works for 300 milliseconds, long enough for the 20-millisecond timer to fire while the wait
    // is still on.
    std::thread work([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        finished = true;
    });
    QTimer::singleShot(20, window, [&] {
        order.push_back("timer");
        window->update();   // the window asks to be painted while the wait goes on
        // Handed in during the wait, so it must be held back. The timer that hands it in is not a
        // user event and runs straight away.
        UserEvent([&] { order.push_back("user event"); });
    });
    // The host calls this again and again, each time with the longest time it may take, until it
    // returns true.
    host->WaitKeepingPainted([&](std::chrono::milliseconds budget) {
        // Sleeps for at most 5 milliseconds even when the budget is larger, so the host soon gets
        // back to its painting and timers.
        if (!finished) std::this_thread::sleep_for(std::min(budget, std::chrono::milliseconds(5)));
        return finished.load();
    });
    order.push_back("wait over");
    // A thread that is still joinable when it is destroyed ends the program, so it is joined
    // before the checks.
    work.join();
    EXPECT_GT(paints, paintsBefore);
    // The event held back is carried out here, after the wait, which puts it last in the order.
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "wait over", "user event"}));
    window->removeEventFilter(&counter);
    (void)f;
}

TEST_F(QtHostTest, FormScreenPositionFollowsTheWindow)
{
    TestForm* f = ShowTestForm();
    // The position comes from designedAt in kLayout.
    EXPECT_EQ(Host().FormScreenPos(*f), (TPoint{30, 40}));
    // Moves the window directly, as a user would by dragging it, and not through the model, which
    // must still report the new place.
    window->move(200, 150);
    EXPECT_EQ(Host().FormScreenPos(*f), (TPoint{200, 150}));
}

TEST(QtConvert, FontsMapToTheFreeFaces)
{
    TheQtHost();
    // The System font is expected in bold although the TFont does not ask for it; the other faces
    // are bold only on request.
    struct Case {
        TFont font;
        const char* family;
        bool bold;
    } cases[] = {
        {{.Name = "Arial", .Height = 16}, "Liberation Sans", false},
        {{.Name = "Times New Roman", .Height = 27, .Bold = true}, "Liberation Serif", true},
        {{.Name = "MS Sans Serif", .Height = 11}, "Liberation Sans", false},
        {{.Name = "System", .Height = 13}, "Liberation Sans", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.Name);
        QFont q = ToQFont(c.font);
        EXPECT_EQ(q.family(), QString::fromLatin1(c.family));
        // The height is taken over as pixels and not as points, so the size does not depend on the
        // screen's resolution.
        EXPECT_EQ(q.pixelSize(), c.font.Height);
        EXPECT_EQ(q.bold(), c.bold);
        EXPECT_EQ(QFontInfo(q).family(), QString::fromLatin1(c.family));   // the face is installed
    }
    EXPECT_EQ(ToQColor(0x0000BF60), QColor(0x60, 0xBF, 0x00));
}

TEST(QtConvert, OpenDialogFiltersBecomeQtFilters)
{
    // The filter alternates labels and patterns. A pattern already in the label is not repeated,
    // *.* becomes a plain *, semicolons become blanks, and Qt's double semicolon separates the
    // entries.
    struct Case {
        const char* filter;
        const char* qt;
    } cases[] = {
        {"Pool lists (*.plf)|*.plf|All files (*.*)|*.*", "Pool lists (*.plf);;All files (*)"},
        {"Text|*.txt;*.wdl", "Text (*.txt *.wdl)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QtFileFilter(c.filter), QString::fromLatin1(c.qt)) << c.filter;
}

}   // namespace

// The standard dialogs speak the application's language: Qt's own translations
// are loaded when it changes, and unloaded for English.
TEST_F(QtHostTest, TheOpenDialogSpeaksTheApplicationsLanguage)
{
    struct Seen {
        QString cancel, lookIn;
    };
    // Opens the dialog, reads two of its texts while it is up and rejects it. The hook must be set
    // before OpenFileDialog, which returns only when the dialog is closed.
    auto open = [this] {
        Seen seen;
        host->onFileDialog = [&seen](QFileDialog& dlg) {
            // If a button or label is not found, its text stays empty and the comparison fails,
            // instead of a null pointer being used.
            if (auto* buttons = dlg.findChild<QDialogButtonBox*>())
                if (auto* b = buttons->button(QDialogButtonBox::Cancel)) seen.cancel = b->text();
            // Found by the object name that Qt's own file dialog gives this label.
            if (auto* l = dlg.findChild<QLabel*>(QStringLiteral("lookInLabel"))) seen.lookIn = l->text();
            dlg.reject();
        };
        TOpenDialog d(nullptr);
        d.Filter = "PlinteLister|*.plf|AlleFiler|*.*";
        // A rejected dialog gives no file name.
        EXPECT_EQ(host->OpenFileDialog(d), std::nullopt);
        return seen;
    };
    Seen english = open();
    // The ampersand only marks the shortcut key, whose place may differ between translations, so
    // it is taken out before comparing.
    EXPECT_EQ(english.cancel.remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    EXPECT_EQ(english.lookIn, QStringLiteral("Look in:"));

    app->SetLanguage("Danish");
    EXPECT_EQ(app->Language(), "Danish");
    Seen danish = open();
    EXPECT_EQ(danish.cancel.remove(QLatin1Char('&')), QStringLiteral("Annuller"));
    EXPECT_EQ(danish.lookIn, QStringLiteral("Kig i:"));

    app->SetLanguage("German");
    Seen german = open();
    EXPECT_EQ(german.cancel.remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
    EXPECT_EQ(german.lookIn, QStringLiteral("Suchen in:"));

    app->SetLanguage("ERROR");   // names no language: English
    EXPECT_EQ(app->Language(), "English");
    // Opened once more after German: the English texts return only if the German translation has
    // really been unloaded.
    Seen back = open();
    EXPECT_EQ(back.cancel.remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    EXPECT_EQ(back.lookIn, QStringLiteral("Look in:"));
}
