#pragma once
// The start of a game.

#include "game/play/game_state.h"

namespace plorix {

/// Starts a game in the chosen gameMode; the front end sets level to 0
/// first. The level code selectors may pick a start level 1 to 9. The well
/// and the flash grid are emptied, the hold slot too, the flying cells
/// freed; mode 3 gets rubble (with marks) from the chosen depth down; score,
/// counts and the end-of-game state start again, nothing of the last game's
/// fall (a requested step, a piece between rows, an armed turn, the mode-4
/// count) carries over, and a time limit gives 5 or 10 minutes whose first
/// starts now. The pause picture of the theme and the level's background
/// are loaded, the game is marked running (screenMode 1, menuPage 99), and
/// the first piece, always the single-kind bar, spawns as in
/// nextPieceAfterPromotion.
void newGame(GameState& state);

/// Minutes of a timed game for the time-limit option: 5 for 1, 10 for 2,
/// else 0 (no limit).
[[nodiscard]] std::int32_t minutesForTimeLimit(std::int32_t timeLimit);

/// The row where mode 3's rubble starts for rubble depth choice 1 to 5:
/// 17, 13, 11, 9 or 7.
[[nodiscard]] int rubbleStartRow(std::int32_t rubbleDepthChoice);

} // namespace plorix
