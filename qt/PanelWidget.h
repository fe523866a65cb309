#pragma once
// A panel (or any other container control): its look and caption, the widgets of
// its children, and a click on release.

#include "qt/ControlView.h"

class PanelWidget : public QWidget, public ControlView {
public:
    PanelWidget(TWinControl& panel, QWidget* parent, FormWindow* window);

protected:
    void Update(TProp what) override;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
