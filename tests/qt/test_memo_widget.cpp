// The memo view: Qt's editor does the typing, selection, clipboard, undo and
// wrapping; every change reaches the control, and the control's line count is
// the rows the box shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/Forms.h"
#include "platform/Layout.h"
#include "qt/QtConvert.h"
#include "qt/QtHost.h"
#include "tests/qt/QtTestHost.h"

namespace {

const TControlLayout kMemos[] = {
    {.cls = "TMemo", .name = "Wrapped", .bounds = {10, 10, 61, 91}, .color = clWhite,
     .look = {.WordWrap = true}, .scrollBars = ssVertical, .onChange = "WrappedChange"},
    {.cls = "TMemo", .name = "Plain", .bounds = {90, 10, 97, 91}, .color = clWhite,
     .scrollBars = ssVertical},
};

const TFormLayout kLayout = {
    .name = "MemoForm",
    .caption = "Memo",
    .clientWidth = 200,
    .clientHeight = 110,
    .font = TFont{.Name = "System", .Height = 13},
    .controls = kMemos,
};

class MemoForm : public TForm {
public:
    explicit MemoForm(TComponent* owner) : TForm(owner)
    {
        Bind("WrappedChange", [this](TObject*) { counts.push_back(Get<TMemo>("Wrapped")->LineCount()); });
        ApplyLayout(kLayout);
    }
    std::vector<int> counts;   // the line count each change event saw
};

// The rows Qt's own layout gives the widget's text, not counting an empty last block.
int QtRows(QPlainTextEdit& w)
{
    int rows = 0;
    QTextDocument* doc = w.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.next().isValid() && b.text().isEmpty()) break;
        rows += std::max(1, b.layout()->lineCount());
    }
    return rows;
}

class MemoWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = &TheQtHost();
        SetHost(host);
        app = new TApplication();
        Application = app;
        form = app->CreateForm<MemoForm>();
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->WindowOf(*form)));
        wrapped = form->Get<TMemo>("Wrapped");
        plain = form->Get<TMemo>("Plain");
        ww = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*wrapped));
        pw = qobject_cast<QPlainTextEdit*>(QtHost::WidgetOf(*plain));
        ASSERT_NE(ww, nullptr);
        ASSERT_NE(pw, nullptr);
    }
    void TearDown() override
    {
        delete app;
        Application = nullptr;
        SetHost(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtHost* host = nullptr;
    TApplication* app = nullptr;
    MemoForm* form = nullptr;
    TMemo* wrapped = nullptr;
    TMemo* plain = nullptr;
    QPlainTextEdit* ww = nullptr;
    QPlainTextEdit* pw = nullptr;
};

}   // namespace

TEST_F(MemoWidgetTest, TheControlsLookDecidesWrapAndScrollBars)
{
    EXPECT_EQ(ww->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(pw->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(ww->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(ww->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(ww->geometry(), QRect(10, 10, 61, 91));

    plain->SetWordWrap(true);
    EXPECT_EQ(pw->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    plain->SetScrollBars(ssNone);
    EXPECT_EQ(pw->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MemoWidgetTest, LineCountIsTheRowsOnTheScreen)
{
    // Lines that fit, a blank line, a word too wide for the box, and a line of words.
    const std::vector<std::string> texts = {
        "AN\r\nAT\r\nIT\r\n",
        "AN\r\n\r\nAT\r\n",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nAN\r\n",
        "AN AT IT TO OF IN ON UP\r\n",
        "WWWWW WWWWW\r\nX",
    };
    for (const std::string& t : texts) {
        wrapped->SetText(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(wrapped->LineCount(), QtRows(*ww)) << t;
        EXPECT_EQ(form->counts.back(), wrapped->LineCount()) << "the change event saw the count: " << t;
    }
    // A line that wraps on the screen counts more than once.
    wrapped->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n");
    QCoreApplication::processEvents();
    EXPECT_GT(wrapped->LineCount(), 1);

    // Without wrap every line is one row, however long.
    plain->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nAN\r\n");
    EXPECT_EQ(plain->LineCount(), 2);
}

TEST_F(MemoWidgetTest, TypingReachesTheModelAndTheCountFollows)
{
    wrapped->SetText("AN\r\nAT\r\n");
    ASSERT_EQ(ww->toPlainText(), QString("AN\nAT\n"));
    form->counts.clear();
    ww->setFocus();
    ww->moveCursor(QTextCursor::End);

    QTest::keyClicks(ww, "I");
    EXPECT_EQ(wrapped->Text(), "AN\r\nAT\r\nI");
    EXPECT_EQ(form->counts.back(), 3);   // a new last line with a character counts
    QTest::keyClicks(ww, "T");
    QTest::keyClick(ww, Qt::Key_Return);
    EXPECT_EQ(wrapped->Text(), "AN\r\nAT\r\nIT\r\n");   // Enter at the end stays in the text
    EXPECT_EQ(form->counts.back(), 3);                 // and does not change the count
    QTest::keyClick(ww, Qt::Key_Return);
    EXPECT_EQ(form->counts.back(), 4);                 // a blank line inside counts
    EXPECT_TRUE(wrapped->Modified());

    // Undo is Qt's, and each step reaches the model.
    QTest::keyClick(ww, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(wrapped->Text(), "AN\r\nAT\r\nIT\r\n");
    EXPECT_EQ(form->counts.back(), 3);

    // A national letter typed goes in as its code-page byte.
    QTest::keyClicks(ww, QString::fromUtf8("ø"));
    EXPECT_EQ(wrapped->Text(), ansi("AN\r\nAT\r\nIT\r\nø"));
}

TEST_F(MemoWidgetTest, ClipboardAndSelectionAreQts)
{
    wrapped->SetText("AN\r\nAT\r\n");
    ww->setFocus();
    QTest::keyClick(ww, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ww, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("AN\nAT\n"));

    pw->setFocus();
    QTest::keyClick(pw, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain->Text(), "AN\r\nAT\r\n");

    // Cutting the selection empties the memo in the model too.
    ww->setFocus();
    QTest::keyClick(ww, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ww, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(wrapped->Text(), "");
    EXPECT_EQ(form->counts.back(), 0);
}

TEST_F(MemoWidgetTest, AReadOnlyMemoKeepsItsText)
{
    plain->SetText("AN\r\n");
    plain->SetReadOnly(true);
    EXPECT_TRUE(pw->isReadOnly());
    pw->setFocus();
    pw->moveCursor(QTextCursor::End);
    QTest::keyClicks(pw, "X");
    EXPECT_EQ(plain->Text(), "AN\r\n");
    EXPECT_EQ(pw->toPlainText(), QString("AN\n"));
}

TEST_F(MemoWidgetTest, ALongListShowsWholeAndScrolls)
{
    std::string list;
    for (int i = 0; i < 8000; ++i) list += "ABCDE\r\n";
    plain->SetLoadLimit(0);
    plain->SetText(list);
    EXPECT_EQ(pw->document()->blockCount(), 8001);   // every word, then the empty last line
    EXPECT_EQ(plain->LineCount(), 8000);
    EXPECT_GT(pw->verticalScrollBar()->maximum(), 0);
    pw->verticalScrollBar()->setValue(pw->verticalScrollBar()->maximum());
    EXPECT_EQ(plain->Text(), list);   // scrolling changes nothing in the model
}

// Ctrl+V with nothing to paste: the clipboard emptied, data of no format at all (what
// the clipboard holds when nothing owns it) or of no text format. Nothing changes.
TEST_F(MemoWidgetTest, PasteWithNothingToPasteChangesNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> clipboards = {
        {"cleared", [] { QGuiApplication::clipboard()->clear(); }},
        {"no format", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }},
        {"a picture only", [] {
             auto* data = new QMimeData;
             data->setData("image/png", QByteArray("\x89PNG"));
             QGuiApplication::clipboard()->setMimeData(data);
         }},
    };
    for (const auto& [what, fill] : clipboards) {
        wrapped->SetText("AN\r\n");
        wrapped->SetModified(false);
        fill();
        ww->setFocus();
        ww->moveCursor(QTextCursor::End);
        QTest::keyClick(ww, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(wrapped->Text(), "AN\r\n") << what;
        EXPECT_EQ(ww->toPlainText(), QString("AN\n")) << what;
        EXPECT_FALSE(wrapped->Modified()) << what;
    }
}

// A character without a code-page byte is refused where it enters the memo, by key,
// paste, input method or the context menu's control characters: the memo shows what
// its list will save.
TEST_F(MemoWidgetTest, CharactersWithoutACodePageByteAreRefused)
{
    wrapped->SetText("");
    ww->setFocus();
    QKeyEvent lstroke(QEvent::KeyPress, 0, Qt::ShiftModifier, QString::fromUtf8("Ł"));
    QApplication::sendEvent(ww, &lstroke);
    QTest::keyClicks(ww, "x");
    EXPECT_EQ(wrapped->Text(), "x");
    EXPECT_EQ(ww->toPlainText(), QString("x"));

    QGuiApplication::clipboard()->setText(QString::fromUtf8("\nŁÓDŹ€\nŻ"));
    ww->moveCursor(QTextCursor::End);
    QTest::keyClick(ww, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(wrapped->Text(), ansi("x\r\nÓD€\r\n"));
    EXPECT_EQ(ww->toPlainText(), QString::fromUtf8("x\nÓD€\n"));

    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("żé"));
    QApplication::sendEvent(ww, &ime);
    EXPECT_EQ(wrapped->Text(), ansi("x\r\nÓD€\r\né"));

    ww->insertPlainText(QString::fromUtf8("A\u200eB"));   // as the context menu inserts
    EXPECT_EQ(wrapped->Text(), ansi("x\r\nÓD€\r\néAB"));
    EXPECT_EQ(ww->toPlainText(), QString::fromUtf8("x\nÓD€\néAB"));
    EXPECT_EQ(wrapped->Text().find('?'), std::string::npos);
}
