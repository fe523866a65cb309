// The floor for a start-up: a bare Qt Widgets window of the board game's client
// size (633 x 369), shown and painted, nothing else. With VOMBEL_FLOOR_SOUND the
// program also initialises Qt Multimedia as a program with sound does (the default
// output device looked up and an audio sink made for it) before the window shows.
// With VOMBEL_FLOOR_TEXT it also paints one word in each face and size the board
// game's main window shows at start, as plain text: the least a window with those
// texts costs, which the bare floor does not pay.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#ifdef VOMBEL_FLOOR_SOUND
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <memory>
#endif

namespace {
class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
#ifdef VOMBEL_FLOOR_TEXT
        // The stand-in faces of Arial (bold, at the sizes of the counters, labels and
        // buttons) and of Times New Roman (the tiles' letters).
        struct Text {
            const char* family;
            int pixels;
            const char* word;
        };
        static const Text kTexts[] = {
            {"Liberation Sans", 13, "About"}, {"Liberation Sans", 15, "Click a tile"},
            {"Liberation Sans", 16, "Best board"}, {"Liberation Sans", 19, "New board"},
            {"Liberation Sans", 21, "New Game"}, {"Liberation Sans", 43, "00"},
            {"Liberation Serif", 27, "HFARS"},
        };
        QPainter p(this);
        int y = 0;
        for (const Text& t : kTexts) {
            QFont font(QString::fromLatin1(t.family));
            font.setPixelSize(t.pixels);
            font.setBold(true);
            font.setStyleStrategy(QFont::PreferNoShaping);
            p.setFont(font);
            y += t.pixels + 4;
            p.drawText(10, y, QString::fromLatin1(t.word));
        }
#endif
    }
};
}   // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef VOMBEL_FLOOR_SOUND
    std::unique_ptr<QAudioSink> sink;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull()) {
        QAudioFormat format;
        format.setSampleRate(22050);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::UInt8);
        sink = std::make_unique<QAudioSink>(device, format);
    }
#endif
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(633, 369);
    window.show();
    return app.exec();
}
