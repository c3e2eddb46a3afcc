#pragma once
// The play actions of one frame, told on a stream for the input benchmark
// and the tests: what the falling piece, the held slot and the pause did
// between two looks at the game state, each line with the frame's time.
//
// A line is `action <ms> <what>`, where <what> is one of
//   move <dx>     the piece moved sideways by dx columns
//   turn          the piece turned (a refused turn changes nothing)
//   fall <rows>   the piece went down by rows
//   land          the piece landed and the next one came in
//   hold          the held slot changed
//   pause on|off  the game was paused or went on
// A frame may give several lines, in this order.

#include "game/play/game_state.h"

#include <cstdint>
#include <cstdio>

namespace plorix {

/// What the action log compares from one look at the game state to the next.
struct ActionSnapshot {
    bool playing = false;
    std::int32_t pieceX = 0;
    std::int32_t pieceY = 0;
    std::int32_t piecesLanded = 0;
    PieceGrid piece{};
    PieceIndex pieceIndex = 0;
    std::int32_t heldFilled = 0;
    PieceGrid heldPiece{};
    std::int32_t paused = 0;
};

[[nodiscard]] ActionSnapshot actionSnapshotOf(const GameState& state);

/// Writes to `out` a line for each action between `before` and `after`,
/// stamped `nowMs`, and flushes. Nothing unless a game runs in both.
void logActions(const ActionSnapshot& before, const ActionSnapshot& after, std::uint32_t nowMs,
                std::FILE* out);

} // namespace plorix
