/*
 * Maps a game mode and piece index to a starting picture and turning square, read from two
 * constant tables indexed alike. A picture is 16 characters, four to a row from the top.
 */
#include "game/play/shape_table.h"

#include <array>
#include <cassert>
#include <string_view>

namespace plorix {
namespace {

struct ShapeRow {
    std::string_view picture;
    std::int32_t rotationBox;
};

constexpr std::array<ShapeRow, kPieceIndexCount> kSingleKindShapes{{
    {" A   A   A   A  ", 4},
    {" B   B   B      ", 3},
    {"CC   C   C      ", 3},
    {" D  DDD         ", 3},
    {"EE   EE         ", 3},
    {" FF FF          ", 3},
    {"GG  GG          ", 2},
    {"I               ", 2},
    {"H               ", 2},
    {"J               ", 2},
}};

// Index 6 has box 3 here but 2 in the table above: with mixed kinds, "GE" over "BG" looks
// different after a turn.
constexpr std::array<ShapeRow, kPieceIndexCount> kTwoKindShapes{{
    {" A   B   A   B  ", 4},
    {" BB  C   C      ", 3},
    {"CC   D   D      ", 3},
    {" D  EDE         ", 3},
    {"EE   FF         ", 3},
    {" FF GG          ", 3},
    {"GE  BG          ", 3},
    {"I               ", 2},
    {"H               ", 2},
    {"J               ", 2},
}};

constexpr bool allPicturesAreFull(const std::array<ShapeRow, kPieceIndexCount>& rows) {
    for (const ShapeRow& row : rows) {
        if (row.picture.size() != PieceGrid::kCellCount) {
            return false;
        }
    }
    return true;
}
// A picture with a blank too few or too many stops the build.
static_assert(allPicturesAreFull(kSingleKindShapes) && allPicturesAreFull(kTwoKindShapes));

} // namespace

PieceShape ShapeTable::lookup(GameMode mode, PieceIndex index) {
    assert(mode >= 0 && mode < kGameModeCount);
    assert(index >= 0 && index < kPieceIndexCount);
    // Where asserts are compiled out, a bad index such as 12 yields the bar instead of reading
    // past the table.
    if (index < 0 || index >= kPieceIndexCount) {
        index = kBarIndex;
    }
    const bool singleKind = mode == 0 || (mode == 3 && index == kBarIndex);
    const ShapeRow& row =
        (singleKind ? kSingleKindShapes : kTwoKindShapes)[static_cast<std::size_t>(index)];
    return {PieceGrid::fromPicture(row.picture), row.rotationBox};
}

int ShapeTable::drawnIndexCount(GameMode mode) {
    // Each count takes a run from the start of the tables, so row order matters: 8 stops after
    // index 7.
    switch (mode) {
    case 1:
        return 8;
    case 2:
        return 10;
    default:
        return 7;
    }
}

} // namespace plorix
