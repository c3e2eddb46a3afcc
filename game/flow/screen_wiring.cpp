/*
 * Routes the frame's hook calls to the screen that should answer them. Drawing is chosen by
 * `screenMode`, while hover and clicks go to the question card first and otherwise to the title
 * screen's steps. The frame calls hover and click before drawing, so a screen opened by a press is
 * drawn in that same frame.
 */
#include "game/flow/screen_wiring.h"

#include "game/flow/title_screen.h"
#include "game/play/play_conditions.h"
#include "game/screens/end_card.h"
#include "game/screens/extra_sequences.h"
#include "game/screens/peg_board_screen.h"
#include "game/screens/play_screen.h"
#include "game/screens/question_card.h"
#include "game/screens/tutorial.h"

namespace plorix {

namespace {

void drawScreen(GameWorld& world, double elapsedSeconds) {
    switch (world.state.screenMode) {
    case kScreenModeTitle:
        drawTitleScreen(world);
        break;
    case kScreenModeGame:
        // The end card goes between the play screen and its pointer, so the pointer stays on top.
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
    // Over whichever screen it asks about.
    drawQuestionCard(world);
}

/// While a question card stands it takes the pointer: the screen under it
/// lights nothing and takes no press.
void hoverStep(GameWorld& world) {
    if (questionAsked(world.state)) {
        questionHoverStep(world);
    } else {
        titleHoverStep(world);
    }
}

void clickStep(GameWorld& world) {
    // The result can be dropped: answerQuestion clears `runningFlag` when the program must end,
    // and frameSteps returns that flag.
    if (questionAsked(world.state)) {
        (void)answerQuestion(world, questionClickStep(world));
    } else {
        titleClickStep(world);
    }
}

} // namespace

void installScreenHooks(GameWorld& world) {
    ScreenHooks& hooks = world.hooks;
    hooks.tutorialClicks = [&world](GameState&) {
        // This hook runs outside clickStep, so it needs its own check for a standing card.
        if (!questionAsked(world.state)) {
            tutorialStep(world);
        }
    };
    hooks.hover = [&world](GameState&) { hoverStep(world); };
    hooks.click = [&world](GameState&) { clickStep(world); };
    hooks.drawScreen = [&world](GameState&, double elapsedSeconds) {
        drawScreen(world, elapsedSeconds);
    };
    // Called after the frame is drawn, so its changes show in the next one.
    hooks.pegBoardClicks = [&world](GameState&) { pegBoardClickStep(world); };
    hooks.extraSequences = [&world](GameState&, const VoZerada::ZuKeyState* keys) {
        extraSequenceStep(world, keys);
    };
}

} // namespace plorix
