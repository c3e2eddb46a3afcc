#pragma once
// The well: the grid into which pieces fall, and the two grids of the same
// layout that mark cells for the play screen (removal flashes, mode-3
// rubble). Row 0 is the top, row 22 the floor; columns 0 and 13 are walls.
// Every grid is addressed with the index row * 14 + column.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace plorix {

inline constexpr int kWellRows = 23;
inline constexpr int kWellColumns = 14;
inline constexpr int kWellCellCount = kWellRows * kWellColumns;

/// The bottom row, all wall; the playable rows are 0 to 21.
inline constexpr int kFloorRow = 22;
inline constexpr int kLastPlayRow = 21;
inline constexpr int kLeftWallColumn = 0;
inline constexpr int kRightWallColumn = 13;
/// The playable columns are 1 to 12.
inline constexpr int kFirstPlayColumn = 1;
inline constexpr int kLastPlayColumn = 12;

/// Cell values: 0 empty, -1 wall or floor, otherwise a kind 'A' to 'J'.
inline constexpr std::int32_t kEmptyCell = 0;
inline constexpr std::int32_t kWallCell = -1;

/// Cell kinds. 'A' to 'G' are ordinary blocks of one colour each; 'H', 'I'
/// and 'J' are the bomb, colour and magic cells (single-cell pieces only);
/// 'K' is the vanishing cell, which exists only inside a falling piece.
inline constexpr char kFirstKind = 'A';
inline constexpr char kLastOrdinaryKind = 'G';
inline constexpr char kBombKind = 'H';
inline constexpr char kColourKind = 'I';
inline constexpr char kMagicKind = 'J';
inline constexpr char kVanishingKind = 'K';

/// True for a kind that may be written into the well ('A' to 'J').
[[nodiscard]] constexpr bool isWellKind(char c) {
    return c >= kFirstKind && c <= kMagicKind;
}

/// True for any block of a piece, vanishing cells included ('A' to 'K').
[[nodiscard]] constexpr bool isBlockKind(char c) {
    return c >= kFirstKind && c <= kVanishingKind;
}

/// Side of one cell on the play screen, in logical pixels.
inline constexpr int kCellSizePx = 24;

/// Left edge in logical pixels of the cells of well column `col`.
[[nodiscard]] constexpr int cellLeftPx(int col) {
    return (col - 1) * kCellSizePx + 256;
}

/// Top edge in logical pixels of the cells of well row `row`.
[[nodiscard]] constexpr int cellTopPx(int row) {
    return row * kCellSizePx + 36;
}

/// True when (row, col) lies inside the 23 x 14 grid, walls and floor included.
[[nodiscard]] constexpr bool isInsideWell(int row, int col) {
    return row >= 0 && row < kWellRows && col >= 0 && col < kWellColumns;
}

/// Grid index of (row, col); only meaningful inside the grid.
[[nodiscard]] constexpr int wellIndex(int row, int col) {
    return row * kWellColumns + col;
}

/// 23 x 14 signed 32-bit cells stored row after row. Used for the well
/// itself, the flash grid (1 while a removal flash shows, else 0 or -1) and
/// the rubble marks (1 for a mode-3 rubble cell still to be removed).
struct CellGrid {
    std::array<std::int32_t, kWellCellCount> cells{};

    /// Cell (row, col); the position must lie inside the grid.
    [[nodiscard]] constexpr std::int32_t& at(int row, int col) {
        assert(isInsideWell(row, col));
        return cells[static_cast<std::size_t>(wellIndex(row, col))];
    }
    [[nodiscard]] constexpr std::int32_t at(int row, int col) const {
        assert(isInsideWell(row, col));
        return cells[static_cast<std::size_t>(wellIndex(row, col))];
    }

    friend bool operator==(const CellGrid&, const CellGrid&) = default;
};

using Well = CellGrid;
using FlashGrid = CellGrid;
using RubbleMarks = CellGrid;

/// Sets every cell of `grid` to `value`.
void fillGrid(CellGrid& grid, std::int32_t value);

/// Writes -1 into columns 0 and 13 of every row and into all of row 22,
/// leaving the playable cells as they are.
void writeWallsAndFloor(Well& well);

/// Makes the well of a new game: the playable area empty, walls and floor
/// written.
void resetWell(Well& well);

} // namespace plorix
