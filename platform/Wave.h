#pragma once
// RIFF WAVE files: the one reader of their format, used by every host and by the
// media player.

#include <optional>
#include <string_view>

// The longest a play that waits for its sound blocks the program, whatever the
// file says: a longer sound is cut off there.
inline constexpr long long MaxWaveWaitMs = 10'000;

// The playable content of a RIFF WAVE file: uncompressed PCM, 8 or 16 bits, one or
// two channels, 1,000 to 192,000 samples a second.
struct TWave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::string_view samples;   // whole frames, pointing into the parsed bytes
    long long DurationMs() const;
};

// Reads the "fmt " and "data" chunks (others are skipped) within the RIFF length and
// the bytes given; nullopt for anything else: another format, a chunk cut short, a
// missing chunk.
std::optional<TWave> ParseWave(std::string_view riffBytes);

// How long a play that waits for bytes blocks: the sound's length, at most
// MaxWaveWaitMs; 0 when the bytes are no playable wave.
long long WaveWaitMs(std::string_view riffBytes);
