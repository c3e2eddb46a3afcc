#pragma once
// The states of the screen flow that decide whether play may act.

#include "game/play/game_state.h"

namespace plorix {

/// Tutorial pages in all; a tutorialPage of this value means finished.
inline constexpr std::int32_t kTutorialPageCount = 4;

/// True while a game runs (screenMode 1).
[[nodiscard]] inline bool gameRunning(const GameState& state) {
    return state.screenMode == kScreenModeGame;
}

/// True while the tutorial overlay covers the play screen: not yet read to
/// the end and not skipped in this game.
[[nodiscard]] inline bool tutorialShowing(const GameState& state) {
    return state.tutorialPage < kTutorialPageCount && state.tutorialSkipped == 0;
}

/// True while a question card stands over the screen.
[[nodiscard]] inline bool questionAsked(const GameState& state) {
    return state.questionCard != kNoQuestion;
}

/// True when the player's actions and the fall step may run: a game runs,
/// it is neither paused nor over, no question stands over it, and the
/// tutorial is not showing. Outside a game nothing acts, so keys on the
/// title screen never move the last game's piece.
[[nodiscard]] inline bool playIsLive(const GameState& state) {
    return gameRunning(state) && state.paused == 0 && state.gameOver == 0 &&
           !questionAsked(state) && !tutorialShowing(state);
}

} // namespace plorix
