// The Qt sound player: reading WAVE files, and never hanging or crashing when
// there is no sound card or the bytes are broken.

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "qt/QtSound.h"

namespace {

// Qt allows one application object per process, so this makes one only if none exists yet, and
// later tests share it.
void EnsureApp()
{
    if (QCoreApplication::instance()) return;
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
    // rather than locals.
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);   // lives for the whole test run
}

// A file that cannot be opened gives an empty string, not an error; the size assertions in the
// tests catch that before any parsing.
std::string ReadSound(const char* stem)
{
    std::ifstream in(std::string(VOMBEL_SOURCE_DIR) + "/resources/sounds/" + stem + ".wav",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

long long MsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - t0)
        .count();
}

class QtSoundTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApp(); }
    // GoogleTest builds a new fixture for each test, so no playback state carries over from one
    // test to the next.
    QtSound sound;
};

TEST_F(QtSoundTest, ReadsTheFormatAndSamplesOfAWave)
{
    const std::string doh = ReadSound("DOH");
    ASSERT_EQ(doh.size(), 9144u);
    auto w = QtSound::ParseWave(doh);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->sampleRate, 11025);
    EXPECT_EQ(w->channels, 1);
    EXPECT_EQ(w->bitsPerSample, 8);
    EXPECT_EQ(w->samples.size(), 9100u);
    // The samples are a view into the caller's string, so doh must outlive w. They start after 12
    // bytes of RIFF header, 24 of format chunk and 8 of data header.
    EXPECT_EQ(w->samples.data(), doh.data() + 44);
    // 9100 one-byte samples at 11025 per second last 825.4 ms, cut to 825.
    EXPECT_EQ(w->DurationMs(), 825);
}

TEST_F(QtSoundTest, SkipsAnInformationListAheadOfTheFormat)
{
    const std::string clik = ReadSound("CLIK");
    ASSERT_EQ(clik.size(), 786u);
    auto w = QtSound::ParseWave(clik);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->sampleRate, 22050);
    EXPECT_EQ(w->samples.size(), 689u);
    // The 52-byte list moves the samples to offset 96. 96 + 689 is 785; the file's last byte is
    // the pad that RIFF adds after an odd-sized chunk.
    EXPECT_EQ(w->samples.data(), clik.data() + 12 + 52 + 24 + 8);
}

TEST_F(QtSoundTest, WaitingPlayReturnsWithinTheSoundsLength)
{
    const std::string doh = ReadSound("DOH");
    const auto t0 = std::chrono::steady_clock::now();
    sound.Play(doh, /*wait=*/true);
    EXPECT_LT(MsSince(t0), 825 + 1000);
    // A second sound after the first, and one left playing when the player goes.
    sound.Play(ReadSound("CLICK"), /*wait=*/true);
    // Returns without waiting, so the fixture can destroy the player while this sound is still
    // going.
    sound.Play(doh, /*wait=*/false);
    EXPECT_LT(MsSince(t0), 2 * 825 + 1000);
}

// Overwrites four bytes at the given offset, low byte first as RIFF stores sizes. The string is
// taken by value, so the caller's copy stays intact.
std::string WithU32(std::string s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
    return s;
}

TEST_F(QtSoundTest, MalformedBytesPlayNothingAndReturnAtOnce)
{
    const std::string doh = ReadSound("DOH");
    ASSERT_EQ(doh.size(), 9144u);
    std::string noFormat = doh;
    noFormat.replace(12, 4, "junk");
    std::string compressed = doh;
    compressed[20] = 2;   // format tag: ADPCM
    std::string twelveBit = doh;
    twelveBit[34] = 12;

    // The explicit length 12 keeps the zero bytes in the RIFF literal. The size 0xFFFFFFF0 at
    // offset 40 would wrap to 28 if added to 44 in 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "hello, world, this is not a wave file at all"},
        {"RIFF but not WAVE", std::string("RIFF\x04\0\0\0AVI ", 12)},
        {"header only", doh.substr(0, 12)},
        {"cut in the format chunk", doh.substr(0, 30)},
        {"cut in the samples", doh.substr(0, 5000)},
        {"data chunk longer than the file", WithU32(doh, 40, 0xFFFFFFF0u)},
        {"format chunk too short", WithU32(doh, 16, 8)},
        {"no format chunk", noFormat},
        {"compressed", compressed},
        {"12-bit samples", twelveBit},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(QtSound::ParseWave(bytes).has_value()) << what;
        const auto t0 = std::chrono::steady_clock::now();
        sound.Play(bytes, /*wait=*/true);
        // Tight enough to notice playback: the 4956 samples left in the cut file would take about
        // 449 ms.
        EXPECT_LT(MsSince(t0), 200) << what;
    }
}

TEST_F(QtSoundTest, SystemSoundsAreShortTonesThatDoNotBlock)
{
    for (const char* name : {"SystemStart", "SystemEnd", "SystemDefault", "SystemQuestion",
                             "SystemExclamation", "SystemAsterisk", "SystemHand"}) {
        const std::string wave = QtSound::SystemSoundWave(name);
        auto w = QtSound::ParseWave(wave);
        ASSERT_TRUE(w.has_value()) << name;
        EXPECT_GT(w->DurationMs(), 50) << name;
        EXPECT_LT(w->DurationMs(), 500) << name;
        const auto t0 = std::chrono::steady_clock::now();
        sound.PlaySystem(name);
        EXPECT_LT(MsSince(t0), 200) << name;
    }
    EXPECT_NE(QtSound::SystemSoundWave("SystemHand"), QtSound::SystemSoundWave("SystemDefault"));
    // An unknown name falls back to the default tone.
    EXPECT_EQ(QtSound::SystemSoundWave("NoSuchSound"), QtSound::SystemSoundWave("SystemDefault"));
}

} // namespace
