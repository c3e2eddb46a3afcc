#pragma once
// One step of the falling piece, and its landing.

#include "game/play/game_state.h"

namespace plorix {

/// Row-by-row fall (fallMode 0) and a held drop in smooth mode (fallMode 2)
/// move the piece one row per step. Smooth fall (fallMode 1) spends 13 steps
/// on a row: 12 steps that lower the drawing by 2 pixels, then the step that
/// moves the piece into the next row. Whether the next row is free is tested
/// only at the first step of each row; a piece that cannot go down lands:
/// the armed upright-T turn points a sideways stem down where it fits, the
/// piece is written into the well with its landing sound, special cells act
/// (modes 1 and 2), matches (mode 2) or full rows and the drop bonus (other
/// modes) are scored, and then a piece landing on row 0 loses the game
/// ("Erniedrigend.ogg" or "gameover.ogg"), any other brings the next piece.
/// The falling piece is not in the well between rows; callers run this only
/// while play is live. True when the piece landed.
bool fallStep(GameState& state);

} // namespace plorix
