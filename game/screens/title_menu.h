#pragma once
// The title screen's menus: which item is under the pointer, what a press
// on it does, and the drawing of the main menu with its instructions,
// credits and highscore pages, the pointer and the name-entry panel. The
// options and keys pages are screens of their own, which the flow puts
// between this menu's steps; a press that starts a game or finds the peg
// board's hidden way is handed back for the flow to carry on.

#include "game/media/game_pictures.h"
#include "game/world/game_world.h"
#include "game/world/menu_pages.h"

#include <cstdint>
#include <string>

namespace plorix {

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
void titleMenuHoverStep(GameWorld& world);

/// What a press did on the title menu.
enum class TitlePress {
    notHere,      ///< no button of this menu's pages under the press
    acted,        ///< a button took the press (its page picture may be missing)
    gameStarted,  ///< "Start" began a new game; the tutorial is to restart
    pegBoardAsked ///< the main menu's hidden spot: the peg board is to open
};

/// Once per press of the left button: acts on the title screen's button
/// under the pointer, the one the hover step lights (on a shared edge the
/// lit one, never its neighbour). While a highscore name
/// is awaited no main-menu button reacts. A page picture that cannot be
/// loaded ends the step for this press, with the page already changed
/// (nothing is then drawn behind the page).
[[nodiscard]] TitlePress titleMenuClickStep(GameWorld& world);

/// Shows the highscore page of the title screen, as the main menu's button
/// does. False when its picture cannot be loaded (the page is set anyway).
bool openHighscorePage(GameWorld& world);

/// The fullscreen switch's work, from any screen (F11, Alt+Return): flips
/// "FullScreen" in memory, applies it and stores it.
void toggleFullscreenSetting(GameWorld& world);

/// Escape on an instructions, highscore or credits page or on the peg
/// board: leaves it as its back button does. False everywhere else.
[[nodiscard]] bool leaveTitleMenuPage(GameWorld& world);

/// Draws the title screen's page (`state.screenMode` 0) through the game's
/// sprite, inside the frame's sprite pass: the page picture, then the main
/// menu's highlight, marks and animation, or the page's buttons and
/// highscore table. Nothing without a sprite.
void drawTitleMenu(const GameWorld& world);

/// Draws what lies over every title page: the pointer and, while a name is
/// awaited, the name-entry panel, which also takes the frame's typed key (a
/// letter or Backspace). Nothing without a sprite.
void drawTitleMenuTop(GameWorld& world);

} // namespace plorix
