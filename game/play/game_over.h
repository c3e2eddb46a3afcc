#pragma once
// The end of a game: its loss by top-out or time-out, the win of a mode-3
// game, and what every way out of a game clears.

#include "game/play/game_state.h"

namespace plorix {

/// Marks the game as lost (gameOver 1, its counter 0) and loads the
/// game-over picture of the theme ("gameover.png" for theme 0, else
/// "gameover1.png") into the pause picture slot. A picture that fails to
/// load leaves the slot empty; the game ends all the same. No sound.
void loseGame(GameState& state);

/// Marks a mode-3 game as won: it is over (gameOver 1, its counter 0) and
/// gameWon is 1. No game-over picture is loaded and no sound plays; the
/// well stays as the last landing left it.
void winGame(GameState& state);

/// Clears what a game may leave behind when it is left, whichever way
/// (game over, the close button, Escape, a won mode-3 game): the pause and
/// its debounce, a held or requested drop (the smooth fall returns from
/// drop speed to its own interval), the tile extra and the game key. The
/// screen to go to is the caller's.
void endGame(GameState& state);

} // namespace plorix
