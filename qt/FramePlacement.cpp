#include "qt/FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// How long after the show the frame is kept in place; later moves are the player's.
constexpr int kSettleMs = 1000;
// The frame's size is not always announced by an event: it is looked at this often.
constexpr int kLookMs = 20;

class FramePlacer : public QObject {
public:
    FramePlacer(QWidget& window, std::function<QPoint(QSize)> target)
        : QObject(&window), window_(window), target_(std::move(target))
    {
        window.installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != &window_) return false;
        switch (e->type()) {
        case QEvent::Show:
            if (!settling_) {
                settling_ = true;
                auto* look = new QTimer(this);
                connect(look, &QTimer::timeout, this, [this] { Place(); });
                look->start(kLookMs);
                QTimer::singleShot(kSettleMs, this, [this] { deleteLater(); });
            }
            Place();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Place();
            break;
        default: break;
        }
        return false;
    }

private:
    void Place()
    {
        const QPoint want = target_(window_.frameGeometry().size());
        // A top-level window's move() places its frame, as far as the frame is known.
        if (window_.frameGeometry().topLeft() != want) window_.move(want);
    }

    QWidget& window_;
    std::function<QPoint(QSize)> target_;
    bool settling_ = false;
};

}   // namespace

void KeepFrameAt(QWidget& window, std::function<QPoint(QSize frameSize)> target)
{
    new FramePlacer(window, std::move(target));
}

void KeepFrameAtPoint(QWidget& window, QPoint topLeft)
{
    KeepFrameAt(window, [topLeft](QSize) { return topLeft; });
}

void KeepFrameCentred(QWidget& window)
{
    KeepFrameAt(window, [](QSize frame) {
        QScreen* s = QGuiApplication::primaryScreen();
        const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
        return QPoint(avail.x() + (avail.width() - frame.width()) / 2,
                      avail.y() + (avail.height() - frame.height()) / 2);
    });
}
