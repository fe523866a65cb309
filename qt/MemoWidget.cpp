#include "qt/MemoWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextBlock>

#include <algorithm>

#include "qt/QtConvert.h"

MemoWidget::MemoWidget(TMemo& memo, QWidget* parent, FormWindow* window)
    : QPlainTextEdit(parent), ControlView(*this, memo, window)
{
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { UserEdited(); });
}

void MemoWidget::Update(TProp what)
{
    TMemo* m = Memo();
    if (!m) return;
    if (what == TProp::Items || what == TProp::Caption || what == TProp::All) SyncText();
    if (what == TProp::ReadOnly || what == TProp::All) setReadOnly(m->ReadOnly());
    if (what == TProp::Color || what == TProp::Font || what == TProp::All) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, ToQColor(m->Color()));
        pal.setColor(QPalette::Text, ToQColor(m->Font().Color));
        setPalette(pal);
    }
    viewport()->update();
}

void MemoWidget::SyncText()
{
    TMemo* m = Memo();
    if (!m || LinesFromQt(toPlainText()) == m->Text()) return;
    int pos = textCursor().position();
    echo_ = true;
    setPlainText(LinesToQt(m->Text()));
    echo_ = false;
    QTextCursor c = textCursor();
    c.setPosition(std::min(pos, static_cast<int>(document()->characterCount()) - 1));
    setTextCursor(c);
}

void MemoWidget::UserEdited()
{
    if (echo_ || !Memo()) return;
    QPointer<QWidget> self(this);
    TMemo* m = Memo();
    AnsiString text = LinesFromQt(toPlainText());
    UserEvent([m, &text] { m->UserSetText(text); });
    // The model may have refused or changed the text (read-only, limits).
    if (self) SyncText();
}

void MemoWidget::keyPressEvent(QKeyEvent* ev)
{
    if (TMemo* m = Memo()) {
        QPointer<QWidget> self(this);
        unsigned short vk = VirtualKeyOf(ev->key());
        TShiftState shift = ShiftStateOf(ev->modifiers());
        if (vk && m->OnKeyDown) UserEvent([m, &vk, shift] { m->KeyDown(vk, shift); });
        if (!self || !Memo()) return;
    }
    QPlainTextEdit::keyPressEvent(ev);
}

void MemoWidget::focusInEvent(QFocusEvent* ev)
{
    QPlainTextEdit::focusInEvent(ev);
    UserFocused();
}

