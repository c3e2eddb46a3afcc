#pragma once
// The end of a game, as the flow runs it: the game-over banner's moment,
// then the card over the kept well with the game's numbers, the place its
// score takes and, when it takes one, the name entry; and the card's two
// ways on, "Play again" (Return, a pad's A) and "Menu" (Escape, B, the
// close button). A game the player leaves with a score that earns a place
// ends on the card too, so that the score is never lost.

#include "game/layout/end_card_layout.h"
#include "game/world/game_world.h"

#include <cstdint>

namespace plorix {

/// Pulse steps (80 ms each) that a lost game's banner shows over the well
/// before the card opens; a won game's card opens at once.
inline constexpr std::int32_t kEndCardDelaySteps = 15;

/// Opens the card for the game that has ended in `ending`: notes whether
/// its score earns a place in its mode's table (and which), and opens the
/// name entry when it does. A Return or a left button held now acts only
/// once let go and pressed again.
void openEndCard(GameWorld& world, layout::end_card::Ending ending);

/// The frame's step while a game is over (`gameOver` 1, a game running):
/// opens the card when the banner's moment is past, a won game's at once,
/// or at a press of Return or the left button; on the card, takes the typed
/// name, Return (saves the name while it is awaited, else plays again),
/// the button under the pointer and its click. False when the title
/// picture cannot be loaded on the way to the menu: the program ends.
[[nodiscard]] bool endCardStep(GameWorld& world, bool returnDown);

/// Escape, a pad's B or the close button while a game is over: opens the
/// card when it is not open yet, else goes to the menu. False when the
/// title picture cannot be loaded.
[[nodiscard]] bool endCardBack(GameWorld& world);

/// The player leaves a running game: with a score that earns a place in
/// its mode's table, the game ends on the card ("Game ended") with the
/// name entry; otherwise the main menu shows. False when the title picture
/// cannot be loaded.
[[nodiscard]] bool endLeftGame(GameWorld& world);

} // namespace plorix
