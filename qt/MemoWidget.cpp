#include "qt/MemoWidget.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "qt/QtConvert.h"

namespace {

QTextOption WrapOption()
{
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return o;
}

}   // namespace

MemoWidget::MemoWidget(TMemo& memo, QWidget* parent, FormWindow* window)
    : QPlainTextEdit(parent), ControlView(*this, memo, window)
{
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    // The platform's memo wraps at a blank, and breaks a word only when it is
    // wider than the box.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { UserEdited(); });
}

MemoWidget::~MemoWidget()
{
    if (TMemo* m = Memo()) m->SetRowsOfLine({});
}

int MemoWidget::RowsOfLine(std::string_view line, const QFont& font, int textWidth)
{
    if (line.empty() || textWidth <= 0) return 1;
    const QString text = ToQString(line);
    // Most lines (words of a list) are far narrower than the box.
    if (QFontMetricsF(font).horizontalAdvance(text) + 2 < textWidth) return 1;
    QTextLayout layout(text, font);
    layout.setTextOption(WrapOption());
    layout.setCacheEnabled(false);
    layout.beginLayout();
    int rows = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(textWidth);
        ++rows;
    }
    layout.endLayout();
    return std::max(1, rows);
}

int MemoWidget::TextWidth() const
{
    TMemo* m = Memo();
    if (!m) return 0;
    // As the plain-text layout has it: the viewport less the document's margins.
    int viewport = m->Width() - 2 * frameWidth();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) viewport -= verticalScrollBar()->sizeHint().width();
    return viewport - static_cast<int>(2 * document()->documentMargin());
}

void MemoWidget::ApplyLook()
{
    TMemo* m = Memo();
    if (!m) return;
    setLineWrapMode(m->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const TScrollStyle s = m->ScrollBars();
    setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The measure takes the font and width by value: it stays right, and safe,
    // whatever becomes of this widget.
    if (m->WordWrap()) {
        const QFont f = font();
        const int width = TextWidth();
        // Each distinct line is measured once for this font and width: a count after
        // every key in a long list measures only the line typed in.
        auto known = std::make_shared<std::unordered_map<std::string, int>>();
        m->SetRowsOfLine([f, width, known](std::string_view line) {
            auto [it, added] = known->try_emplace(std::string(line), 0);
            if (added) it->second = RowsOfLine(line, f, width);
            return it->second;
        });
    } else {
        m->SetRowsOfLine({});
    }
}

void MemoWidget::Update(TProp what)
{
    TMemo* m = Memo();
    if (!m) return;
    const bool all = what == TProp::All;
    if (all || what == TProp::Font || what == TProp::Look || what == TProp::Bounds) ApplyLook();
    if (all || what == TProp::Items || what == TProp::Caption || what == TProp::Visible) SyncText();
    if (all || what == TProp::ReadOnly) setReadOnly(m->ReadOnly());
    if (all || what == TProp::Color || what == TProp::Font) {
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
    // A hidden memo (the letter-grid game's pool) costs no widget work: its text is
    // shown when it is.
    if (!m || !m->Visible() || LinesFromQt(toPlainText()) == m->Text()) return;
    // A text set by the program: shown from the top, as a new text is.
    echo_ = true;
    setPlainText(LinesToQt(m->Text()));
    echo_ = false;
}

void MemoWidget::UserEdited()
{
    if (echo_ || !Memo()) return;
    QPointer<QWidget> self(this);
    TMemo* m = Memo();
    // A character without a code-page byte that came in by a way the key, input
    // method and paste filters do not see (the context menu's Unicode control
    // characters) is left out, and the widget then shows the model's text.
    AnsiString text = LinesFromQt(AnsiOnly(toPlainText()));
    UserEvent([m, &text] { m->UserSetText(text); });
    // The model may have refused the text (read-only): show its own.
    if (self && Memo() && LinesFromQt(toPlainText()) != Memo()->Text()) {
        const int pos = textCursor().position();
        SyncText();
        QTextCursor c = textCursor();
        c.setPosition(std::min(pos, document()->characterCount() - 1));
        setTextCursor(c);
    }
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
    // A character without a code-page byte is refused where it is typed, as the
    // platform could not type it.
    const QString typed = ev->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && AnsiOnly(typed) != typed) {
        ev->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(ev);
}

void MemoWidget::inputMethodEvent(QInputMethodEvent* ev)
{
    const QString commit = AnsiOnly(ev->commitString());
    if (commit == ev->commitString()) {
        QPlainTextEdit::inputMethodEvent(ev);
        return;
    }
    QInputMethodEvent kept(ev->preeditString(), ev->attributes());
    kept.setCommitString(commit, ev->replacementStart(), ev->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    ev->accept();
}

void MemoWidget::insertFromMimeData(const QMimeData* source)
{
    // Only the plain text is taken, without the characters that have no code-page
    // byte. Qt's own insertion is not used: Qt 6.4's reads the first of the data's
    // formats without looking whether there is one, and an empty clipboard (nothing
    // owns it) has none.
    if (isReadOnly() || !source || !source->hasText()) return;
    const QString text = AnsiOnly(source->text());
    if (text.isEmpty()) return;
    insertPlainText(text);
    ensureCursorVisible();
}

void MemoWidget::focusInEvent(QFocusEvent* ev)
{
    QPlainTextEdit::focusInEvent(ev);
    UserFocused();
}
