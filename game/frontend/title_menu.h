#pragma once
// The title screen's menus: which item is under the pointer, what a press
// on it does, and the drawing of the main menu with its instructions,
// credits and highscore pages, the pointer and the name-entry panel. The
// options page adds its own rows and drawing at the places marked in
// title_menu.cpp; the peg board adds the way in from the main menu.

#include "game/frontend/game_pictures.h"
#include "game/frontend/screen_flow.h"

#include <cstdint>
#include <string>

namespace plorix {

/// `menuPage` values of the title screen's pages (the main menu and the
/// running game are in game_state.h).
inline constexpr std::int32_t kMenuPageOptions = 10;
inline constexpr std::int32_t kMenuPageInstructions = 20;
/// Pages kMenuPageInstructions to this one all count as instructions.
inline constexpr std::int32_t kMenuPageInstructionsLast = 29;
inline constexpr std::int32_t kMenuPageHighscores = 30;
inline constexpr std::int32_t kMenuPageCredits = 77;
inline constexpr std::int32_t kMenuPagePegBoard = 800;

/// `hoverId` of the pages' buttons (the main menu's ids are in
/// title_layout.h): the back button of the highscore, credits and peg-board
/// pages, and the previous, next and back buttons of the instructions.
inline constexpr std::int32_t kBackHoverId = 11;
inline constexpr std::int32_t kPreviousPageHoverId = 100;
inline constexpr std::int32_t kNextPageHoverId = 101;
inline constexpr std::int32_t kInstructionsBackHoverId = 102;

/// The picture of instructions page `page` (0 to 15) in `language`.
/// `reachedByPrevious` tells page 0 shown by the previous button (the page
/// with the game's name) from page 0 opened by the main menu's button; it
/// changes nothing for the other pages. Empty for a page outside 0 to 15.
[[nodiscard]] std::string instructionPagePicture(std::int32_t page, bool reachedByPrevious,
                                                 Language language);

/// Every frame: sets `state.hoverId` to the item under the pointer on the
/// main menu, the instructions page, or the highscore, credits and
/// peg-board pages, and plays the hover sound when the pointer enters an
/// item other than the one it was on (not for the hidden pointer spot).
/// While a highscore name is awaited only the fullscreen switch lights.
/// On the options page and during a game `hoverId` is left as it is.
void titleHoverStep(GameWorld& world);

/// Once per press of the left button: acts on the title screen's button
/// under the pointer, the one the hover step lights (on a shared edge the
/// lit one, never its neighbour). While a highscore name
/// is awaited no main-menu button reacts. A page picture that cannot be
/// loaded ends the step for this press, with the page already changed
/// (nothing is then drawn behind the page).
void titleClickStep(GameWorld& world);

/// The fullscreen switch's work, from any screen (F11, Alt+Return): flips
/// "FullScreen" in memory, applies it and stores it.
void toggleFullscreenSetting(GameWorld& world);

/// Escape on a page: leaves it as its back button does (the options page
/// storing what it keeps, the peg board for the title). False on the main
/// menu and during a game, where Escape means something else.
[[nodiscard]] bool leavePageForTitle(GameWorld& world);

/// Draws the title screen (`state.screenMode` 0) through the game's
/// sprite, inside the frame's sprite pass: the page picture, the main
/// menu's highlight, marks and animation, or the page's buttons and
/// highscore table, then the pointer and, while a name is awaited, the
/// name-entry panel, which also takes the frame's typed key (a letter or
/// Backspace). Nothing without a sprite.
void drawTitleScreen(GameWorld& world);

} // namespace plorix
