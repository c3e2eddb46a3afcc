// The peg board's rules under the pointer: the start position, picking a
// peg up, legal and refused jumps, undo, putting a held peg back.

#include "game/layout/pegboard_layout.h"
#include "game/world/peg_board.h"

#include <gtest/gtest.h>

namespace plorix {
namespace {

namespace pegs = layout::pegboard;

/// The pointer in the middle of board cell (column, row).
PegPointer over(int column, int row, bool leftDown = false) {
    PegPointer pointer;
    // Half a band past the cell's edge keeps the pointer clear of the border pixels, where a
    // neighbouring cell or no cell would be hit.
    pointer.x = pegs::kGridHit.left + pegs::kBandPx * column + pegs::kBandPx / 2;
    pointer.y = pegs::kGridHit.top + pegs::kBandPx * row + pegs::kBandPx / 2;
    pointer.leftDown = leftDown;
    return pointer;
}

/// A press and release of the left button over (column, row).
void clickCell(PegBoard& board, int column, int row) {
    // The board acts on the press; the release lets the next press count as new and updates the
    // hover state for the cell below.
    pegBoardStep(board, over(column, row, true));
    pegBoardStep(board, over(column, row, false));
}

class PegBoardTest : public ::testing::Test {
protected:
    void SetUp() override { resetPegBoard(board_); }
    PegBoard board_;
};

TEST_F(PegBoardTest, StartsWithThirtyTwoPegsAroundTheEmptyCentre) {
    // The 7 by 7 grid without its four 2 by 2 corners has 49 - 16 = 33 holes, and the centre
    // starts empty.
    EXPECT_EQ(pegCount(board_), 32);
    EXPECT_EQ(board_.at({3, 3}), kPegEmptyHole);
    EXPECT_EQ(board_.at({0, 0}), kPegNoHole);
    EXPECT_EQ(board_.at({2, 0}), kPegCell) << "[column · 7 + row]: column 2 of the top row";
    EXPECT_EQ(board_.at({0, 2}), kPegCell);
    EXPECT_EQ(board_.holdState, kHandEmpty);
    // Column -1 means that there is no jump to undo yet.
    EXPECT_EQ(board_.undoFrom.column, -1);
}

TEST_F(PegBoardTest, CellBandsLeaveTheirFirstPixelOutside) {
    struct Case {
        int x, y;
        PegCellPos expected;
    };
    // Bands are 50 pixels wide and include their last pixel: x 231 to 280 is column 0, 281 starts
    // column 1, and 580 ends column 6. At x = 230 the column alone is missing and the row is still
    // found; at 229 the point is off the grid and both are -1.
    const Case cases[] = {
        {231, 171, {0, 0}}, {280, 220, {0, 0}},  {281, 221, {1, 1}},
        {580, 520, {6, 6}}, {230, 200, {-1, 0}}, {229, 200, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pegCellAt(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(PegBoardTest, ALegalJumpTakesTheJumpedPegAndUndoRestoresItTwice) {
    // Hovering without a button marks the peg but does not lift it.
    pegBoardStep(board_, over(3, 1));
    EXPECT_EQ(board_.holdState, kHandOverPeg);
    clickCell(board_, 3, 1); // pick up
    EXPECT_EQ(board_.holdState, kHandHoldingPeg);
    // A lifted peg leaves its hole at once, so the cell reads empty while the peg is in the hand.
    EXPECT_EQ(board_.at({3, 1}), kPegEmptyHole);
    clickCell(board_, 3, 3); // over (3, 2) into the centre
    EXPECT_EQ(board_.at({3, 3}), kPegCell);
    EXPECT_EQ(board_.at({3, 2}), kPegEmptyHole);
    EXPECT_EQ(board_.at({3, 1}), kPegEmptyHole);
    // The pointer still rests on the landing cell, which now has a peg, so the hand is over a peg
    // and not empty.
    EXPECT_EQ(board_.holdState, kHandOverPeg);
    EXPECT_EQ(pegCount(board_), 31);

    const PegPointer undo{pegs::kUndoHit.left + 5, pegs::kUndoHit.top + 5, true, false};
    // The second press finds the jump already undone and must write the same three cells again,
    // neither redoing the jump nor adding a peg.
    for (int press = 0; press < 2; ++press) {
        pegBoardStep(board_, undo);
        pegBoardStep(board_, PegPointer{undo.x, undo.y, false, false});
        EXPECT_EQ(board_.at({3, 1}), kPegCell) << "undo " << press + 1;
        EXPECT_EQ(board_.at({3, 2}), kPegCell);
        EXPECT_EQ(board_.at({3, 3}), kPegEmptyHole);
        EXPECT_EQ(pegCount(board_), 32);
    }
}

TEST_F(PegBoardTest, RefusedJumpsKeepThePegInTheHand) {
    // Open two holes first: (3, 1) jumps into the centre.
    clickCell(board_, 3, 1);
    clickCell(board_, 3, 3);
    struct Case {
        const char* what;
        PegCellPos from;
        PegCellPos to;
    };
    // Each target is an empty hole at this point, so a refusal comes from the named rule and not
    // from an occupied cell.
    const Case cases[] = {
        {"over an empty hole", {3, 0}, {3, 2}}, // (3, 1) is empty now
        {"three cells away", {3, 4}, {3, 1}},
        {"diagonally", {1, 4}, {3, 2}},
    };
    for (const Case& c : cases) {
        const PegBoard before = board_;
        clickCell(board_, c.from.column, c.from.row);
        ASSERT_EQ(board_.holdState, kHandHoldingPeg) << c.what;
        clickCell(board_, c.to.column, c.to.row);
        EXPECT_EQ(board_.holdState, kHandHoldingPeg) << c.what << ": still held";
        EXPECT_EQ(board_.heldCell, c.from) << c.what;
        // The copy was taken before the peg was lifted, and the lifted peg's cell reads empty. The
        // counts agree because pegCount includes the peg in the hand.
        EXPECT_EQ(pegCount(board_), pegCount(before)) << c.what;
        PegPointer rightButton = over(c.to.column, c.to.row);
        rightButton.rightDown = true;
        // The right button puts the peg back in its own hole even though the pointer is over the
        // target, so the next case starts from the same board.
        pegBoardStep(board_, rightButton);
        EXPECT_EQ(board_.at(c.from), kPegCell) << c.what << ": put back";
        EXPECT_EQ(board_.holdState, kHandEmpty);
    }
}

TEST_F(PegBoardTest, LeavingTheBoardWhileHoldingPutsThePegBack) {
    clickCell(board_, 2, 3);
    ASSERT_EQ(board_.at({2, 3}), kPegEmptyHole);
    // This point is outside the grid, and no button is involved: moving out is enough to put the
    // peg back.
    pegBoardStep(board_, PegPointer{100, 100, false, false});
    EXPECT_EQ(board_.at({2, 3}), kPegCell);
    EXPECT_EQ(board_.holdState, kHandEmpty);
    EXPECT_EQ(board_.pegHeld, 0);
    EXPECT_FALSE(board_.hoverCell.valid());
}

TEST_F(PegBoardTest, AJumpEmptiesTheHandSoNoPegComesBackFromIt) {
    clickCell(board_, 3, 1);
    clickCell(board_, 3, 3); // over (3, 2) into the centre
    // The jump has to clear pegHeld as well as change holdState, since leaving the board puts a
    // held peg back.
    EXPECT_EQ(board_.pegHeld, 0);
    const PegPointer undo{pegs::kUndoHit.left + 5, pegs::kUndoHit.top + 5, true, false};
    pegBoardStep(board_, undo);
    pegBoardStep(board_, PegPointer{undo.x, undo.y, false, false});
    ASSERT_EQ(board_.at({3, 3}), kPegEmptyHole) << "the undo emptied the landing hole";

    // Repeats the move off the board that returns a held peg, now with an empty hand. A peg
    // wrongly put down would show in the centre or raise the count to 33.
    pegBoardStep(board_, over(2, 3)); // hover a peg, then leave the board
    pegBoardStep(board_, PegPointer{100, 100, false, false});
    EXPECT_EQ(board_.at({3, 3}), kPegEmptyHole);
    EXPECT_EQ(pegCount(board_), 32);
}

TEST_F(PegBoardTest, AHeldButtonActsOnce) {
    pegBoardStep(board_, over(3, 1, true));
    ASSERT_EQ(board_.holdState, kHandHoldingPeg);
    // The jump from (3, 1) over (3, 2) is legal, so the missing release is the one thing that
    // stops it.
    pegBoardStep(board_, over(3, 3, true)); // still the same press
    EXPECT_EQ(board_.at({3, 3}), kPegEmptyHole) << "no jump without a new press";
    // Releasing over the target does not drop the peg; it stays in the hand until the next press
    // makes the jump.
    pegBoardStep(board_, over(3, 3, false));
    pegBoardStep(board_, over(3, 3, true));
    EXPECT_EQ(board_.at({3, 3}), kPegCell);
}

} // namespace
} // namespace plorix
