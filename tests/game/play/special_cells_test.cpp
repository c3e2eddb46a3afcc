// The special cells a landing piece brings into the well: colour, vanishing,
// bomb and magic cells.

#include "game/play/fall_step.h"
#include "game/play/pieces.h"
#include "game/play/special_cells.h"
#include "play_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using test::rowsText;
using test::setBottomRows;
using Rows = std::vector<std::string>;

// Starts from an empty well in mode 2 with a score of 0, so a score can be checked as the exact
// amount a special cell earned. The tests that need a real fall start a mode-1 game instead.
class SpecialCells : public test::EmptyMagicWellFixture {
protected:
    // Lands a single special cell at (x, y), as the landing writes it.
    void landSingle(char kind, PieceIndex index, int x, int y) {
        // The picture's single cell lands in well column x + 1, because column 0 is the wall: x =
        // 2, y = 20 means row 20, column 3. The stamp comes before the effect, so the effect finds
        // the cell already in the well.
        place(std::string(1, kind), 2, index, x, y);
        stampPiece(state);
        applySpecialCell(state);
    }
};

// ------------------------------------------------------------- colour cell

TEST_F(SpecialCells, ColourCellTakesTheKindBelowOrBecomesAOnTheFloor) {
    setBottomRows(state.well, {"|  C         |"});
    landSingle('I', kColourCellIndex, 2, 20);
    EXPECT_EQ(state.well.at(20, 3), 'C');
    EXPECT_EQ(state.gameScore, 10);
    EXPECT_EQ(services.sounds, std::vector<int>{soundIndex(SoundEffect::Farbe)});

    services.forget();
    // The floor has no kind to take, so the cell turns into A without sound or points. The score
    // stays at the 10 earned above.
    landSingle('I', kColourCellIndex, 6, 21);
    EXPECT_EQ(state.well.at(21, 7), 'A');
    EXPECT_EQ(state.gameScore, 10);
    EXPECT_TRUE(services.sounds.empty());
}

// A colour cell that vanished in mode 1 is never written, but it still
// stops on the block below it and still takes its colour there.
TEST_F(SpecialCells, VanishedColourCellStillStopsAndColours) {
    start(1, 0);
    resetWell(state.well);
    setBottomRows(state.well, {"|    E       |", "|    EABABABA|"});
    place("K", 2, kColourCellIndex, 4, 15);
    const int scoreBefore = state.gameScore;

    // A pieceY of 0 is the sign that the piece has landed and the next one has come in. The limit
    // of 10 steps ends the loop if the piece never lands.
    for (int step = 0; step < 10 && state.pieceY != 0; ++step) {
        fallStep(state);
    }

    EXPECT_EQ(state.well.at(19, 5), 'E') << "landed on the E, coloured E";
    EXPECT_EQ(state.well.at(18, 5), kEmptyCell);
    EXPECT_EQ(state.gameScore, scoreBefore + 10);
    EXPECT_EQ(services.count(SoundEffect::Farbe), 1);
}

// Vanishing cells of an ordinary mode-1 piece collide but stay out of the
// well.
TEST_F(SpecialCells, VanishingCellsStopAPieceButAreNotWritten) {
    start(1, 0);
    resetWell(state.well);
    setBottomRows(state.well, {"|    D       |"});
    // The picture is four cells wide: an A in box column 1, and below it an A in column 0 and the
    // K in column 1. With x = 3 the K falls in well column 5 and stops in row 20, on the D. If it
    // did not collide, both A cells would come to rest one row lower.
    place(" A  AK          ", 3, 2, 3, 10);

    for (int step = 0; step < 20 && state.pieceY != 0; ++step) {
        fallStep(state);
    }

    // The K of box column 1 came to rest on the D in column 5, holding the
    // A of column 4 above an empty cell.
    EXPECT_EQ(rowsText(state.well, 18, 21), (Rows{
                                                "|            |",
                                                "|    A       |",
                                                "|   A        |",
                                                "|    D       |",
                                            }));
}

// ------------------------------------------------------------------- bomb

TEST_F(SpecialCells, BombAtTheLeftWallClearsTwoCellsAndScoresNinety) {
    setBottomRows(state.well, {"|AB C        |", "| BC D       |"});
    state.flashFrame = 7;
    landSingle('H', kBombCellIndex, 0, 21);

    EXPECT_EQ(rowsText(state.well, 20, 22), (Rows{
                                                "|AB C        |",
                                                "|  C D       |",
                                                "||||||||||||||",
                                            }));
    EXPECT_EQ(state.gameScore, 90);
    EXPECT_EQ(services.sounds, std::vector<int>{soundIndex(SoundEffect::Bombe)});
    // The flash also marks wall and floor cells beside the bomb, although those cells are not
    // removed. Nothing above the bomb is marked.
    for (const auto& [row, col] : {std::pair{21, 0}, {21, 1}, {21, 2}, {22, 0}, {22, 2}}) {
        EXPECT_EQ(state.flashGrid.at(row, col), 1) << row << "," << col;
    }
    EXPECT_EQ(state.flashGrid.at(20, 1), 0);
    EXPECT_EQ(state.flashGrid.at(21, 3), 0);
    EXPECT_EQ(state.flashFrame, 0);
}

TEST_F(SpecialCells, BombClearsItsColumnAndNeighboursDownTwoRows) {
    setBottomRows(state.well, {
                                  "|ABCDEFGABCDE|",
                                  "|ABCDEFGABCDE|",
                                  "|ABCDEFGABCDE|",
                                  "|ABCDEFGABCDE|",
                              });
    // The bomb sits in row 17, column 6, and empties columns 5 to 7 of rows 18 and 19. Rows 20 and
    // 21 are full but stay, because landSingle applies only the special effect. The score is 90
    // again, however many blocks go.
    landSingle('H', kBombCellIndex, 5, 17);
    EXPECT_EQ(rowsText(state.well, 17, 21), (Rows{
                                                "|            |",
                                                "|ABCD   ABCDE|",
                                                "|ABCD   ABCDE|",
                                                "|ABCDEFGABCDE|",
                                                "|ABCDEFGABCDE|",
                                            }));
    EXPECT_EQ(state.gameScore, 90);
}

// ------------------------------------------------------------------ magic

TEST_F(SpecialCells, MagicRemovesEveryCellOfTheKindBelowInRowsOneToTwentyOne) {
    test::setRows(state.well, 0, {"|E           |", "|E          E|", "|A           |"});
    setBottomRows(state.well, {"|  E         |", "|E AE  BEE   |"});
    landSingle('J', kMagicCellIndex, 2, 19); // on the E of row 20, column 3

    EXPECT_EQ(rowsText(state.well, 0, 2), (Rows{
                                              "|E           |",
                                              "|            |",
                                              "|A           |",
                                          }));
    EXPECT_EQ(rowsText(state.well, 19, 21), (Rows{
                                                "|            |",
                                                "|            |",
                                                "|  A   B     |",
                                            }));
    // Seven E cells count: two in row 1, one in row 20 and four in row 21. Row 0 is out of reach,
    // and the magic cell itself earns nothing.
    EXPECT_EQ(state.gameScore, 7 * 10);
    EXPECT_EQ(state.flashGrid.at(1, 1), 1);
    EXPECT_EQ(state.flashGrid.at(0, 1), 0);
    EXPECT_EQ(state.flashGrid.at(19, 3), 0) << "the magic cell itself does not flash";
    EXPECT_EQ(services.sounds, std::vector<int>{soundIndex(SoundEffect::Zauber)});
}

TEST_F(SpecialCells, MagicOnTheFloorRemovesOnlyItself) {
    setBottomRows(state.well, {"|A   B       |"});
    landSingle('J', kMagicCellIndex, 2, 21);
    // The floor is not taken as a kind, so row 22 stays whole and the A and B remain. The sound
    // plays even though nothing is scored.
    EXPECT_EQ(rowsText(state.well, 21, 22), (Rows{"|A   B       |", "||||||||||||||"}));
    EXPECT_EQ(state.gameScore, 0);
    EXPECT_EQ(services.count(SoundEffect::Zauber), 1);
}

TEST_F(SpecialCells, OrdinaryIndicesHaveNoEffect) {
    setBottomRows(state.well, {"|  C         |"});
    for (const PieceIndex index : {0, 3, 6}) {
        landSingle('I', index, 1, 20);
        EXPECT_EQ(state.well.at(20, 2), 'I');
    }
    EXPECT_EQ(state.gameScore, 0);
    EXPECT_TRUE(services.sounds.empty());
}

} // namespace
} // namespace plorix
