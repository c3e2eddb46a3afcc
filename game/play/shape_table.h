#pragma once
// The table of piece shapes: for every game mode and piece index the picture
// a new piece starts with and the size of the square it turns in.

#include "game/play/piece_grid.h"

#include <cstdint>

namespace plorix {

/// A piece's starting picture and its turning square: 2 (never turns),
/// 3 (turns in the top-left 3 x 3 square) or 4 (the bar, transposed).
struct PieceShape {
    PieceGrid picture;
    std::int32_t rotationBox = 2;
};

struct ShapeTable {
    /// Shape of `index` (0 to 9) in `mode` (0 to 4). Mode 0 plays
    /// single-kind shapes, modes 1 to 4 two-kind ones, except that mode 3
    /// keeps the single-kind bar. Indices 7 to 9 are the same single cells in
    /// every mode, although mode 0 never draws them.
    [[nodiscard]] static PieceShape lookup(GameMode mode, PieceIndex index);

    /// How many indices `mode` draws from, 0 upwards: 8 in mode 1 (with the
    /// colour cell), 10 in mode 2 (colour, bomb and magic cells), else 7.
    [[nodiscard]] static int drawnIndexCount(GameMode mode);
};

/// The single-kind T standing upright with its stem to the right, and to the
/// left; the turn armed before a landing points either stem down.
inline constexpr PieceGrid kUprightTeeStemRight = PieceGrid::fromPicture(" D   DD  D      ");
inline constexpr PieceGrid kUprightTeeStemLeft = PieceGrid::fromPicture(" D  DD   D      ");

} // namespace plorix
