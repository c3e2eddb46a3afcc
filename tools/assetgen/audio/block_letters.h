#pragma once
// Capital letters on a 5 by 7 grid of blocks, for the intro film's logo.

#include <array>
#include <string_view>

namespace plorix::assetgen::audio {

inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 7;

/// The rows of `letter`, top first, '#' a block; all dots for a letter
/// without a glyph.
[[nodiscard]] constexpr std::array<std::string_view, kGlyphRows> glyphOf(char letter) {
    switch (letter) {
    case 'P':
        return {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
    case 'L':
        return {"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
    case 'O':
        return {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    case 'R':
        return {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
    case 'I':
        return {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."};
    case 'X':
        return {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
    case 'B':
        return {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
    case 'C':
        return {".####", "#....", "#....", "#....", "#....", "#....", ".####"};
    case 'K':
        return {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
    case 'S':
        return {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    default:
        return {".....", ".....", ".....", ".....", ".....", ".....", "....."};
    }
}

} // namespace plorix::assetgen::audio
