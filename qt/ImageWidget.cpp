/*
 * Draws a control's picture from a held QImage: Update refreshes that image and asks for a
 * repaint, and paintEvent draws from it, so painting never looks the picture up.
 */
#include "qt/ImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/ViewPaint.h"

ImageWidget::ImageWidget(TImage& image, QWidget* parent, FormWindow* window)
    : QWidget(parent), ControlView(*this, image, window)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::Update(TProp what)
{
    // Any other change just repaints the image already held, without a new lookup.
    if ((what == TProp::Picture || what == TProp::All) && control_)
        image_ = PictureResource(static_cast<TImage*>(control_)->Picture());
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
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
        // Unstretched, the picture keeps its own size from the top-left corner, and what exceeds
        // the widget is cut off.
        p.drawImage(QPoint(0, 0), image_);
    }
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e)
{
    ClickOnRelease(*e);
}
