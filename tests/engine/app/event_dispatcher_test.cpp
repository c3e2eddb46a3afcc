/*
 * Feeds SDL events to a ZuEventDispatcher and checks what polling leaves behind in two places: the
 * key, mouse and audio-focus state, and the signals sent while the poll runs. The fixture opens a
 * window, connects recorders to the signals and offers push helpers that build SDL events by hand.
 * A test queues events, calls pollEvents() once for each frame it wants to imitate, then compares
 * state and recordings, so the order of pushes and the number of polls are its real input.
 * Recordings pile up across polls, which is why tests that loop over cases clear them before the
 * events they measure.
 */
#include "engine/app/event_dispatcher.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace VoZerada {
namespace {

// The default combiner: a bool signal yields the last slot's result or none.
static_assert(
    std::is_same_v<decltype(std::declval<ZuEventDispatcher&>().keySignal(
                       std::declval<const ZuKeyEvent&>(), std::declval<const ZuKeyState&>())),
                   boost::optional<bool>>);

// The down flag of the event's own key is sampled while the signal runs. Reading keyState() after
// the poll would show the outcome of all its events instead, and could not tell what a listener
// saw at this one.
struct RecordedKey {
    ZuKeyEvent event;
    bool downInState;
};

// Holds a whole copy of the mouse state as it stood during the signal, so a test can check that a
// button's flag was already set when its press was announced, even after a later poll has cleared
// it.
struct RecordedMouse {
    ZuMouseEvent event;
    ZuMouseState state;
};

// A real SDL video subsystem on the dummy driver with a 1600x900 window, a
// dispatcher on it with the game's 800x600 logical size stretched over the
// window (the kept shape has its own table below), and recorders on every
// signal. Events are pushed through SDL's own queue.
class EventDispatcherTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends the set-up early. GoogleTest then skips the test body but still
    // calls TearDown, which must cope with whatever was not created.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("events", 0, 0, 1600, 900, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        dispatcher_ = std::make_unique<ZuEventDispatcher>(window_, renderer_);
        dispatcher_->setLogicalSize(800, 600);
        dispatcher_->setPictureFit(ZuPictureFit::Stretch);
        dispatcher_->pollEvents(); // whatever the window's creation left behind

        // The recorders are connected after the queue has been drained. Otherwise a resize or
        // focus event left from creating the window could sit at the front of resizes_ or
        // activities_ and break the tests that compare those lists exactly.
        auto& d = *dispatcher_;
        d.quitSignal.connect([this] { ++quits_; });
        d.resizeSignal.connect([this](int w, int h) { resizes_.emplace_back(w, h); });
        d.activitySignal.connect([this](ZuActivityEventType t) { activities_.push_back(t); });
        d.keySignal.connect([this](const ZuKeyEvent& e, const ZuKeyState& s) {
            // The event's code is used as an index into the state without a check. That holds
            // because keys without a mapping are not signalled at all, as UnmappedKeyIsDropped
            // verifies.
            keys_.push_back({e, s[e.code].down});
            return true;
        });
        d.mouseSignal.connect([this](const ZuMouseEvent& e, const ZuMouseState& s) {
            mice_.push_back({e, s});
            return true;
        });
        d.audioFocusSignal.connect([this](const ZuAudioFocusEvent& e, const ZuAudioFocusState&) {
            audioFocus_.push_back(e);
            return true;
        });
    }

    // Destroying the dispatcher comes first, while SDL still runs and the window and renderer it
    // was given still exist, because its end also takes its event filter out of SDL. The null
    // checks cover a SetUp that stopped halfway.
    void TearDown() override {
        dispatcher_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error, so each push also proves that the dispatcher's event filter let the event
    // through. A failed ASSERT leaves just this helper; the calling test carries on.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void pushType(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        push(event);
    }

    // The scancode (physical key) and the symbol (layout's meaning) are set independently, so a
    // test can pair them in ways that show which one decides. A non-zero repeat marks the press as
    // keyboard auto-repeat.
    static void pushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = symbol;
        push(event);
    }

    // Positions and movements are in window pixels, before any scaling to the picture. The
    // movement is sent as given and need not match the distance from the previous position.
    static void pushMotion(int x, int y, int xrel, int yrel) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = xrel;
        event.motion.yrel = yrel;
        push(event);
    }

    // The default position (0, 0) lies on the picture while it is stretched over the window, so
    // such a press counts. With the shape kept and bars at the sides, the same point would be on a
    // bar and the press would be refused.
    static void pushButton(Uint32 type, Uint8 button, int x = 0, int y = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }

    static void pushWheel(int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        push(event);
    }

    // Only reports a change: the window itself keeps its size, focus and visibility. The id is a
    // parameter so that events of other windows can be imitated; data1 and data2 carry width and
    // height for size events and the position for a move.
    static void pushWindowEvent(Uint32 windowId, SDL_WindowEventID kind, int data1 = 0,
                                int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = static_cast<Uint8>(kind);
        event.window.data1 = data1;
        event.window.data2 = data2;
        push(event);
    }

    static void pushUser(Sint32 code) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        event.user.code = code;
        push(event);
    }

    [[nodiscard]] Uint32 windowId() const { return SDL_GetWindowID(window_); }
    [[nodiscard]] const ZuKeyState& keys() const { return dispatcher_->keyState(); }
    [[nodiscard]] const ZuMouseState& mouse() const { return dispatcher_->mouseState(); }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Held by pointer so that a test can destroy or replace the dispatcher midway. The recorders
    // belong to the one made in SetUp; a replacement has none, so a test using one can check its
    // state but not its signals.
    std::unique_ptr<ZuEventDispatcher> dispatcher_;

    int quits_ = 0;
    std::vector<std::pair<int, int>> resizes_;
    std::vector<ZuActivityEventType> activities_;
    std::vector<RecordedKey> keys_;
    std::vector<RecordedMouse> mice_;
    std::vector<ZuAudioFocusEvent> audioFocus_;
};

// Takes a copy of the flags in table order. The key state is changed in place by later polls, so
// comparing before and after needs a snapshot.
std::vector<bool> downFlags(const ZuKeyState& state) {
    std::vector<bool> flags;
    for (const ZuKeyEntry& entry : state.keys) {
        flags.push_back(entry.down);
    }
    return flags;
}

// --- keys -----------------------------------------------------------------

TEST_F(EventDispatcherTest, KeyEntriesStartUpAndHoldTheirOwnCodes) {
    // Each entry must carry its own index as its code, since a key code is used directly as the
    // index into the table.
    for (int code = 0; code < kZuKeyCodeCount; ++code) {
        EXPECT_EQ(keys()[code].code, code);
        EXPECT_FALSE(keys()[code].down);
    }
}

TEST_F(EventDispatcherTest, KeyStaysDownAcrossFramesUntilReleased) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT);
    dispatcher_->pollEvents();
    ASSERT_EQ(keys_.size(), 1U);
    EXPECT_EQ(keys_[0].event.code, toInt(ZuKeyCode::Left));
    EXPECT_TRUE(keys_[0].event.pressed);
    EXPECT_TRUE(keys_[0].downInState) << "listeners see the state after the change";
    EXPECT_TRUE(dispatcher_->isKeyDown(ZuKeyCode::Left));
    EXPECT_FALSE(dispatcher_->isKeyUp(ZuKeyCode::Left));

    // A poll without events must not lift the key: key flags last until a release arrives, unlike
    // mouse motion and the wheel flags, which last one frame.
    dispatcher_->pollEvents();
    EXPECT_TRUE(dispatcher_->isKeyDown(ZuKeyCode::Left));

    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT, 1); // auto-repeat
    pushKey(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT);
    dispatcher_->pollEvents();
    // The count is first press, auto-repeat and release. The repeat is signalled as a press like
    // any other, yet it does not start a new press, so the release in the same poll lifts the key
    // at once.
    ASSERT_EQ(keys_.size(), 3U);
    EXPECT_TRUE(keys_[1].event.pressed);
    EXPECT_FALSE(keys_[2].event.pressed);
    EXPECT_FALSE(keys_[2].downInState);
    EXPECT_FALSE(dispatcher_->isKeyDown(ZuKeyCode::Left));
    EXPECT_TRUE(dispatcher_->isKeyUp(ZuKeyCode::Left));
}

// A press that is also released within one poll counts as down for that
// frame and as up from the next poll on; a longer hold is unchanged.
TEST_F(EventDispatcherTest, PressReleasedWithinOnePollIsDownForThatFrame) {
    struct Case {
        const char* name;
        bool heldBefore;          // pressed in an earlier poll
        std::vector<bool> events; // true press, false release, all in one poll
        bool downThisFrame;
        bool downNextFrame;
    };
    // The rule turns on whether a press arrived in this poll. A tap reads down after its poll and
    // up after the next one, so a game that looks once per frame cannot miss it. "Held, released"
    // has no press in the poll, so the key is up at once; "held, released, tapped" contains a new
    // press and stays down for the frame although its last event is a release.
    const Case cases[] = {
        {"tap", false, {true, false}, true, false},
        {"tap, then pressed again", false, {true, false, true}, true, true},
        {"two taps", false, {true, false, true, false}, true, false},
        {"held, released", true, {false}, false, false},
        {"held, released, tapped", true, {false, true, false}, true, false},
    };
    // Keys and mouse buttons must follow the same rule, so the table runs once for each. All ten
    // passes share one dispatcher, which is why each pass has to end with the key or button up.
    for (const bool mouseButton : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(mouseButton ? "button: " : "key: ") + c.name;
            auto send = [&](bool press) {
                if (mouseButton) {
                    pushButton(press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
                } else {
                    pushKey(press ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE);
                }
            };
            auto down = [&] {
                return mouseButton ? mouse().down[ZuMouseButton::Left]
                                   : dispatcher_->isKeyDown(ZuKeyCode::Space);
            };
            if (c.heldBefore) {
                send(true);
                dispatcher_->pollEvents();
            }
            // Cleared after the earlier press of the held cases, so that the recordings compared
            // below contain just the events of the measured poll.
            keys_.clear();
            mice_.clear();
            for (const bool press : c.events) {
                send(press);
            }
            dispatcher_->pollEvents();
            EXPECT_EQ(down(), c.downThisFrame) << what;
            // The queue is now empty, so this poll stands for the next frame. A release held back
            // by the tap rule takes effect here.
            dispatcher_->pollEvents();
            EXPECT_EQ(down(), c.downNextFrame) << what;

            // Every event is still signalled, in order.
            std::vector<bool> signalled;
            // One pass pushes either keys or buttons, never both, so one of the two lists is empty
            // and joining them keeps the order of the events.
            for (const RecordedKey& k : keys_) {
                signalled.push_back(k.event.pressed);
            }
            for (const RecordedMouse& m : mice_) {
                signalled.push_back(m.event.action == ZuMouseAction::ButtonDown);
            }
            EXPECT_EQ(signalled, c.events) << what;

            // Sent even where the key is already up. No press comes with it in this poll, so a key
            // still held is lifted straight away and one poll is enough.
            send(false); // up for the next case
            dispatcher_->pollEvents();
            ASSERT_FALSE(down()) << what;
        }
    }
}

// A repeat followed by a release in one poll looks much like a tap. If the repeat counted as a
// press, the key would read down for one frame too long after the player let go.
TEST_F(EventDispatcherTest, RepeatsOfAHeldKeyAreNoNewPress) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT);
    dispatcher_->pollEvents();
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT, 1);
    pushKey(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT);
    dispatcher_->pollEvents();
    EXPECT_FALSE(dispatcher_->isKeyDown(ZuKeyCode::Left)) << "released at once";
}

TEST_F(EventDispatcherTest, ScancodeDecidesFirstThenSymbol) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode symbol;
        ZuKeyCode expected;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_q, ZuKeyCode::A}, // the physical key wins over the layout
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, ZuKeyCode::Shift},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, ZuKeyCode::Escape},
        {SDL_SCANCODE_UNKNOWN, SDLK_COLON, ZuKeyCode::Colon},
        {SDL_SCANCODE_KP_PLUS, SDLK_PLUS, ZuKeyCode::Plus}, // unmapped scancode, mapped symbol
        {SDL_SCANCODE_INTERNATIONAL1, SDLK_UNDERSCORE, ZuKeyCode::Underscore},
    };
    // Keys are not released between rows. That does not blur the result, because the six rows
    // expect six different codes, so a flag left down by an earlier row cannot satisfy a later
    // one.
    for (const Case& c : cases) {
        keys_.clear();
        pushKey(SDL_KEYDOWN, c.scancode, c.symbol);
        dispatcher_->pollEvents();
        ASSERT_EQ(keys_.size(), 1U) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(keys_[0].event.code, toInt(c.expected)) << SDL_GetScancodeName(c.scancode);
        EXPECT_TRUE(dispatcher_->isKeyDown(c.expected)) << SDL_GetScancodeName(c.scancode);
    }
}

TEST_F(EventDispatcherTest, UnmappedKeyIsDropped) {
    // With one key down, the comparison below notices an unmapped event that clears flags as well
    // as one that sets them.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a); // something already down
    dispatcher_->pollEvents();
    keys_.clear();
    const auto before = downFlags(keys());

    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1);
    // The keypad plus is dropped here because neither its scancode nor this symbol is mapped. In
    // the table of the test above, the same scancode arrives with SDLK_PLUS and is accepted
    // through that symbol.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS);
    pushKey(SDL_KEYUP, SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN);
    dispatcher_->pollEvents();

    EXPECT_TRUE(keys_.empty());
    EXPECT_EQ(downFlags(keys()), before);
    EXPECT_FALSE(dispatcher_->isKeyDown(ZuKeyCode::Unmapped));
}

// For a code outside the table both questions answer false, so isKeyUp is not simply the opposite
// of isKeyDown and a caller must not derive one from the other. Code 77 lies inside the table and
// reads as up.
TEST_F(EventDispatcherTest, CodesOutsideTheTableAreNeitherDownNorUp) {
    for (int code : {80, 1000, -1}) {
        EXPECT_FALSE(dispatcher_->isKeyDown(code)) << code;
        EXPECT_FALSE(dispatcher_->isKeyUp(code)) << code;
    }
    EXPECT_TRUE(dispatcher_->isKeyUp(77));
}

// --- mouse ----------------------------------------------------------------

TEST_F(EventDispatcherTest, MotionIsScaledToTheLogicalSize) {
    // The 800x600 picture covers the 1600x900 window, so x is 800 * 800 / 1600 = 400 and y is 450
    // * 600 / 900 = 300. Movement scales the same way: 160 becomes 80 and -90 becomes -60. The f
    // values are fractions of the shown picture, 160 / 1600 = 0.1 and -90 / 900 = -0.1.
    pushMotion(800, 450, 160, -90);
    dispatcher_->pollEvents();

    EXPECT_EQ(mouse().x, 400);
    EXPECT_EQ(mouse().y, 300);
    EXPECT_EQ(mouse().dx, 80);
    EXPECT_EQ(mouse().dy, -60);
    EXPECT_DOUBLE_EQ(mouse().fx, 0.5);
    EXPECT_DOUBLE_EQ(mouse().fy, 0.5);
    EXPECT_DOUBLE_EQ(mouse().fdx, 0.1);
    EXPECT_DOUBLE_EQ(mouse().fdy, -0.1);

    ASSERT_EQ(mice_.size(), 1U);
    const ZuMouseEvent& e = mice_[0].event;
    EXPECT_EQ(e.x, 400);
    EXPECT_EQ(e.y, 300);
    EXPECT_EQ(e.dx, 80);
    EXPECT_EQ(e.dy, -60);
    EXPECT_DOUBLE_EQ(e.fx, 0.5);
    EXPECT_DOUBLE_EQ(e.fy, 0.5);
    EXPECT_DOUBLE_EQ(e.fdx, 0.1);
    EXPECT_DOUBLE_EQ(e.fdy, -0.1);
    // A motion concerns no button, which is reported as -1. Listeners must look at the action or
    // check for -1 before using the button as an index.
    EXPECT_EQ(e.button, -1);
    EXPECT_EQ(e.action, ZuMouseAction::Move);
    EXPECT_FALSE(e.reservedFlag0);
    EXPECT_FALSE(e.reservedFlag1);
}

// The negative movement tells truncation from rounding down, which would turn -1.5 into -2.
// Vertically -5 * 600 / 900 = -3.33 gives -3, so equal movements either way count the same.
TEST_F(EventDispatcherTest, MotionTruncatesTowardZero) {
    // Half-scale: 3 -> 1.5 and -3 -> -1.5 both drop their fraction.
    pushMotion(3, 5, -3, -5);
    dispatcher_->pollEvents();
    EXPECT_EQ(mouse().x, 1);
    EXPECT_EQ(mouse().y, 3); // 5 * 600 / 900 = 3.33
    EXPECT_EQ(mouse().dx, -1);
    EXPECT_EQ(mouse().dy, -3);
}

TEST_F(EventDispatcherTest, MotionLastsOneFramePositionStays) {
    pushMotion(800, 450, 10, 10);
    dispatcher_->pollEvents();
    // This poll finds no motion. It must reset the movement to zero, or a resting mouse would seem
    // to keep moving, while the position stays as the pointer's last known place.
    dispatcher_->pollEvents();
    EXPECT_EQ(mouse().x, 400);
    EXPECT_EQ(mouse().y, 300);
    EXPECT_DOUBLE_EQ(mouse().fx, 0.5);
    EXPECT_EQ(mouse().dx, 0);
    EXPECT_EQ(mouse().dy, 0);
    EXPECT_DOUBLE_EQ(mouse().fdx, 0.0);
    EXPECT_DOUBLE_EQ(mouse().fdy, 0.0);
}

TEST_F(EventDispatcherTest, WithoutAWindowSizeMotionScalesFrom1024By768) {
    // With no window to ask, the dispatcher assumes 1024x768, so 512 * 800 / 1024 = 400 and 384 *
    // 600 / 768 = 300. That size has the picture's own 4:3 shape, so the result is the same
    // whether the picture is fitted or stretched.
    dispatcher_ = std::make_unique<ZuEventDispatcher>(nullptr, nullptr);
    dispatcher_->setLogicalSize(800, 600);
    pushMotion(512, 384, 0, 0);
    dispatcher_->pollEvents();
    EXPECT_EQ(mouse().x, 400);
    EXPECT_EQ(mouse().y, 300);
    EXPECT_DOUBLE_EQ(mouse().fx, 0.5);
    EXPECT_DOUBLE_EQ(mouse().fy, 0.5);
}

// The pointer through the picture as the presenter shows it: its shape
// kept with bars, or stretched. A point on a bar reads as the picture's
// nearest edge, so the game's fx * 800 and fy * 600 stay on the picture.
TEST_F(EventDispatcherTest, PointerMapsThroughTheFittedPictureInEveryWindowShape) {
    struct Case {
        const char* name;
        int windowW, windowH;
        ZuPictureFit fit;
        int atX, atY;         // window point
        int expectX, expectY; // picture point
        double expectFx, expectFy;
        bool presses; // on the picture, not on a bar or beyond the window
    };
    // Fitted into 1600x900, the picture is 1200x900 from x = 200, so x = 350 gives 150 * 800 /
    // 1200 = 100. A point on the right bar is pulled back to the last shown column, 1199, which is
    // picture column 799. In 1280x800 the picture is 1067 wide after rounding, hence 1066 / 1067.
    // In 1280x500 its columns are 306 to 972, and the last one reads 666 * 800 / 667 = 798, not
    // 799. In 600x900 it fills rows 225 to 674.
    const Case cases[] = {
        {"16:9 centre", 1600, 900, ZuPictureFit::KeepShape, 800, 450, 400, 300, 0.5, 0.5, true},
        {"16:9 picture's corner", 1600, 900, ZuPictureFit::KeepShape, 200, 0, 0, 0, 0.0, 0.0, true},
        {"16:9 inside", 1600, 900, ZuPictureFit::KeepShape, 350, 150, 100, 100, 0.125, 1.0 / 6,
         true},
        {"16:9 left bar", 1600, 900, ZuPictureFit::KeepShape, 100, 450, 0, 300, 0.0, 0.5, false},
        {"16:9 right bar", 1600, 900, ZuPictureFit::KeepShape, 1500, 899, 799, 599, 1199.0 / 1200,
         899.0 / 900, false},
        {"16:9 beyond the window", 1600, 900, ZuPictureFit::KeepShape, 2000, -40, 799, 0,
         1199.0 / 1200, 0.0, false},
        {"16:10 left bar", 1280, 800, ZuPictureFit::KeepShape, 50, 400, 0, 300, 0.0, 0.5, false},
        {"16:10 right bar", 1280, 800, ZuPictureFit::KeepShape, 1250, 0, 799, 0, 1066.0 / 1067, 0.0,
         false},
        // A wide window's right bar beside CLOSE, whose picture column it reads as.
        {"1280 x 500 right bar at the top", 1280, 500, ZuPictureFit::KeepShape, 1200, 5, 798, 6,
         666.0 / 667, 0.01, false},
        {"1280 x 500 last column", 1280, 500, ZuPictureFit::KeepShape, 972, 5, 798, 6, 666.0 / 667,
         0.01, true},
        {"tall centre", 600, 900, ZuPictureFit::KeepShape, 300, 450, 400, 300, 0.5, 0.5, true},
        {"tall top bar", 600, 900, ZuPictureFit::KeepShape, 300, 100, 400, 0, 0.5, 0.0, false},
        {"tall bottom bar", 600, 900, ZuPictureFit::KeepShape, 300, 800, 400, 598, 0.5, 449.0 / 450,
         false},
        {"exact 4:3 corner", 800, 600, ZuPictureFit::KeepShape, 799, 599, 799, 599, 799.0 / 800,
         599.0 / 600, true},
        {"stretched 16:9", 1600, 900, ZuPictureFit::Stretch, 100, 450, 50, 300, 0.0625, 0.5, true},
        {"stretched tall", 600, 900, ZuPictureFit::Stretch, 300, 100, 400, 66, 0.5, 1.0 / 9, true},
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(window_, c.windowW, c.windowH);
        dispatcher_->setPictureFit(c.fit);
        dispatcher_->pollEvents(); // the size change
        mice_.clear();
        pushMotion(c.atX, c.atY, 0, 0);
        // Both events go into one poll. The motion is recorded first even on a bar, so mice_[0] is
        // the motion and mice_[1], if present, is the press.
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.atX, c.atY);
        dispatcher_->pollEvents();

        EXPECT_EQ(mouse().x, c.expectX) << c.name;
        EXPECT_EQ(mouse().y, c.expectY) << c.name;
        EXPECT_NEAR(mouse().fx, c.expectFx, 1e-12) << c.name;
        EXPECT_NEAR(mouse().fy, c.expectFy, 1e-12) << c.name;
        // The fraction times the picture size must truncate to the same pixel as the whole-number
        // coordinate. Clamping to the last shown column keeps it below 1: 1199 / 1200 * 800 =
        // 799.33 gives 799, while a fraction of 1 would give 800, one past the picture.
        EXPECT_EQ(static_cast<int>(mouse().fx * 800), c.expectX)
            << c.name << ": as the game reads it";
        EXPECT_EQ(static_cast<int>(mouse().fy * 600), c.expectY) << c.name;
        EXPECT_EQ(mouse().down[ZuMouseButton::Left], c.presses) << c.name;
        ASSERT_EQ(mice_.size(), c.presses ? 2U : 1U) << c.name << ": a bar hears no press";
        if (c.presses) {
            EXPECT_EQ(mice_[1].event.action, ZuMouseAction::ButtonDown) << c.name;
            EXPECT_EQ(mice_[1].event.x, c.expectX) << c.name << ": the click lands where it points";
            EXPECT_EQ(mice_[1].event.y, c.expectY) << c.name;
        }
        // Releases the button for the next row as well. Where the press was refused on a bar, the
        // release is not signalled either, so the count stays at the motion alone.
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.atX, c.atY);
        dispatcher_->pollEvents();
        EXPECT_FALSE(mouse().down[ZuMouseButton::Left]) << c.name;
        EXPECT_EQ(mice_.size(), c.presses ? 3U : 1U) << c.name << ": nor its release";
    }
}

// Movement is divided by the shown width of 1200, not by the window's 1600: 150 * 800 / 1200 =
// 100, where the window's width would give 75. This keeps the pointer's speed over the picture in
// step with its position.
TEST_F(EventDispatcherTest, MotionIsScaledByTheShownPictureNotTheWindow) {
    dispatcher_->setPictureFit(ZuPictureFit::KeepShape); // 1200 x 900 in the 1600 x 900 window
    pushMotion(800, 450, 150, -90);
    dispatcher_->pollEvents();
    EXPECT_EQ(mouse().dx, 100);
    EXPECT_EQ(mouse().dy, -60);
    EXPECT_DOUBLE_EQ(mouse().fdx, 0.125);
    EXPECT_DOUBLE_EQ(mouse().fdy, -0.1);
}

TEST_F(EventDispatcherTest, ButtonsPressAndRelease) {
    struct Case {
        Uint8 sdlButton;
        int button;
    };
    // SDL numbers the buttons left 1, middle 2, right 3, while the state uses left 0, right 1,
    // middle 2. Right and middle change places, so subtracting one from SDL's number would be
    // wrong.
    for (const Case c :
         {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
        mice_.clear();
        pushButton(SDL_MOUSEBUTTONDOWN, c.sdlButton);
        dispatcher_->pollEvents();
        EXPECT_TRUE(mouse().down[static_cast<std::size_t>(c.button)]) << c.button;
        // Released in a poll of its own: in the same poll as the press, the release would be held
        // back and the button would still read down for that frame.
        pushButton(SDL_MOUSEBUTTONUP, c.sdlButton);
        dispatcher_->pollEvents();
        EXPECT_FALSE(mouse().down[static_cast<std::size_t>(c.button)]) << c.button;

        ASSERT_EQ(mice_.size(), 2U);
        EXPECT_EQ(mice_[0].event.button, c.button);
        EXPECT_EQ(mice_[0].event.action, ZuMouseAction::ButtonDown);
        EXPECT_TRUE(mice_[0].state.down[static_cast<std::size_t>(c.button)]);
        EXPECT_EQ(mice_[1].event.button, c.button);
        EXPECT_EQ(mice_[1].event.action, ZuMouseAction::ButtonUp);
    }
}

TEST_F(EventDispatcherTest, ButtonBeforeAnyMotionReportsOrigin) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    dispatcher_->pollEvents();
    ASSERT_EQ(mice_.size(), 1U);
    EXPECT_EQ(mice_[0].event.x, 0);
    EXPECT_EQ(mice_[0].event.y, 0);
    EXPECT_DOUBLE_EQ(mice_[0].event.fx, 0.0);
    EXPECT_DOUBLE_EQ(mice_[0].event.fy, 0.0);
}

TEST_F(EventDispatcherTest, ButtonCarriesItsOwnPositionNotTheLastMotions) {
    pushMotion(800, 450, 4, 2);
    // The press is at (400, 300) in the window, picture point (200, 200), with fractions 400 /
    // 1600 = 0.25 and 300 / 900 = 1/3. The movement fields still come from the motion before it: 4
    // * 800 / 1600 = 2.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 300);
    dispatcher_->pollEvents();
    ASSERT_EQ(mice_.size(), 2U);
    EXPECT_EQ(mice_[1].event.x, 200);
    EXPECT_EQ(mice_[1].event.y, 200);
    EXPECT_DOUBLE_EQ(mice_[1].event.fx, 0.25);
    EXPECT_DOUBLE_EQ(mice_[1].event.fy, 1.0 / 3);
    EXPECT_EQ(mice_[1].event.dx, 2) << "the motion is still the last motion's";
    EXPECT_DOUBLE_EQ(mice_[1].event.fdx, 4.0 / 1600.0);
    EXPECT_EQ(mouse().x, 200) << "and the pointer stays where the button went";
    EXPECT_EQ(mouse().y, 200);
}

// In a 1280 x 500 window the picture is 667 x 500 between bars of 306 and
// 307 pixels. Whatever the order of press and release, only a press on the
// picture holds the button, and a button held from the picture lets go
// wherever it is released.
TEST_F(EventDispatcherTest, PressesOnABarReachNothingAndHeldButtonsStillLetGo) {
    SDL_SetWindowSize(window_, 1280, 500);
    dispatcher_->setPictureFit(ZuPictureFit::KeepShape);
    dispatcher_->pollEvents();
    struct Point {
        int x, y;
    };
    // The picture covers window columns 306 to 972, so 1275 and 0 lie on the bars and 640 lies on
    // the picture.
    constexpr Point kRightBar{1275, 3};
    constexpr Point kLeftBar{0, 250};
    constexpr Point kPicture{640, 250};
    struct Case {
        const char* name;
        Point press, release;
        bool heldAfterPress;
        std::vector<int> actions; // signalled
    };
    // A release is signalled when it lands on the picture or when the button was held from there.
    // Listeners may therefore hear a ButtonUp without a ButtonDown before it, as in the third row,
    // and must not assume pairs. The fourth row matters most for drags: dropping its release would
    // leave the button stuck down.
    const Case cases[] = {
        {"both on the right bar", kRightBar, kRightBar, false, {}},
        {"both on the left bar", kLeftBar, kLeftBar, false, {}},
        {"pressed on a bar, released on the picture",
         kRightBar,
         kPicture,
         false,
         {ZuMouseAction::ButtonUp}},
        {"pressed on the picture, released on a bar",
         kPicture,
         kRightBar,
         true,
         {ZuMouseAction::ButtonDown, ZuMouseAction::ButtonUp}},
        {"both on the picture",
         kPicture,
         kPicture,
         true,
         {ZuMouseAction::ButtonDown, ZuMouseAction::ButtonUp}},
    };
    for (const Case& c : cases) {
        // Run for two buttons because each has its own down flag; index translates SDL's number
        // into the position of that flag.
        for (const Uint8 sdlButton : {Uint8{SDL_BUTTON_LEFT}, Uint8{SDL_BUTTON_RIGHT}}) {
            const auto index = static_cast<std::size_t>(sdlButton == SDL_BUTTON_LEFT ? 0 : 1);
            mice_.clear();
            pushButton(SDL_MOUSEBUTTONDOWN, sdlButton, c.press.x, c.press.y);
            dispatcher_->pollEvents();
            EXPECT_EQ(mouse().down[index], c.heldAfterPress) << c.name;
            pushButton(SDL_MOUSEBUTTONUP, sdlButton, c.release.x, c.release.y);
            dispatcher_->pollEvents();
            EXPECT_FALSE(mouse().down[index]) << c.name;
            std::vector<int> actions;
            for (const RecordedMouse& m : mice_) {
                actions.push_back(m.event.action);
            }
            EXPECT_EQ(actions, c.actions) << c.name;
        }
    }
    // The pointer itself still follows onto the bar, at the picture's edge.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kRightBar.x, kRightBar.y);
    dispatcher_->pollEvents();
    // The press is refused, but the pointer still moves: column 1275 is pulled back to the last
    // shown column, 666 * 800 / 667 = 798, and y is 3 * 600 / 500 = 3.6, cut to 3.
    EXPECT_EQ(mouse().x, 798);
    EXPECT_EQ(mouse().y, 3);
}

// The window is resized, refitted or its picture resized while the pointer
// rests: the pointer then reads where it now is over the picture, before it
// moves again.
TEST_F(EventDispatcherTest, AChangedFitMapsTheRestingPointerAgain) {
    struct Case {
        const char* name;
        std::function<void(ZuEventDispatcher&, SDL_Window*)> change;
        int expectX, expectY;
    };
    // From the stretched 1600 x 900 window the pointer rests at (1000, 300):
    // picture point (500, 200).
    const Case cases[] = {
        {"the window resized",
         [](ZuEventDispatcher&, SDL_Window* window) {
             // The size is set on the window as well as reported, because the pushed event alone
             // would leave the window as it was. The point (1000, 300) then reads 1000 * 800 /
             // 1200 = 666 and 300 * 600 / 450 = 400.
             SDL_SetWindowSize(window, 1200, 450);
             pushWindowEvent(SDL_GetWindowID(window), SDL_WINDOWEVENT_SIZE_CHANGED, 1200, 450);
         },
         666, 400},
        {"the shape kept",
         [](ZuEventDispatcher& d, SDL_Window*) {
             // The picture now starts at x = 200, so the resting point reads (1000 - 200) * 800 /
             // 1200 = 533; the height still fills the window, so y stays 200.
             d.setPictureFit(ZuPictureFit::KeepShape); // 1200 x 900 from x = 200
         },
         533, 200},
        {"the picture resized",
         [](ZuEventDispatcher& d, SDL_Window*) { d.setLogicalSize(400, 300); }, 250, 100},
    };
    for (const Case& c : cases) {
        // Each row changes the window, the fit or the picture size, so all three are put back
        // before the pointer is placed again.
        SDL_SetWindowSize(window_, 1600, 900);
        dispatcher_->setLogicalSize(800, 600);
        dispatcher_->setPictureFit(ZuPictureFit::Stretch);
        pushMotion(1000, 300, 0, 0);
        dispatcher_->pollEvents();
        ASSERT_EQ(mouse().x, 500) << c.name;
        ASSERT_EQ(mouse().y, 200) << c.name;
        c.change(*dispatcher_, window_);
        // No motion is pushed after the change. The new reading can come only from the remembered
        // window position being mapped again, not from scaling the old picture point.
        dispatcher_->pollEvents();
        EXPECT_EQ(mouse().x, c.expectX) << c.name;
        EXPECT_EQ(mouse().y, c.expectY) << c.name;
    }
}

// The extra buttons are still signalled, with button -1, but have no flag in the state. A listener
// that reacts to any ButtonDown hears them too, so it has to check the button number.
TEST_F(EventDispatcherTest, SideButtonsChangeNothing) {
    for (Uint8 sdlButton : {Uint8{SDL_BUTTON_X1}, Uint8{SDL_BUTTON_X2}}) {
        mice_.clear();
        pushButton(SDL_MOUSEBUTTONDOWN, sdlButton);
        dispatcher_->pollEvents();
        for (bool down : mouse().down) {
            EXPECT_FALSE(down) << int{sdlButton};
        }
        ASSERT_EQ(mice_.size(), 1U);
        EXPECT_EQ(mice_[0].event.button, -1);
        EXPECT_EQ(mice_[0].event.action, ZuMouseAction::ButtonDown);
    }
}

TEST_F(EventDispatcherTest, WheelSetsItsButtonForOneFrame) {
    struct Case {
        int wheelY;
        int button;
        int action;
    };
    // The sign alone decides: 3 steps give one event just as 1 does, so the distance is not passed
    // on. Zero falls on the down side, because only a value above zero counts as up.
    for (const Case c : {Case{1, ZuMouseButton::WheelUp, ZuMouseAction::WheelUp},
                         Case{3, ZuMouseButton::WheelUp, ZuMouseAction::WheelUp},
                         Case{0, ZuMouseButton::WheelDown, ZuMouseAction::WheelDown},
                         Case{-1, ZuMouseButton::WheelDown, ZuMouseAction::WheelDown}}) {
        mice_.clear();
        pushWheel(c.wheelY);
        dispatcher_->pollEvents();
        EXPECT_TRUE(mouse().down[static_cast<std::size_t>(c.button)]) << c.wheelY;
        const int other =
            c.button == ZuMouseButton::WheelUp ? ZuMouseButton::WheelDown : ZuMouseButton::WheelUp;
        EXPECT_FALSE(mouse().down[static_cast<std::size_t>(other)]) << c.wheelY;
        ASSERT_EQ(mice_.size(), 1U);
        EXPECT_EQ(mice_[0].event.button, c.button);
        EXPECT_EQ(mice_[0].event.action, c.action);

        // The wheel has no release event, so the next poll has to clear its flag. Otherwise one
        // notch would read as held for good.
        dispatcher_->pollEvents();
        EXPECT_FALSE(mouse().down[ZuMouseButton::WheelUp]) << c.wheelY;
        EXPECT_FALSE(mouse().down[ZuMouseButton::WheelDown]) << c.wheelY;
    }
}

// Wheel and buttons share the down array, so the reset at the start of a frame must pick out the
// wheel entries. Clearing the whole array would drop a button the player still holds.
TEST_F(EventDispatcherTest, FrameResetLeavesHeldButtonsAlone) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    pushWheel(1);
    dispatcher_->pollEvents();
    dispatcher_->pollEvents();
    EXPECT_TRUE(mouse().down[ZuMouseButton::Left]);
    EXPECT_FALSE(mouse().down[ZuMouseButton::WheelUp]);
}

// --- quit, life cycle, window ----------------------------------------------

TEST_F(EventDispatcherTest, QuitEventEmitsQuit) {
    pushType(SDL_QUIT);
    dispatcher_->pollEvents();
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(activities_.empty());
}

TEST_F(EventDispatcherTest, LifeCycleEventsEmitActivity) {
    pushType(SDL_APP_TERMINATING);
    pushType(SDL_APP_LOWMEMORY);
    pushType(SDL_APP_WILLENTERBACKGROUND);
    pushType(SDL_APP_DIDENTERBACKGROUND);
    pushType(SDL_APP_WILLENTERFOREGROUND);
    pushType(SDL_APP_DIDENTERFOREGROUND);
    dispatcher_->pollEvents();
    const std::vector<ZuActivityEventType> expected = {
        ZuActivityEventType::Terminating,         ZuActivityEventType::LowMemory,
        ZuActivityEventType::WillEnterBackground, ZuActivityEventType::DidEnterBackground,
        ZuActivityEventType::WillEnterForeground, ZuActivityEventType::DidEnterForeground,
    };
    // Signals must keep the order of the events, since a listener follows the steps into and out
    // of the background. Terminating and low memory arrive as activity only and quits_ stays 0, so
    // deciding to end is left to the listener.
    EXPECT_EQ(activities_, expected);
    EXPECT_EQ(quits_, 0);
}

TEST_F(EventDispatcherTest, OwnWindowEventsEmitResizeFocusAndVisibility) {
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_RESIZED, 1280, 720);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 576);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_MOVED, 10, 20);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_HIDDEN);
    pushWindowEvent(windowId(), SDL_WINDOWEVENT_SHOWN);
    dispatcher_->pollEvents();

    // Both kinds of size event are passed on with the sizes they carry, so a listener may be told
    // twice about one change and should tolerate that. The move appears in neither list. Minimised
    // and hidden both become Hidden, restored and shown both become Exposed, so listeners need to
    // handle just one pair.
    const std::vector<std::pair<int, int>> expectedSizes = {{1280, 720}, {1024, 576}};
    EXPECT_EQ(resizes_, expectedSizes);
    using Activity = ZuActivityEventType;
    const std::vector<Activity> expectedActivity = {Activity::FocusLost, Activity::FocusGained,
                                                    Activity::Hidden,    Activity::Exposed,
                                                    Activity::Hidden,    Activity::Exposed};
    EXPECT_EQ(activities_, expectedActivity);
}

TEST_F(EventDispatcherTest, OtherWindowsEventsAreIgnored) {
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    dispatcher_->pollEvents(); // the other window's own creation events
    resizes_.clear();
    activities_.clear();

    // Tries the id of a window that exists and one that belongs to neither window. The check has
    // to be for the dispatcher's own id, not merely for a valid one.
    for (Uint32 id : {SDL_GetWindowID(other), windowId() + 1000}) {
        pushWindowEvent(id, SDL_WINDOWEVENT_RESIZED, 640, 480);
        pushWindowEvent(id, SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480);
        pushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED);
        pushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST);
    }
    dispatcher_->pollEvents();
    // TearDown knows only the fixture's own window, so this one is destroyed here, after the poll
    // that had to see its events while it existed.
    SDL_DestroyWindow(other);

    EXPECT_TRUE(resizes_.empty());
    EXPECT_TRUE(activities_.empty());
}

// --- audio focus ------------------------------------------------------------

TEST_F(EventDispatcherTest, AudioFocusCodesSetTheirThreeFlags) {
    struct Case {
        Sint32 code;
        bool flag0, flag1, flag2;
    };
    // The three lowest bits of the code are the flags in order, bit 0 for flag0. 0xFFF5 ends in
    // binary 0101, which sets flag0 and flag2; 0xFFFA ends in 1010, which sets flag1, and its
    // fourth bit changes nothing.
    for (const Case c : {Case{0xFFF5, true, false, true}, Case{0xFFF0, false, false, false},
                         Case{0xFFF7, true, true, true}, Case{0xFFFA, false, true, false}}) {
        audioFocus_.clear();
        pushUser(c.code);
        dispatcher_->pollEvents();
        const ZuAudioFocusState& state = dispatcher_->audioFocusState();
        EXPECT_EQ(state.flag0, c.flag0) << c.code;
        EXPECT_EQ(state.flag1, c.flag1) << c.code;
        EXPECT_EQ(state.flag2, c.flag2) << c.code;
        ASSERT_EQ(audioFocus_.size(), 1U) << c.code;
        EXPECT_EQ(audioFocus_[0].flag0, c.flag0) << c.code;
        EXPECT_EQ(audioFocus_[0].flag1, c.flag1) << c.code;
        EXPECT_EQ(audioFocus_[0].flag2, c.flag2) << c.code;
    }
}

TEST_F(EventDispatcherTest, UserEventsWithoutTheAudioFocusMarkerAreIgnored) {
    // Sets all three flags first. Each code tried below lacks at least the bit of flag1, so if one
    // were wrongly accepted, a flag would drop and show it.
    pushUser(0xFFF7);
    dispatcher_->pollEvents();
    audioFocus_.clear();

    // 0x7FF5 and 0xFFE5 each differ from the accepted 0xFFF5 in a single bit above the flags, so
    // the whole marker has to match, not part of it.
    for (Sint32 code : {5, 0, 0x7FF5, 0xFFE5}) {
        pushUser(code);
    }
    dispatcher_->pollEvents();

    EXPECT_TRUE(audioFocus_.empty());
    const ZuAudioFocusState& state = dispatcher_->audioFocusState();
    EXPECT_TRUE(state.flag0 && state.flag1 && state.flag2) << "state kept from 0xFFF7";
}

// --- event filter -------------------------------------------------------------

TEST_F(EventDispatcherTest, EventFilterLivesAsLongAsTheDispatcher) {
    SDL_EventFilter filter = nullptr;
    void* userData = nullptr;
    ASSERT_EQ(SDL_GetEventFilter(&filter, &userData), SDL_TRUE);
    // SDL hands this pointer to the filter on each call, so the filter must not outlive the
    // dispatcher it points to.
    EXPECT_EQ(userData, dispatcher_.get());

    // Everything passes, the life-cycle events included.
    SDL_Event event{};
    for (Uint32 type : {Uint32{SDL_APP_TERMINATING}, Uint32{SDL_APP_LOWMEMORY}, Uint32{SDL_KEYDOWN},
                        Uint32{SDL_QUIT}}) {
        event.type = type;
        // The filter is called directly here, without the queue. A result of 1 tells SDL to keep
        // the event; 0 would drop it before a poll could see it.
        EXPECT_EQ(filter(userData, &event), 1) << type;
    }

    // Once the dispatcher is gone, SDL must report that no filter is set. One left in place would
    // be called with a pointer to a destroyed object at the next event. TearDown's own reset then
    // finds an empty pointer and does nothing.
    dispatcher_.reset();
    EXPECT_EQ(SDL_GetEventFilter(&filter, &userData), SDL_FALSE);
}

} // namespace
} // namespace VoZerada
