#pragma once
// The stored form of passwords: a salted PBKDF2-HMAC-SHA-256 digest written as one
// printable INI value, and the matching rule the password lock uses. Both games
// build this in: each writes the default password into a settings file it creates.
//
// A stored value reads  PBKDF2-SHA256$<iterations>$<salt, 32 hex>$<digest, 64 hex>.

#include <future>
#include <optional>

#include "platform/Text.h"

// The iteration count new stored forms get.
inline constexpr unsigned long StoredPasswordIterations = 600000;

// The INI value for a password: a fresh salt each time; the empty text gives "".
// The iteration count is that of the settings in force (StoredPasswordIterations).
AnsiString MakeStoredPassword(const AnsiString& password);
// The same with another iteration count (1,000 to 2,000,000), for tools and timing.
AnsiString MakeStoredPassword(const AnsiString& password, unsigned long iterations);

// Whether a typed text opens a lock whose stored value is `stored`:
//   - a well-formed stored form: the digest of `typed` with its salt and count equals it;
//   - the empty value: only the empty text;
//   - "ERROR" (what a failed INI read yields) and any malformed value that starts with
//     "PBKDF2" (bad marker, count, salt or digest): nothing;
//   - any other value (a password file written in plain text): exact, case-sensitive equality.
// The time taken does not depend on how much of `typed` is right.
bool PasswordMatches(const AnsiString& typed, const AnsiString& stored);

// The same match on a thread of its own, so that several can run at once: the
// future holds what PasswordMatches returns, or the error it raises.
std::future<bool> PasswordMatchesAsync(AnsiString typed, AnsiString stored);

// Whether a value is a well-formed stored form.
bool IsStoredPassword(const AnsiString& value);

// The two password settings in force, in stored form only: those supplied with the
// installation, unless UsePasswordSettings has put others in place.
const AnsiString& ChangePasswordCodeWord();   // opens the new-password dialog
const AnsiString& DefaultPassword();          // written into new password and settings files

// The password settings and the iteration count of new stored forms.
struct PasswordSettings {
    AnsiString changePasswordCodeWord;
    AnsiString defaultPassword;
    unsigned long iterations = StoredPasswordIterations;
};
// Those supplied with the installation (board/PasswordSettings.cpp).
PasswordSettings ShippedPasswordSettings();
// Puts other settings in force for the rest of the run, or the shipped ones again
// (nullopt), and returns those in force before. For the tests: stored forms with a
// low iteration count keep them quick; the programs never call it.
PasswordSettings UsePasswordSettings(std::optional<PasswordSettings> settings);
