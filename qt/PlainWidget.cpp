/*
 * Pairs a bare QWidget with its control's view.
 */
#include "qt/PlainWidget.h"

PlainWidget::PlainWidget(TControl& c, QWidget* parent, FormWindow* window)
    : QWidget(parent), ControlView(*this, c, window)
{
    // Neither Tab nor a click focuses it.
    setFocusPolicy(Qt::NoFocus);
}
