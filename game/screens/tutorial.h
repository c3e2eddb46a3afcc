#pragma once
// The first-game tutorial: four cards shown over the play screen, paged
// with a "next" button or closed for this game with a "skip" button, until
// the player has read them once to the end. The progress is kept in the
// setting "TUT_SEEN"; the play screen draws the cards.

#include "game/world/game_world.h"

namespace plorix {

/// One frame of the tutorial's buttons while a game runs, unpaused, and the
/// tutorial shows (`state.tutorialPage` below 4, not skipped): sets
/// `flow.tutorialHover` (1 next, 2 skip, 0 neither); a press on next
/// (once per press) passes a page and loads the next card, and passing
/// the fourth writes "TUT_SEEN" 4, after which the tutorial never shows
/// again; a press on skip hides it for this game. A card that cannot be
/// loaded leaves its slot empty and the page still counts. The press the
/// tutorial takes does no play action. The next button's latch clears
/// whenever the left button is up.
void tutorialStep(GameWorld& world);

/// The next button's work (Return): one card further; past the last card
/// the tutorial is finished for good ("TUT_SEEN" written).
void passTutorialPage(GameWorld& world);

/// The skip button's work (Escape): no more cards in this game.
void skipTutorial(GameWorld& world);

/// At the start of every game: forgets a skip, and while the tutorial has
/// not been read to the end, starts it again at its first card.
void restartTutorial(GameWorld& world);

} // namespace plorix
