#pragma once
// A world for the frame scheduler with a driven clock, keys and a mouse the
// test sets, and a small archive of the pictures the flow loads itself.

#include "engine/app/input_events.h"
#include "game/flow/screen_flow.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "platform/tick_source.h"
#include "tests/game/support/game_render_fixture.h"

#include <string>
#include <vector>

namespace plorix::test {

using VoZerada::ZuKeyCode;
using VoZerada::ZuPackEntry;
using WindowsLayer::testing::makePng;
using WindowsLayer::testing::Rgb;

inline std::uint32_t gNowMs = 1000;
inline std::uint32_t drivenTicks() {
    return gNowMs;
}

/// The pictures the flow loads by itself: title and pause picture.
inline std::vector<ZuPackEntry> flowPictures() {
    std::vector<ZuPackEntry> entries;
    for (const char* name : {"titel_2_en.png", "pause.png"}) {
        entries.push_back({std::string("gfx/") + name, makePng(4, 4, [](int, int) {
                               return Rgb{90, 10, 200};
                           })});
    }
    return entries;
}

class ScreenFlowTest : public testing::FrontendRenderTest {
protected:
    void SetUp() override {
        FrontendRenderTest::SetUp();
        gNowMs = 1000;
        platform::setTickSource(&drivenTicks);
        world_.state.timerStamps.fill(gNowMs);
        world_.hooks.drawScreen = [this](GameState&, double) { ++draws_; };
        world_.hooks.click = [this](GameState&) { ++clicks_; };
    }
    void TearDown() override {
        platform::setTickSource(nullptr);
        FrontendRenderTest::TearDown();
    }
    void releaseGameObjects() override { releaseGame(world_); }

    /// A running game past its tutorial, as the start button leaves it.
    void startPlaying() {
        newGame(world_.state);
        world_.state.tutorialPage = kTutorialPageCount;
        world_.state.screenMode = kScreenModeGame;
        world_.state.menuPage = kMenuPageGame;
    }

    void setKey(ZuKeyCode code, bool down) {
        keys_[VoZerada::toInt(code)].code = VoZerada::toInt(code);
        keys_[VoZerada::toInt(code)].down = down;
    }

    /// A tap of Return, which answers a question card with its first
    /// button: the result of its frame and of the next.
    bool answerWithReturn() {
        setKey(ZuKeyCode::Return, true);
        const bool running = runFor(16);
        setKey(ZuKeyCode::Return, false);
        return running && runFor(16);
    }

    /// Runs frames of 16 ms for `ms` milliseconds; the result of the last.
    bool runFor(std::uint32_t ms) {
        bool running = true;
        for (std::uint32_t t = 0; t < ms; t += 16) {
            gNowMs += 16;
            running = gameFrame(world_, input(), 0.016);
            if (!running) {
                break;
            }
        }
        return running;
    }

    [[nodiscard]] FrameInput input() {
        FrameInput in;
        in.keys = &keys_;
        in.mouse = &mouse_;
        in.hasFocus = hasFocus_;
        return in;
    }

    GameWorld world_;
    VoZerada::ZuKeyState keys_{};
    VoZerada::ZuMouseState mouse_{};
    bool hasFocus_ = true;
    int draws_ = 0;
    int clicks_ = 0;
};

} // namespace plorix::test
