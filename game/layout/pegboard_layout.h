#pragma once
// The hidden peg board: its grid on screen, the cells of the board picture
// ("ee1_en.png") and where they are drawn over the backdrop ("credits.png").
// Rectangles ending in `Hit` are inclusive pointer areas; those ending in
// `Source` exclusive picture cells.

#include "game/layout/layout_rect.h"
#include "game/layout/title_layout.h"

#include <array>

namespace plorix::layout::pegboard {

inline constexpr int kBoardCells = 7;
/// The pointer area of the grid; column and row come from 50-pixel bands
/// (1..50, 51..100, ... 301..350) of the offsets from its top-left corner.
inline constexpr LayoutRect kGridHit{230, 170, 580, 520};
inline constexpr int kBandPx = 50;

/// The board: this cell of the board picture drawn at kBoardAt.
inline constexpr LayoutRect kBoardSource{318, 0, 800, 585};
inline constexpr LayoutPoint kBoardAt{175, 15};

/// Undo button, its caption under it: the cell is wider than the button
/// so that the caption has room in either language.
inline constexpr LayoutRect kUndoSource{238, 266, 318, 341};
inline constexpr LayoutPoint kUndoAt{10, 415};
inline constexpr LayoutRect kUndoHit{25, 415, 75, 475};

/// The backdrop ("credits.png") has one name in both languages, so it
/// carries no words: the board picture holds the words of the rules panel
/// (the panel itself is the backdrop's) and the back button's caption,
/// each drawn over the backdrop in its screen area.
inline constexpr LayoutRect kRulesPanel{10, 110, 166, 400};
inline constexpr LayoutRect kRulesSource = rectAt({0, 590}, kRulesPanel.size());
inline constexpr LayoutRect kBackCaptionSource = rectAt({0, 440}, title::kBackCaptionArea.size());

/// Decorations drawn over the board: the first cell twice, the second once.
inline constexpr LayoutRect kOrnamentSource{0, 0, 190, 180};
inline constexpr LayoutRect kBannerSource{0, 220, 227, 432};
inline constexpr LayoutPoint kOrnamentLeftAt{172, 0};
inline constexpr LayoutPoint kOrnamentRightAt{500, 20};
inline constexpr LayoutPoint kBannerAt{330, 0};

/// Holes and pegs of cell (column i, row j).
inline constexpr LayoutRect kHoleSource{254, 68, 287, 103};
inline constexpr LayoutRect kPegSource{251, 0, 297, 48};
[[nodiscard]] constexpr LayoutPoint holeAt(int column, int row) {
    return {230 + 50 * column, 180 + 50 * row};
}
[[nodiscard]] constexpr LayoutPoint pegAt(int column, int row) {
    return {230 + 50 * column, 168 + 50 * row};
}

/// Pointers: over a peg (at the pointer) and holding a peg (at the pointer
/// plus kHoldingPointerOffset).
inline constexpr LayoutRect kOverPegPointerSource{45, 505, 109, 582};
inline constexpr LayoutRect kHoldingPointerSource{206, 510, 280, 587};
inline constexpr LayoutPoint kHoldingPointerOffset{-10, -10};

/// The start layout, [row][column]: 0 no hole, 1 empty hole, 2 peg.
inline constexpr std::array<std::array<int, kBoardCells>, kBoardCells> kStartLayout{{
    {0, 0, 2, 2, 2, 0, 0},
    {0, 0, 2, 2, 2, 0, 0},
    {2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 1, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2},
    {0, 0, 2, 2, 2, 0, 0},
    {0, 0, 2, 2, 2, 0, 0},
}};

} // namespace plorix::layout::pegboard
