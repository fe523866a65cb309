// The floor for a start-up: a bare Qt Widgets window of the board game's client
// size (633 x 369), shown and painted, nothing else. With VOMBEL_FLOOR_SOUND the
// program also initialises Qt Multimedia as a program with sound does (the default
// output device looked up and an audio sink made for it) before the window shows.

#include <QApplication>
#include <QWidget>

#ifdef VOMBEL_FLOOR_SOUND
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <memory>
#endif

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
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(633, 369);
    window.show();
    return app.exec();
}
