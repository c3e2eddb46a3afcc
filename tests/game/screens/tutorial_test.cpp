// The first-game tutorial on the generated game data: paging, skipping,
// the stored progress and missing cards.

#include "game/play/play_conditions.h"
#include "game/play/play_input.h"
#include "game/saved/startup_settings.h"
#include "game/screens/tutorial.h"
#include "tests/game/support/title_screen_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace plorix::testing {
namespace {

// Positions in the coordinates of the game's mouse state. Over kNextAt the tutorial step reports
// hover 1 and over kSkipAt hover 2; moving a button in the layout means moving its point here.
constexpr layout::LayoutPoint kStartAt{400, 230};
constexpr layout::LayoutPoint kNextAt{570, 500};
constexpr layout::LayoutPoint kSkipAt{220, 500};

// Each test begins at the title screen and enters a game by a click there, so the tutorial state
// comes from the game's own start and not from values set by hand.
class TutorialTest : public TitleScreenTest {
protected:
    void startAGame() {
        click(kStartAt.x, kStartAt.y);
        ASSERT_EQ(state().screenMode, kScreenModeGame);
    }

    /// The tutorial's step in a frame with the pointer at `at` and the
    /// left button down (or up).
    void tutorialFrame(layout::LayoutPoint at, bool leftDown) {
        // Only the pointer and the left button are set. leftClickFlag, which the play input reads,
        // stays as it was, so a test that needs it sets it itself.
        state().mouseX = at.x;
        state().mouseY = at.y;
        state().mouseButton[0] = leftDown ? kMouseButtonPressed : 0;
        tutorialStep(world_);
    }

    [[nodiscard]] std::string card() const {
        return pictureIn(world_.resources.textures.tutorialPicture);
    }
};

TEST_F(TutorialTest, ASkippedTutorialShowsAgainAtTheNextGame) {
    startAGame();
    EXPECT_TRUE(tutorialShowing(state()));
    EXPECT_EQ(card(), "tutorial_1_eng.png");

    // Frames with the button up change the hover alone: 1, then 0 between the buttons, then 2,
    // with nothing skipped yet.
    tutorialFrame(kNextAt, false);
    EXPECT_EQ(world_.flow.tutorialHover, 1);
    tutorialFrame({400, 300}, false);
    EXPECT_EQ(world_.flow.tutorialHover, 0);
    tutorialFrame(kSkipAt, false);
    EXPECT_EQ(world_.flow.tutorialHover, 2);
    EXPECT_EQ(state().tutorialSkipped, 0);

    // The press itself skips, without waiting for the release. The page stays 0, so a skip is not
    // counted as reading.
    tutorialFrame(kSkipAt, true);
    EXPECT_EQ(state().tutorialSkipped, 1);
    EXPECT_FALSE(tutorialShowing(state()));
    EXPECT_EQ(state().tutorialPage, 0);
    tutorialFrame(kSkipAt, false);

    // Leaving brings the title screen back for the second start. The new game clears
    // tutorialSkipped, so a skip holds for one game only.
    ASSERT_TRUE(leaveRunningGame(world_));
    startAGame();
    EXPECT_EQ(state().tutorialSkipped, 0);
    EXPECT_EQ(state().tutorialPage, 0);
    EXPECT_TRUE(tutorialShowing(state()));
    EXPECT_EQ(card(), "tutorial_1_eng.png");
}

TEST_F(TutorialTest, ReadToTheEndOnceItIsStoredAndNeverShownAgain) {
    startAGame();
    // Each round is a press, a second frame with the button still down, and a release. The release
    // is needed for the next press to count. Page 1 shows card 2 and page 3 shows card 4; page 4
    // has no card after it, hence the check for page < 4.
    for (int page = 1; page <= 4; ++page) {
        tutorialFrame(kNextAt, true);
        ASSERT_EQ(state().tutorialPage, page);
        tutorialFrame(kNextAt, true);
        ASSERT_EQ(state().tutorialPage, page) << "a held button passes one page";
        if (page < 4) {
            EXPECT_EQ(card(), "tutorial_" + std::to_string(page + 1) + "_eng.png");
            // Progress is not stored page by page: the setting is still 0 at page 3 and becomes 4
            // with the last one.
            EXPECT_EQ(setting(settings_key::kTutorialSeen), 0);
        }
        tutorialFrame(kNextAt, false);
    }
    EXPECT_EQ(setting(settings_key::kTutorialSeen), 4);
    EXPECT_FALSE(tutorialShowing(state()));

    tutorialFrame(kSkipAt, true);
    EXPECT_EQ(state().tutorialSkipped, 0) << "a finished tutorial has no buttons";

    // Unlike after a skip, the next game keeps page 4 instead of going back to 0.
    ASSERT_TRUE(leaveRunningGame(world_));
    startAGame();
    EXPECT_EQ(state().tutorialPage, 4);
    EXPECT_FALSE(tutorialShowing(state()));

    // The next run of the program remembers it.
    releaseGame(world_);
    ASSERT_TRUE(startGame(world_, services_));
    // The page is already 4 here, before a new game has been started from the title.
    EXPECT_EQ(state().tutorialPage, 4);
    startAGame();
    EXPECT_FALSE(tutorialShowing(state()));
}

TEST_F(TutorialTest, WhilePausedTheHiddenCardsButtonsDoNothing) {
    startAGame();
    state().paused = 1;
    // Up, down, up at each point makes every press a fresh one, so the second button is not
    // ignored merely as a held press.
    for (const layout::LayoutPoint at : {kNextAt, kSkipAt}) {
        tutorialFrame(at, false);
        tutorialFrame(at, true);
        tutorialFrame(at, false);
    }
    EXPECT_EQ(state().tutorialPage, 0);
    EXPECT_EQ(state().tutorialSkipped, 0);
    EXPECT_EQ(card(), "tutorial_1_eng.png");
    EXPECT_EQ(setting(settings_key::kTutorialSeen), 0);

    // Once the game goes on, the card and its buttons are back.
    state().paused = 0;
    // No hover frame comes first: a single step both finds the button under the pointer and passes
    // the page.
    tutorialFrame(kNextAt, true);
    EXPECT_EQ(world_.flow.tutorialHover, 1);
    EXPECT_EQ(state().tutorialPage, 1);
}

TEST_F(TutorialTest, ACaptionTakesTheClickOfItsButton) {
    // The captions, drawn on the buttons' plates beside the icons.
    constexpr layout::LayoutPoint kNextCaptionAt{510, 499};
    // The captions lie on the inner side of the icons: 510 is 60 left of kNextAt and 275 is 55
    // right of kSkipAt.
    constexpr layout::LayoutPoint kSkipCaptionAt{275, 499};
    startAGame();
    tutorialFrame(kNextCaptionAt, false);
    EXPECT_EQ(world_.flow.tutorialHover, 1);
    tutorialFrame(kNextCaptionAt, true);
    EXPECT_EQ(state().tutorialPage, 1);
    EXPECT_EQ(card(), "tutorial_2_eng.png");
    tutorialFrame(kNextCaptionAt, false);

    // This skip happens on the second card, so skipping is not tied to page 0.
    tutorialFrame(kSkipCaptionAt, false);
    EXPECT_EQ(world_.flow.tutorialHover, 2);
    tutorialFrame(kSkipCaptionAt, true);
    EXPECT_EQ(state().tutorialSkipped, 1);
}

TEST_F(TutorialTest, AMissingCardStillCountsItsPage) {
    // Removed before the game starts, so the picture is already gone when page 1 asks for it.
    ASSERT_TRUE(catalogue_->remove("tutorial_2_eng.png"));
    startAGame();
    tutorialFrame(kNextAt, true);
    EXPECT_EQ(state().tutorialPage, 1);
    // The slot is left empty instead of keeping card 1, and the tutorial still counts as showing,
    // so the next press can go on to card 3.
    EXPECT_EQ(world_.resources.textures.tutorialPicture, nullptr);
    EXPECT_TRUE(tutorialShowing(state()));
    tutorialFrame(kNextAt, false);
    tutorialFrame(kNextAt, true);
    EXPECT_EQ(state().tutorialPage, 2);
    EXPECT_EQ(card(), "tutorial_3_eng.png");
}

TEST_F(TutorialTest, ThePressThatClosesTheTutorialMovesNoPiece) {
    startAGame();
    tutorialFrame(kSkipAt, false);
    state().leftClickFlag = 1; // the mouse sampling raises it with the press
    tutorialFrame(kSkipAt, true);
    // Play must be live here, or the unchanged column below would prove nothing about the closing
    // press.
    ASSERT_TRUE(playIsLive(state()));
    const std::int32_t column = state().pieceX;
    handlePlayInput(state(), 0);
    EXPECT_EQ(state().pieceX, column);

    // Let go and pressed again, the button moves the piece.
    state().leftClickFlag = 0;
    // This call lets the play input see the flag down; the flag raised after it then counts as a
    // new press.
    handlePlayInput(state(), 0);
    state().leftClickFlag = 1;
    handlePlayInput(state(), 0);
    // The pointer is still at kSkipAt, and the one call lowers pieceX by exactly one column.
    EXPECT_EQ(state().pieceX, column - 1);
}

} // namespace
} // namespace plorix::testing
