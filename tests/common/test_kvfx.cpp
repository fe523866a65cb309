// The sound-effect component and the seven built-in sounds it plays.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/KVFX.h"
#include "platform/Resources.h"
#include "tests/support/HeadlessHost.h"

namespace {

// Checks the embedded sounds as data and then the component that plays them, using a headless host
// that records waves, system sounds and message boxes instead of producing them. Two little-endian
// readers and a chunk splitter take each WAVE resource apart for comparison with a row of expected
// sizes. The lookups from value to name and from name to code are tested on their own, after which
// Play is run and the host's records are inspected. Both fixtures call RegisterSounds first,
// because the sounds are looked up as named resources.
std::uint32_t U32(std::string_view b, std::size_t at)
{
    // Each char passes through uint8_t because plain char may be signed, and a byte from 0x80 up
    // would then smear ones over the higher bytes. The bytes 11 2B 00 00 (hex) give 0x2B11 =
    // 11025.
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
// Neither reader checks bounds. Callers do it first: Chunks makes sure that a whole header is
// there, and the layout test asserts the size of the fmt chunk.
std::uint16_t U16(std::string_view b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

struct Chunk {
    std::string id;
    // A view into the file's bytes, not a copy, so a Chunk must not outlive the resource it was
    // cut from.
    std::string_view body;
};

// Splits a RIFF WAVE file into its chunks; fails the test when the framing is broken.
std::vector<Chunk> Chunks(std::string_view file)
{
    std::vector<Chunk> out;
    EXPECT_GE(file.size(), 12u);
    // EXPECT doesn't stop the function, and ASSERT can't be used in one that returns a value, so
    // the early return protects the header reads below.
    if (file.size() < 12) return out;
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(file, 4), file.size() - 8) << "RIFF size field";
    EXPECT_EQ(file.substr(8, 4), "WAVE");
    std::size_t pos = 12;
    while (pos + 8 <= file.size()) {
        const std::uint32_t len = U32(file, pos + 4);
        EXPECT_LE(pos + 8 + len, file.size()) << "chunk runs past the end";
        if (pos + 8 + len > file.size()) break;
        out.push_back({std::string(file.substr(pos, 4)), file.substr(pos + 8, len)});
        // Chunks start at even offsets, so an odd length is followed by a pad byte. In CLICK the
        // data ends at 12 + 24 + 8 + 1025 = 1069, exactly the file size, and the pad step takes
        // pos to 1070. That is why the check after the loop accepts a pos past the end.
        pos += 8 + len + (len & 1);
    }
    // Only a pad byte may follow the last chunk, never a partial chunk.
    EXPECT_GE(pos, file.size()) << "bytes left over after the last chunk";
    return out;
}

struct SoundLayout {
    const char* name;
    // Follows from the other columns: 12 bytes of header, 8 + fmtSize, 8 + dataSize, 52 for a LIST
    // chunk, and a pad byte if present. BELCH: 12 + 26 + 4196 = 4234.
    std::size_t fileSize;
    std::uint32_t rate;
    std::size_t dataSize;
    std::size_t fmtSize;
    bool infoList;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SoundLayout. Failures then show the name instead of raw bytes.
void PrintTo(const SoundLayout& s, std::ostream* os)
{
    *os << s.name;
}

const SoundLayout layouts[] = {
    {"BELCH", 4234, 11025, 4188, 18, false},
    {"CLICK", 1069, 22050, 1025, 16, false},
    {"CLIK", 786, 22050, 689, 16, true},
    {"DOH", 9144, 11025, 9100, 16, false},
    {"DONE", 10283, 11025, 10239, 16, false},
    {"KVHI", 7564, 22050, 7520, 16, false},
    {"RTHI", 7780, 11025, 7735, 16, false},
};

class BuiltInSound : public ::testing::TestWithParam<SoundLayout> {
protected:
    void SetUp() override { TKVFX::RegisterSounds(); }
};

TEST_P(BuiltInSound, IsAnEmbeddedWaveOfTheExpectedLayout)
{
    const SoundLayout& s = GetParam();
    auto res = FindResource(s.name, "WAVE");
    ASSERT_TRUE(res.has_value()) << s.name << " is not embedded";
    EXPECT_EQ(res->size(), s.fileSize);

    const auto chunks = Chunks(*res);
    std::vector<std::string> ids;
    for (const auto& c : chunks) ids.push_back(c.id);
    std::vector<std::string> expected;
    if (s.infoList) expected.push_back("LIST");
    expected.push_back("fmt ");
    expected.push_back("data");
    // Asserted because the indexing below relies on exactly these chunks in this order.
    ASSERT_EQ(ids, expected);

    std::size_t i = 0;
    if (s.infoList) {
        EXPECT_EQ(chunks[0].body.size(), 44u);
        EXPECT_EQ(chunks[0].body.substr(0, 4), "INFO");
        i = 1;
    }
    const std::string_view fmt = chunks[i].body;
    ASSERT_EQ(fmt.size(), s.fmtSize);
    EXPECT_EQ(U16(fmt, 0), 1) << "PCM";
    EXPECT_EQ(U16(fmt, 2), 1) << "mono";
    EXPECT_EQ(U32(fmt, 4), s.rate);
    // Equal to the sample rate because a mono sample of 8 bits is one byte.
    EXPECT_EQ(U32(fmt, 8), s.rate) << "bytes per second";
    EXPECT_EQ(U16(fmt, 12), 1) << "block align";
    EXPECT_EQ(U16(fmt, 14), 8) << "bits per sample";
    if (s.fmtSize == 18) {
        EXPECT_EQ(U16(fmt, 16), 0) << "extra size";
    }

    const std::string_view data = chunks[i + 1].body;
    EXPECT_EQ(data.size(), s.dataSize);
    // Real sound, not silence, and it ends at rest.
    int lo = 255, hi = 0;
    // 8-bit WAVE samples are unsigned with 128 as the resting level. Read as signed char, the
    // range and the final check would both be wrong.
    for (unsigned char b : data) {
        lo = std::min<int>(lo, b);
        hi = std::max<int>(hi, b);
    }
    EXPECT_GT(hi - lo, 40) << s.name << " is (nearly) silent";
    EXPECT_EQ(static_cast<unsigned char>(data.back()), 128);
}

INSTANTIATE_TEST_SUITE_P(Resources, BuiltInSound, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct SoundCase {
    int value;
    const char* name;
    // 0 is kept free for names that are not found, so no row may use it.
    int code;
    bool builtIn;
};

const SoundCase soundCases[] = {
    {Belch, "BELCH", 1, true},
    {SoftClick, "CLICK", 2, true},
    {HardClick, "CLIK", 3, true},
    {Doh, "DOH", 4, true},
    {DoneProcessing, "DONE", 5, true},
    {KelvarHi, "KVHI", 6, true},
    {RutalHi, "RTHI", 7, true},
    {SystemStart, "SystemStart", 100, false},
    {SystemEnd, "SystemEnd", 101, false},
    {SystemDefault, "SystemDefault", 102, false},
    {SystemQuestion, "SystemQuestion", 103, false},
    {SystemExclamation, "SystemExclamation", 104, false},
    {SystemAsterisk, "SystemAsterisk", 105, false},
    {SystemHand, "SystemHand", 106, false},
};

TEST(KVFXTables, NameAndCodeOfEveryValue)
{
    for (const auto& c : soundCases) {
        EXPECT_EQ(TKVFX::SoundName(c.value), c.name) << c.value;
        EXPECT_EQ(TKVFX::SoundCode(c.name), c.code) << c.name;
    }
}

TEST(KVFXTables, ValuesOutsideTheTableNameTheClick)
{
    for (int v : {-1, 14, 15, 100, 255})
        EXPECT_EQ(TKVFX::SoundName(v), "CLICK") << v;
}

// The result 0 matters to Play, which reports such a name in a message box instead of playing it.
TEST(KVFXTables, CodeLookupIsExactAndCaseSensitive)
{
    for (const char* name : {"click", "Click", "doh", "SYSTEMHAND", "systemstart", "", " CLICK",
                             "CLICK ", "CLI", "CLICKS", "SystemHand2"})
        EXPECT_EQ(TKVFX::SoundCode(name), 0) << '"' << name << '"';
}

class KVFXTest : public ::testing::Test {
protected:
    void SetUp() override { TKVFX::RegisterSounds(); }
    HeadlessApp fixture;
    HeadlessHost& host = fixture.host;
};

TEST_F(KVFXTest, CreatedWithTheSoftClickAndOwned)
{
    auto* fx = new TKVFX(fixture.app);
    EXPECT_EQ(fx->Sound, SoftClick);
    EXPECT_EQ(fx->CurrentSoundName(), "CLICK");
    EXPECT_EQ(fx->Owner(), fixture.app);
    EXPECT_TRUE(host.waves.empty());
    EXPECT_TRUE(host.systemSounds.empty());
}

TEST_F(KVFXTest, PlayEachValue)
{
    for (const auto& c : soundCases) {
        // The host lives as long as the test, so its records are emptied for each sound. Otherwise
        // the counts of 1 would hold for the first rows only.
        host.waves.clear();
        host.systemSounds.clear();
        TKVFX fx(nullptr);
        fx.Sound = static_cast<BSound>(c.value);
        fx.Play();
        EXPECT_EQ(fx.CurrentSoundName(), c.name);
        if (c.builtIn) {
            ASSERT_EQ(host.waves.size(), 1u) << c.name;
            auto res = FindResource(c.name, "WAVE");
            ASSERT_TRUE(res.has_value());
            EXPECT_EQ(host.waves[0].bytes, std::string(*res)) << c.name;
            EXPECT_TRUE(host.waves[0].wait) << c.name << " must play to its end";
            EXPECT_TRUE(host.systemSounds.empty());
        } else {
            EXPECT_TRUE(host.waves.empty()) << c.name;
            ASSERT_EQ(host.systemSounds.size(), 1u) << c.name;
            EXPECT_EQ(host.systemSounds[0], c.name);
        }
        EXPECT_TRUE(host.boxes.empty()) << c.name;
    }
}

TEST_F(KVFXTest, DohLastsAboutEightTenthsOfASecond)
{
    TKVFX fx(nullptr);
    fx.Sound = Doh;
    fx.Play();
    ASSERT_EQ(host.waves.size(), 1u);
    // 9100 bytes at 11025 bytes per second last about 825 ms.
    const long long ms = WaveDurationMs(host.waves[0].bytes);
    EXPECT_GE(ms, 820);
    EXPECT_LE(ms, 830);
}

TEST_F(KVFXTest, ValueOutsideTheTablePlaysTheClick)
{
    auto click = FindResource("CLICK", "WAVE");
    ASSERT_TRUE(click.has_value());
    for (int v : {14, 99, 255}) {
        host.waves.clear();
        TKVFX fx(nullptr);
        // A valid sound is played first on the same object, so the click that follows can't be a
        // leftover name or a repeat of the previous sound.
        fx.Sound = Belch;
        fx.Play();
        fx.Sound = static_cast<BSound>(v);
        fx.Play();
        EXPECT_EQ(fx.CurrentSoundName(), "CLICK") << v;
        ASSERT_EQ(host.waves.size(), 2u) << v;
        EXPECT_EQ(host.waves[1].bytes, std::string(*click)) << v;
        EXPECT_TRUE(host.waves[1].wait);
    }
}

TEST_F(KVFXTest, ConsecutivePlaysEachPlayInFull)
{
    TKVFX fx(nullptr);
    fx.Sound = SoftClick;
    fx.Play();
    fx.Sound = Doh;
    fx.Play();
    ASSERT_EQ(host.waves.size(), 2u);
    EXPECT_EQ(host.waves[0].bytes, std::string(*FindResource("CLICK", "WAVE")));
    EXPECT_EQ(host.waves[1].bytes, std::string(*FindResource("DOH", "WAVE")));
    // Waiting is what keeps the second sound from cutting off the first.
    EXPECT_TRUE(host.waves[0].wait);
    EXPECT_TRUE(host.waves[1].wait);
}

// A component whose tables are made to disagree.
class SkewedKVFX : public TKVFX {
public:
    using TKVFX::TKVFX;
    // Entries here replace single table answers; whatever is absent falls through to the real
    // lookup. A test can thus break one link and leave the rest intact.
    std::map<int, AnsiString> names;
    std::map<AnsiString, int> codes;

protected:
    AnsiString NameOf(int sound) const override
    {
        auto it = names.find(sound);
        return it != names.end() ? it->second : TKVFX::NameOf(sound);
    }
    int CodeOf(std::string_view name) const override
    {
        auto it = codes.find(AnsiString(name));
        return it != codes.end() ? it->second : TKVFX::CodeOf(name);
    }
};

TEST_F(KVFXTest, NameWithoutCodeIsReportedAndNothingPlays)
{
    SkewedKVFX fx(nullptr);
    // The small letters matter: the code lookup is case-sensitive, so "click" yields 0 and Play
    // takes the error path with this name as the message.
    fx.names[SoftClick] = "click";
    fx.Sound = SoftClick;
    fx.Play();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "click");
    EXPECT_EQ(host.boxes[0].caption, "Error - Invalid Sound");
    EXPECT_EQ(host.boxes[0].flags, MB_ICONEXCLAMATION);
    EXPECT_FALSE(host.boxes[0].at.has_value());
    EXPECT_EQ(fx.CurrentSoundName(), "click");
    EXPECT_TRUE(host.waves.empty());
    EXPECT_TRUE(host.systemSounds.empty());
}

TEST_F(KVFXTest, MissingBuiltInResourceIsSilent)
{
    SkewedKVFX fx(nullptr);
    fx.names[Belch] = "NOSUCH";
    // Code 1 makes the invented name count as a built-in sound, so Play gets past the code check
    // and fails at the resource. That failure stays silent, unlike a name without a code, which
    // brings up a box.
    fx.codes["NOSUCH"] = 1;
    fx.Sound = Belch;
    fx.Play();
    EXPECT_TRUE(host.waves.empty());
    EXPECT_TRUE(host.systemSounds.empty());
    EXPECT_TRUE(host.boxes.empty());
}

} // namespace
