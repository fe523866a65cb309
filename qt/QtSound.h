#pragma once
// QtSound: plays complete RIFF WAVE files from memory through Qt Multimedia, and
// the named system sounds as short generated tones. One instance, owned by the Qt
// host. No output device (or a format the device refuses) means silence; a wait
// is bounded by the sound's length plus half a second, so a broken device never
// hangs the program.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QtSound {
public:
    QtSound();
    ~QtSound();
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Plays a RIFF WAVE file. A sound still playing is stopped first. wait: return
    // when it has finished (user input waits meanwhile; timers and painting go on).
    // Malformed bytes play nothing.
    void Play(std::string_view riffBytes, bool wait);
    // Plays the tone of a named system sound without waiting; an unknown name
    // plays the default sound.
    void PlaySystem(std::string_view name);
    // Stops whatever is playing.
    void Stop();

    // The playable content of a RIFF WAVE file: uncompressed PCM, 8 or 16 bits,
    // one or two channels. Chunks other than "fmt " and "data" are skipped.
    struct Wave {
        int sampleRate = 0;
        int channels = 0;
        int bitsPerSample = 0;
        std::string_view samples;   // points into the parsed bytes
        long long DurationMs() const;
    };
    static std::optional<Wave> ParseWave(std::string_view riffBytes);

    // The RIFF WAVE file played for a system sound name.
    static std::string SystemSoundWave(std::string_view name);

private:
    struct Playing;
    std::unique_ptr<Playing> current_;
    std::uint64_t lastId_ = 0;
};
