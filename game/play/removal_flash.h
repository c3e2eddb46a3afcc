#pragma once
// The short flash shown on cells that rows, bombs and magic cells remove.
// A flash starts on a cell and restarts the shared flash frame; ten ticks of
// the play clock later every flash ends at once.

#include "game/play/game_state.h"

namespace plorix {

/// Frames a flash lasts, one per 40 ms tick of the play clock.
inline constexpr std::int32_t kFlashFrameCount = 10;

/// Shows the flash on (row, col), which must lie inside the grid, and
/// restarts the flash frame.
inline void startFlash(GameState& state, int row, int col) {
    state.flashGrid.at(row, col) = 1;
    state.flashFrame = 0;
}

/// One 40 ms tick: the flash frame advances; after the last frame every
/// flash ends (the whole flash grid becomes -1).
inline void advanceFlash(GameState& state) {
    ++state.flashFrame;
    if (state.flashFrame >= kFlashFrameCount) {
        state.flashFrame = 0;
        fillGrid(state.flashGrid, -1);
    }
}

} // namespace plorix
