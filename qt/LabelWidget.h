#pragma once
// A label: its look and caption, and a click on release.

#include "qt/ControlView.h"

class LabelWidget : public QWidget, public ControlView {
public:
    LabelWidget(TLabel& label, QWidget* parent, FormWindow* window);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool down_ = false;
};
