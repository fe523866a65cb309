/*
 * Small value types for colours, fonts, points and rectangles, with no behaviour beyond splitting
 * a colour into its channels and comparing member by member. Red sits in the lowest byte of a
 * colour, so a value written in the common RRGGBB order must have its outer bytes swapped.
 */
#pragma once
// Colours, fonts and geometry as the class library has them.

#include <cstdint>

#include "platform/Text.h"

using TColor = std::uint32_t;   // 0x00BBGGRR

inline constexpr TColor clBlack   = 0x00000000;
inline constexpr TColor clMaroon  = 0x00000080;
inline constexpr TColor clGreen   = 0x00008000;
inline constexpr TColor clOlive   = 0x00008080;
inline constexpr TColor clNavy    = 0x00800000;
inline constexpr TColor clPurple  = 0x00800080;
inline constexpr TColor clTeal    = 0x00808000;
inline constexpr TColor clGray    = 0x00808080;
inline constexpr TColor clSilver  = 0x00C0C0C0;
inline constexpr TColor clRed     = 0x000000FF;
inline constexpr TColor clLime    = 0x0000FF00;
inline constexpr TColor clYellow  = 0x0000FFFF;
inline constexpr TColor clBlue    = 0x00FF0000;
inline constexpr TColor clFuchsia = 0x00FF00FF;
inline constexpr TColor clAqua    = 0x00FFFF00;
inline constexpr TColor clWhite   = 0x00FFFFFF;
// System colours stand in as their usual values.
inline constexpr TColor clBtnFace = 0x00C0C0C0;
inline constexpr TColor clWindow  = 0x00FFFFFF;
inline constexpr TColor clWindowText = 0x00000000;
inline constexpr TColor clBtnText = 0x00000000;

// For clTeal, 0x00808000, the three functions give red 0, green 128 and blue 128. The top byte is
// ignored.
inline constexpr int RedOf(TColor c) { return c & 0xFF; }
inline constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

struct TFont {
    AnsiString Name = "System";
    int Height = 13;        // pixels
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    // Names compare exactly here, so two fonts whose names differ only in letter case are unequal.
    bool operator==(const TFont&) const = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Holds a size, not a right and bottom edge: Left 10 with Width 20 ends before 30.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TRect&) const = default;
};
