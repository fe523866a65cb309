#pragma once
// QtSound: plays complete RIFF WAVE files from memory through Qt Multimedia, and
// the named system sounds as short generated tones. One instance, owned by the Qt
// host. No output device (or a format the device refuses) means silence. A waiting
// play ends when the sound has been played; it never blocks longer than the sound's
// length plus a little grace, nor longer than MaxWaveWaitMs, so neither a broken
// device nor a file that claims hours hangs the program.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Wave.h"

class QtSound {
public:
    QtSound();
    ~QtSound();
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Plays a RIFF WAVE file. A sound still playing is stopped first. wait: return
    // when it has finished (user input waits meanwhile; timers and painting go on);
    // a sound longer than MaxWaveWaitMs is stopped there. Malformed bytes play nothing.
    void Play(std::string_view riffBytes, bool wait);
    // Plays the tone of a named system sound without waiting; an unknown name
    // plays the default sound.
    void PlaySystem(std::string_view name);
    // Stops whatever is playing.
    void Stop();
    // There is a device to play on.
    static bool HasOutput();

    // The playable content of a RIFF WAVE file (the platform's one reader).
    using Wave = TWave;
    static std::optional<Wave> ParseWave(std::string_view riffBytes) { return ::ParseWave(riffBytes); }

    // The RIFF WAVE file played for a system sound name.
    static std::string SystemSoundWave(std::string_view name);

private:
    struct Playing;
    std::unique_ptr<Playing> current_;
    std::uint64_t lastId_ = 0;
};
