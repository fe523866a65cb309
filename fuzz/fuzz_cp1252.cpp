// The code page 1252 conversions and case rules: any bytes, as 1252 text and as UTF-8.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As 1252 text: every byte survives a trip through UTF-8.
    const std::string u = utf8(bytes);
    FUZZ_CHECK(ansi(u) == bytes);
    FUZZ_CHECK(u.size() >= bytes.size() && u.size() <= 3 * bytes.size());

    // As UTF-8: one 1252 byte per character at most, and a second trip changes nothing.
    const AnsiString a = ansi(bytes);
    FUZZ_CHECK(a.size() <= bytes.size());
    FUZZ_CHECK(ansi(utf8(a)) == a);

    // Case rules keep the length; SameTextAZ is the a-z folding and nothing more.
    const AnsiString up = AnsiUpperCase(bytes);
    const AnsiString low = AnsiLowerCase(bytes);
    FUZZ_CHECK(up.size() == bytes.size() && low.size() == bytes.size());
    FUZZ_CHECK(AnsiUpperCase(up) == up);
    FUZZ_CHECK(SameTextAZ(bytes, bytes));
    AnsiString az(bytes);
    for (char& c : az)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    FUZZ_CHECK(SameTextAZ(bytes, az));
    FUZZ_CHECK(SameTextAZ(az, bytes));
    return 0;
}
