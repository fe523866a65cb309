#pragma once
// Included by the suites of the programs: for the whole run, the two password
// settings are stored forms made here with few iterations, and new stored forms get
// that count too, so the lock's tests do not spend seconds stretching keys. The rule
// is the same at any count; test_passwords.cpp checks the shipped settings
// themselves, and the benchmarks time the real count.

#include "common/Passwords.h"

namespace quick_passwords {

inline constexpr unsigned long Iterations = 1000;

inline PasswordSettings Make()
{
    return {MakeStoredPassword("tuskad", Iterations), MakeStoredPassword("bolgu", Iterations), Iterations};
}

// The settings in force before the run replaced them: the shipped ones.
inline const PasswordSettings SettingsBefore = UsePasswordSettings(Make());

}   // namespace quick_passwords
