#include "qt/QtSound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

void PutLe32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutLe16(std::string& s, std::uint16_t v)
{
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}

// A note of a system sound's tone: frequency (0 = rest) and length.
struct Note {
    double hz;
    int ms;
};

constexpr int toneRate = 22050;

// Mono 8-bit samples of a sequence of soft-edged sine notes (with a touch of the
// octave, so small speakers carry them).
std::string ToneSamples(const std::vector<Note>& notes)
{
    std::string out;
    for (const Note& n : notes) {
        const int count = toneRate * n.ms / 1000;
        const int edge = std::max(1, toneRate * 8 / 1000);
        for (int i = 0; i < count; ++i) {
            double v = 0.0;
            if (n.hz > 0) {
                const double t = double(i) / toneRate;
                const double fade = std::min({1.0, double(i) / edge, double(count - 1 - i) / edge});
                v = (0.8 * std::sin(2 * M_PI * n.hz * t) + 0.2 * std::sin(4 * M_PI * n.hz * t)) *
                    fade * 0.45;
            }
            out.push_back(char(128 + int(std::lround(v * 127.0))));
        }
    }
    return out;
}

std::string RiffOf(const std::string& samples, int rate)
{
    std::string f = "RIFF";
    PutLe32(f, std::uint32_t(4 + 24 + 8 + samples.size() + (samples.size() & 1)));
    f += "WAVEfmt ";
    PutLe32(f, 16);
    PutLe16(f, 1);              // PCM
    PutLe16(f, 1);              // mono
    PutLe32(f, std::uint32_t(rate));
    PutLe32(f, std::uint32_t(rate));
    PutLe16(f, 1);
    PutLe16(f, 8);
    f += "data";
    PutLe32(f, std::uint32_t(samples.size()));
    f += samples;
    if (samples.size() & 1) f.push_back('\0');
    return f;
}

} // namespace

std::string QtSound::SystemSoundWave(std::string_view name)
{
    std::vector<Note> notes;
    if (name == "SystemStart")
        notes = {{523.3, 90}, {659.3, 90}, {784.0, 160}};
    else if (name == "SystemEnd")
        notes = {{784.0, 90}, {659.3, 90}, {523.3, 160}};
    else if (name == "SystemQuestion")
        notes = {{660.0, 110}, {880.0, 150}};
    else if (name == "SystemExclamation")
        notes = {{988.0, 80}, {0, 40}, {988.0, 110}};
    else if (name == "SystemAsterisk")
        notes = {{1318.5, 160}};
    else if (name == "SystemHand")
        notes = {{220.0, 110}, {0, 30}, {196.0, 170}};
    else   // SystemDefault, and the default for a name that names no sound
        notes = {{880.0, 140}};
    return RiffOf(ToneSamples(notes), toneRate);
}

struct QtSound::Playing {
    std::uint64_t id = 0;
    QByteArray data;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
    QElapsedTimer clock;
    long long durationMs = 0;
    QEventLoop* waiting = nullptr;

    // Every sample has gone to the device and the sound's time has passed, and the
    // device reports it played or has run dry (one that reports neither gets a
    // little grace). The device's state alone does not say it: a sink that is fed
    // from a buffer may stay active after the last sample.
    bool Finished() const
    {
        const auto s = sink->state();
        if (s == QAudio::StoppedState) return true;
        if (!buffer.atEnd()) return false;
        const long long elapsed = clock.elapsed();
        if (elapsed < durationMs) return false;
        return s == QAudio::IdleState || sink->processedUSecs() / 1000 >= durationMs
               || elapsed >= durationMs + graceMs;
    }
    static constexpr long long graceMs = 100;
};

QtSound::QtSound() = default;

QtSound::~QtSound()
{
    Stop();
}

void QtSound::Stop()
{
    if (!current_) return;
    std::unique_ptr<Playing> p = std::move(current_);
    if (p->waiting) p->waiting->quit();
    p->sink->disconnect();
    p->sink->stop();
}

void QtSound::Play(std::string_view riffBytes, bool wait)
{
    Stop();
    const auto wave = ParseWave(riffBytes);
    if (!wave || wave->samples.empty() || !QCoreApplication::instance()) return;

    if (!HasOutput()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(wave->sampleRate);
    format.setChannelCount(wave->channels);
    format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;

    auto p = std::make_unique<Playing>();
    p->id = ++lastId_;
    p->data = QByteArray(wave->samples.data(), qsizetype(wave->samples.size()));
    p->buffer.setBuffer(&p->data);
    if (!p->buffer.open(QIODevice::ReadOnly)) return;
    p->sink = std::make_unique<QAudioSink>(device, format);
    p->durationMs = wave->DurationMs();
    Playing* raw = p.get();
    QAudioSink* sink = raw->sink.get();

    // Left to play on its own: once the device has had every sample, let the
    // sound's time run out, then release the device. The timer dies with the sink
    // if it is stopped first.
    if (!wait) {
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [raw, sink](QAudio::State s) {
            if (s != QAudio::IdleState || !raw->buffer.atEnd()) return;
            const long long left = std::max<long long>(0, raw->durationMs - raw->clock.elapsed());
            QTimer::singleShot(int(left) + 200, sink, [sink] {
                if (sink->state() == QAudio::IdleState) sink->stop();
            });
        });
    }

    raw->clock.start();
    sink->start(&raw->buffer);
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        sink->disconnect();
        sink->stop();
        return;
    }
    current_ = std::move(p);
    if (!wait) return;

    // The wait ends when the sound has finished, when it is stopped (a Play
    // started meanwhile from a timer replaces it), or at the deadline.
    const std::uint64_t id = raw->id;
    QEventLoop loop;
    raw->waiting = &loop;
    auto check = [this, id, &loop] {
        if (!current_ || current_->id != id || current_->Finished()) loop.quit();
    };
    QObject::connect(sink, &QAudioSink::stateChanged, &loop, check);
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start(10);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // However long the file says it is, the program waits MaxWaveWaitMs at most.
    deadline.start(int(std::min(raw->durationMs + Playing::graceMs, MaxWaveWaitMs)));

    if (!raw->Finished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (current_ && current_->id == id) {
        current_->waiting = nullptr;
        Stop();
    }
}

bool QtSound::HasOutput()
{
    return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty();
}

void QtSound::PlaySystem(std::string_view name)
{
    if (QCoreApplication::instance() && !HasOutput()) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
        return;
    }
    Play(SystemSoundWave(name), /*wait=*/false);
}
