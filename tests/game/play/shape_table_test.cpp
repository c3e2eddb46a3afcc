/*
 * Looks up pieces by mode and index and checks the picture and the rotation box that come back,
 * then the number of indices each mode draws from. The last test fixes how a picture string maps
 * to grid cells, which the pictures in the first test rely on.
 */
#include "game/play/shape_table.h"

#include <gtest/gtest.h>
#include <string_view>

namespace plorix {
namespace {

struct ShapeCase {
    GameMode mode;
    PieceIndex index;
    // Sixteen characters, four rows of four, with a space for an empty cell.
    std::string_view picture;
    int box;
};

TEST(PiecesShapeTable, ModeSelectsShapeAndBox) {
    const ShapeCase cases[] =
        {
            {0, 0, " A   A   A   A  ", 4}, // single-kind bar
            {1, 0, " A   B   A   B  ", 4}, // two-kind bar
            {3, 0, " A   A   A   A  ", 4}, // mode 3 keeps the single-kind bar
            {4, 0, " A   B   A   B  ", 4}, {0, 1, " B   B   B      ", 3}, // mode 0: a bar of three
            {3, 1, " BB  C   C      ", 3}, // mode 3 two-kind from index 1 on
            {0, 3, " D  DDD         ", 3}, {2, 3, " D  EDE         ", 3},
            {0, 5, " FF FF          ", 3}, {4, 5, " FF GG          ", 3},
            {0, 6, "GG  GG          ", 2}, // the mode-0 square never turns
            {1, 6, "GE  BG          ", 3}, // the two-kind square turns in a 3-box
            {1, 7, "I               ", 2}, {2, 8, "H               ", 2},
            {2, 9, "J               ", 2},
        };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " index " << c.index);
        const PieceShape shape = ShapeTable::lookup(c.mode, c.index);
        EXPECT_EQ(shape.picture.picture(), c.picture);
        // The sixteen characters are followed by a terminator, so the array needs 17 places.
        EXPECT_EQ(shape.picture.chars[16], '\0');
        EXPECT_EQ(shape.rotationBox, c.box);
    }
}

TEST(PiecesShapeTable, DrawnIndexCountPerMode) {
    // Indexed by mode. Mode 2 draws from ten indices, 0 to 9, which takes in the single cells at
    // 7, 8 and 9.
    const int expected[kGameModeCount] = {7, 8, 10, 7, 7};
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        EXPECT_EQ(ShapeTable::drawnIndexCount(mode), expected[mode]) << "mode " << mode;
    }
}

TEST(PiecesShapeTable, PictureReadsColumnThenRowFromTheTopLeft) {
    // A cell is read from position row x 4 + column, so cell(1, 2) is character 9, the last C.
    const PieceGrid grid = PieceGrid::fromPicture("CC   C   C      ");
    EXPECT_EQ(grid.cell(0, 0), 'C');
    EXPECT_EQ(grid.cell(1, 0), 'C');
    EXPECT_EQ(grid.cell(0, 1), ' ');
    EXPECT_EQ(grid.cell(1, 2), 'C');
    EXPECT_EQ(grid.cell(1, 3), ' ');
}

} // namespace
} // namespace plorix
