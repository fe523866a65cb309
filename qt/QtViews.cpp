#include "qt/QtViews.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

#include "platform/Resources.h"
#include "qt/QtConvert.h"

// ---------------------------------------------------------------- helpers

void UserEvent(const std::function<void()>& handler)
{
    try {
        if (Application) Application->Dispatch(handler);
        else handler();
    } catch (...) {
        // Nothing may escape into Qt's event delivery; the message loop has
        // already shown every error the platform raises.
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* fw = dynamic_cast<FormWindow*>(w);
        if (fw && fw->modalLoop && (!fw->Form() || fw->Form()->ModalResult() != mrNone))
            fw->modalLoop->quit();
    }
}

unsigned short VirtualKeyOf(int k)
{
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<unsigned short>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<unsigned short>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers m)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

namespace {

const QColor kLight(255, 255, 255);
const QColor kDark(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kFace(192, 192, 192);

// Members that not every version of the controls has.
template <class E>
char PasswordCharOf(const E& e)
{
    if constexpr (requires { e.PasswordChar(); }) return e.PasswordChar();
    else return 0;
}
template <class B>
bool IsDefaultButton(const B& b)
{
    if constexpr (requires { b.Default(); }) return b.Default();
    else return SameTextAZ(b.Kind(), "OK");
}
template <class B>
bool IsCancelButton(const B& b)
{
    if constexpr (requires { b.Cancel(); }) return b.Cancel();
    else return SameTextAZ(b.Kind(), "Cancel");
}

// A 3-D edge of width w: top and left in tl, bottom and right in br. Returns the rect inside.
QRect Edge(QPainter& p, QRect r, int w, const QColor& tl, const QColor& br)
{
    for (int i = 0; i < w && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(tl);
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(br);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

// Background, outer bevel and frame of a 3-D label or panel; returns the area inside.
QRect PaintLook(QPainter& p, QRect r, const TLook& look, TColor color)
{
    if (!look.Transparent) p.fillRect(r, ToQColor(color));
    if (look.BevelOuter == bvRaised) r = Edge(p, r, std::max(1, look.BevelWidth), kLight, kDark);
    else if (look.BevelOuter == bvLowered) r = Edge(p, r, std::max(1, look.BevelWidth), kDark, kLight);
    const QColor& shadow = look.BlackShadow ? kBlack : kDark;
    if (look.Frame == bvLowered) r = Edge(p, r, 1, shadow, kLight);
    else if (look.Frame == bvRaised) r = Edge(p, r, 1, kLight, shadow);
    return r;
}

void PaintText(QPainter& p, QRect r, const QString& text, const TLook& look, const TFont& font,
               bool enabled)
{
    if (text.isEmpty()) return;
    int flags = Qt::TextShowMnemonic;
    switch (look.Alignment) {
    case taLeftJustify: flags |= Qt::AlignLeft | Qt::AlignTop; break;
    case taRightJustify: flags |= Qt::AlignRight | Qt::AlignTop; break;
    case taCenter: flags |= Qt::AlignHCenter | Qt::AlignVCenter; break;
    }
    if (look.WordWrap) flags |= Qt::TextWordWrap;
    p.setFont(ToQFont(font));
    p.setClipRect(r);
    auto at = [&](int dx, int dy, const QColor& c) {
        p.setPen(c);
        p.drawText(r.translated(dx, dy), flags, text);
    };
    if (!enabled) {
        at(1, 1, kLight);
        at(0, 0, kDark);
        p.setClipping(false);
        return;
    }
    switch (look.TextEffect) {
    case teNone: break;
    case teRaised:
        at(-1, -1, kLight);
        at(1, 1, kDark);
        break;
    case teLowered:
        at(-1, -1, kDark);
        at(1, 1, kLight);
        break;
    case teShadow: at(2, 2, kDark); break;
    }
    at(0, 0, ToQColor(font.Color));
    p.setClipping(false);
}

// ---------------------------------------------------------------- labels and panels

class LabelWidget : public QWidget, public ControlView {
public:
    LabelWidget(TLabel& label, QWidget* parent, FormWindow* window)
        : QWidget(parent), ControlView(*this, label, window)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto* label = static_cast<TLabel*>(control_);
        if (!label) return;
        QPainter p(this);
        QRect inner = PaintLook(p, rect(), label->Look(), label->Color());
        PaintText(p, inner.adjusted(1, 0, -1, 0), LinesToQt(label->Caption()), label->Look(),
                  label->Font(), label->Enabled());
    }
    void mousePressEvent(QMouseEvent* e) override { down_ = e->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        bool click = down_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        down_ = false;
        if (click && control_) {
            TControl* c = control_;
            UserEvent([c] { c->Click(); });
        }
    }

private:
    bool down_ = false;
};

class PanelWidget : public QWidget, public ControlView {
public:
    PanelWidget(TWinControl& panel, QWidget* parent, FormWindow* window)
        : QWidget(parent), ControlView(*this, panel, window)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Update(TProp what) override
    {
        if (what == TProp::All) BuildChildren(*static_cast<TWinControl*>(control_), *this, window_);
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!control_) return;
        QPainter p(this);
        if (auto* panel = dynamic_cast<TPanel*>(control_)) {
            QRect inner = PaintLook(p, rect(), panel->Look(), panel->Color());
            TLook look = panel->Look();
            look.Alignment = taCenter;
            PaintText(p, inner, LinesToQt(panel->Caption()), look, panel->Font(), panel->Enabled());
        } else {
            p.fillRect(rect(), ToQColor(control_->Color()));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && control_ && rect().contains(e->position().toPoint())) {
            TControl* c = control_;
            UserEvent([c] { c->Click(); });
        }
    }
};

// ---------------------------------------------------------------- pictures

class ImageWidget : public QWidget, public ControlView {
public:
    ImageWidget(TImage& image, QWidget* parent, FormWindow* window)
        : QWidget(parent), ControlView(*this, image, window)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Update(TProp what) override
    {
        if ((what == TProp::Picture || what == TProp::All) && control_)
            image_ = PictureResource(static_cast<TImage*>(control_)->Picture());
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        auto* image = static_cast<TImage*>(control_);
        if (!image) return;
        QPainter p(this);
        if (image_.isNull()) {
            // A missing picture shows as a framed placeholder.
            p.fillRect(rect(), kFace);
            Edge(p, rect(), 1, kDark, kLight);
            p.setPen(kDark);
            p.drawLine(rect().topLeft() + QPoint(2, 2), rect().bottomRight() - QPoint(2, 2));
            p.drawLine(rect().topRight() + QPoint(-2, 2), rect().bottomLeft() + QPoint(2, -2));
            return;
        }
        if (image->Stretch()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), image_);
        } else {
            p.drawImage(QPoint(0, 0), image_);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && control_ && rect().contains(e->position().toPoint())) {
            TControl* c = control_;
            UserEvent([c] { c->Click(); });
        }
    }

private:
    QImage image_;
};

// ---------------------------------------------------------------- buttons

class ButtonWidget : public QWidget, public ControlView {
public:
    ButtonWidget(TButton& button, QWidget* parent, FormWindow* window)
        : QWidget(parent), ControlView(*this, button, window)
    {
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    TButton* Button() const { return static_cast<TButton*>(control_); }

    void paintEvent(QPaintEvent*) override
    {
        TButton* b = Button();
        if (!b) return;
        QPainter p(this);
        QRect r = rect();
        if (b->HasGradient()) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, ToQColor(b->Color()));
            g.setColorAt(1, ToQColor(b->GradientTo()));
            p.fillRect(r, g);
        } else {
            p.fillRect(r, ToQColor(b->Color()));
        }
        // Black outline, then a raised (or, pressed, a sunken) edge.
        r = Edge(p, r, 1, kBlack, kBlack);
        if (pressed_) {
            r = Edge(p, r, 1, kDark, kDark);
        } else {
            r = Edge(p, r, 1, kLight, kDark);
            r = Edge(p, r, 1, kLight, kDark);
        }

        QFont font = ToQFont(b->Font());
        p.setFont(font);
        QFontMetrics fm(font);
        std::vector<AnsiString> lines = b->CaptionLines();
        bool glyph = SameTextAZ(b->Kind(), "OK") || SameTextAZ(b->Kind(), "Cancel");
        int glyphW = glyph ? 14 : 0;
        int lineH = fm.height();
        int total = lineH * static_cast<int>(lines.size());
        int y = r.top() + (r.height() - total) / 2 + (pressed_ ? 1 : 0);
        int dx = pressed_ ? 1 : 0;
        p.setClipRect(r);
        QColor textColor = b->Enabled() ? ToQColor(b->Font().Color) : kDark;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QString text = ToQString(lines[i]);
            int w = fm.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
            int x = r.left() + (r.width() - w - (glyph ? glyphW + 4 : 0)) / 2 + dx;
            if (glyph && i == 0) {
                PaintGlyph(p, QRect(x, y + (lineH - glyphW) / 2, glyphW, glyphW), b->Kind());
                x += glyphW + 4;
            }
            p.setPen(textColor);
            p.drawText(QRect(x, y, w + 2, lineH), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                       text);
            y += lineH;
        }
        p.setClipping(false);
        if (hasFocus()) {
            QPen pen(kBlack, 1, Qt::DotLine);
            p.setPen(pen);
            p.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }

    static void PaintGlyph(QPainter& p, QRect g, std::string_view kind)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        if (SameTextAZ(kind, "OK")) {
            p.setPen(QPen(QColor(0, 128, 0), 2.5));
            p.drawLine(QPointF(g.left() + 1, g.center().y()), QPointF(g.left() + g.width() * 0.4, g.bottom() - 1));
            p.drawLine(QPointF(g.left() + g.width() * 0.4, g.bottom() - 1), QPointF(g.right(), g.top() + 1));
        } else {
            p.setPen(QPen(QColor(192, 0, 0), 2.5));
            p.drawLine(g.topLeft() + QPoint(2, 2), g.bottomRight() - QPoint(2, 2));
            p.drawLine(g.topRight() + QPoint(-2, 2), g.bottomLeft() + QPoint(2, -2));
        }
        p.restore();
    }

    void Fire()
    {
        if (TButton* b = Button()) UserEvent([b] { b->Click(); });
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        UserFocused();
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        update();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) return;
        down_ = true;
        pressed_ = true;
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!down_) return;
        bool inside = rect().contains(e->position().toPoint());
        if (inside != pressed_) {
            pressed_ = inside;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !down_) return;
        bool click = rect().contains(e->position().toPoint());
        down_ = pressed_ = false;
        update();
        if (click) Fire();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
            pressed_ = true;
            update();
        } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Fire();
        } else {
            e->ignore();
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && pressed_) {
            pressed_ = false;
            update();
            Fire();
        } else {
            e->ignore();
        }
    }

private:
    bool down_ = false;
    bool pressed_ = false;
};

// ---------------------------------------------------------------- edits

// A single-line edit drawn from the model: every key goes to the control (key
// down, then the typed character), and the widget paints the control's text,
// selection and caret.
class EditWidget : public QWidget, public ControlView {
public:
    EditWidget(TEdit& edit, QWidget* parent, FormWindow* window)
        : QWidget(parent), ControlView(*this, edit, window)
    {
        setFocusPolicy(Qt::ClickFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        setCursor(Qt::IBeamCursor);
    }

protected:
    TEdit* Edit() const { return static_cast<TEdit*>(control_); }

    void Update(TProp what) override
    {
        if (TEdit* e = Edit()) {
            // Keep the caret at the moving end of the selection the user made.
            int s = e->SelStart(), l = e->SelLength();
            if (!(std::min(anchor_, caret_) == s && std::abs(caret_ - anchor_) == l)) {
                anchor_ = s;
                caret_ = s + l;
            }
        }
        update();
    }

    QString Shown() const
    {
        TEdit* e = Edit();
        if (!e) return {};
        if (char pc = PasswordCharOf(*e))
            return QString(static_cast<int>(e->Text().size()), ToQString(std::string_view(&pc, 1)).at(0));
        return ToQString(e->Text());
    }

    QRect TextRect() const { return rect().adjusted(3, 2, -3, -2); }

    int IndexAt(int x) const
    {
        QFontMetrics fm(ToQFont(Edit()->Font()));
        QString s = Shown();
        int rel = x - TextRect().left() + scroll_;
        for (int i = 0; i < s.size(); ++i) {
            int mid = (fm.horizontalAdvance(s.left(i)) + fm.horizontalAdvance(s.left(i + 1))) / 2;
            if (rel < mid) return i;
        }
        return static_cast<int>(s.size());
    }

    void paintEvent(QPaintEvent*) override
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
        int width = tr.width() - 1;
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

    void SetSel(int anchor, int caret)
    {
        anchor_ = anchor;
        caret_ = caret;
        TEdit* e = Edit();
        int start = std::min(anchor, caret), len = std::abs(caret - anchor);
        UserEvent([e, start, len] { e->SetSelection(start, len); });
        update();
    }

    // Runs a step on the edit unless it (or this widget) went away meanwhile.
    bool Step(const std::function<void(TEdit&)>& step)
    {
        QPointer<QWidget> self(this);
        TEdit* e = Edit();
        if (!e) return false;
        UserEvent([&] { step(*e); });
        return self && Edit();
    }

    void KeyDown(unsigned short vk, TShiftState shift)
    {
        Step([&](TEdit& e) { e.PressKey(vk, shift); });
    }

    void keyPressEvent(QKeyEvent* ev) override
    {
        TEdit* e = Edit();
        if (!e) return;
        int k = ev->key();
        TShiftState shift = ShiftStateOf(ev->modifiers());
        unsigned short vk = VirtualKeyOf(k);
        int n = static_cast<int>(e->Text().size());
        bool extend = ev->modifiers() & Qt::ShiftModifier;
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
            int s = ed->SelStart(), l = ed->SelLength();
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
                if (e->SelLength() > 0 && !PasswordCharOf(*e))
                    QGuiApplication::clipboard()->setText(ToQString(e->Text().substr(e->SelStart(), e->SelLength())));
                if (k == Qt::Key_X && e->SelLength() > 0)
                    Step([](TEdit& ed) { ed.TypeChar(static_cast<char>(VK_BACK)); });
                return;
            }
            if (k == Qt::Key_V) {
                TypeText(QGuiApplication::clipboard()->text());
                return;
            }
            if (vk) KeyDown(vk, shift);
            return;
        }
        if (!ev->text().isEmpty() && ev->text().at(0).isPrint()) {
            if (vk && !Step([&](TEdit& ed) { ed.PressKey(vk, shift); })) return;
            TypeText(ev->text());
            return;
        }
        if (vk) KeyDown(vk, shift);
        else ev->ignore();
    }

    void TypeText(const QString& text)
    {
        for (char c : FromQString(text)) {
            if (static_cast<unsigned char>(c) < 32) continue;
            if (!Step([c](TEdit& ed) { ed.TypeChar(c); })) return;
        }
    }

    void inputMethodEvent(QInputMethodEvent* ev) override
    {
        if (!ev->commitString().isEmpty()) TypeText(ev->commitString());
        ev->accept();
    }

    void mousePressEvent(QMouseEvent* ev) override
    {
        if (ev->button() != Qt::LeftButton || !Edit()) return;
        int i = IndexAt(static_cast<int>(ev->position().x()));
        SetSel((ev->modifiers() & Qt::ShiftModifier) ? anchor_ : i, i);
    }
    void mouseMoveEvent(QMouseEvent* ev) override
    {
        if (!(ev->buttons() & Qt::LeftButton) || !Edit()) return;
        int i = IndexAt(static_cast<int>(ev->position().x()));
        if (i != caret_) SetSel(anchor_, i);
    }
    void mouseDoubleClickEvent(QMouseEvent* ev) override
    {
        if (ev->button() == Qt::LeftButton && Edit()) SetSel(0, static_cast<int>(Edit()->Text().size()));
    }
    void focusInEvent(QFocusEvent* ev) override
    {
        QWidget::focusInEvent(ev);
        UserFocused();
        update();
    }
    void focusOutEvent(QFocusEvent* ev) override
    {
        QWidget::focusOutEvent(ev);
        update();
    }

private:
    int anchor_ = 0;
    int caret_ = 0;
    mutable int scroll_ = 0;
};

// ---------------------------------------------------------------- memos and lists

class MemoWidget : public QPlainTextEdit, public ControlView {
public:
    MemoWidget(TMemo& memo, QWidget* parent, FormWindow* window)
        : QPlainTextEdit(parent), ControlView(*this, memo, window)
    {
        setFocusPolicy(Qt::ClickFocus);
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { UserEdited(); });
    }

protected:
    TMemo* Memo() const { return static_cast<TMemo*>(control_); }

    void Update(TProp what) override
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

    void SyncText()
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

    void UserEdited()
    {
        if (echo_ || !Memo()) return;
        QPointer<QWidget> self(this);
        TMemo* m = Memo();
        AnsiString text = LinesFromQt(toPlainText());
        UserEvent([m, &text] { m->UserSetText(text); });
        // The model may have refused or changed the text (read-only, limits).
        if (self) SyncText();
    }

    void keyPressEvent(QKeyEvent* ev) override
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
    void focusInEvent(QFocusEvent* ev) override
    {
        QPlainTextEdit::focusInEvent(ev);
        UserFocused();
    }

private:
    bool echo_ = false;
};

class ListWidget : public QListWidget, public ControlView {
public:
    ListWidget(TListBox& list, QWidget* parent, FormWindow* window)
        : QListWidget(parent), ControlView(*this, list, window)
    {
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void Update(TProp what) override
    {
        auto* lb = static_cast<TListBox*>(control_);
        if (!lb) return;
        if (what == TProp::Items || what == TProp::All) {
            QStringList items;
            items.reserve(lb->Items().Count());
            for (const AnsiString& s : lb->Items().Items()) items << ToQString(s);
            clear();
            addItems(items);
        }
        if (what == TProp::Color || what == TProp::Font || what == TProp::All) {
            QPalette pal = palette();
            pal.setColor(QPalette::Base, ToQColor(lb->Color()));
            pal.setColor(QPalette::Text, ToQColor(lb->Font().Color));
            setPalette(pal);
        }
        viewport()->update();
    }
    void focusInEvent(QFocusEvent* ev) override
    {
        QListWidget::focusInEvent(ev);
        UserFocused();
    }
};

// Controls of a kind the host does not draw (non-visual helpers): an empty widget.
class PlainWidget : public QWidget, public ControlView {
public:
    PlainWidget(TControl& c, QWidget* parent, FormWindow* window)
        : QWidget(parent), ControlView(*this, c, window)
    {
        setFocusPolicy(Qt::NoFocus);
    }
};

QWidget* CreateWidget(TControl& c, QWidget& parent, FormWindow* window)
{
    QWidget* w = nullptr;
    if (auto* b = dynamic_cast<TButton*>(&c)) w = new ButtonWidget(*b, &parent, window);
    else if (auto* e = dynamic_cast<TEdit*>(&c)) w = new EditWidget(*e, &parent, window);
    else if (auto* m = dynamic_cast<TMemo*>(&c)) w = new MemoWidget(*m, &parent, window);
    else if (auto* l = dynamic_cast<TListBox*>(&c)) w = new ListWidget(*l, &parent, window);
    else if (auto* i = dynamic_cast<TImage*>(&c)) w = new ImageWidget(*i, &parent, window);
    else if (auto* lab = dynamic_cast<TLabel*>(&c)) w = new LabelWidget(*lab, &parent, window);
    else if (auto* wc = dynamic_cast<TWinControl*>(&c)) w = new PanelWidget(*wc, &parent, window);
    else w = new PlainWidget(c, &parent, window);
    return w;
}

}   // namespace

// ---------------------------------------------------------------- ControlView

ControlView::ControlView(QWidget& widget, TControl& control, FormWindow* window)
    : control_(&control), widget_(widget), window_(window)
{
    control.SetView(this);
}

ControlView::~ControlView()
{
    if (control_ && control_->View() == this) control_->SetView(nullptr);
}

void ControlView::ControlDestroyed()
{
    control_ = nullptr;
    // Hiding a focused widget makes Qt look for the next one; the form must not hear of it.
    bool quietBefore = window_ ? window_->quiet : false;
    if (window_) window_->quiet = true;
    widget_.hide();
    if (window_) window_->quiet = quietBefore;
}

void ControlView::Detach()
{
    for (QWidget* w : widget_.findChildren<QWidget*>())
        if (auto* v = dynamic_cast<ControlView*>(w)) {
            if (v->control_ && v->control_->View() == v) v->control_->SetView(nullptr);
            v->control_ = nullptr;
        }
    if (control_ && control_->View() == this) control_->SetView(nullptr);
    control_ = nullptr;
}

void ControlView::Changed(TProp what)
{
    if (!control_) return;
    bool all = what == TProp::All;
    bool quietBefore = window_ ? window_->quiet : false;
    if (window_) window_->quiet = true;
    if (all || what == TProp::Bounds) {
        const TRect& b = control_->Bounds();
        widget_.setGeometry(b.Left, b.Top, std::max(b.Width, 0), std::max(b.Height, 0));
    }
    if (all || what == TProp::Font) widget_.setFont(ToQFont(control_->Font()));
    if (all || what == TProp::Enabled) widget_.setEnabled(control_->Enabled());
    if (all || what == TProp::Hint) {
        bool show = control_->ShowHint() && !control_->Hint().empty();
        widget_.setToolTip(show ? HintToolTip(control_->Hint()) : QString());
    }
    if (all || what == TProp::Visible) widget_.setVisible(control_->Visible());
    if (window_) window_->quiet = quietBefore;
    Update(what);
}

void ControlView::Update(TProp)
{
    widget_.update();
}

void ControlView::UserFocused()
{
    auto* wc = dynamic_cast<TWinControl*>(control_);
    if (!wc || !window_ || window_->quiet) return;
    TForm* form = wc->ParentForm();
    if (!form || form->ActiveControl() == wc) return;
    QPointer<FormWindow> win = window_;
    UserEvent([form, wc] { form->FocusControl(wc); });
    // The model decides where the focus is; the widgets follow it.
    if (win) win->FocusActive();
}

// ---------------------------------------------------------------- building

void BuildChildren(TWinControl& control, QWidget& parent, FormWindow* window)
{
    bool quietBefore = window ? window->quiet : false;
    if (window) window->quiet = true;
    for (QObject* o : parent.children()) {
        if (auto* v = dynamic_cast<ControlView*>(o); v && o != &parent) {
            v->Detach();
            v->Widget().hide();
            v->Widget().deleteLater();
        }
    }
    std::vector<QWidget*> windowed;
    for (TControl* c : control.Controls()) {
        QWidget* w = CreateWidget(*c, parent, window);
        if (auto* v = dynamic_cast<ControlView*>(w)) v->Changed(TProp::All);
        if (dynamic_cast<TWinControl*>(c)) windowed.push_back(w);
    }
    for (QWidget* w : windowed) w->raise();
    if (window) window->quiet = quietBefore;
}

QWidget* WidgetOfControl(const TControl& control)
{
    auto* v = dynamic_cast<ControlView*>(control.View());
    return v ? &v->Widget() : nullptr;
}

QImage PictureResource(std::string_view name)
{
    if (name.empty()) return {};
    for (const char* type : {"BITMAP", "PNG"}) {
        if (auto bytes = FindResource(name, type)) {
            QImage img;
            if (img.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size())))
                return img;
        }
    }
    return {};
}

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(TForm& form) : QWidget(nullptr), ControlView(*this, form, nullptr)
{
    window_ = this;
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(false);
    Changed(TProp::All);
}

FormWindow::~FormWindow()
{
    // The children go first, while the window is still whole.
    quiet = true;
    for (QObject* o : children())
        if (auto* v = dynamic_cast<ControlView*>(o)) v->Detach();
}

void FormWindow::ApplyWindowFlags()
{
    TForm* f = Form();
    if (!f) return;
    Qt::WindowFlags flags;
    switch (f->BorderStyle()) {
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
    case bsSizeable:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        if (f->Minimizable()) flags |= Qt::WindowMinimizeButtonHint;
        break;
    }
    if (windowFlags() != flags) {
        bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible) show();
    }
}

void FormWindow::ApplyIcon()
{
    TForm* f = Form();
    if (!f || f->Icon().empty()) return;
    for (const char* type : {"ICON", "PNG", "BITMAP"}) {
        if (auto bytes = FindResource(f->Icon(), type)) {
            QPixmap pm;
            if (pm.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()))) {
                setWindowIcon(QIcon(pm));
                return;
            }
        }
    }
}

void FormWindow::Changed(TProp what)
{
    TForm* f = Form();
    if (!f) return;
    bool all = what == TProp::All;
    if (all) {
        ApplyWindowFlags();
        ApplyIcon();
    }
    if (all || what == TProp::Caption) setWindowTitle(ToQString(f->Caption()));
    if (all || what == TProp::Bounds) {
        setFixedSize(std::max(f->ClientWidth(), 1), std::max(f->ClientHeight(), 1));
        // A designed form follows a new designed place set by the program.
        if (placed_ && f->Position() == poDesigned && !(placedAt_ == TPoint{f->Left(), f->Top()})) {
            placedAt_ = {f->Left(), f->Top()};
            move(f->Left(), f->Top());
        }
    }
    if (all) BuildChildren(*f, *this, this);
    if (what == TProp::ModalResult && modalLoop && f->ModalResult() != mrNone) modalLoop->quit();
    update();
}

void FormWindow::ControlDestroyed()
{
    ControlView::ControlDestroyed();
    if (modalLoop) modalLoop->quit();
    deleteLater();
}

void FormWindow::PlaceForShow()
{
    TForm* f = Form();
    if (!f || placed_) return;
    placed_ = true;
    placedAt_ = {f->Left(), f->Top()};
    if (f->Position() == poScreenCenter) {
        QScreen* s = QGuiApplication::primaryScreen();
        QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
        move(avail.center() - QPoint(width() / 2, height() / 2));
    } else {
        move(f->Left(), f->Top());
    }
}

void FormWindow::FocusActive()
{
    TForm* f = Form();
    if (!f) return;
    bool quietBefore = quiet;
    quiet = true;
    QWidget* target = nullptr;
    if (TWinControl* a = f->ActiveControl()) target = WidgetOfControl(*a);
    if (target && target->window() == this && target->isVisibleTo(this) && target->isEnabled()) {
        if (focusWidget() != target || !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* fw = focusWidget(); fw && fw != this) {
        fw->clearFocus();
    }
    quiet = quietBefore;
}

TButton* FormWindow::DialogButton(bool forReturn) const
{
    TForm* f = Form();
    if (!f) return nullptr;
    // A focused button takes Return itself.
    if (forReturn && dynamic_cast<TButton*>(f->ActiveControl())) return nullptr;
    std::function<TButton*(const TWinControl&)> find = [&](const TWinControl& w) -> TButton* {
        for (TControl* c : w.Controls()) {
            if (auto* b = dynamic_cast<TButton*>(c)) {
                bool wanted = forReturn ? IsDefaultButton(*b) : IsCancelButton(*b);
                if (wanted && b->CanFocus()) return b;
            }
            if (auto* inner = dynamic_cast<TWinControl*>(c))
                if (TButton* b = find(*inner)) return b;
        }
        return nullptr;
    };
    return find(*f);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Form() ? ToQColor(Form()->Color()) : kFace);
}

bool FormWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        TForm* f = Form();
        if (f && Application && !f->IsModal() && !modalLoop) UserEvent([f] { Application->FormFocused(f); });
        FocusActive();
    }
    return QWidget::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides: a modal one ends with Cancel, the main form ends the program.
    e->ignore();
    if (TForm* f = Form()) UserEvent([f] { f->Close(); });
}

bool FormWindow::focusNextPrevChild(bool next)
{
    TForm* f = Form();
    if (quiet || !f) return true;
    UserEvent([f, next] { f->SelectNext(f->ActiveControl(), next, true); });
    FocusActive();
    return true;
}

void FormWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys no control took: the form's preview handler, then Return and Escape
    // for the default and cancel buttons.
    TForm* f = Form();
    if (!f) return;
    QPointer<QWidget> self(this);
    unsigned short vk = VirtualKeyOf(e->key());
    if (vk && f->KeyPreview() && f->OnKeyDownForm) {
        TShiftState shift = ShiftStateOf(e->modifiers());
        UserEvent([f, &vk, shift] { f->OnKeyDownForm(f, vk, shift); });
        if (!self || !Form() || vk == 0) return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        if (TButton* b = DialogButton(e->key() != Qt::Key_Escape)) {
            UserEvent([b] { b->Click(); });
            return;
        }
    }
    QWidget::keyPressEvent(e);
}
