#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& engine()
{
    static std::mt19937 e(5489u);
    return e;
}

std::function<int(int)>& source()
{
    static std::function<int(int)> s;
    return s;
}

}   // namespace

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    engine().seed(seq);
}

int Random(int n)
{
    if (n <= 0)
        return 0;
    if (source())
        return source()(n);
    return std::uniform_int_distribution<int>(0, n - 1)(engine());
}

void RandSeed(unsigned long seed)
{
    engine().seed(static_cast<std::mt19937::result_type>(seed));
}

void SetRandomSource(std::function<int(int)> s)
{
    source() = std::move(s);
}
