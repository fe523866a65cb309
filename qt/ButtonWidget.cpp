/*
 * Paints a push button from its model and turns mouse and key input into clicks on it. The
 * handlers only keep two flags, whether a press began here and whether the face looks sunken, and
 * ask for a repaint. Mouse release, Space release and Return all end in Fire, which sends the
 * click through UserEvent.
 */
#include "qt/ButtonWidget.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "qt/QtConvert.h"
#include "qt/ViewPaint.h"

ButtonWidget::ButtonWidget(TButton& button, QWidget* parent, FormWindow* window)
    : QWidget(parent), ControlView(*this, button, window)
{
    setFocusPolicy(Qt::ClickFocus);
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    TButton* b = Button();
    // The widget can outlive its control, and then paints nothing.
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
    // Centres the block of lines; a 13-pixel line in a face 21 high starts 4 below its top, or 5
    // when pressed, so the caption sinks with the edge.
    int y = r.top() + (r.height() - total) / 2 + (pressed_ ? 1 : 0);
    int dx = pressed_ ? 1 : 0;
    p.setClipRect(r);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString text = ToQString(lines[i]);
        // The ampersand is left out of the width because TextShowMnemonic draws it as an
        // underline, not as a character.
        int w = fm.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        int x = r.left() + (r.width() - w - (glyph ? glyphW + 4 : 0)) / 2 + dx;
        if (glyph && i == 0) {
            PaintGlyph(p, QRect(x, y + (lineH - glyphW) / 2, glyphW, glyphW), b->Kind());
            x += glyphW + 4;
        }
        const QRect line(x, y, w + 2, lineH);
        PaintTextEffect(p, b->Look(), ToQColor(b->Font().Color), b->Enabled(), [&](QPoint d) {
            p.drawText(line.translated(d), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
        });
        y += lineH;
    }
    p.setClipping(false);
    if (hasFocus()) {
        QPen pen(kBlack, 1, Qt::DotLine);
        p.setPen(pen);
        // drawRect reaches one pixel past the rectangle's right and bottom, so -5 there leaves the
        // same 4-pixel margin as on the left and top.
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void ButtonWidget::PaintGlyph(QPainter& p, QRect g, std::string_view kind)
{
    // Saved so that the smoothing and the thick pen do not carry over to the caption.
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

void ButtonWidget::Fire()
{
    if (TButton* b = Button()) UserEvent([b] { b->Click(); });
}

void ButtonWidget::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    UserFocused();
    update();
}

void ButtonWidget::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void ButtonWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // down_ stays set until the release, while pressed_ follows the pointer in and out of the
    // button.
    down_ = true;
    pressed_ = true;
    update();
}

void ButtonWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!down_) return;
    bool inside = rect().contains(e->position().toPoint());
    if (inside != pressed_) {
        pressed_ = inside;
        update();
    }
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !down_) return;
    bool click = rect().contains(e->position().toPoint());
    // Cleared before Fire, so the button is already up when the click's handler runs.
    down_ = pressed_ = false;
    update();
    if (click) Fire();
}

void ButtonWidget::keyPressEvent(QKeyEvent* e)
{
    // A held Space sinks the button once; its repeats are ignored here and go on to the parent, as
    // other keys do.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        pressed_ = true;
        update();
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Fire();
    } else {
        e->ignore();
    }
}

void ButtonWidget::keyReleaseEvent(QKeyEvent* e)
{
    // Without pressed_, a Space pressed on another control and released here would click.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && pressed_) {
        pressed_ = false;
        update();
        Fire();
    } else {
        e->ignore();
    }
}

