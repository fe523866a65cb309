#pragma once
// Controls of a kind the host does not draw (non-visual helpers): an empty widget.

#include "qt/ControlView.h"

class PlainWidget : public QWidget, public ControlView {
public:
    PlainWidget(TControl& c, QWidget* parent, FormWindow* window);
};
