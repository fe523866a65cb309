/*
 * Shows a container control: a full update builds the child widgets inside this one, any other
 * just repaints, and what is painted depends on whether the control is a TPanel.
 */
#include "qt/PanelWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/QtConvert.h"
#include "qt/QtViews.h"
#include "qt/ViewPaint.h"

PanelWidget::PanelWidget(TWinControl& panel, QWidget* parent, FormWindow* window)
    : QWidget(parent), ControlView(*this, panel, window)
{
    setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::Update(TProp what)
{
    if (what == TProp::All) BuildChildren(*static_cast<TWinControl*>(control_), *this, window_);
    update();
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    if (!control_) return;
    QPainter p(this);
    if (auto* panel = dynamic_cast<TPanel*>(control_)) {
        QRect inner = PaintLook(p, rect(), panel->Look(), panel->Color());
        TLook look = panel->Look();
        // look is a copy, so the caption is centred whatever alignment the panel holds, and the
        // panel's own setting stays as it was.
        look.Alignment = taCenter;
        PaintText(p, inner, LinesToQt(panel->Caption()), look, panel->Font(), panel->Enabled());
    } else {
        p.fillRect(rect(), ToQColor(control_->Color()));
    }
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* e)
{
    ClickOnRelease(*e);
}
