#pragma once
// What happens between two pieces: the next piece spawns, mode 3 is won when
// its rubble is gone, mode 4's floor rises, the level changes with fresh
// rubble, and the fall speed is set.

#include "game/play/game_state.h"

#include <cstdint>

namespace plorix {

/// After a landing: the preview becomes the current piece at the spawn
/// position, then nextPieceAfterPromotion.
void nextPiece(GameState& state);

/// nextPiece without its promotion (a new game promotes first itself):
/// 1. spawns the current piece; levelChanged, dropHeld and holdUsed become 0;
/// 2. mode 3: with no rubble mark left the game is won and left at once for
///    the title (name entry when the score qualifies); nothing further runs;
/// 3. mode 4: after 10 - rise pace previews without a cleared row, rows 2 to
///    21 move up one row (row 1 is lost, row 0 stays) and row 21 gets fresh
///    rubble;
/// 4. after 60 rows (modes 0 and 1), 60 matches (mode 2) or 50 rows (mode 4)
///    the level rises: fresh rubble in the rows below 16 - level, "Next.ogg",
///    the level's background, its level code shown;
/// 5. the fall speed for the count within the level.
void nextPieceAfterPromotion(GameState& state);

/// The rows (0 to 21) in which a cell is still marked as rubble; mode 3 is
/// won at the next piece once none is left.
[[nodiscard]] int rubbleRowsLeft(const GameState& state);

/// Mode 4: how many more pieces land, none of them clearing a row, until
/// the floor rises; at least 1. It counts down as pieces come (a hold that
/// brings the next piece counts too) and starts again when the floor rises
/// or a row clears.
[[nodiscard]] std::int32_t piecesToNextRise(const GameState& state);

} // namespace plorix
