// The WAVE reader: any bytes as a RIFF WAVE file.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto w = ParseWave(bytes);
    const long long wait = WaveWaitMs(bytes);
    FUZZ_CHECK(wait >= 0 && wait <= MaxWaveWaitMs);
    if (!w) {
        FUZZ_CHECK(wait == 0);
        return 0;
    }
    // The samples lie inside the bytes, in whole frames of a format we play.
    FUZZ_CHECK(w->samples.data() >= bytes.data());
    FUZZ_CHECK(w->samples.data() + w->samples.size() <= bytes.data() + bytes.size());
    FUZZ_CHECK(w->channels == 1 || w->channels == 2);
    FUZZ_CHECK(w->bitsPerSample == 8 || w->bitsPerSample == 16);
    FUZZ_CHECK(w->sampleRate >= 1000 && w->sampleRate <= 192000);
    FUZZ_CHECK(w->samples.size() % (static_cast<std::size_t>(w->channels) * (w->bitsPerSample / 8)) == 0);
    FUZZ_CHECK(w->DurationMs() >= 0);
    FUZZ_CHECK(wait == (w->DurationMs() < MaxWaveWaitMs ? w->DurationMs() : MaxWaveWaitMs));
    volatile unsigned char sum = 0;   // every sample byte can be read
    for (char c : w->samples)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(c));
    return 0;
}
