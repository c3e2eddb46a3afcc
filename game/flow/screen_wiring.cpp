#include "game/flow/screen_wiring.h"

#include "game/flow/title_screen.h"
#include "game/screens/end_card.h"
#include "game/screens/extra_sequences.h"
#include "game/screens/peg_board_screen.h"
#include "game/screens/play_screen.h"
#include "game/screens/tutorial.h"

namespace plorix {

namespace {

void drawScreen(GameWorld& world, double elapsedSeconds) {
    switch (world.state.screenMode) {
    case kScreenModeTitle:
        drawTitleScreen(world);
        break;
    case kScreenModeGame:
        drawPlayScreenUnderPointer(world, elapsedSeconds);
        drawEndCard(world);
        drawPlayScreenPointer(world);
        break;
    case kScreenModePegBoard:
        drawPegBoard(world);
        break;
    default:
        break;
    }
}

} // namespace

void installScreenHooks(GameWorld& world) {
    ScreenHooks& hooks = world.hooks;
    hooks.tutorialClicks = [&world](GameState&) { tutorialStep(world); };
    hooks.hover = [&world](GameState&) { titleHoverStep(world); };
    hooks.click = [&world](GameState&) { titleClickStep(world); };
    hooks.drawScreen = [&world](GameState&, double elapsedSeconds) {
        drawScreen(world, elapsedSeconds);
    };
    hooks.pegBoardClicks = [&world](GameState&) { pegBoardClickStep(world); };
    hooks.extraSequences = [&world](GameState&, const VoZerada::ZuKeyState* keys) {
        extraSequenceStep(world, keys);
    };
}

} // namespace plorix
