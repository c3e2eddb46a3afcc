// The end of a game through the frame scheduler: the banner's moment, the
// card, its name entry and its two ways on, by key, click and the close
// button, and the games that end on it without being lost (won, left).

#include "game/flow/game_end.h"
#include "game/layout/end_card_layout.h"
#include "game/play/game_over.h"
#include "tests/game/flow/flow_test_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace plorix {
namespace {

using test::flowPictures;
using test::ScreenFlowTest;
using VoZerada::ZuKeyCode;
namespace card = layout::end_card;
namespace button = VoZerada::ZuMouseButton;

/// A score above every row of a new table, and one below them all.
constexpr std::int32_t kPlaceScore = 5'000'000;
constexpr std::int32_t kNoPlaceScore = 10;

// Drives the end of a game from outside: the helpers change only the scheduler's inputs and the
// world's state, then run frames through runFor and let gameFrame react. The tests read the
// outcome from world_. The helpers that use ASSERT_TRUE return void, because a fatal assertion
// leaves its function with a plain return.
class GameEndTest : public ScreenFlowTest {
protected:
    void SetUp() override {
        ScreenFlowTest::SetUp();
        openArchive(flowPictures());
        world_.state.controls = kControlsBoth;
    }

    /// A game of `mode` with `score`, lost now; its card opened.
    void loseWithCard(GameMode mode, std::int32_t score) {
        // The mode is set before startPlaying, which starts the new game, and the score after it,
        // because a new game begins with a score of 0 and would wipe it.
        world_.state.gameMode = mode;
        startPlaying();
        world_.state.gameScore = score;
        loseGame(world_.state);
        // Ends as soon as the card opens. The bound of 200 frames, 3200 ms on the driven clock,
        // turns a card that never opens into a failed assertion below instead of an endless loop.
        for (int frame = 0; frame < 200 && world_.state.gameOverCard == 0; ++frame) {
            // Cleared before each frame so that the banner's delay moves on with the frames run
            // here, without waiting for the pulse's own timing.
            world_.state.pulseStepReady = 0;
            ASSERT_TRUE(runFor(16));
        }
        ASSERT_EQ(world_.state.gameOverCard, 1);
    }

    // Holds the key for two frames of 16 ms and then releases it for two, so that a following tap
    // of the same key counts as a new press and not as one long hold.
    void tap(ZuKeyCode code) {
        setKey(code, true);
        ASSERT_TRUE(runFor(32));
        setKey(code, false);
        ASSERT_TRUE(runFor(32));
    }

    // Aims at the middle of the rectangle, given as a fraction of an 800 by 600 layout: edges at
    // 300 and 500 give 800 / 2 / 800 = 0.5. The pointer rests there for two frames before the
    // button goes down, and stays there after the click.
    void clickAt(const layout::LayoutRect& hit) {
        mouse_.fx = (hit.left + hit.right) / 2.0 / 800.0;
        mouse_.fy = (hit.top + hit.bottom) / 2.0 / 600.0;
        ASSERT_TRUE(runFor(32));
        mouse_.down[button::Left] = true;
        ASSERT_TRUE(runFor(32));
        mouse_.down[button::Left] = false;
        ASSERT_TRUE(runFor(32));
    }

    // Returns a reference into the live tables, so each call sees what the frames run since have
    // stored. A score of kPlaceScore lands in this row.
    [[nodiscard]] const HighscoreRow& firstRow(GameMode mode) const {
        return tableOfMode(world_.highscores, mode).rows[0];
    }
};

enum class Way { returnKey, clickPlayAgain, escapeKey, clickMenu, closeButton };
enum class Outcome { playsAgain, menu };

TEST_F(GameEndTest, EachWayOnFromTheCardWithAndWithoutAPlace) {
    struct Case {
        const char* what;
        Way way;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Return", Way::returnKey, Outcome::playsAgain},
        {"Play again", Way::clickPlayAgain, Outcome::playsAgain},
        {"Escape", Way::escapeKey, Outcome::menu},
        {"Menu", Way::clickMenu, Outcome::menu},
        {"the close button", Way::closeButton, Outcome::menu},
    };
    GameState& s = world_.state;
    // Ten rounds share one world, so each must set up its own tables and game and cannot rely on
    // what the round before left.
    for (const bool place : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (place ? ", a place" : ", no place"));
            // Without fresh tables, the kPlaceScore row stored by an earlier round would still be
            // there to compete with this round's score.
            world_.highscores = HighscoreTables{};
            // A copy taken before the loss, to show later that a score without a place changed
            // nothing in the table.
            const HighscoreTable before = tableOfMode(world_.highscores, 1);
            loseWithCard(1, place ? kPlaceScore : kNoPlaceScore);
            EXPECT_EQ(s.newHighscore, place ? 1 : 0);
            // Places count from zero, so the top row is 0. No place is an empty optional and not a
            // special number.
            EXPECT_EQ(world_.flow.endCard.place, place ? std::optional<int>(0) : std::nullopt);
            EXPECT_EQ(world_.flow.endCard.ending, card::Ending::lost);
            // With a place, Return takes two presses: this one saves the name and the one in the
            // switch plays again. The other ways skip the save on purpose, and the row is still
            // expected below under the default name.
            if (place && c.way == Way::returnKey) {
                tap(ZuKeyCode::Return); // the first Return saves the name
                EXPECT_EQ(s.gameOverCard, 1) << "the card stays";
                EXPECT_EQ(world_.flow.endCard.savedName, "PLAYER") << "as the table shows it";
            }
            switch (c.way) {
            case Way::returnKey:
                tap(ZuKeyCode::Return);
                break;
            case Way::escapeKey:
                tap(ZuKeyCode::Escape);
                break;
            case Way::clickPlayAgain:
                clickAt(card::kPlayAgainHit);
                break;
            case Way::clickMenu:
                clickAt(card::kMenuHit);
                break;
            case Way::closeButton:
                clickAt(layout::play::kCloseHit);
                break;
            }
            EXPECT_EQ(s.gameOverCard, 0);
            EXPECT_EQ(s.newHighscore, 0) << "nothing awaits a name any more";
            if (c.outcome == Outcome::playsAgain) {
                EXPECT_EQ(s.screenMode, kScreenModeGame);
                EXPECT_EQ(s.gameOver, 0) << "a new game runs";
                EXPECT_EQ(s.gameMode, 1) << "of the same mode";
                EXPECT_EQ(s.gameScore, 0);
            } else {
                EXPECT_EQ(s.screenMode, kScreenModeTitle);
                EXPECT_EQ(s.menuPage, kMenuPageMain);
            }
            if (place) {
                EXPECT_EQ(firstRow(1).score, kPlaceScore) << "a place is never lost";
                EXPECT_EQ(firstRow(1).name, layout::texts::playerName(kDefaultPlayerName));
            } else {
                EXPECT_EQ(tableOfMode(world_.highscores, 1), before);
            }
            EXPECT_EQ(firstRow(0), HighscoreTable{}.rows[0]) << "another mode's table stays";
        }
    }
}

TEST_F(GameEndTest, TheNameIsTypedOnTheCardAndReturnSavesItBeforePlayingAgain) {
    GameState& s = world_.state;
    world_.highscores = HighscoreTables{};
    loseWithCard(2, kPlaceScore);
    for (const ZuKeyCode letter : {ZuKeyCode::K, ZuKeyCode::I, ZuKeyCode::M}) {
        tap(letter);
    }
    // Removes the M, so K, I, M, Backspace, T leaves KIT with a length of 3. The default name is
    // not part of the typed text.
    tap(ZuKeyCode::Backspace);
    tap(ZuKeyCode::T);
    EXPECT_EQ(world_.nameEntry.entryLength, 3);
    tap(ZuKeyCode::Return);
    EXPECT_EQ(world_.flow.endCard.savedName, "KIT");
    EXPECT_EQ(firstRow(2).name, layout::texts::playerName("KIT"));
    EXPECT_EQ(firstRow(2).modeLabel, modeLabelFor(2));
    tap(ZuKeyCode::K);
    EXPECT_EQ(firstRow(2).name, layout::texts::playerName("KIT")) << "typing ends with the save";
    EXPECT_EQ(s.gameOverCard, 1);
    tap(ZuKeyCode::Return);
    EXPECT_EQ(s.gameOver, 0) << "the second Return plays again";
}

TEST_F(GameEndTest, TheBannerShowsForAMomentUnlessAPressAsksForTheCard) {
    GameState& s = world_.state;
    startPlaying();
    loseGame(s);
    // Runs one step fewer than kEndCardDelaySteps, the last moment at which the card must still be
    // closed.
    for (int step = 1; step < kEndCardDelaySteps; ++step) {
        s.pulseStepReady = 0;
        ASSERT_TRUE(runFor(16));
    }
    EXPECT_EQ(s.gameOverCard, 0) << "the banner's moment";
    setKey(ZuKeyCode::Return, true);
    ASSERT_TRUE(runFor(16));
    EXPECT_EQ(s.gameOverCard, 1) << "Return opens the card at once";
    // The key is still down here. 200 ms takes 13 frames of 16 ms, enough to show that holding it
    // on does not answer the card it has just opened.
    ASSERT_TRUE(runFor(200));
    EXPECT_EQ(s.gameOver, 1) << "the same press does not also play again";
    setKey(ZuKeyCode::Return, false);
    ASSERT_TRUE(runFor(16));

    startPlaying();
    loseGame(s);
    // Pressed in the first frame after the loss, so the card opens here without any of the
    // banner's delay having run.
    setKey(ZuKeyCode::Escape, true);
    ASSERT_TRUE(runFor(16));
    EXPECT_EQ(s.gameOverCard, 1) << "Escape opens it too";
    ASSERT_TRUE(runFor(200));
    EXPECT_EQ(s.screenMode, kScreenModeGame) << "and a held Escape does not also leave";
}

TEST_F(GameEndTest, HowTheGameEndedTitlesTheCard) {
    GameState& s = world_.state;
    struct Case {
        const char* what;
        card::Ending ending;
    };
    const Case cases[] = {
        {"lost", card::Ending::lost},
        {"out of time", card::Ending::timeUp},
        {"won", card::Ending::won},
        {"left with a place", card::Ending::left},
        {"left without one", card::Ending::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As a std::string, the label is compared by its text below; comparing two const char
        // pointers would compare addresses.
        const std::string what = c.what;
        world_.highscores = HighscoreTables{};
        // Written for each case, since the state carries over from one to the next and only the
        // time-out case plays with a limit.
        s.timeLimit = c.ending == card::Ending::timeUp ? 1 : 0;
        startPlaying();
        s.gameScore = what == "left without one" ? kNoPlaceScore : kPlaceScore;
        switch (c.ending) {
        case card::Ending::lost:
            loseGame(s);
            break;
        case card::Ending::timeUp:
            // Nothing ends the game at this point; it runs out during the frames that
            // answerWithReturn plays.
            s.minutesLeft = 0; // the play step's time-out
            break;
        case card::Ending::won:
            winGame(s);
            break;
        case card::Ending::left:
            // Escape in a running game only raises the question. The Return after the switch
            // confirms it, and the score then decides between the card and the menu.
            tap(ZuKeyCode::Escape);
            ASSERT_EQ(s.questionCard, kQuestionLeaveGame);
            break;
        }
        // Leaves a game asked about; asks for any other's card at once.
        ASSERT_TRUE(answerWithReturn());
        if (what == "left without one") {
            EXPECT_EQ(s.screenMode, kScreenModeTitle) << "nothing to keep: the menu at once";
            continue;
        }
        EXPECT_EQ(s.gameOverCard, 1);
        EXPECT_EQ(world_.flow.endCard.ending, c.ending);
        EXPECT_EQ(s.newHighscore, 1);
        EXPECT_EQ(s.paused, 0);
        tap(ZuKeyCode::Escape);
        EXPECT_EQ(s.screenMode, kScreenModeTitle);
    }
    s.timeLimit = 0;
}

TEST_F(GameEndTest, NothingOfPlayActsUnderTheCard) {
    GameState& s = world_.state;
    s.pauseKeyCode = 15; // P
    // A score without a place leaves no name to enter, so the letter P below is not taken as
    // typing.
    loseWithCard(0, kNoPlaceScore);
    // Copied once the card is open, so the comparison covers just the keys and the click that
    // follow.
    const Well well = s.well;
    for (const ZuKeyCode key : {ZuKeyCode::P, ZuKeyCode::Left, ZuKeyCode::Space, ZuKeyCode::Up}) {
        tap(key);
    }
    clickAt(layout::play::kPauseHit);
    EXPECT_EQ(s.paused, 0) << "no pause over an ended game";
    EXPECT_EQ(s.well, well) << "the kept well stays as it ended";
    EXPECT_EQ(s.gameOverCard, 1);
}

} // namespace
} // namespace plorix
