/*
 * Turns the raw bytes of a RIFF file into a checked description of its sound and a play time in
 * milliseconds. ParseWave walks the chunks with the two little-endian readers, and WaveWaitMs caps
 * the length DurationMs works out. The samples are a view into the caller's bytes, which must
 * outlive the TWave.
 */
#include "platform/Wave.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Both readers leave bounds to the caller: at + 3 must be inside b. Each byte goes through uint8_t
// because a signed char such as 0xFF would otherwise spread its sign over the higher bytes.
std::uint32_t le32(std::string_view b, std::size_t at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
           | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}   // namespace

long long TWave::DurationMs() const
{
    // At 22,050 Hz, mono, 8 bits, 11,025 bytes last 500 ms. A default TWave has rate 0, and the
    // test below keeps it from dividing by zero.
    const long long bytesPerSecond = static_cast<long long>(sampleRate) * channels * (bitsPerSample / 8);
    if (bytesPerSecond <= 0)
        return 0;
    return static_cast<long long>(samples.size()) * 1000 / bytesPerSecond;
}

std::optional<TWave> ParseWave(std::string_view riffBytes)
{
    if (riffBytes.size() < 12 || riffBytes.substr(0, 4) != "RIFF" || riffBytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF size field bounds the chunks, but never beyond the bytes we have.
    const std::size_t end = std::min<std::size_t>(riffBytes.size(), std::size_t(le32(riffBytes, 4)) + 8);
    std::optional<TWave> fmt;
    std::optional<std::string_view> data;
    std::size_t pos = 12;
    while (pos + 8 <= end && !(fmt && data)) {
        const std::string_view id = riffBytes.substr(pos, 4);
        const std::size_t len = le32(riffBytes, pos + 4);
        const std::size_t body = pos + 8;
        // The loop condition keeps body at or below end, so this subtraction cannot wrap.
        if (len > end - body)
            return std::nullopt;   // a chunk cut short: a truncated file
        if (id == "fmt ") {
            if (len < 16)
                return std::nullopt;
            TWave w;
            const int tag = le16(riffBytes, body);
            w.channels = le16(riffBytes, body + 2);
            const std::uint32_t rate = le32(riffBytes, body + 4);
            w.bitsPerSample = le16(riffBytes, body + 14);
            if (tag != 1 || w.channels < 1 || w.channels > 2 || (w.bitsPerSample != 8 && w.bitsPerSample != 16)
                || rate < 1000 || rate > 192000)
                return std::nullopt;
            w.sampleRate = static_cast<int>(rate);
            fmt = w;
        } else if (id == "data") {
            data = riffBytes.substr(body, len);
        }
        // Chunks start on even offsets: a 5-byte chunk with its body at 20 puts the next header at
        // 26.
        pos = body + len + (len & 1);
    }
    if (!fmt || !data)
        return std::nullopt;
    TWave w = *fmt;
    const std::size_t frame = std::size_t(w.channels) * std::size_t(w.bitsPerSample / 8);
    // Drops a partial last frame: 10 bytes of 16-bit stereo (frame 4) become 8.
    w.samples = data->substr(0, data->size() - data->size() % frame);
    return w;
}

long long WaveWaitMs(std::string_view riffBytes)
{
    const auto w = ParseWave(riffBytes);
    return w ? std::min(w->DurationMs(), MaxWaveWaitMs) : 0;
}
