// Leaving asks first, through the real frame and screens on the generated
// data: Escape or the close button in a running game puts "Leave this
// game?" over it, Escape on the main menu "Quit Plorix Blocks?", and each
// is answered with its keys or its buttons. While a card stands nothing of
// play acts and the clock stands.

#include "engine/app/input_events.h"
#include "game/flow/screen_wiring.h"
#include "game/layout/question_card_layout.h"
#include "game/layout/title_layout.h"
#include "game/play/game_over.h"
#include "game/play/new_game.h"
#include "game/play/play_clock.h"
#include "game/play/play_conditions.h"
#include "platform/tick_source.h"
#include "tests/game/support/game_data_fixture.h"

#include <vector>

namespace plorix {
namespace {

using VoZerada::ZuKeyCode;
namespace button = VoZerada::ZuMouseButton;
namespace question = layout::question;

std::uint32_t gNowMs = 0;
std::uint32_t drivenTicks() {
    return gNowMs;
}

/// How a card is put up, and how it is answered.
enum class Ask { escape, closeButton };
enum class Answer {
    returnKey,      ///< Return with nothing lit
    clickFirst,     ///< a click on Leave or Quit
    escape,         ///< Escape
    clickSecond,    ///< a click on Resume or Stay
    rightReturn,    ///< Right moves the highlight to the second button, Return
    tabTwiceReturn, ///< Tab moves to the second button, Tab back to the first, Return
    rightSpace,     ///< Right, then Space on the lit second button
    padA,           ///< the pad's A, as Return
    padB,           ///< the pad's B, as Escape
};

layout::LayoutPoint middleOf(const layout::LayoutRect& hit) {
    return {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
}

class LeaveQuestionsTest : public testing::GameDataTest {
protected:
    void SetUp() override {
        gNowMs = 50'000;
        platform::setTickSource(&drivenTicks);
        GameDataTest::SetUp();
        installScreenHooks(world_);
        world_.state.controls = kControlsBoth;
        world_.state.tutorialPage = kTutorialPageCount;
        pointAt({600, 100}); // over nothing of either card
    }
    void TearDown() override {
        GameDataTest::TearDown();
        platform::setTickSource(nullptr);
    }

    void beginGame() {
        GameState& s = world_.state;
        s.gameMode = 0;
        s.timeLimit = 1;
        s.level = 0;
        newGame(s);
    }

    [[nodiscard]] bool frame() {
        gNowMs += 16;
        FrameInput in;
        in.keys = &keys_;
        in.padKeys = &padKeys_;
        in.mouse = &mouse_;
        return gameFrame(world_, in, 0.016);
    }

    /// Frames for `ms` milliseconds; false as soon as one ends the program.
    [[nodiscard]] bool framesFor(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += 16) {
            if (!frame()) {
                return false;
            }
        }
        return true;
    }

    void pointAt(layout::LayoutPoint at) {
        mouse_.fx = (at.x + 0.5) / 800.0;
        mouse_.fy = (at.y + 0.5) / 600.0;
    }

    /// A key pressed for a frame and let go for the next; false when either
    /// ended the program.
    [[nodiscard]] bool tap(ZuKeyCode code, bool fromPad = false) {
        VoZerada::ZuKeyState& keys = fromPad ? padKeys_ : keys_;
        keys[VoZerada::toInt(code)].down = true;
        keys_[VoZerada::toInt(code)].down = true;
        const bool running = frame();
        keys[VoZerada::toInt(code)].down = false;
        keys_[VoZerada::toInt(code)].down = false;
        return running && frame();
    }

    /// A click at `at`: there a frame, pressed a frame, released a frame.
    [[nodiscard]] bool clickAt(layout::LayoutPoint at) {
        pointAt(at);
        if (!frame()) {
            return false;
        }
        mouse_.down[button::Left] = true;
        const bool running = frame();
        mouse_.down[button::Left] = false;
        return running && frame();
    }

    [[nodiscard]] bool ask(Ask how) {
        if (how == Ask::escape) {
            return tap(ZuKeyCode::Escape);
        }
        return clickAt({770, 30});
    }

    /// The pad's buttons reach the frame as the keys they stand for.
    [[nodiscard]] bool answer(Answer how) {
        const auto first = middleOf(question::kButtonHits[question::kGoButton]);
        const auto second = middleOf(question::kButtonHits[question::kBackButton]);
        switch (how) {
        case Answer::returnKey:
            return tap(ZuKeyCode::Return);
        case Answer::clickFirst:
            return clickAt(first);
        case Answer::escape:
            return tap(ZuKeyCode::Escape);
        case Answer::clickSecond:
            return clickAt(second);
        case Answer::rightReturn:
            return tap(ZuKeyCode::Right) && tap(ZuKeyCode::Return);
        case Answer::tabTwiceReturn:
            return tap(ZuKeyCode::Tab) && tap(ZuKeyCode::Tab) && tap(ZuKeyCode::Return);
        case Answer::rightSpace:
            return tap(ZuKeyCode::Right) && tap(ZuKeyCode::Space);
        case Answer::padA:
            return tap(ZuKeyCode::Return, true);
        case Answer::padB:
            return tap(ZuKeyCode::Escape, true);
        }
        return true;
    }

    VoZerada::ZuKeyState keys_{};
    VoZerada::ZuKeyState padKeys_{};
    VoZerada::ZuMouseState mouse_{};
};

// Every way of putting up the leave card and of answering it, on a running
// and on a paused game: the first button leaves for the main menu (the
// pause ends with the game), the second goes back to the game as it was,
// its clock not charged for the time the card stood.
TEST_F(LeaveQuestionsTest, TheLeaveCardIsAnsweredEitherWay) {
    struct Case {
        const char* what;
        Ask ask;
        Answer answer;
        bool pausedBefore;
        bool leaves;
    };
    const Case cases[] = {
        {"Escape, Return", Ask::escape, Answer::returnKey, false, true},
        {"Escape, click Leave", Ask::escape, Answer::clickFirst, false, true},
        {"Escape, Escape", Ask::escape, Answer::escape, false, false},
        {"Escape, click Resume", Ask::escape, Answer::clickSecond, false, false},
        {"Escape, Right, Return", Ask::escape, Answer::rightReturn, false, false},
        {"Escape, Tab twice, Return", Ask::escape, Answer::tabTwiceReturn, false, true},
        {"Escape, Right, Space", Ask::escape, Answer::rightSpace, false, false},
        {"Escape, pad A", Ask::escape, Answer::padA, false, true},
        {"Escape, pad B", Ask::escape, Answer::padB, false, false},
        {"close, Return", Ask::closeButton, Answer::returnKey, false, true},
        {"close, click Leave", Ask::closeButton, Answer::clickFirst, false, true},
        {"close, click Resume", Ask::closeButton, Answer::clickSecond, false, false},
        {"close, Escape", Ask::closeButton, Answer::escape, false, false},
        {"paused, Escape, Escape", Ask::escape, Answer::escape, true, false},
        {"paused, close, click Resume", Ask::closeButton, Answer::clickSecond, true, false},
        {"paused, Escape, Return", Ask::escape, Answer::returnKey, true, true},
    };
    GameState& s = world_.state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beginGame();
        s.gameScore = 0;
        ASSERT_TRUE(framesFor(1'000));
        s.paused = c.pausedBefore ? 1 : 0;
        ASSERT_TRUE(tap(ZuKeyCode::Left)); // the pointer hides while keys play
        const std::uint32_t playedMs = gNowMs - tickStamp(s, PlayClockTick::minute);

        ASSERT_TRUE(ask(c.ask));
        ASSERT_EQ(s.questionCard, kQuestionLeaveGame);
        ASSERT_EQ(s.screenMode, kScreenModeGame);
        EXPECT_FALSE(world_.flow.pointerHidden) << "the pointer shows on the card";
        EXPECT_EQ(s.paused, c.pausedBefore ? 1 : 0) << "the pause is left as it was";

        // Nothing of play acts under the card, for all that is pressed.
        const std::int32_t column = s.pieceX;
        const std::int32_t row = s.pieceY;
        const PieceGrid piece = s.currentPiece;
        for (const ZuKeyCode key : {ZuKeyCode::P, ZuKeyCode::End}) {
            ASSERT_TRUE(tap(key));
        }
        mouse_.down[button::Right] = true; // the mouse's move to the right
        ASSERT_TRUE(framesFor(100));
        mouse_.down[button::Right] = false;
        ASSERT_TRUE(framesFor(2'000));
        ASSERT_EQ(s.questionCard, kQuestionLeaveGame) << "no key of play answers";
        EXPECT_EQ(s.pieceX, column);
        EXPECT_EQ(s.currentPiece, piece) << "nor turns";
        EXPECT_EQ(s.pieceY, row) << "the piece does not fall";
        EXPECT_EQ(s.paused, c.pausedBefore ? 1 : 0) << "P does not pause";

        ASSERT_TRUE(answer(c.answer));
        EXPECT_EQ(s.questionCard, kNoQuestion);
        if (c.leaves) {
            EXPECT_EQ(s.screenMode, kScreenModeTitle);
            EXPECT_EQ(s.menuPage, kMenuPageMain);
            EXPECT_EQ(s.paused, 0) << "the next game does not begin paused";
            continue;
        }
        EXPECT_EQ(s.screenMode, kScreenModeGame);
        EXPECT_EQ(s.paused, c.pausedBefore ? 1 : 0);
        EXPECT_EQ(s.pieceY, row) << "the answer does not drop the piece";
        if (c.pausedBefore) {
            ASSERT_TRUE(tap(ZuKeyCode::P)) << "the pause goes as it came";
            ASSERT_EQ(s.paused, 0);
        }
        EXPECT_LE(gNowMs - tickStamp(s, PlayClockTick::minute), playedMs + 200)
            << "the time asked does not count";
        ASSERT_TRUE(framesFor(2'000));
        EXPECT_GT(s.pieceY, row) << "the game runs on";
        ASSERT_TRUE(ask(Ask::escape));
        ASSERT_TRUE(answer(Answer::returnKey));
        ASSERT_EQ(s.screenMode, kScreenModeTitle);
    }
}

// Under the tutorial's card Escape skips the tutorial, as today; the close
// button asks. A lost game asks nothing: either shows its game-over card,
// whose Menu they are then.
TEST_F(LeaveQuestionsTest, TheTutorialAndALostGameDoNotAsk) {
    struct Case {
        const char* what;
        bool tutorial;
        bool lost;
        Ask ask;
        std::int32_t questionAfter;
        std::int32_t screenAfter;
    };
    const Case cases[] = {
        {"Escape on the tutorial", true, false, Ask::escape, kNoQuestion, kScreenModeGame},
        {"close on the tutorial", true, false, Ask::closeButton, kQuestionLeaveGame,
         kScreenModeGame},
        {"Escape, the game lost", false, true, Ask::escape, kNoQuestion, kScreenModeGame},
        {"close, the game lost", false, true, Ask::closeButton, kNoQuestion, kScreenModeGame},
    };
    GameState& s = world_.state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beginGame();
        s.tutorialPage = c.tutorial ? 0 : kTutorialPageCount;
        s.tutorialSkipped = 0;
        ASSERT_TRUE(frame());
        if (c.lost) {
            loseGame(s);
        }
        ASSERT_TRUE(ask(c.ask));
        EXPECT_EQ(s.questionCard, c.questionAfter);
        EXPECT_EQ(s.screenMode, c.screenAfter);
        if (c.tutorial && c.ask == Ask::escape) {
            EXPECT_EQ(s.tutorialSkipped, 1) << "skipped";
        }
        if (c.tutorial && c.ask == Ask::closeButton) {
            const std::int32_t page = s.tutorialPage;
            ASSERT_TRUE(tap(ZuKeyCode::Space));
            EXPECT_EQ(s.tutorialPage, page) << "the card's keys are the question's";
            ASSERT_TRUE(answer(Answer::escape));
            EXPECT_EQ(s.questionCard, kNoQuestion);
            EXPECT_EQ(s.tutorialSkipped, 0) << "the tutorial goes on";
        }
        if (c.lost) {
            EXPECT_EQ(s.gameOverCard, 1) << "the card, at once";
            ASSERT_TRUE(ask(c.ask));
            EXPECT_EQ(s.questionCard, kNoQuestion);
        } else if (gameRunning(s)) {
            s.tutorialPage = kTutorialPageCount;
            ASSERT_TRUE(ask(Ask::escape));
            ASSERT_TRUE(answer(Answer::returnKey));
        }
        ASSERT_EQ(s.screenMode, kScreenModeTitle);
        s.newHighscore = 0;
    }
}

// On the main menu Escape asks "Quit Plorix Blocks?": the first button or
// Return ends the program, the second or Escape goes back to the menu. The
// quit button quits at once.
TEST_F(LeaveQuestionsTest, TheMainMenuAsksBeforeItQuitsAndTheQuitButtonDoesNot) {
    struct Case {
        const char* what;
        Answer answer;
        bool quits;
    };
    const Case cases[] = {
        {"Return", Answer::returnKey, true},
        {"click Quit", Answer::clickFirst, true},
        {"Escape", Answer::escape, false},
        {"click Stay", Answer::clickSecond, false},
        {"Right, Return", Answer::rightReturn, false},
        {"pad A", Answer::padA, true},
        {"pad B", Answer::padB, false},
    };
    GameState& s = world_.state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world_.flow.runningFlag = 1;
        ASSERT_TRUE(framesFor(100));
        ASSERT_EQ(s.menuPage, kMenuPageMain);
        ASSERT_TRUE(tap(ZuKeyCode::Escape)) << "Escape asks";
        ASSERT_EQ(s.questionCard, kQuestionQuit);
        ASSERT_TRUE(framesFor(500)) << "and waits";
        ASSERT_TRUE(clickAt(middleOf(layout::title::kMenuButtons[0].hit)))
            << "Start, under the card";
        EXPECT_EQ(s.screenMode, kScreenModeTitle) << "the menu under the card takes no press";
        EXPECT_EQ(s.questionCard, kQuestionQuit);

        EXPECT_EQ(answer(c.answer), !c.quits);
        EXPECT_EQ(world_.flow.runningFlag, c.quits ? 0 : 1);
        if (!c.quits) {
            EXPECT_EQ(s.questionCard, kNoQuestion);
            EXPECT_EQ(s.screenMode, kScreenModeTitle);
            EXPECT_EQ(s.menuPage, kMenuPageMain);
        }
        keys_ = {};
        padKeys_ = {};
        mouse_.down[button::Left] = false;
        s.questionCard = kNoQuestion;
    }

    world_.flow.runningFlag = 1;
    ASSERT_TRUE(framesFor(100));
    EXPECT_FALSE(clickAt(middleOf(layout::title::kQuitButton.hit)) && frame())
        << "the quit button quits at once";
    EXPECT_EQ(s.questionCard, kNoQuestion);
}

} // namespace
} // namespace plorix
