/*
 * Fills a well with leftovers and checks cell by cell what resetWell and writeWallsAndFloor leave
 * behind, using newWellCell as the model of a fresh well. The last test fixes the storage order of
 * the cells.
 */
#include "game/play/well.h"
#include "piece_test_support.h"

#include <gtest/gtest.h>

namespace plorix {
namespace {

TEST(PiecesWell, ResetGivesWallsFloorAndAnEmptyPlayArea) {
    Well well{};
    fillGrid(well, 'C'); // leftovers of an earlier game
    resetWell(well);
    for (int row = 0; row < kWellRows; ++row) {
        for (int col = 0; col < kWellColumns; ++col) {
            EXPECT_EQ(well.at(row, col), test::newWellCell(row, col)) << row << "," << col;
        }
    }
}

TEST(PiecesWell, WallsAndFloorLeaveThePlayAreaAlone) {
    Well well{};
    // A block kind, not an empty cell, so that wiping the play area would show.
    fillGrid(well, 'B');
    writeWallsAndFloor(well);
    for (int row = 0; row < kWellRows; ++row) {
        for (int col = 0; col < kWellColumns; ++col) {
            const std::int32_t expected =
                test::newWellCell(row, col) == kWallCell ? kWallCell : 'B';
            EXPECT_EQ(well.at(row, col), expected) << row << "," << col;
        }
    }
}

TEST(PiecesWell, CellsAreStoredRowAfterRow) {
    Well well{};
    well.at(3, 5) = 'E';
    // A cell lies at row x 14 + column: (3, 5) is 47, and (22, 13) is 321, the last.
    EXPECT_EQ(well.cells[3 * 14 + 5], 'E');
    well.at(22, 13) = kWallCell;
    EXPECT_EQ(well.cells.back(), kWallCell);
}

} // namespace
} // namespace plorix
