#pragma once
// Glyph boxes of the bitmap font picture "font2.png": digits, upper-case and
// lower-case Latin letters. Each box is a source rectangle (exclusive right
// and bottom); a glyph's advance is its box width.

#include "game/layout/layout_rect.h"

#include <array>
#include <optional>

namespace plorix::layout::font {

/// A space advances the pen by this much; a line break moves it down by
/// kLineStepPx.
inline constexpr int kSpaceAdvancePx = 8;
inline constexpr int kLineStepPx = 24;

/// Left and right edge of one glyph in its row.
struct GlyphColumns {
    int left = 0;
    int right = 0;
};

inline constexpr int kDigitTop = 46;
inline constexpr int kDigitBottom = 64;
inline constexpr std::array<GlyphColumns, 10> kDigitColumns{{{2, 12},
                                                             {14, 22},
                                                             {25, 35},
                                                             {38, 48},
                                                             {50, 61},
                                                             {63, 73},
                                                             {76, 86},
                                                             {88, 97},
                                                             {99, 109},
                                                             {112, 122}}};

inline constexpr int kUpperTop = 0;
inline constexpr int kUpperBottom = 21;
inline constexpr std::array<GlyphColumns, 26> kUpperColumns{
    {{0, 13},    {14, 26},   {28, 40},   {42, 54},   {56, 66},   {67, 77},   {78, 89},
     {91, 103},  {105, 111}, {112, 120}, {122, 135}, {135, 144}, {145, 160}, {162, 173},
     {175, 186}, {188, 199}, {201, 212}, {214, 225}, {227, 238}, {239, 251}, {252, 263},
     {264, 275}, {277, 292}, {294, 305}, {306, 317}, {318, 329}}};

inline constexpr int kLowerTop = 23;
inline constexpr int kLowerBottom = 44;
inline constexpr std::array<GlyphColumns, 26> kLowerColumns{
    {{2, 13},    {15, 26},   {28, 38},   {40, 51},   {53, 64},   {65, 74},   {75, 86},
     {88, 99},   {101, 107}, {108, 115}, {117, 128}, {129, 135}, {137, 153}, {155, 166},
     {168, 179}, {181, 192}, {194, 205}, {207, 215}, {217, 227}, {228, 237}, {238, 249},
     {249, 261}, {260, 276}, {276, 286}, {286, 297}, {298, 308}}};

/// The box of character `ch`, or nothing when the font has no glyph for it.
[[nodiscard]] constexpr std::optional<LayoutRect> glyphBox(char ch) {
    if (ch >= '0' && ch <= '9') {
        const GlyphColumns c = kDigitColumns[static_cast<std::size_t>(ch - '0')];
        return LayoutRect{c.left, kDigitTop, c.right, kDigitBottom};
    }
    if (ch >= 'A' && ch <= 'Z') {
        const GlyphColumns c = kUpperColumns[static_cast<std::size_t>(ch - 'A')];
        return LayoutRect{c.left, kUpperTop, c.right, kUpperBottom};
    }
    if (ch >= 'a' && ch <= 'z') {
        const GlyphColumns c = kLowerColumns[static_cast<std::size_t>(ch - 'a')];
        return LayoutRect{c.left, kLowerTop, c.right, kLowerBottom};
    }
    return std::nullopt;
}

/// Every character that has a glyph, in table order.
inline constexpr std::array<char, 62> kGlyphCharacters = [] {
    std::array<char, 62> chars{};
    std::size_t n = 0;
    for (char c = '0'; c <= '9'; ++c) {
        chars[n++] = c;
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        chars[n++] = c;
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        chars[n++] = c;
    }
    return chars;
}();

} // namespace plorix::layout::font
