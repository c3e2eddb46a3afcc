// Gamepads through SDL's real event path: SDL's virtual joysticks, made as
// game controllers, are plugged in, pressed and pulled out while the
// dispatcher polls.

#include "engine/app/event_dispatcher.h"
#include "tests/support/virtual_pad.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace VoZerada {
namespace {

// A real SDL with video (dummy driver) and game controllers, and a
// dispatcher on a hidden window. SDL reports pads only to a focused
// application unless told otherwise; the dummy driver never focuses.
class PadEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("pads", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        dispatcher_ = std::make_unique<ZuEventDispatcher>(window_, nullptr);
    }

    void TearDown() override {
        dispatcher_.reset();
        while (SDL_NumJoysticks() > 0) {
            (void)SDL_JoystickDetachVirtual(0);
        }
        SDL_DestroyWindow(window_);
        SDL_Quit();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    static SDL_JoystickID plugIn() { return plorix_test::plugInVirtualPad(); }

    static void pullOut(SDL_JoystickID id) {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
                return;
            }
        }
        FAIL() << "no pad " << id;
    }

    /// The pad's joystick, open once the dispatcher has opened it.
    static SDL_Joystick* joystick(SDL_JoystickID id) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
        EXPECT_NE(joystick, nullptr) << "the dispatcher opened pad " << id;
        return joystick;
    }

    static void setButton(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick(id), button, down ? 1 : 0), 0);
    }

    static void setStick(SDL_JoystickID id, Sint16 x, Sint16 y) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick(id), SDL_CONTROLLER_AXIS_LEFTX, x), 0);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick(id), SDL_CONTROLLER_AXIS_LEFTY, y), 0);
    }

    [[nodiscard]] const ZuPadState& poll() {
        dispatcher_->pollEvents();
        return dispatcher_->padState();
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<ZuEventDispatcher> dispatcher_;
};

TEST_F(PadEventsTest, TwoPadsPluggedInWhilePollingBothPlayAndAPulledPadLetsGo) {
    EXPECT_EQ(poll().padCount, 0);
    const SDL_JoystickID first = plugIn();
    EXPECT_EQ(poll().padCount, 1);
    const SDL_JoystickID second = plugIn();
    EXPECT_EQ(poll().padCount, 2);

    setButton(second, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(poll().isDown(ZuPadButton::A)) << "the second pad plays";
    setButton(second, SDL_CONTROLLER_BUTTON_A, false);
    setButton(first, SDL_CONTROLLER_BUTTON_X, true);
    const ZuPadState& afterSwap = poll();
    EXPECT_FALSE(afterSwap.isDown(ZuPadButton::A));
    EXPECT_TRUE(afterSwap.isDown(ZuPadButton::X)) << "and so does the first";
    setButton(first, SDL_CONTROLLER_BUTTON_X, false);

    // Both hold Start; the first lets go, the second still holds it.
    setButton(first, SDL_CONTROLLER_BUTTON_START, true);
    setButton(second, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(poll().isDown(ZuPadButton::Start));
    setButton(first, SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_TRUE(poll().isDown(ZuPadButton::Start)) << "held on the other pad";

    // The second is pulled out while it holds Start and the stick left.
    setStick(second, -32768, 0);
    EXPECT_TRUE(poll().isDirectionHeld(ZuPadDirection::Left));
    pullOut(second);
    const ZuPadState& pulled = poll();
    EXPECT_EQ(pulled.padCount, 1);
    EXPECT_FALSE(pulled.isDown(ZuPadButton::Start));
    EXPECT_FALSE(pulled.isDirectionHeld(ZuPadDirection::Left));
    EXPECT_EQ(pulled.stickX, 0);
    EXPECT_EQ(SDL_GameControllerFromInstanceID(second), nullptr) << "closed";

    setButton(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_TRUE(poll().isDirectionHeld(ZuPadDirection::Down)) << "the other pad plays on";
}

TEST_F(PadEventsTest, APadPluggedInBeforeTheDispatcherIsOpenedOnceAndClosedWithIt) {
    dispatcher_.reset();
    const SDL_JoystickID id = plugIn();
    SDL_PumpEvents(); // its added event waits in the queue
    dispatcher_ = std::make_unique<ZuEventDispatcher>(window_, nullptr);
    EXPECT_EQ(dispatcher_->padState().padCount, 1) << "opened at once";
    EXPECT_EQ(poll().padCount, 1);

    setButton(id, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(poll().isDown(ZuPadButton::B));

    dispatcher_.reset();
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr) << "the dispatcher closed it";
}

TEST_F(PadEventsTest, APressReleasedWithinOnePollReadsDownForThatFrameOnly) {
    const SDL_JoystickID id = plugIn();
    (void)poll();

    setButton(id, SDL_CONTROLLER_BUTTON_A, true);
    SDL_PumpEvents(); // the press is queued before the release
    setButton(id, SDL_CONTROLLER_BUTTON_A, false);
    // The stick is read where it is at each poll: its axes come as events
    // of their own, and a direction passed between them is none it holds.
    setStick(id, 32767, 0);
    SDL_PumpEvents();
    setStick(id, 0, 0);
    const ZuPadState& tapped = poll();
    EXPECT_TRUE(tapped.isDown(ZuPadButton::A));
    EXPECT_FALSE(tapped.isDirectionHeld(ZuPadDirection::Right)) << "back in the middle";
    const ZuPadState& next = poll();
    EXPECT_FALSE(next.isDown(ZuPadButton::A));

    // Released and pressed again within one poll: held on.
    setButton(id, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_TRUE(poll().isDown(ZuPadButton::Y));
    setButton(id, SDL_CONTROLLER_BUTTON_Y, false);
    SDL_PumpEvents();
    setButton(id, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_TRUE(poll().isDown(ZuPadButton::Y));
    EXPECT_TRUE(poll().isDown(ZuPadButton::Y)) << "still held";
}

TEST_F(PadEventsTest, TheStickHoldsADirectionPastItsDeadZoneWithHysteresis) {
    const SDL_JoystickID id = plugIn();
    (void)poll();
    struct Step {
        Sint16 x;
        Sint16 y;
        bool left;
        bool right;
        bool up;
        bool down;
    };
    // 35 % of full scale takes a direction, below 25 % lets it go; the
    // stick holds the one direction nearest its angle.
    const Step steps[] = {
        {0, 0, false, false, false, false},
        {-11000, 0, false, false, false, false}, // inside the dead zone
        {-12000, 0, true, false, false, false},
        {-9000, 0, true, false, false, false}, // back a little: still held
        {-8000, 0, false, false, false, false},
        {11000, 0, false, false, false, false},
        {12000, 0, false, true, false, false},
        {0, -12000, false, false, true, false},
        {0, 32767, false, false, false, true},
        {-32767, 32767, false, false, false, true}, // 45°: down, held already, stays
        {-32768, 12000, true, false, false, false}, // 20° below left: left alone
        {-9000, -2000, true, false, false, false},  // back inside 35 %, not 25 %
        {-5000, -5000, false, false, false, false}, // inside 25 % on the diagonal
        {8000, 8000, false, false, false, false},   // 11314 from the centre: not yet
        {8200, 8200, false, true, false, false},    // 45° from nothing: across wins
        {-2000, 10000, false, false, false, false}, // down is no held one: 35 % needed
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.x << ", " << step.y);
        setStick(id, step.x, step.y);
        const ZuPadState& pad = poll();
        EXPECT_EQ(pad.stickX, step.x);
        EXPECT_EQ(pad.stickY, step.y);
        EXPECT_EQ(pad.isDirectionHeld(ZuPadDirection::Left), step.left);
        EXPECT_EQ(pad.isDirectionHeld(ZuPadDirection::Right), step.right);
        EXPECT_EQ(pad.isDirectionHeld(ZuPadDirection::Up), step.up);
        EXPECT_EQ(pad.isDirectionHeld(ZuPadDirection::Down), step.down);
        EXPECT_FALSE(pad.isDown(ZuPadButton::DpadLeft)) << "the stick is no d-pad button";
    }

    setStick(id, 0, 0);
    setButton(id, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(poll().isDirectionHeld(ZuPadDirection::Left)) << "the d-pad holds it too";
}

} // namespace
} // namespace VoZerada
