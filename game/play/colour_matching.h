#pragma once
// Mode 2's colour matching, which takes the place of row clearing: three or
// four equal cells side by side or stacked are removed, and the cells above
// them move down into the gap. Nothing else falls.

#include "game/play/game_state.h"

namespace plorix {

/// Points per matched cell beyond the first: 10 * (level + 1) for levels 0
/// to 9, nothing from level 10 on.
[[nodiscard]] std::int32_t levelFactor(std::int32_t level);

/// One pass over the live well, rows first (bottom to top, left to right),
/// then columns (bottom to top): each run of three (four) equal cells is
/// removed for 2 (3) times the level factor, counts one match for the level
/// and plays "Weiter.ogg". A longer run is taken four at a time from its
/// first cell. Removals may make or break runs later in the same pass.
/// Matched cells neither fly nor flash.
void clearMatches(GameState& state);

} // namespace plorix
