#pragma once
// The stored form of passwords: a salted PBKDF2-HMAC-SHA-256 digest written as one
// printable INI value, and the matching rule the password lock uses. Both games
// build this in: each writes the default password into a settings file it creates.
//
// A stored value reads  PBKDF2-SHA256$<iterations>$<salt, 32 hex>$<digest, 64 hex>.

#include "platform/Text.h"

// The iteration count new stored forms get.
inline constexpr unsigned long StoredPasswordIterations = 600000;

// The INI value for a password: a fresh salt each time; the empty text gives "".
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

// Whether a value is a well-formed stored form.
bool IsStoredPassword(const AnsiString& value);

// The two password settings supplied with the installation, in stored form only.
const AnsiString& ChangePasswordCodeWord();   // opens the new-password dialog
const AnsiString& DefaultPassword();          // written into new password and settings files
