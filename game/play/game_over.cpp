/*
 * Marks a game as lost or won through flags in the shared GameState, and separately clears the
 * pause, drop and tile extra on leaving it.
 */
#include "game/play/game_over.h"

#include "game/play/play_services.h"

namespace plorix {

void loseGame(GameState& state) {
    state.gameOver = 1;
    state.gameOverCounter = 0;
    // Replaces the pause picture in this slot; newGame loads that one again.
    playServices(state).loadTexture(state.backgroundTheme == 0 ? "gameover.png" : "gameover1.png",
                                    kMagentaColourKey, PictureSlot::pausePicture);
}

void winGame(GameState& state) {
    state.gameOver = 1;
    state.gameWon = 1;
    state.gameOverCounter = 0;
}

void endGame(GameState& state) {
    state.paused = 0;
    state.dropHeld = 0;
    state.fallRequest = 0;
    // newGame does not itself reset fallMode, and setFallSpeed sets no stage 0 interval in drop
    // mode, so a held drop is undone here.
    if (state.fallMode == kFallModeSmoothDrop) {
        state.fallMode = kFallModeSmooth;
        state.fallInterval = state.baseInterval;
    }
    state.tileExtra = 0;
}

} // namespace plorix
