#pragma once
// Text inside the programs is a byte string in the Windows ANSI code page 1252:
// one byte, one character. UTF-8 appears only at the window boundary and in
// literals written in the source, which go through ansi().

#include <cstdint>
#include <string>
#include <string_view>

using AnsiString = std::string;

// The longest text a short string, an edit or a list line holds.
inline constexpr std::size_t MaxShortString = 255;

// UTF-8 (source literals, Qt) to code page 1252. A character with no 1252 byte becomes '?'.
AnsiString ansi(std::string_view utf8);
// Code page 1252 to UTF-8. Bytes that 1252 leaves undefined map to U+0080..U+009F.
std::string utf8(std::string_view ansiText);

// The Windows ANSI upper-casing: a-z and the accented lower-case letters of 1252
// (0xE0..0xFE except 0xF7, plus 0x9A, 0x9C, 0x9E, 0xFF). 0xDF (sharp s) has no capital.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
AnsiString AnsiUpperCase(std::string_view s);
AnsiString AnsiLowerCase(std::string_view s);

// Equality that folds only the letters a-z to A-Z, as the list lookups compare.
bool SameTextAZ(std::string_view a, std::string_view b);
// Whether a and b are equal with the ANSI capitals of all their letters (as
// AnsiUpperCase(a) == AnsiUpperCase(b), without making either).
bool SameAnsiText(std::string_view a, std::string_view b);

// Cuts a text to at most MaxShortString characters.
inline AnsiString ShortString(std::string_view s)
{
    return AnsiString(s.substr(0, MaxShortString));
}

AnsiString IntToStr(long value);
