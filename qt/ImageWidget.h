#pragma once
// A picture from the resources (stretched or not), a click on release and a double click.

#include <QImage>

#include "qt/ControlView.h"

class ImageWidget : public QWidget, public ControlView {
public:
    ImageWidget(TImage& image, QWidget* parent, FormWindow* window);

protected:
    void Update(TProp what) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The second press of a double click runs the double click; its release clicks nothing.
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage image_;
    bool secondPress_ = false;
};
