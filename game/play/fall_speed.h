#pragma once
// How fast the pieces fall: within a level the fall speeds up in stages with
// the rows cleared (modes 0, 1 and 3) or the colour matches (mode 2); mode 4
// keeps its first speed. Each level starts again at the first stage.

#include "game/play/game_state.h"

namespace plorix {

/// Sets speedStage (0 to 6), fallInterval (ms) and baseInterval for a piece
/// that has just spawned. Row-by-row fall (fallMode 0) waits 450 ms between
/// rows at stage 0 down to 200 ms; smooth fall (fallMode 1) waits 18 ms
/// between steps of 2 pixels down to 1 ms and restarts its row (offset 0,
/// phase 0). While the drop is held (fallMode 2) stage 0 keeps the interval
/// it had. A count above 60 (mode 3 only, which has no level change) stays
/// at stage 0.
void setFallSpeed(GameState& state);

} // namespace plorix
