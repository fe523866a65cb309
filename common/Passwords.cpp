#include "common/Passwords.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <string_view>

namespace {

constexpr std::string_view Marker = "PBKDF2-SHA256$";
// Any value that starts like this claims to be a stored form; a malformed one opens nothing.
constexpr std::string_view Family = "PBKDF2";
constexpr std::size_t SaltBytes = 16;
constexpr std::size_t DigestBytes = 32;
// Counts outside this range are not ours: too few protect nothing, too many would
// make a damaged password file freeze the dialog.
constexpr unsigned long MinIterations = 1000;
constexpr unsigned long MaxIterations = 2000000;

using Salt = std::array<unsigned char, SaltBytes>;
using Digest = std::array<unsigned char, DigestBytes>;

// The crypto library is loaded when a password is first made or checked, not with
// the program: a start-up that checks no password (the usual one) then spends
// neither its loading time nor its memory (about 1.4 MiB resident).
struct Crypto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256md = nullptr;
    decltype(&SHA256) sha256 = nullptr;
    decltype(&CRYPTO_memcmp) memcmp = nullptr;
    decltype(&RAND_bytes) randBytes = nullptr;
};

const Crypto& TheCrypto()
{
    static Crypto crypto;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        void* lib = dlopen(VOMBEL_CRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);   // kept to the end
        if (!lib) return;
        Crypto c;
        c.pbkdf2 = reinterpret_cast<decltype(c.pbkdf2)>(dlsym(lib, "PKCS5_PBKDF2_HMAC"));
        c.sha256md = reinterpret_cast<decltype(c.sha256md)>(dlsym(lib, "EVP_sha256"));
        c.sha256 = reinterpret_cast<decltype(c.sha256)>(dlsym(lib, "SHA256"));
        c.memcmp = reinterpret_cast<decltype(c.memcmp)>(dlsym(lib, "CRYPTO_memcmp"));
        c.randBytes = reinterpret_cast<decltype(c.randBytes)>(dlsym(lib, "RAND_bytes"));
        if (c.pbkdf2 && c.sha256md && c.sha256 && c.memcmp && c.randBytes) crypto = c;
    });
    if (!crypto.pbkdf2) throw std::runtime_error("cannot load the crypto library " VOMBEL_CRYPTO_LIBRARY);
    return crypto;
}

Digest Pbkdf2(const AnsiString& password, const Salt& salt, unsigned long iterations)
{
    Digest out{};
    const Crypto& c = TheCrypto();
    if (c.pbkdf2(password.data(), static_cast<int>(password.size()), salt.data(),
                 static_cast<int>(salt.size()), static_cast<int>(iterations), c.sha256md(),
                 static_cast<int>(out.size()), out.data()) != 1)
        throw std::runtime_error("password digest failed");
    return out;
}

void AppendHex(AnsiString& s, const unsigned char* bytes, std::size_t n)
{
    static constexpr char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < n; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <std::size_t N>
bool ParseHex(std::string_view text, std::array<unsigned char, N>& out)
{
    if (text.size() != 2 * N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        int hi = HexValue(text[2 * i]), lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return true;
}

struct Parsed {
    unsigned long iterations = 0;
    Salt salt{};
    Digest digest{};
};

bool Parse(std::string_view value, Parsed& p)
{
    if (!value.starts_with(Marker)) return false;
    value.remove_prefix(Marker.size());
    auto dollar = value.find('$');
    if (dollar == std::string_view::npos || dollar == 0 || dollar > 7) return false;
    unsigned long n = 0;
    for (char c : value.substr(0, dollar)) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<unsigned long>(c - '0');
    }
    if (n < MinIterations || n > MaxIterations) return false;
    value.remove_prefix(dollar + 1);
    dollar = value.find('$');
    if (dollar == std::string_view::npos) return false;
    if (!ParseHex(value.substr(0, dollar), p.salt)) return false;
    if (!ParseHex(value.substr(dollar + 1), p.digest)) return false;
    p.iterations = n;
    return true;
}

Digest Sha256(const AnsiString& text)
{
    Digest out{};
    TheCrypto().sha256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data());
    return out;
}

bool SameDigest(const Digest& a, const Digest& b)
{
    return TheCrypto().memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

AnsiString MakeStoredPassword(const AnsiString& password, unsigned long iterations)
{
    if (password.empty()) return {};
    if (iterations < MinIterations || iterations > MaxIterations)
        throw std::invalid_argument("iteration count out of range");
    Salt salt{};
    if (TheCrypto().randBytes(salt.data(), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("no random salt");
    Digest d = Pbkdf2(password, salt, iterations);
    AnsiString s(Marker);
    s += std::to_string(iterations);
    s += '$';
    AppendHex(s, salt.data(), salt.size());
    s += '$';
    AppendHex(s, d.data(), d.size());
    return s;
}

const AnsiString& ShippedChangePasswordCodeWord();   // board/PasswordSettings.cpp
const AnsiString& ShippedDefaultPassword();

namespace {

std::optional<PasswordSettings>& SettingsInPlace()
{
    static std::optional<PasswordSettings> settings;
    return settings;
}

}  // namespace

PasswordSettings ShippedPasswordSettings()
{
    return {ShippedChangePasswordCodeWord(), ShippedDefaultPassword(), StoredPasswordIterations};
}

PasswordSettings UsePasswordSettings(std::optional<PasswordSettings> settings)
{
    PasswordSettings before = SettingsInPlace() ? *SettingsInPlace() : ShippedPasswordSettings();
    SettingsInPlace() = std::move(settings);
    return before;
}

const AnsiString& ChangePasswordCodeWord()
{
    return SettingsInPlace() ? SettingsInPlace()->changePasswordCodeWord : ShippedChangePasswordCodeWord();
}

const AnsiString& DefaultPassword()
{
    return SettingsInPlace() ? SettingsInPlace()->defaultPassword : ShippedDefaultPassword();
}

AnsiString MakeStoredPassword(const AnsiString& password)
{
    return MakeStoredPassword(password, SettingsInPlace() ? SettingsInPlace()->iterations : StoredPasswordIterations);
}

bool IsStoredPassword(const AnsiString& value)
{
    Parsed p;
    return Parse(value, p);
}

bool PasswordMatches(const AnsiString& typed, const AnsiString& stored)
{
    if (stored.empty()) return typed.empty();
    // What a failed read yields: never a password, even when "ERROR" is typed.
    if (stored == "ERROR") return false;
    if (std::string_view(stored).starts_with(Family)) {
        Parsed p;
        if (!Parse(stored, p)) return false;
        return SameDigest(Pbkdf2(typed, p.salt, p.iterations), p.digest);
    }
    // A password file written in plain text keeps working, letter case included.
    // Comparing digests keeps the time independent of how much of the text is right.
    return SameDigest(Sha256(typed), Sha256(stored));
}

std::future<bool> PasswordMatchesAsync(AnsiString typed, AnsiString stored)
{
    auto match = [typed = std::move(typed), stored = std::move(stored)] {
        return PasswordMatches(typed, stored);
    };
    try {
        return std::async(std::launch::async, match);
    } catch (const std::system_error&) {
        // No thread to be had: the match runs when its result is asked for.
        return std::async(std::launch::deferred, match);
    }
}
