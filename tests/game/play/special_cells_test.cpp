#include "game/play/colour_matching.h"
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

class SpecialCells : public test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        start(2);
        resetWell(state.well);
        state.gameScore = 0;
    }

    // Lands a single special cell at (x, y), as the landing writes it.
    void landSingle(char kind, PieceIndex index, int x, int y) {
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
    EXPECT_EQ(state.gameScore, 7 * 10);
    EXPECT_EQ(state.flashGrid.at(1, 1), 1);
    EXPECT_EQ(state.flashGrid.at(0, 1), 0);
    EXPECT_EQ(state.flashGrid.at(19, 3), 0) << "the magic cell itself does not flash";
    EXPECT_EQ(services.sounds, std::vector<int>{soundIndex(SoundEffect::Zauber)});
}

TEST_F(SpecialCells, MagicOnTheFloorRemovesOnlyItself) {
    setBottomRows(state.well, {"|A   B       |"});
    landSingle('J', kMagicCellIndex, 2, 21);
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

// ------------------------------------------------------------ colour matching

struct MatchCase {
    std::string_view name;
    int level;
    Rows before; // rows 14 to 21
    Rows after;
    int points;
    int matches;
};

class ColourMatching : public SpecialCells {};

TEST_F(ColourMatching, RunsOfThreeAndFourAreRemovedWithTheLevelFactor) {
    const Rows threeInARow{
        "|            |", "|            |", "|            |", "|            |",
        "|            |", "|   AC       |", "|   DEF      |", "| BBBA       |",
    };
    // Only the three columns of the run move down; column 4 brings its D
    // and A, columns 2 and 3 have nothing above.
    const Rows threeInARowAfter{
        "|            |", "|            |", "|            |", "|            |",
        "|            |", "|    C       |", "|   AEF      |", "|   DA       |",
    };
    const Rows fourInAColumn{
        "|    A       |", "|    B       |", "|    C       |", "|    D       |",
        "|    G       |", "|    G       |", "|    G       |", "|    G       |",
    };
    const Rows fourInAColumnAfter{
        "|            |", "|            |", "|            |", "|            |",
        "|    A       |", "|    B       |", "|    C       |", "|    D       |",
    };
    const MatchCase cases[] = {
        {"row of three, level 0", 0, threeInARow, threeInARowAfter, 20, 1},
        {"row of three, level 2", 2, threeInARow, threeInARowAfter, 60, 1},
        {"row of three, level 10", 10, threeInARow, threeInARowAfter, 0, 1},
        {"column of four, level 0", 0, fourInAColumn, fourInAColumnAfter, 30, 1},
        {"column of four, level 2", 2, fourInAColumn, fourInAColumnAfter, 90, 1},
        {"column of four, level 10", 10, fourInAColumn, fourInAColumnAfter, 0, 1},
        {"column of three, level 9", 9,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|      A     |", "|      C     |", "|      C     |", "|      C     |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|      A     |"},
         200, 1},
        {"pairs stay", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|A          A|", "|AA BB CC  DD|"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|A          A|", "|AA BB CC  DD|"},
         0, 0},
        // Four at a time from the first cell: the fifth B stays.
        {"row of five", 1,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|BBBBB       |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|    B       |"},
         60, 1},
        // Rows go first: the row takes the bottom E, so the column above it
        // is left with two.
        {"rows before columns", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|  E         |", "|  E         |", "|  EEE       |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|  E         |", "|  E         |"},
         20, 1},
        // A removal makes a new run later in the same pass.
        {"chain within the pass", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|DDD         |", "|AAAD        |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|D           |"},
         40, 2},
        {"row of three at the right wall", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|         ABC|", "|         DDD|"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|         ABC|"},
         20, 1},
        {"row of four at the right wall", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|        FFFF|"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|            |"},
         30, 1},
        {"column high in the well", 0,
         Rows{"|   F        |", "|   F        |", "|   F        |", "|   A        |",
              "|   B        |", "|   C        |", "|   D        |", "|   E        |"},
         Rows{"|            |", "|            |", "|            |", "|   A        |",
              "|   B        |", "|   C        |", "|   D        |", "|   E        |"},
         20, 1},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetWell(state.well);
        for (std::size_t k = 0; k < c.before.size(); ++k) {
            test::setRows(state.well, 14 + static_cast<int>(k), {c.before[k]});
        }
        state.level = c.level;
        state.gameScore = 5;
        state.matchesThisLevel = 3;
        state.matchesInGame = 20;
        services.forget();

        clearMatches(state);
        EXPECT_EQ(state.matchesInGame, 20 + c.matches);

        EXPECT_EQ(rowsText(state.well, 14, 21), c.after);
        EXPECT_TRUE(test::rowsEmpty(state.well, 0, 13));
        EXPECT_EQ(state.gameScore, 5 + c.points);
        EXPECT_EQ(state.matchesThisLevel, 3 + c.matches);
        EXPECT_EQ(services.count(SoundEffect::Weiter), c.matches);
    }
}

TEST_F(ColourMatching, MatchesNeitherFlyNorFlash) {
    setBottomRows(state.well, {"|CCCC        |"});
    clearMatches(state);
    for (const FlyAwaySlot& slot : state.flyAwaySlots) {
        EXPECT_EQ(slot.active, 0);
    }
    EXPECT_EQ(state.flashGrid.at(21, 1), 0);
}

TEST(LevelFactor, TenPerLevelUpToNineThenNothing) {
    EXPECT_EQ(levelFactor(0), 10);
    EXPECT_EQ(levelFactor(2), 30);
    EXPECT_EQ(levelFactor(9), 100);
    EXPECT_EQ(levelFactor(10), 0);
    EXPECT_EQ(levelFactor(40), 0);
}

} // namespace
} // namespace plorix
