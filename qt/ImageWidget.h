#pragma once
// A picture from the resources (stretched or not), and a click on release.

#include <QImage>

#include "qt/ControlView.h"

class ImageWidget : public QWidget, public ControlView {
public:
    ImageWidget(TImage& image, QWidget* parent, FormWindow* window);

protected:
    void Update(TProp what) override;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
};
