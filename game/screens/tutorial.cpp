#include "game/screens/tutorial.h"

#include "game/layout/play_screen_layout.h"
#include "game/media/game_resources.h"
#include "game/play/play_conditions.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"

namespace plorix {
namespace {

namespace play_layout = layout::play;

constexpr std::int32_t kNoButton = 0;
constexpr std::int32_t kOverNext = 1;
constexpr std::int32_t kOverSkip = 2;

bool pointerIn(const GameState& state, const layout::LayoutRect& hit) {
    return hit.containsInclusive(state.mouseX, state.mouseY);
}

/// The tutorial's buttons lie over the well: a press on them is not also a
/// move to the left, neither now nor while the button stays down.
void takePressFromPlay(GameState& state) {
    if (state.leftClickFlag != 0) {
        state.leftClickFlag = kMouseFlagHandled;
    }
}

} // namespace

void passTutorialPage(GameWorld& world) {
    GameState& s = world.state;
    ++s.tutorialPage;
    if (s.tutorialPage >= 0 && s.tutorialPage < kTutorialPageCount) {
        // A missing card leaves the overlay empty; the page still counts.
        (void)loadTutorialPicture(world.resources, s.tutorialPage + 1);
    } else if (s.tutorialPage >= kTutorialPageCount) {
        (void)writeSettingInt(world.store, settings_key::kTutorialSeen, s.tutorialPage);
    }
}

void skipTutorial(GameWorld& world) {
    world.state.tutorialSkipped = 1;
}

void tutorialStep(GameWorld& world) {
    GameState& s = world.state;
    ScreenFlow& flow = world.flow;
    const bool leftDown = s.mouseButton[0] != 0;
    // While paused the card is hidden, and so are its buttons.
    if (gameRunning(s) && tutorialShowing(s) && s.paused == 0) {
        if (pointerIn(s, play_layout::kTutorialNextHit)) {
            flow.tutorialHover = kOverNext;
            if (leftDown && flow.tutorialNextLatch == 0) {
                flow.tutorialNextLatch = 1;
                takePressFromPlay(s);
                passTutorialPage(world);
            }
        } else if (pointerIn(s, play_layout::kTutorialSkipHit)) {
            flow.tutorialHover = kOverSkip;
            if (leftDown) {
                takePressFromPlay(s);
                skipTutorial(world);
            }
        } else {
            flow.tutorialHover = kNoButton;
        }
    }
    if (!leftDown) {
        flow.tutorialNextLatch = 0;
    }
}

void restartTutorial(GameWorld& world) {
    GameState& s = world.state;
    s.tutorialSkipped = 0;
    if (s.tutorialPage < kTutorialPageCount) {
        s.tutorialPage = 0;
        (void)loadTutorialPicture(world.resources, 1);
    }
}

} // namespace plorix
