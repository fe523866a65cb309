#pragma once
// The games' counters (scores, tries, words) are 16-bit signed.

#include <cstdint>
#include <limits>

// Adding to a counter stops at the largest value (and the smallest) instead of
// wrapping round to a negative number.
inline std::int16_t AddCounter(std::int16_t counter, int amount)
{
    const int sum = counter + amount;
    if (sum > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (sum < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(sum);
}
