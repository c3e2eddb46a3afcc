#pragma once
// The card over the kept well of a game that has ended: how it ended, the
// mode, the score, the rows (or matches), the level reached, the time
// played and the place in the mode's table, the name entry when the score
// earns a place, and the "Play again" and "Menu" buttons. What the card's
// keys and buttons do is the flow's; this screen draws it and finds the
// button under the pointer.

#include "game/layout/end_card_layout.h"
#include "game/world/game_world.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plorix {

/// The time played as the card shows it: "35 s" under a minute, else
/// minutes and two-digit seconds ("4 min 05 s"); whole seconds, rounded
/// down.
[[nodiscard]] std::string playTimeText(std::uint32_t playTimeMs);

/// The place in the mode's table as the card writes it: "2" for place
/// index 1. Without a place the card shows its words for none instead.
[[nodiscard]] std::string placeText(int place);

/// How the game that is over ended: won (mode 3), out of time, or lost.
/// A game the player left is the flow's to say.
[[nodiscard]] layout::end_card::Ending endingOf(const GameState& state);

/// The card's button under the pointer: kEndCardPlayAgainHover,
/// kEndCardMenuHover or 0.
[[nodiscard]] std::int32_t endCardButtonAt(const GameState& state);

/// Draws the card while GameState::gameOverCard is 1; nothing otherwise or
/// without a sprite. Call inside the frame's sprite pass, over the play
/// screen and under the pointer.
void drawEndCard(const GameWorld& world);

} // namespace plorix
