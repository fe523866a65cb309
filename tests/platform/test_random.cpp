/*
 * Checks two parts of the platform code that keep state between calls: the random generator and
 * the resource table. The generator tests seed it, collect runs of draws in a vector and compare
 * whole runs or their distribution. Their fixture clears a substituted source after each test, so
 * the next one starts on the real generator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "platform/Resources.h"

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { SetRandomSource({}); }
};

std::vector<int> draws(int n, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random(n));
    return out;
}

}   // namespace

TEST_F(RandomTest, UniformOverTheWholeRange)
{
    RandSeed(12345);
    const int n = 29;
    const int count = 29000;
    std::vector<int> seen(n, 0);
    for (int v : draws(n, count)) {
        ASSERT_GE(v, 0);
        ASSERT_LT(v, n);
        ++seen[v];
    }
    // Chi-square with 28 degrees of freedom; 56.9 is the 0.1 % point.
    double chi = 0;
    // 29000 draws over 29 values give 1000 expected each; a value seen 1100 times would alone add
    // 100 * 100 / 1000 = 10 to chi.
    const double expected = static_cast<double>(count) / n;
    for (int s : seen)
        chi += (s - expected) * (s - expected) / expected;
    EXPECT_LT(chi, 56.9);
}

TEST_F(RandomTest, SmallAndDegenerateRanges)
{
    for (int v : draws(1, 50))
        EXPECT_EQ(v, 0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    bool saw0 = false, saw1 = false;
    for (int v : draws(2, 200)) {
        saw0 |= v == 0;
        saw1 |= v == 1;
    }
    EXPECT_TRUE(saw0 && saw1);
}

TEST_F(RandomTest, SeedRepeatsTheSequence)
{
    RandSeed(99);
    const auto a = draws(1000, 20);
    RandSeed(99);
    EXPECT_EQ(draws(1000, 20), a);
    RandSeed(100);
    EXPECT_NE(draws(1000, 20), a);
}

TEST_F(RandomTest, RandomizeSeedsFromTheClock)
{
    Randomize();
    // The wide range makes four equal draws in a row from different seeds very unlikely.
    const auto a = draws(1 << 30, 4);
    Randomize();
    EXPECT_NE(draws(1 << 30, 4), a);
}

TEST_F(RandomTest, ATestSourceReplacesTheGenerator)
{
    std::vector<int> asked;
    SetRandomSource([&](int n) {
        asked.push_back(n);
        return n - 1;
    });
    EXPECT_EQ(Random(7), 6);
    EXPECT_EQ(Random(3), 2);
    EXPECT_EQ(asked, (std::vector<int>{7, 3}));
    SetRandomSource({});
    RandSeed(5);
    const auto a = draws(50, 10);
    RandSeed(5);
    EXPECT_EQ(draws(50, 10), a);
    // Still the two requests from before the reset: the 20 later draws bypassed the lambda.
    EXPECT_EQ(asked.size(), 2u);
}

TEST(Resources, FoundByNameAndTypeWithoutRegardToCase)
{
    {
        // The explicit length keeps the bytes from the embedded NUL on, where a plain literal
        // would stop at RIFF.
        std::string bytes("RIFF\0\x01", 6);
        RegisterResource("Click", "Wave", bytes);
        bytes.assign("gone");   // the table keeps its own copy
    }
    RegisterResource("CLICK", "BITMAP", "bmp");
    EXPECT_EQ(FindResource("click", "WAVE"), std::string_view("RIFF\0\x01", 6));
    EXPECT_EQ(FindResource("CLICK", "bitmap"), "bmp");
    EXPECT_EQ(FindResource("CLIK", "WAVE"), std::nullopt);
    // Registering the same name and type again, in other case, replaces the entry.
    RegisterResource("click", "wave", "new");
    EXPECT_EQ(FindResource("Click", "Wave"), "new");
}
