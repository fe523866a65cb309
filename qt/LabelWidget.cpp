/*
 * Paints the label straight from its control and keeps one piece of state, whether the left button
 * went down here, which the release hands to ClickOnRelease.
 */
#include "qt/LabelWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/QtConvert.h"
#include "qt/ViewPaint.h"

LabelWidget::LabelWidget(TLabel& label, QWidget* parent, FormWindow* window)
    : QWidget(parent), ControlView(*this, label, window)
{
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    auto* label = static_cast<TLabel*>(control_);
    if (!label) return;
    QPainter p(this);
    QRect inner = PaintLook(p, rect(), label->Look(), label->Color());
    PaintText(p, inner.adjusted(1, 0, -1, 0), LinesToQt(label->Caption()), label->Look(), label->Font(),
              label->Enabled());
}

void LabelWidget::mousePressEvent(QMouseEvent* e)
{
    // A press of another button resets this: left down, right down, left up reports false.
    down_ = e->button() == Qt::LeftButton;
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e)
{
    bool pressedHere = down_;
    down_ = false;
    ClickOnRelease(*e, pressedHere);
}
