#pragma once
// Small helpers shared by the piece tests.

#include "game/play/game_state.h"
#include "game/play/pieces.h"

#include <string_view>

namespace plorix::test {

/// Makes `picture` the current piece with turning square `box`.
inline void setCurrent(GameState& state, std::string_view picture, int box) {
    state.currentPiece = PieceGrid::fromPicture(picture);
    state.currentRotationBox = box;
}

/// The well a new game starts with: -1 on the walls and the floor, else 0.
[[nodiscard]] inline std::int32_t newWellCell(int row, int col) {
    const bool wall = col == kLeftWallColumn || col == kRightWallColumn || row == kFloorRow;
    return wall ? kWallCell : kEmptyCell;
}

} // namespace plorix::test
