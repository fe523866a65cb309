// The one reader of RIFF WAVE files, and the media player built on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/MPlayer.h"
#include "platform/SysUtils.h"
#include "platform/Wave.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/TempDir.h"

namespace {

// Writes the low byte first, as RIFF numbers are stored, whatever the machine's own byte order:
// 11025 is 0x2B11 and becomes 11 2B 00 00.
void PutU32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& s, std::uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// A mono or stereo PCM file with the given samples.
std::string Wave(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, const std::string& samples)
{
    // The fixed layout gives the offsets that later tests patch: RIFF length at 4, format chunk at
    // 12 with its length at 16, coding at 20, bits at 34, data length at 40, samples from 44.
    std::string f = "RIFF";
    // Counts everything after the first 8 bytes: WAVE, the format chunk with its header, the data
    // header, the samples and the pad. For 99 bytes of samples that is 4 + 24 + 8 + 99 + 1 = 136,
    // in a file of 144.
    PutU32(f, static_cast<std::uint32_t>(4 + 24 + 8 + samples.size() + (samples.size() & 1)));
    f += "WAVEfmt ";
    PutU32(f, 16);
    PutU16(f, 1);
    PutU16(f, channels);
    PutU32(f, rate);
    PutU32(f, rate * channels * (bits / 8));
    PutU16(f, static_cast<std::uint16_t>(channels * (bits / 8)));
    PutU16(f, bits);
    f += "data";
    // The chunk's own length leaves the pad byte out, although the RIFF length above includes it.
    PutU32(f, static_cast<std::uint32_t>(samples.size()));
    f += samples;
    if (samples.size() & 1)
        f.push_back('\0');
    return f;
}

// Takes the string by value and returns the patched copy, so the caller's original can serve for
// further cases. All four bytes from at on must lie inside the string.
std::string WithU32(std::string s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A sound that can't be opened gives an empty string, which then shows up as a failed parse in the
// tests.
std::string ReadSound(const char* stem)
{
    std::ifstream in(std::string(VOMBEL_SOURCE_DIR) + "/resources/sounds/" + stem + ".wav", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}   // namespace

TEST(Wave, ReadsTheShippedSounds)
{
    struct Case {
        const char* stem;
        int rate;
        std::size_t samples;
        long long ms;
    };
    // The milliseconds are rounded down: BELCH has 4188 samples at 11025 Hz, which is 379.86 ms
    // and counts as 379.
    const Case cases[] = {
        {"BELCH", 11025, 4188, 379}, {"CLICK", 22050, 1025, 46}, {"CLIK", 22050, 689, 31},
        {"DOH", 11025, 9100, 825},   {"DONE", 11025, 10239, 928}, {"KVHI", 22050, 7520, 341},
        {"RTHI", 11025, 7735, 701},
    };
    for (const Case& c : cases) {
        const std::string bytes = ReadSound(c.stem);
        const auto w = ParseWave(bytes);
        // Stops here when parsing failed, since the lines below read through the optional.
        ASSERT_TRUE(w.has_value()) << c.stem;
        EXPECT_EQ(w->sampleRate, c.rate) << c.stem;
        EXPECT_EQ(w->channels, 1) << c.stem;
        EXPECT_EQ(w->bitsPerSample, 8) << c.stem;
        EXPECT_EQ(w->samples.size(), c.samples) << c.stem;
        EXPECT_EQ(w->DurationMs(), c.ms) << c.stem;
        EXPECT_EQ(WaveWaitMs(bytes), c.ms) << c.stem;
    }
}

// A chunk of odd length is followed by a pad byte that its length does not count:
// the chunks after it (here the format and the samples) are found past the pad.
TEST(Wave, AnOddLengthChunkBeforeTheFormatIsSkippedWithItsPadByte)
{
    const std::string samples(99, '\x80');
    const std::string plain = Wave(11025, 1, 8, samples);
    std::string list = "LIST";
    PutU32(list, 5);
    list += "INFOx";
    list.push_back('\0');   // the pad
    // The first 12 bytes are RIFF, its length and WAVE, so the extra chunk lands just before the
    // format chunk.
    std::string f = plain.substr(0, 12) + list + plain.substr(12);
    // The inserted bytes make the old RIFF length too small; it has to be file size less 8 again,
    // or the file would be refused for that reason instead.
    f = WithU32(f, 4, static_cast<std::uint32_t>(f.size() - 8));
    const auto w = ParseWave(f);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->sampleRate, 11025);
    EXPECT_EQ(w->channels, 1);
    EXPECT_EQ(w->bitsPerSample, 8);
    EXPECT_EQ(w->samples, samples);
}

TEST(Wave, RefusesWhatIsNoPlayableWave)
{
    const std::string good = Wave(11025, 1, 8, std::string(100, '\x80'));
    // The base file must parse, so that each refusal below comes from the one thing changed in it.
    ASSERT_TRUE(ParseWave(good).has_value());
    std::string noFormat = good;
    noFormat.replace(12, 4, "junk");
    std::string compressed = good;
    // The low byte of the coding field, which Wave sets to 1 for plain PCM.
    compressed[20] = 2;
    std::string twelveBit = good;
    twelveBit[34] = 12;
    // The file is 144 bytes long, so the cuts fall at 12 after the header, at 30 inside the format
    // chunk and at 60 inside the samples. The huge lengths also guard the range check against
    // wrapping: 44 + 0xFFFFFFF0 in 32 bits gives 28, which would seem to fit.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "hello, world, this is not a wave file"},
        {"RIFF but not WAVE", std::string("RIFF\x04\0\0\0AVI ", 12)},
        {"header only", good.substr(0, 12)},
        {"a chunk header and nothing after it", good.substr(0, 20)},
        {"28 bytes", good.substr(0, 28)},
        {"cut in the format chunk", good.substr(0, 30)},
        {"cut in the samples", good.substr(0, 60)},
        {"data chunk longer than the file", WithU32(good, 40, 0xFFFFFFF0u)},
        {"format chunk too short", WithU32(good, 16, 8)},
        {"format chunk longer than the file", WithU32(good, 16, 0xFFFFFFFFu)},
        {"RIFF length shorter than the chunks", WithU32(good, 4, 20)},
        {"no format chunk", noFormat},
        {"compressed", compressed},
        {"12-bit samples", twelveBit},
        {"three channels", Wave(11025, 3, 8, "abc")},
        {"no channel", Wave(11025, 0, 8, "abc")},
        {"999 Hz", Wave(999, 1, 8, "abc")},
        {"192,001 Hz", Wave(192001, 1, 8, "abc")},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(ParseWave(bytes).has_value()) << what;
        EXPECT_EQ(WaveWaitMs(bytes), 0) << what;
        EXPECT_EQ(WaveDurationMs(bytes), 0) << what;   // the headless host's reading
    }
}

TEST(Wave, KeepsWholeFramesAndBoundsTheWait)
{
    // A frame is 2 channels of 2 bytes, so 4003 bytes hold 1000 whole frames and 3 bytes that are
    // dropped. At 8000 frames a second that is 125 ms.
    const auto stereo = ParseWave(Wave(8000, 2, 16, std::string(4003, 'x')));
    ASSERT_TRUE(stereo.has_value());
    EXPECT_EQ(stereo->samples.size(), 4000u);
    EXPECT_EQ(stereo->DurationMs(), 125);

    // 20 MB at 1,000 Hz claims more than five hours; a waiting play blocks 10 s at most.
    const std::string endless = Wave(1000, 1, 8, std::string(20u << 20, '\x80'));
    EXPECT_EQ(ParseWave(endless)->DurationMs(), 20'971'520);
    EXPECT_EQ(WaveWaitMs(endless), MaxWaveWaitMs);
    HeadlessHost host;
    host.PlayWave(endless, true);
    host.PlayWave(ReadSound("DOH"), true);
    host.PlayWave(endless, false);
    // The first play is capped, DOH adds its 825 ms, and the last adds nothing because it doesn't
    // wait.
    EXPECT_EQ(host.waitedMs, MaxWaveWaitMs + 825);
}

namespace {

// cd is declared after dir, whose path it needs, and player comes last, so it is destroyed before
// the things it was set up with.
class MediaPlayer : public ::testing::Test {
protected:
    TempDir dir;
    CurrentDirScope cd{dir.path()};
    HeadlessApp h;
    TMediaPlayer player{nullptr};

    // The message of the error Open raises; empty when it opens.
    std::string OpenError(const char* file)
    {
        // One player serves all cases in turn, so a refused file must leave it closed and ready
        // for the next name.
        player.SetFileName(file);
        try {
            player.Open();
        } catch (const EMCIDeviceError& e) {
            EXPECT_FALSE(player.IsOpen());
            return e.Message();
        }
        EXPECT_TRUE(player.IsOpen());
        return "";
    }
};

}   // namespace

TEST_F(MediaPlayer, OpenRefusesWhatCannotBePlayedWithTheDevicesMessage)
{
    const std::string doh = ReadSound("DOH");
    // DOH holds 9100 samples, so after 3000 bytes its data chunk claims more than the file has.
    dir.write("damaged.wav", doh.substr(0, 3000));
    dir.write("text.wav", "not a sound at all");
    ASSERT_EQ(::mkfifo((dir / "fifo.wav").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.wav");
    dir.write("huge.wav", doh);
    // It begins with a real sound and is one byte over the limit, so the longer message below has
    // to come from a check of the size.
    fs::resize_file(dir / "huge.wav", MaxWaveFileBytes + 1);
    fs::create_directory(dir / "folder.wav");
    const std::string notFound = TMediaPlayer::FileNotFoundMessage;
    const std::string cannotPlay = TMediaPlayer::CannotPlayMessage;
    // What isn't a plain file gets the same message as a missing one. The other message is for
    // files that can be read but hold no playable wave, or are too large.
    const std::pair<const char*, std::string> cases[] = {
        {"missing.wav", notFound},
        {"fifo.wav", notFound},
        {"zero.wav", notFound},
        {"folder.wav", notFound},
        {"damaged.wav", cannotPlay},
        {"text.wav", cannotPlay},
        {"huge.wav", cannotPlay + " The file is larger than 16 MB."},
    };
    for (const auto& [file, message] : cases)
        EXPECT_EQ(OpenError(file), message) << file;
    // A file refused on opening must not have reached the host for playing.
    EXPECT_TRUE(h.host.waves.empty());
}

TEST_F(MediaPlayer, NoSoundDeviceFailsTheOpenAndAGoodFilePlaysToItsEnd)
{
    dir.write("KARMAPOM.WAV", ReadSound("DONE"));
    h.host.waveOutput = false;
    // The file is good and its name is found in another case; the open fails for want of a device
    // alone. The same player then opens it once there is one.
    EXPECT_EQ(OpenError("karmapom.wav"), TMediaPlayer::NoDeviceMessage);

    h.host.waveOutput = true;
    EXPECT_EQ(OpenError("karmapom.wav"), "");
    player.SetWait(true);
    player.Play();
    player.Play();   // the wait held for one command only
    player.Close();
    ASSERT_EQ(h.host.waves.size(), 2u);
    EXPECT_TRUE(h.host.waves[0].wait);
    EXPECT_FALSE(h.host.waves[1].wait);
    EXPECT_EQ(h.host.waves[0].bytes, ReadSound("DONE"));
    // DONE lasts 928 ms and is counted once, though it was played twice.
    EXPECT_EQ(h.host.waitedMs, 928);
}
