#pragma once
// The peg board as a screen of the game: opened from the main menu's hidden
// spot, played with the pointer, drawn over the credits picture.

#include "game/world/game_world.h"
#include "game/world/menu_pages.h"

namespace plorix {

/// The main-menu page number of the peg board.
inline constexpr std::int32_t kMenuPagePegBoardScreen = kMenuPagePegBoard;

/// Opens the board in its start position (`screenMode` 2, `menuPage` 800)
/// over the credits picture. False, with nothing changed but the picture
/// slot, when that picture cannot be loaded.
bool openPegBoard(GameWorld& world);

/// The board's frame step from the pointer in `world.state`.
void pegBoardClickStep(GameWorld& world);

/// Draws the board screen with its pointer.
void drawPegBoard(GameWorld& world);

} // namespace plorix
