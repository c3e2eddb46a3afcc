#pragma once
// The loss of a game, by top-out or time-out.

#include "game/play/game_state.h"

namespace plorix {

/// Marks the game as lost (gameOver 1, its counter 0) and loads the
/// game-over picture of the theme ("gameover.png" for theme 0, else
/// "gameover1.png") into the pause picture slot. A picture that fails to
/// load leaves the slot empty; the game ends all the same. No sound.
void loseGame(GameState& state);

} // namespace plorix
