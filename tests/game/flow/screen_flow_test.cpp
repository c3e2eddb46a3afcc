// The frame scheduler on a world the test builds, with a driven clock:
// pause and its debounce, Escape and the close button on each screen, what
// the background window still does, the pause and game-over pulse, and the
// title timers. Pictures come from a small archive the test writes.

#include "engine/app/input_events.h"
#include "game/flow/game_end.h"
#include "game/flow/screen_flow.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/saved/startup_settings.h"
#include "platform/tick_source.h"
#include "tests/game/flow/flow_test_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace plorix {
namespace {

using test::flowPictures;
using test::gNowMs;
using test::ScreenFlowTest;
using VoZerada::ZuKeyCode;

// Every press of the pause key toggles the pause once, however long it is
// held and however soon it comes again, also while a move key is held.
TEST_F(ScreenFlowTest, EachPressOfThePauseKeyTogglesThePauseOnce) {
    openArchive(flowPictures());
    startPlaying();
    setKey(ZuKeyCode::P, true);
    ASSERT_TRUE(runFor(2000));
    EXPECT_EQ(world_.state.paused, 1) << "held for two seconds, toggled once";
    EXPECT_NE(world_.resources.textures.pausePicture, nullptr);

    setKey(ZuKeyCode::Right, true);
    for (const std::int32_t expected : {0, 1, 0}) {
        setKey(ZuKeyCode::P, false);
        ASSERT_TRUE(runFor(50));
        setKey(ZuKeyCode::P, true);
        ASSERT_TRUE(runFor(50));
        EXPECT_EQ(world_.state.paused, expected) << "a quick new press, Right held";
    }
}

TEST_F(ScreenFlowTest, PauseWithoutItsPictureStillPauses) {
    startPlaying(); // no archive: the pause picture cannot be loaded
    setKey(ZuKeyCode::P, true);
    ASSERT_TRUE(runFor(16)); // taken in the frame it is down
    EXPECT_EQ(world_.state.paused, 1);
}

// Escape on a page goes back to the main menu, as the page's back button
// does; on the main menu it asks before it ends the program.
TEST_F(ScreenFlowTest, EscapeLeavesAPageAndAsksOnTheMainMenu) {
    openArchive(flowPictures());
    struct Case {
        std::int32_t screenMode;
        std::int32_t menuPage;
    };
    for (const Case c :
         {Case{kScreenModeTitle, 10}, Case{kScreenModeTitle, 20}, Case{kScreenModeTitle, 25},
          Case{kScreenModeTitle, 30}, Case{kScreenModeTitle, 77}, Case{kScreenModePegBoard, 800}}) {
        SCOPED_TRACE(::testing::Message() << c.screenMode << "/" << c.menuPage);
        world_.state.screenMode = c.screenMode;
        world_.state.menuPage = c.menuPage;
        const bool instructions = c.menuPage >= 20 && c.menuPage <= 29;
        world_.flow.instructionPage = instructions ? 5 : 0;
        setKey(ZuKeyCode::Escape, true);
        EXPECT_TRUE(runFor(16));
        EXPECT_EQ(world_.state.screenMode, kScreenModeTitle);
        EXPECT_EQ(world_.state.menuPage, kMenuPageMain);
        EXPECT_EQ(world_.flow.instructionPage, 0) << "the instructions start again at page 1";
        EXPECT_TRUE(runFor(16)) << "the same press does not also quit";
        setKey(ZuKeyCode::Escape, false);
        EXPECT_TRUE(runFor(16));
    }
    setKey(ZuKeyCode::Escape, true);
    EXPECT_TRUE(runFor(100)) << "the main menu asks, held or not";
    EXPECT_EQ(world_.state.questionCard, kQuestionQuit);
    EXPECT_EQ(world_.state.menuPage, kMenuPageMain);
    EXPECT_EQ(world_.flow.runningFlag, 1);
}

TEST_F(ScreenFlowTest, EscapeOrCloseButtonInAGameAnsweredWithLeaveReturnsToTheUnpausedTitle) {
    openArchive(flowPictures());
    world_.state.tileStyle = 198; // the player's tile set
    for (const bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "close button" : "Escape");
        startPlaying();
        world_.state.paused = 1;
        world_.state.gameScore = 100; // below place 5
        world_.state.tileExtra = 1;
        if (closeButton) {
            mouse_.fx = 770.0 / 800.0; // on the close button
            mouse_.fy = 20.0 / 600.0;
            mouse_.down[VoZerada::ZuMouseButton::Left] = true;
            ASSERT_TRUE(runFor(16));
        } else {
            setKey(ZuKeyCode::Escape, true);
            ASSERT_TRUE(runFor(16));
        }
        ASSERT_EQ(world_.state.questionCard, kQuestionLeaveGame);
        ASSERT_TRUE(answerWithReturn());
        EXPECT_EQ(world_.state.questionCard, kNoQuestion);
        EXPECT_EQ(world_.state.screenMode, kScreenModeTitle);
        EXPECT_EQ(world_.state.menuPage, kMenuPageMain);
        EXPECT_EQ(world_.state.paused, 0) << "the next game must not begin paused";
        EXPECT_EQ(world_.state.newHighscore, 0);
        EXPECT_EQ(world_.state.tileExtra, 0);
        EXPECT_EQ(world_.state.tileStyle, 198) << "the player's tile set stays";
        EXPECT_NE(world_.resources.textures.screenPicture, nullptr);
        // Still held: the title screen does not take it as a second Escape.
        EXPECT_TRUE(runFor(100));
        setKey(ZuKeyCode::Escape, false);
        mouse_.down[VoZerada::ZuMouseButton::Left] = false;
        ASSERT_TRUE(runFor(32));
    }
}

TEST_F(ScreenFlowTest, LeavingAGameDuringASmoothDropKeepsTheSmoothFallStyle) {
    openArchive(flowPictures());
    startPlaying();
    world_.state.fallMode = kFallModeSmooth;
    world_.state.controls = 2; // keyboard and mouse
    setKey(ZuKeyCode::Down, true);
    for (int frame = 0; frame < 10 && world_.state.fallMode != kFallModeSmoothDrop; ++frame) {
        ASSERT_TRUE(runFor(16));
    }
    ASSERT_EQ(world_.state.fallMode, kFallModeSmoothDrop) << "the drop is held";
    setKey(ZuKeyCode::Escape, true);
    ASSERT_TRUE(runFor(16));
    ASSERT_TRUE(answerWithReturn());
    EXPECT_EQ(world_.state.screenMode, kScreenModeTitle);
    EXPECT_EQ(world_.state.fallMode, kFallModeSmooth) << "the next game falls at its own speed";
    EXPECT_EQ(world_.state.dropHeld, 0);
}

// At 60 rows a second the held soft drop falls a row every frame of 16 ms,
// earns every row, and ends at the landing: the next piece waits at the
// top while the key stays down.
TEST_F(ScreenFlowTest, HeldSoftDropFallsAtItsRateEarnsEveryRowAndEndsAtTheLanding) {
    struct Case {
        std::int32_t keyRepeat;
        std::int32_t fallMode;
    };
    const Case cases[] = {
        {1, kFallModeRowByRow}, {1, kFallModeSmooth}, {0, kFallModeRowByRow}, {0, kFallModeSmooth}};
    // The first piece is the upright bar; on an empty well it lands with
    // its box at row 18.
    std::vector<std::int32_t> expectedRows;
    for (std::int32_t row = 1; row <= 18; ++row) {
        expectedRows.push_back(row);
    }
    for (int frame = 0; frame < 10; ++frame) {
        expectedRows.push_back(0); // landed: the next piece waits at the top
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "keyRepeat " << c.keyRepeat << ", fallMode " << c.fallMode);
        world_.state.keyRepeat = c.keyRepeat;
        world_.state.fallMode = c.fallMode;
        world_.state.controls = kControlsKeyboard;
        world_.state.softDropRowsPerSecond = 60;
        startPlaying();
        ASSERT_EQ(world_.state.pieceY, 0);
        setKey(ZuKeyCode::Down, true);
        std::vector<std::int32_t> rows;
        for (std::size_t frame = 0; frame < expectedRows.size(); ++frame) {
            ASSERT_TRUE(runFor(16));
            rows.push_back(world_.state.pieceY);
        }
        EXPECT_EQ(rows, expectedRows) << "one row per frame, top to floor, then no more";
        EXPECT_EQ(world_.state.gameScore, 18) << "the drop bonus counts every row";
        setKey(ZuKeyCode::Down, false);
        ASSERT_TRUE(runFor(32));
    }
}

TEST_F(ScreenFlowTest, ATimedGameCountsOnlyTheMinutesItRuns) {
    openArchive(flowPictures());
    struct Case {
        const char* what;
        std::function<void(bool standStill)> hold;
    };
    const Case cases[] = {
        {"paused with the pause key",
         [this](bool) {
             setKey(ZuKeyCode::P, true);
             ASSERT_TRUE(runFor(32));
             setKey(ZuKeyCode::P, false);
             ASSERT_TRUE(runFor(16));
         }},
        {"the tutorial card showing",
         [this](bool standStill) {
             world_.state.tutorialPage = standStill ? 0 : kTutorialPageCount;
         }},
        {"the window in the background", [this](bool standStill) { hasFocus_ = !standStill; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gNowMs += 70'000; // a while on the title since the clock last ran
        world_.state.timeLimit = 1;
        world_.state.fallMode = kFallModeRowByRow;
        startPlaying();
        world_.state.fallInterval = world_.state.baseInterval = 10'000'000; // no piece falls
        ASSERT_EQ(world_.state.minutesLeft, 5);

        ASSERT_TRUE(runFor(1000));
        EXPECT_EQ(world_.state.minutesLeft, 5) << "the first second of a five-minute game";
        c.hold(true);
        ASSERT_TRUE(runFor(30'000));
        c.hold(false);
        ASSERT_EQ(world_.state.paused, 0);
        ASSERT_TRUE(runFor(58'000));
        EXPECT_EQ(world_.state.minutesLeft, 5) << "59 s of play, 30 s standing still";
        ASSERT_TRUE(runFor(2'000));
        EXPECT_EQ(world_.state.minutesLeft, 4) << "61 s of play";
    }
}

TEST_F(ScreenFlowTest, LeavingAGameWithoutTheTitlePictureEndsTheProgram) {
    startPlaying();
    setKey(ZuKeyCode::Escape, true);
    ASSERT_TRUE(runFor(16)) << "asked first";
    EXPECT_FALSE(answerWithReturn());
    EXPECT_EQ(world_.flow.runningFlag, 0);
}

TEST_F(ScreenFlowTest, BackgroundWindowIsDrawnButNothingElseRuns) {
    startPlaying();
    hasFocus_ = false;
    const auto stamps = world_.state.timerStamps;
    const std::int32_t pieceY = world_.state.pieceY;
    setKey(ZuKeyCode::Escape, true);
    setKey(ZuKeyCode::P, true);
    ASSERT_TRUE(runFor(1600)) << "Escape is not taken";
    EXPECT_EQ(draws_, 100) << "one drawing pass per frame";
    EXPECT_EQ(world_.state.paused, 0);
    EXPECT_EQ(world_.state.timerStamps, stamps) << "no clock ran";
    EXPECT_EQ(world_.state.pieceY, pieceY) << "the piece did not fall";
    EXPECT_EQ(world_.state.currentKeyCode, -1) << "keys are not mapped";

    world_.state.screenMode = kScreenModeTitle;
    world_.state.menuPage = kMenuPageMain;
    ASSERT_TRUE(runFor(500));
    EXPECT_EQ(world_.flow.titleFrame, 0) << "title timers stand still too";

    hasFocus_ = true;
    EXPECT_TRUE(runFor(16));
    EXPECT_EQ(world_.state.questionCard, kQuestionQuit) << "with focus back, the held Escape asks";
}

TEST_F(ScreenFlowTest, DrawingPassRunsOnlyWhenTheClockMoved) {
    ASSERT_TRUE(gameFrame(world_, input(), 0.0));
    ASSERT_TRUE(gameFrame(world_, input(), 0.0));
    EXPECT_EQ(draws_, 1);
    gNowMs += 1;
    ASSERT_TRUE(gameFrame(world_, input(), 0.001));
    EXPECT_EQ(draws_, 2);
}

TEST_F(ScreenFlowTest, ClickStepSeesEachPressOnce) {
    mouse_.down[VoZerada::ZuMouseButton::Left] = true;
    ASSERT_TRUE(runFor(160));
    EXPECT_EQ(clicks_, 1);
    mouse_.down[VoZerada::ZuMouseButton::Left] = false;
    ASSERT_TRUE(runFor(16));
    mouse_.down[VoZerada::ZuMouseButton::Left] = true;
    ASSERT_TRUE(runFor(16));
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ScreenFlowTest, GameOverCountOnlyDuringAGame) {
    openArchive(flowPictures());
    world_.state.gameOver = 1; // left over from the last game
    for (int frame = 0; frame < 300; ++frame) {
        world_.state.pulseStepReady = 0;
        ASSERT_TRUE(runFor(16));
    }
    EXPECT_EQ(world_.state.gameOverCounter, 0);
    EXPECT_EQ(world_.state.gameOverCard, 0);

    startPlaying();
    world_.state.gameOver = 1;
    for (int frame = 0; frame < 200; ++frame) {
        world_.state.pulseStepReady = 0;
        ASSERT_TRUE(runFor(16));
    }
    EXPECT_EQ(world_.state.gameOverCounter, kEndCardDelaySteps) << "the card stops the count";
    EXPECT_EQ(world_.state.gameOverCard, 1);
    EXPECT_EQ(world_.state.screenMode, kScreenModeGame) << "the card waits for the player";
}

TEST_F(ScreenFlowTest, PulseRisesToTheTopThenFallsToZeroAndRisesAgain) {
    startPlaying();
    world_.state.paused = 1;
    world_.flow.pulseAlpha = 254;
    std::vector<std::int32_t> seen;
    for (int step = 0; step < 258; ++step) {
        world_.state.pulseStepReady = 0;
        ASSERT_TRUE(runFor(16));
        seen.push_back(world_.flow.pulseAlpha);
    }
    EXPECT_EQ(seen[0], 255);
    EXPECT_EQ(seen[1], 254);
    EXPECT_EQ(seen[255], 0);
    EXPECT_EQ(seen[256], 1);
    // Without re-arming the pulse stands still.
    ASSERT_TRUE(runFor(16));
    ASSERT_TRUE(runFor(16));
    EXPECT_EQ(world_.flow.pulseAlpha, seen.back());
}

TEST_F(ScreenFlowTest, TitleTimersAndBlink) {
    ASSERT_TRUE(runFor(16 * 4)); // 64 ms: the 50 ms timer fired once
    EXPECT_EQ(world_.flow.titleFrame, 1);
    EXPECT_EQ(world_.flow.titleToggle, 1);

    // The blink shows its three frames twice, then waits 2.0 to 6.9 s.
    ScreenFlow flow;
    std::vector<std::int32_t> frames;
    for (int step = 0; step < 6; ++step) {
        stepTitleBlink(flow);
        frames.push_back(flow.blinkFrame);
    }
    EXPECT_EQ(frames, (std::vector<std::int32_t>{1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(flow.blinkActive, 0);
    EXPECT_GE(flow.blinkCountdown, 20);
    EXPECT_LT(flow.blinkCountdown, 70);
}

// A paused game rests until its 250 ms step is due, and only while nothing
// else can move: not unpaused, nor with a question up or input held, nor
// in the frame that took the step (whose changes the next frame draws).
TEST(PausedRest, LastsUntilTheStepIsDueWhileNothingElseCanMove) {
    struct Case {
        const char* what;
        std::int32_t paused;
        std::int32_t question;
        bool inputHeld;
        std::uint32_t sinceStepMs;
        std::optional<std::uint32_t> restMs;
    };
    const Case cases[] = {
        {"just after the step's frame", 1, kNoQuestion, false, 16, 235},
        {"with one millisecond to go", 1, kNoQuestion, false, 250, 1},
        {"the step's own frame", 1, kNoQuestion, false, 0, std::nullopt},
        {"the step due", 1, kNoQuestion, false, 251, std::nullopt},
        {"running", 0, kNoQuestion, false, 100, std::nullopt},
        {"a question up", 1, kQuestionLeaveGame, false, 100, std::nullopt},
        {"a key held", 1, kNoQuestion, true, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        GameState state;
        state.screenMode = kScreenModeGame;
        state.paused = c.paused;
        state.questionCard = c.question;
        constexpr std::uint32_t kNowMs = 90'000;
        state.timerStamps[static_cast<std::size_t>(kPausedStepTimer)] = kNowMs - c.sinceStepMs;
        EXPECT_EQ(pausedRestMs(state, c.inputHeld, kNowMs), c.restMs) << c.what;
    }
    GameState title;
    title.screenMode = kScreenModeTitle;
    title.paused = 1;
    EXPECT_EQ(pausedRestMs(title, false, 100), std::nullopt) << "the title is no game";
}

} // namespace
} // namespace plorix
