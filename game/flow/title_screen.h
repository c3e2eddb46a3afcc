#pragma once
// The title screen as the frame sees it: the title menu with its pages, the
// options page and the keys page, put together in the order their steps
// run. Each page is a screen of its own that knows no other; what one of
// them asks of another (a started game restarts the tutorial, the hidden
// spot opens the peg board, the "Keys" control opens the keys page) is
// carried on here.

#include "game/world/game_world.h"

namespace plorix {

/// Every frame: the options page's hover (its controls and help pictures),
/// then the title menu's pages, then the keys page. Each acts only on its
/// own page. During a game `hoverId` is left as it is.
void titleHoverStep(GameWorld& world);

/// Once per press of the left button: the title menu's buttons, then the
/// options page's "leave" button and its other controls, then the keys
/// page; the first that acts uses the press up.
void titleClickStep(GameWorld& world);

/// Escape on a title page or the peg board: leaves it as its back button
/// does (the options page storing what it keeps). False on the main menu,
/// on the keys page and during a game, where Escape means something else.
[[nodiscard]] bool leavePageForTitle(GameWorld& world);

/// Draws the title screen (`state.screenMode` 0) through the game's
/// sprite, inside the frame's sprite pass: the page, the options or keys
/// page over it, then the pointer and, while a name is awaited, the
/// name-entry panel, which also takes the frame's typed key. Nothing
/// without a sprite.
void drawTitleScreen(GameWorld& world);

} // namespace plorix
