// Every way out of a game, followed by the next game, through the real
// frame on the generated data: nothing the left game held (the tile extra,
// the held drop, its counters, its clock) reaches the player's settings or
// the next game.

#include "engine/app/input_events.h"
#include "game/flow/game_end.h"
#include "game/flow/screen_wiring.h"
#include "game/play/game_over.h"
#include "game/play/new_game.h"
#include "game/play/play_clock.h"
#include "game/play/play_conditions.h"
#include "game/saved/startup_settings.h"
#include "game/screens/extra_sequences.h"
#include "platform/tick_source.h"
#include "tests/game/support/game_data_fixture.h"

#include <utility>

namespace plorix {
namespace {

using VoZerada::ZuKeyCode;
namespace button = VoZerada::ZuMouseButton;

std::uint32_t gNowMs = 0;
std::uint32_t drivenTicks() {
    return gNowMs;
}

enum class Exit { gameOver, closeButton, escape, modeThreeWin };

/// The player's own tile set ("STEINB", "STB").
constexpr std::int32_t kPlayerTileStyle = 132;
constexpr std::int32_t kPlayerTilePreview = 148;
/// The extra sequence that draws the game in the bonus tiles.
constexpr int kTileExtraSequence = 3;

class GameExitsTest : public testing::GameDataTest {
protected:
    void SetUp() override {
        gNowMs = 50'000;
        platform::setTickSource(&drivenTicks);
        GameDataTest::SetUp();
        installScreenHooks(world_);
        GameState& s = world_.state;
        s.tileStyle = kPlayerTileStyle;
        world_.flow.tilePreviewOffset = kPlayerTilePreview;
        s.controls = kControlsBoth;
        s.keyRepeat = 1;
        s.timeLimit = 1;
        s.risePaceChoice = 1; // mode 4 lifts the floor after 9 previews
        s.tutorialPage = kTutorialPageCount;
    }
    void TearDown() override {
        GameDataTest::TearDown();
        platform::setTickSource(nullptr);
    }

    /// Starts a game as the start button does.
    void beginGame(GameMode mode, std::int32_t fallMode) {
        GameState& s = world_.state;
        s.gameMode = mode;
        s.fallMode = fallMode;
        s.level = 0;
        newGame(s);
    }

    [[nodiscard]] bool frame() {
        gNowMs += 16;
        FrameInput in;
        in.keys = &keys_;
        in.mouse = &mouse_;
        return gameFrame(world_, in, 0.016);
    }

    void setKey(ZuKeyCode code, bool down) { keys_[VoZerada::toInt(code)].down = down; }

    /// Plays a game that holds everything a game can leave behind, then
    /// leaves it by `exit`.
    void playAndLeave(Exit exit) {
        GameState& s = world_.state;
        beginGame(exit == Exit::modeThreeWin ? 3 : 4, kFallModeSmooth);
        s.piecesSinceClear = 9;
        applyExtraSequence(world_, kTileExtraSequence);
        ASSERT_TRUE(frame()); // drawn in the bonus tiles
        if (exit == Exit::modeThreeWin) {
            fillGrid(s.rubbleMarks, 0); // the next landing wins
        }
        setKey(ZuKeyCode::Down, true);
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(frame());
        }
        ASSERT_EQ(s.fallMode, kFallModeSmoothDrop) << "the drop is held";
        if (exit == Exit::modeThreeWin) {
            leaveTheEndCard(120);
            return;
        }
        // Let go and fall smoothly, so the piece is left between two rows.
        setKey(ZuKeyCode::Down, false);
        for (int k = 0; k < 6; ++k) {
            ASSERT_TRUE(frame());
        }
        ASSERT_GT(s.subRowOffsetPx, 0);
        switch (exit) {
        case Exit::gameOver:
            loseGame(s);
            s.gameOverCounter = kEndCardDelaySteps - 1;
            s.pulseStepReady = 0;
            break;
        case Exit::closeButton:
            mouse_.fx = 770.0 / 800.0;
            mouse_.fy = 20.0 / 600.0;
            mouse_.down[button::Left] = true;
            break;
        case Exit::escape:
            setKey(ZuKeyCode::Escape, true);
            break;
        case Exit::modeThreeWin:
            break;
        }
        ASSERT_TRUE(frame());
        if (exit == Exit::closeButton || exit == Exit::escape) {
            ASSERT_EQ(s.questionCard, kQuestionLeaveGame) << "asked first";
            answerLeave();
        }
        leaveTheEndCard(20);
    }

    /// Runs up to `frames` frames until the game is left; an ended game's
    /// card is left by its "Menu" (Escape).
    void leaveTheEndCard(int frames) {
        for (int k = 0; k < frames && gameRunning(world_.state); ++k) {
            if (world_.state.gameOverCard != 0) {
                setKey(ZuKeyCode::Escape, true);
            }
            ASSERT_TRUE(frame());
        }
    }

    /// Return on the leave card, with Escape and the mouse's button let go.
    void answerLeave() {
        setKey(ZuKeyCode::Escape, false);
        mouse_.down[button::Left] = false;
        ASSERT_TRUE(frame());
        setKey(ZuKeyCode::Return, true);
        ASSERT_TRUE(frame());
        setKey(ZuKeyCode::Return, false);
    }

    VoZerada::ZuKeyState keys_{};
    VoZerada::ZuMouseState mouse_{};
};

TEST_F(GameExitsTest, EveryExitLeavesNothingToTheSettingsOrTheNextGame) {
    const std::pair<Exit, const char*> exits[] = {{Exit::gameOver, "game over"},
                                                  {Exit::closeButton, "close button"},
                                                  {Exit::escape, "Escape"},
                                                  {Exit::modeThreeWin, "mode-3 win"}};
    GameState& s = world_.state;
    for (const auto& [exit, name] : exits) {
        SCOPED_TRACE(name);
        playAndLeave(exit);
        ASSERT_FALSE(gameRunning(s));
        EXPECT_EQ(s.tileExtra, 0);
        EXPECT_EQ(s.tileStyle, kPlayerTileStyle) << "the player's tile set is back";
        EXPECT_EQ(world_.flow.tilePreviewOffset, kPlayerTilePreview);
        EXPECT_EQ(s.fallMode, kFallModeSmooth) << "the drop ended with the game";
        EXPECT_EQ(s.fallInterval, s.baseInterval);
        EXPECT_EQ(s.dropHeld, 0);
        EXPECT_EQ(s.fallRequest, 0);
        EXPECT_EQ(s.paused, 0);

        setKey(ZuKeyCode::Down, false);
        setKey(ZuKeyCode::Escape, false);
        mouse_.down[button::Left] = false;
        ASSERT_TRUE(frame());
        s.newHighscore = 0;

        // The next game: mode 4, row by row (the player switched the style).
        beginGame(4, kFallModeRowByRow);
        EXPECT_EQ(tickStamp(s, PlayClockTick::minute), gNowMs) << "its first minute starts now";
        EXPECT_EQ(s.fallRequest, 0);
        EXPECT_EQ(s.subRowOffsetPx, 0);
        EXPECT_EQ(s.stepPhase, 0);
        EXPECT_EQ(s.fallInterval, 450);
        EXPECT_EQ(s.baseInterval, 450);
        EXPECT_EQ(s.piecesSinceClear, 1) << "one preview drawn in this game";
        bool rubbleBelowThePiece = false; // the first piece fills rows 0 to 3
        for (int row = 4; row <= kLastPlayRow; ++row) {
            for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
                rubbleBelowThePiece = rubbleBelowThePiece || s.well.at(row, col) != kEmptyCell;
            }
        }
        EXPECT_FALSE(rubbleBelowThePiece) << "the floor rose on the first spawn";
        ASSERT_TRUE(frame()); // drawn as the player chose
        EXPECT_EQ(s.tileStyle, kPlayerTileStyle);
        EXPECT_EQ(s.tileExtra, 0);

        setKey(ZuKeyCode::Escape, true);
        ASSERT_TRUE(frame());
        answerLeave();
        ASSERT_TRUE(frame());
        ASSERT_FALSE(gameRunning(s));
        s.newHighscore = 0;
    }
}

} // namespace
} // namespace plorix
