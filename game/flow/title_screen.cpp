/*
 * Runs the title's pages as one screen. Hover goes to every page in turn, while a click is passed
 * down a chain that ends at the first page to report something other than notHere. Drawing reads
 * the current page to choose what lies over the menu.
 */
#include "game/flow/title_screen.h"

#include "game/screens/keys_page.h"
#include "game/screens/options_page.h"
#include "game/screens/peg_board_screen.h"
#include "game/screens/title_menu.h"
#include "game/screens/tutorial.h"

namespace plorix {
namespace {

/// The options page's presses: its "leave" button, then its controls. The
/// "Keys and handling" control hands over to the keys page.
OptionsPress optionsPageClick(GameWorld& world) {
    const OptionsPress left = leaveOptionsPageClick(world);
    if (left != OptionsPress::notHere) {
        return left;
    }
    const OptionsPress press = optionsControlsClick(world);
    if (press == OptionsPress::keysPageAsked) {
        // The result stays keysPageAsked, so titleClickStep stops there and the press that opened
        // the keys page is not also handed to it.
        openKeysPage(world);
    }
    return press;
}

} // namespace

void titleHoverStep(GameWorld& world) {
    optionsHoverStep(world);
    titleMenuHoverStep(world);
    keysPageHoverStep(world);
}

void titleClickStep(GameWorld& world) {
    switch (titleMenuClickStep(world)) {
    case TitlePress::notHere:
        break;
    case TitlePress::acted:
        return;
    case TitlePress::gameStarted:
        restartTutorial(world);
        return;
    case TitlePress::pegBoardAsked:
        (void)openPegBoard(world);
        return;
    }
    if (optionsPageClick(world) != OptionsPress::notHere) {
        return;
    }
    if (world.state.screenMode == kScreenModeTitle) {
        (void)keysPageClick(world);
    }
}

bool leavePageForTitle(GameWorld& world) {
    // The title menu is asked only when the options page reports notHere, so one call leaves at
    // most one page.
    return leaveOptionsPage(world) != OptionsPress::notHere || leaveTitleMenuPage(world);
}

void drawTitleScreen(GameWorld& world) {
    if (world.resources.sprite == nullptr) {
        return;
    }
    drawTitleMenu(world);
    if (world.state.menuPage == kMenuPageOptions) {
        drawOptionsPage(world);
    } else if (world.state.menuPage == kMenuPageKeys) {
        drawKeysPage(world);
    }
    // Drawn last so that it lies over whichever page was painted.
    drawTitleMenuTop(world);
}

} // namespace plorix
