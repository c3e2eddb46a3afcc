#pragma once
// The steps of the screens that the frame calls in its fixed order, as
// hooks the flow fills in: the frame itself knows no screen, and a test can
// leave any hook empty or put its own in.

#include "game/play/game_state.h"

#include <functional>

namespace VoZerada {
struct ZuKeyState;
} // namespace VoZerada

namespace plorix {

/// The screens that are drawn and clicked by other parts of the front end
/// (title menu with its pages and the options page, play screen, peg
/// board, tutorial overlay, hidden sequences). Each hook may be empty: the
/// step is then skipped. Hooks are called on the main thread inside
/// gameFrame and must not call gameFrame themselves.
struct ScreenHooks {
    /// Tutorial overlay buttons; called during a game only.
    std::function<void(GameState&)> tutorialClicks;
    /// Hover step of the pages, every frame, after the pointer is limited.
    std::function<void(GameState&)> hover;
    /// Click step of the pages: once per press of the left button.
    std::function<void(GameState&)> click;
    /// Draws the current screen (`state.screenMode`: title, game or peg
    /// board) inside the frame's one sprite pass. `elapsedSeconds` is the
    /// frame time the play screen's particles step by.
    std::function<void(GameState&, double elapsedSeconds)> drawScreen;
    /// Peg-board clicks; called while the peg board shows and the window
    /// has focus.
    std::function<void(GameState&)> pegBoardClicks;
    /// The hidden letter sequences, given the frame's keys (null: every key
    /// up); called during a game while the window has focus.
    std::function<void(GameState&, const VoZerada::ZuKeyState*)> extraSequences;
};

} // namespace plorix
