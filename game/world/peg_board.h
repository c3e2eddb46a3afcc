#pragma once
// The hidden peg board: a 7 × 7 board of holes and pegs on which a peg
// jumps over a neighbour into an empty hole two cells away, taking the
// jumped peg off. The model and its pointer rules, without drawing.

#include "game/layout/pegboard_layout.h"

#include <array>
#include <cstdint>

namespace plorix {

/// Cell values.
inline constexpr std::int32_t kPegNoHole = 0;
inline constexpr std::int32_t kPegEmptyHole = 1;
inline constexpr std::int32_t kPegCell = 2;

/// `holdState`: empty hand, the pointer over a peg, a peg held.
inline constexpr std::int32_t kHandEmpty = 0;
inline constexpr std::int32_t kHandOverPeg = 1;
inline constexpr std::int32_t kHandHoldingPeg = 2;

inline constexpr int kPegBoardSize = layout::pegboard::kBoardCells;

/// A cell of the board, column and row 0 to 6; -1 outside the board.
struct PegCellPos {
    std::int32_t column = -1;
    std::int32_t row = -1;
    [[nodiscard]] bool valid() const { return column >= 0 && row >= 0; }
    friend bool operator==(const PegCellPos&, const PegCellPos&) = default;
};

struct PegBoard {
    /// Cells indexed [column · 7 + row].
    std::array<std::int32_t, kPegBoardSize * kPegBoardSize> board{};
    PegCellPos hoverCell;
    std::int32_t lastHoverColumn = 0;
    std::int32_t lastHoverRow = 0;
    std::int32_t holdState = kHandEmpty;
    std::int32_t pegHeld = 0;
    PegCellPos heldCell{0, 0};
    /// The last jump, for undo; `undoFrom.column` -1 when there is none.
    PegCellPos undoFrom;
    PegCellPos undoLanding;
    PegCellPos undoJumped;
    /// 1 while the left button is down: one action per press.
    std::int32_t buttonLatch = 0;

    [[nodiscard]] std::int32_t& at(PegCellPos cell) {
        return board[static_cast<std::size_t>(cell.column * kPegBoardSize + cell.row)];
    }
    [[nodiscard]] std::int32_t at(PegCellPos cell) const {
        return board[static_cast<std::size_t>(cell.column * kPegBoardSize + cell.row)];
    }
};

/// What the board reads of the pointer in one frame (logical pixels).
struct PegPointer {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool leftDown = false;
    bool rightDown = false;
};

/// The start position, an empty hand and nothing to undo.
void resetPegBoard(PegBoard& board);

/// The board cell under (x, y), invalid outside the grid or on a band edge.
[[nodiscard]] PegCellPos pegCellAt(std::int32_t x, std::int32_t y);

/// Number of pegs on the board, the one held included.
[[nodiscard]] int pegCount(const PegBoard& board);

/// One frame of the board: hover, putting back a held peg when the pointer
/// leaves the board or the right button is pressed, and on each press of
/// the left button an undo, a pick-up or a jump.
void pegBoardStep(PegBoard& board, const PegPointer& pointer);

} // namespace plorix
