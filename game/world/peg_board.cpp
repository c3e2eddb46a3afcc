/*
 * Runs the peg board on cell values and a small hand state. Each frame first follows the pointer,
 * which sets the hovered cell and may put a held peg back, then lets a fresh press of the left
 * button undo, pick up or jump. A peg in the hand is missing from the board, with heldCell marking
 * its hole, so code that ends a hold must put it back or land it.
 */
#include "game/world/peg_board.h"

#include <cstdlib>

namespace plorix {

namespace {

namespace pegs = layout::pegboard;

std::int32_t bandOf(std::int32_t offsetPx) {
    if (offsetPx < 1 || offsetPx > pegs::kBandPx * kPegBoardSize) {
        return -1;
    }
    // Offsets count from 1: 1 to kBandPx give band 0, kBandPx + 1 gives band 1.
    return (offsetPx - 1) / pegs::kBandPx;
}

void putBackHeldPeg(PegBoard& board) {
    // Without this test, leaving the grid with an empty hand over a peg would set a peg at the
    // stale heldCell, (0, 0) after a reset.
    if (board.pegHeld == 1) {
        board.at(board.heldCell) = kPegCell;
    }
    board.holdState = kHandEmpty;
    board.pegHeld = 0;
}

void followPointer(PegBoard& board, const PegPointer& pointer) {
    if (!pegs::kGridHit.containsInclusive(pointer.x, pointer.y)) {
        board.hoverCell = {};
        if (board.holdState == kHandOverPeg || board.holdState == kHandHoldingPeg) {
            putBackHeldPeg(board);
        }
        return;
    }
    board.hoverCell = pegCellAt(pointer.x, pointer.y);
    if (board.hoverCell.column >= 0) {
        board.lastHoverColumn = board.hoverCell.column;
    }
    if (board.hoverCell.row >= 0) {
        board.lastHoverRow = board.hoverCell.row;
    }
    if (!board.hoverCell.valid()) {
        return;
    }
    const bool onPeg = board.at(board.hoverCell) == kPegCell;
    // Both branches leave a holding hand alone, so a peg is carried across cells until it lands or
    // is put back.
    if (onPeg && board.holdState == kHandEmpty) {
        board.holdState = kHandOverPeg;
    } else if (!onPeg && board.holdState == kHandOverPeg) {
        board.holdState = kHandEmpty;
    }
}

void undoLastJump(PegBoard& board) {
    board.at(board.undoFrom) = kPegCell;
    board.at(board.undoLanding) = kPegEmptyHole;
    board.at(board.undoJumped) = kPegCell;
}

/// The cell between `from` and `to` when they lie two apart in one row or
/// one column; invalid otherwise.
PegCellPos jumpedCell(PegCellPos from, PegCellPos to) {
    const std::int32_t dc = to.column - from.column;
    const std::int32_t dr = to.row - from.row;
    const bool inRow = dr == 0 && std::abs(dc) == 2;
    const bool inColumn = dc == 0 && std::abs(dr) == 2;
    if (!inRow && !inColumn) {
        return {};
    }
    // From (3, 1) to (3, 3), dc is 0 and dr is 2, so the cell between is (3, 2).
    return {from.column + dc / 2, from.row + dr / 2};
}

void jump(PegBoard& board, PegCellPos landing, PegCellPos jumped) {
    board.at(jumped) = kPegEmptyHole;
    // Taken before heldCell moves to the landing below; the hole itself was emptied at the
    // pick-up.
    board.undoFrom = board.heldCell;
    board.undoLanding = landing;
    board.undoJumped = jumped;
    board.at(landing) = kPegCell;
    // The peg is put down: the hand is empty, over the peg it just moved.
    board.holdState = kHandOverPeg;
    board.pegHeld = 0;
    board.heldCell = landing;
}

void press(PegBoard& board, const PegPointer& pointer) {
    if (pegs::kUndoHit.containsInclusive(pointer.x, pointer.y)) {
        if (board.undoFrom.column >= 0) {
            undoLastJump(board);
        }
        return;
    }
    if (!board.hoverCell.valid()) {
        return;
    }
    const PegCellPos cell = board.hoverCell;
    if (board.at(cell) == kPegCell && board.holdState != kHandHoldingPeg) {
        board.at(cell) = kPegEmptyHole;
        board.holdState = kHandHoldingPeg;
        board.pegHeld = 1;
        board.heldCell = cell;
        return;
    }
    if (board.at(cell) != kPegEmptyHole || board.holdState != kHandHoldingPeg) {
        return;
    }
    // Pressing the peg's own hole gives a distance of 0, hence no jumped cell, and the peg stays
    // in the hand.
    const PegCellPos jumped = jumpedCell(board.heldCell, cell);
    if (jumped.valid() && board.at(jumped) == kPegCell) {
        jump(board, cell, jumped);
    }
}

} // namespace

void resetPegBoard(PegBoard& board) {
    for (int column = 0; column < kPegBoardSize; ++column) {
        for (int row = 0; row < kPegBoardSize; ++row) {
            board.at({column, row}) =
                pegs::kStartLayout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        }
    }
    board.holdState = kHandEmpty;
    board.pegHeld = 0;
    board.heldCell = {0, 0};
    board.hoverCell = {};
    board.lastHoverColumn = 0;
    board.lastHoverRow = 0;
    // A press tests only undoFrom, so the other two undo cells may keep old values.
    board.undoFrom = {};
    board.buttonLatch = 0;
}

PegCellPos pegCellAt(std::int32_t x, std::int32_t y) {
    if (!pegs::kGridHit.containsInclusive(x, y)) {
        return {};
    }
    return {bandOf(x - pegs::kGridHit.left), bandOf(y - pegs::kGridHit.top)};
}

int pegCount(const PegBoard& board) {
    // The pick-up emptied the held peg's cell, so the loop misses it.
    int count = board.pegHeld == 1 && board.holdState == kHandHoldingPeg ? 1 : 0;
    for (const std::int32_t cell : board.board) {
        count += cell == kPegCell ? 1 : 0;
    }
    return count;
}

void pegBoardStep(PegBoard& board, const PegPointer& pointer) {
    followPointer(board, pointer);
    if (pointer.rightDown && board.holdState == kHandHoldingPeg && board.pegHeld == 1) {
        putBackHeldPeg(board);
    }
    if (!pointer.leftDown) {
        board.buttonLatch = 0;
        return;
    }
    if (board.buttonLatch != 0) {
        return;
    }
    // Set even when the press does nothing: holding the button and sliding onto a peg picks
    // nothing up.
    board.buttonLatch = 1;
    press(board, pointer);
}

} // namespace plorix
