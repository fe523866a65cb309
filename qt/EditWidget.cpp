/*
 * Shows a single-line edit and turns keys, mouse and input-method text into steps on its control.
 * The control owns text and selection; the widget adds what the model lacks, which end of the
 * selection moves (anchor_ and caret_) and how far the text is scrolled. Key handlers send the key
 * down first, then the character or the edit that follows from it. Each step may run program code
 * that removes the control or the widget, so Step reports whether both are still there, and the
 * code that follows depends on its answer.
 */
#include "qt/EditWidget.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "qt/FormWindow.h"
#include "qt/QtConvert.h"
#include "qt/ViewPaint.h"

EditWidget::EditWidget(TEdit& edit, QWidget* parent, FormWindow* window)
    : QWidget(parent), ControlView(*this, edit, window)
{
    setFocusPolicy(Qt::ClickFocus);
    // Without this attribute Qt sends no inputMethodEvent, and composed characters would be lost.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
}

void EditWidget::Update(TProp /*what*/)
{
    if (TEdit* e = Edit()) {
        // Keep the caret at the moving end of the selection the user made.
        int s = e->SelStart(), l = e->SelLength();
        // Anchor 5 and caret 2 match start 2, length 3, so the caret stays on the left. If the
        // program selects start 2, length 4, they do not match and become 2 and 6.
        if (!(std::min(anchor_, caret_) == s && std::abs(caret_ - anchor_) == l)) {
            anchor_ = s;
            caret_ = s + l;
        }
    }
    update();
}

QString EditWidget::Shown() const
{
    TEdit* e = Edit();
    if (!e) return {};
    // One mask character for each byte of text. As a byte is one character, positions in the shown
    // string and in the control's text stay the same.
    if (char pc = PasswordCharOf(*e))
        return QString(static_cast<int>(e->Text().size()), ToQString(std::string_view(&pc, 1)).at(0));
    return ToQString(e->Text());
}

QRect EditWidget::TextRect() const
{
    // Two pixels for the edges paintEvent draws, plus one of space at the left and right. Painting
    // and IndexAt must share this rectangle, or clicks would miss the letters.
    return rect().adjusted(3, 2, -3, -2);
}

int EditWidget::IndexAt(int x) const
{
    // Needs a live control; the mouse handlers check for it before they call.
    QFontMetrics fm(ToQFont(Edit()->Font()));
    QString s = Shown();
    int rel = x - TextRect().left() + scroll_;
    for (int i = 0; i < s.size(); ++i) {
        // The middle of a letter divides the positions before and after it. With letters 10 wide,
        // x 14 gives index 1 and x 16 gives 2; left of the text gives 0, and past its end the
        // length.
        int mid = (fm.horizontalAdvance(s.left(i)) + fm.horizontalAdvance(s.left(i + 1))) / 2;
        if (rel < mid) return i;
    }
    return static_cast<int>(s.size());
}

void EditWidget::paintEvent(QPaintEvent*)
{
    TEdit* e = Edit();
    if (!e) return;
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, ToQColor(e->Color()));
    r = Edge(p, r, 1, kDark, kLight);
    r = Edge(p, r, 1, kBlack, kFace);
    QRect tr = TextRect();
    QFont font = ToQFont(e->Font());
    QFontMetrics fm(font);
    QString s = Shown();
    int caretX = fm.horizontalAdvance(s.left(caret_));
    // One pixel is kept for the caret, which at the far right is drawn on the last column of the
    // text area.
    int width = tr.width() - 1;
    // Scrolls just enough to show the caret: in a width of 100, a caret at 130 scrolls to 30, and
    // one then moved to 20 scrolls back to 20. IndexAt uses the value of the last paint, which is
    // what the user sees.
    if (fm.horizontalAdvance(s) <= width) scroll_ = 0;
    else if (caretX - scroll_ > width) scroll_ = caretX - width;
    else if (caretX < scroll_) scroll_ = caretX;
    p.setClipRect(tr);
    p.setFont(font);
    int baseY = tr.top() + (tr.height() - fm.height()) / 2;
    QRect line(tr.left() - scroll_, baseY, std::max(fm.horizontalAdvance(s), 1) + 2, fm.height());
    p.setPen(e->Enabled() ? ToQColor(e->Font().Color) : kDark);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, s);
    bool focused = hasFocus();
    if (focused && e->SelLength() > 0) {
        int x0 = fm.horizontalAdvance(s.left(e->SelStart()));
        int x1 = fm.horizontalAdvance(s.left(e->SelStart() + e->SelLength()));
        // The selected part is painted again over the normal text, in white on a filled bar; it
        // shows only with the focus.
        QRect sel(line.left() + x0, baseY, x1 - x0, fm.height());
        p.fillRect(sel, QColor(0, 0, 128));
        p.setPen(Qt::white);
        p.drawText(QRect(sel.left(), baseY, x1 - x0 + 2, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   s.mid(e->SelStart(), e->SelLength()));
    }
    if (focused) {
        p.setPen(ToQColor(e->Font().Color));
        int x = line.left() + caretX;
        p.drawLine(x, baseY, x, baseY + fm.height() - 1);
    }
}

void EditWidget::SetSel(int anchor, int caret)
{
    // Set before the control is told, so that an Update coming back finds them matching. Otherwise
    // a selection made from 5 back to 2 would turn round and have its caret at 5.
    anchor_ = anchor;
    caret_ = caret;
    TEdit* e = Edit();
    int start = std::min(anchor, caret), len = std::abs(caret - anchor);
    UserEvent([e, start, len] { e->SetSelection(start, len); });
    update();
}

// Runs a step on the edit unless it (or this widget) went away meanwhile.
bool EditWidget::Step(const std::function<void(TEdit&)>& step)
{
    QPointer<QWidget> self(this);
    TEdit* e = Edit();
    if (!e) return false;
    UserEvent([&] { step(*e); });
    // self is tested first, since Edit() reads a member of a widget that may be deleted. After
    // false, callers must return without touching this object.
    return self && Edit();
}

void EditWidget::KeyDown(unsigned short vk, TShiftState shift)
{
    Step([&](TEdit& e) { e.PressKey(vk, shift); });
}

void EditWidget::keyPressEvent(QKeyEvent* ev)
{
    TEdit* e = Edit();
    if (!e) return;
    int k = ev->key();
    TShiftState shift = ShiftStateOf(ev->modifiers());
    unsigned short vk = VirtualKeyOf(k);
    int n = static_cast<int>(e->Text().size());
    bool extend = ev->modifiers() & Qt::ShiftModifier;
    // The key's handler may change the text, so the target is limited to the new length: End in a
    // text cut from 5 to 2 characters goes to 2. Shift keeps the anchor: Left from 3 gives anchor
    // 3, caret 2.
    auto move = [&](int to) {
        if (!Step([&](TEdit& ed) { ed.PressKey(vk, shift); })) return;
        to = std::clamp(to, 0, static_cast<int>(Edit()->Text().size()));
        SetSel(extend ? anchor_ : to, to);
    };
    switch (k) {
    case Qt::Key_Left: return move(caret_ - 1);
    case Qt::Key_Right: return move(caret_ + 1);
    case Qt::Key_Home: return move(0);
    case Qt::Key_End: return move(n);
    case Qt::Key_Delete: {
        if (!Step([&](TEdit& ed) { ed.PressKey(vk, shift); })) return;
        TEdit* ed = Edit();
        if (ed->ReadOnly()) return;
        // Read only now, because the key-down handler may have changed text and selection.
        int s = ed->SelStart(), l = ed->SelLength();
        // Nothing is selected and the caret is at the end, so there is nothing to delete.
        if (l == 0 && s >= static_cast<int>(ed->Text().size())) return;
        AnsiString t = ed->Text();
        t.erase(s, l > 0 ? l : 1);
        Step([&](TEdit& x) {
            x.SetText(t);
            x.SetSelection(s, 0);
        });
        return;
    }
    case Qt::Key_Backspace: {
        if (Step([&](TEdit& ed) { ed.PressKey(VK_BACK, shift); }))
            Step([](TEdit& ed) { ed.TypeChar(static_cast<char>(VK_BACK)); });
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: {
        bool ret = k != Qt::Key_Escape;
        if (!Step([&](TEdit& ed) { ed.PressKey(ret ? VK_RETURN : VK_ESCAPE, shift); })) return;
        // The form's default or cancel button takes the key; otherwise the edit gets it.
        if (TButton* b = window_ ? window_->DialogButton(ret) : nullptr) {
            UserEvent([b] { b->Click(); });
            return;
        }
        Step([ret](TEdit& ed) { ed.TypeChar(static_cast<char>(ret ? VK_RETURN : VK_ESCAPE)); });
        return;
    }
    default: break;
    }
    if (ev->modifiers() & Qt::ControlModifier) {
        if (k == Qt::Key_A) return SetSel(0, n);
        if (k == Qt::Key_C || k == Qt::Key_X) {
            // Text shown with a password character is not put on the clipboard.
            if (e->SelLength() > 0 && !PasswordCharOf(*e))
                QGuiApplication::clipboard()->setText(ToQString(e->Text().substr(e->SelStart(), e->SelLength())));
            if (k == Qt::Key_X && e->SelLength() > 0)
                Step([](TEdit& ed) { ed.TypeChar(static_cast<char>(VK_BACK)); });
            return;
        }
        if (k == Qt::Key_V) {
            // Pasted text is typed one character at a time, so it takes the same way as keys.
            TypeText(QGuiApplication::clipboard()->text());
            return;
        }
        // Other Ctrl combinations send their key down but type nothing.
        if (vk) KeyDown(vk, shift);
        return;
    }
    if (!ev->text().isEmpty() && ev->text().at(0).isPrint()) {
        // A key without a virtual code, such as a semicolon, skips the key down but is still
        // typed.
        if (vk && !Step([&](TEdit& ed) { ed.PressKey(vk, shift); })) return;
        TypeText(ev->text());
        return;
    }
    // Keys with no code here go on to the parent widget.
    if (vk) KeyDown(vk, shift);
    else ev->ignore();
}

void EditWidget::TypeText(const QString& text)
{
    // A character without a code-page byte is refused, as the platform could not type it.
    for (char c : FromQString(AnsiOnly(text))) {
        // Drops line breaks and tabs, so pasting a, tab, b types "ab".
        if (static_cast<unsigned char>(c) < 32) continue;
        if (!Step([c](TEdit& ed) { ed.TypeChar(c); })) return;
    }
}

void EditWidget::inputMethodEvent(QInputMethodEvent* ev)
{
    // Only finished text is typed; a composition still in progress is not shown.
    if (!ev->commitString().isEmpty()) TypeText(ev->commitString());
    ev->accept();
}

void EditWidget::mousePressEvent(QMouseEvent* ev)
{
    if (ev->button() != Qt::LeftButton || !Edit()) return;
    int i = IndexAt(static_cast<int>(ev->position().x()));
    SetSel((ev->modifiers() & Qt::ShiftModifier) ? anchor_ : i, i);
}

void EditWidget::mouseMoveEvent(QMouseEvent* ev)
{
    if (!(ev->buttons() & Qt::LeftButton) || !Edit()) return;
    int i = IndexAt(static_cast<int>(ev->position().x()));
    // Small moves within the same position send no selection event.
    if (i != caret_) SetSel(anchor_, i);
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* ev)
{
    if (ev->button() == Qt::LeftButton && Edit()) SetSel(0, static_cast<int>(Edit()->Text().size()));
}

void EditWidget::focusInEvent(QFocusEvent* ev)
{
    QWidget::focusInEvent(ev);
    UserFocused();
    update();
}

void EditWidget::focusOutEvent(QFocusEvent* ev)
{
    QWidget::focusOutEvent(ev);
    update();
}

