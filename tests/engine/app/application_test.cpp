// The engine application on SDL's dummy video driver with the software
// renderer: frame timing with a driven clock, the hooks, suspension, sizes
// and the final stretch over the window.

#include "engine/app/application.h"
#include "engine/app/event_dispatcher.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_cache.h"
#include "tests/support/window_pixels.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

/// A clock the test moves by hand; a delay advances it.
struct DrivenClock {
    std::uint32_t nowMs = 1000;
    std::vector<std::uint32_t> delaysMs;
    std::vector<std::uint32_t> eventWaitsMs; ///< waits an event could end

    ZuFrameClock frameClock() {
        return {[this] { return nowMs; },
                [this](std::uint32_t ms) {
                    delaysMs.push_back(ms);
                    nowMs += ms;
                },
                [this](std::uint32_t ms) {
                    eventWaitsMs.push_back(ms);
                    nowMs += ms;
                }};
    }
};

/// Records the hooks; each frame's update can take a chosen time.
class RecordingApplication : public ZuApplication {
public:
    DrivenClock clock;
    std::vector<std::uint32_t> updateCostsMs; // consumed one per frame
    int inits = 0;
    int exits = 0;
    int updates = 0;
    int renders = 0;
    int framesBeforeQuit = -1; // -1: never quit on its own
    bool quitInInit = false;
    SDL_Color fillLeft{255, 0, 0, 255};
    SDL_Color fillRight{0, 0, 255, 255};
    std::optional<std::uint32_t> restMs; // what onRestMs answers
    int restsAsked = 0;

    RecordingApplication() { setFrameClock(clock.frameClock()); }

protected:
    void onInit() override {
        ++inits;
        if (quitInInit) {
            requestQuit();
        }
    }
    void onExit() override { ++exits; }
    std::optional<std::uint32_t> onRestMs() override {
        ++restsAsked;
        return restMs;
    }
    void onUpdate(double) override {
        if (static_cast<std::size_t>(updates) < updateCostsMs.size()) {
            clock.nowMs += updateCostsMs[static_cast<std::size_t>(updates)];
        }
        ++updates;
        if (framesBeforeQuit >= 0 && updates >= framesBeforeQuit) {
            requestQuit();
        }
    }
    // Paints the left half of the logical picture one colour and the right
    // half another, so the stretch over the window can be read back.
    void onRender(ZuRenderContext* context) override {
        ++renders;
        ZuSpriteRenderer* sprites = context->spriteRenderer;
        const auto half = static_cast<float>(context->logicalWidth / 2);
        const auto width = static_cast<float>(context->logicalWidth);
        const auto height = static_cast<float>(context->logicalHeight);
        fill(*sprites, ZuRect(0, 0, half, height), fillLeft);
        fill(*sprites, ZuRect(half, 0, width, height), fillRight);
        sprites->clearClipRect();
    }

private:
    static void fill(ZuSpriteRenderer& sprites, const ZuRect& rect, SDL_Color colour) {
        sprites.setClipRect(rect);
        sprites.fillBlended(colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 1.0);
    }
};

void pushAppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_Window* window, Uint8 type, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = type;
    event.window.data1 = data1;
    event.window.data2 = data2;
    SDL_PushEvent(&event);
}

void pushResize(SDL_Window* window, int width, int height) {
    pushWindowEvent(window, SDL_WINDOWEVENT_RESIZED, width, height);
}

using plorix_test::windowPixel;

TEST(ApplicationFrameRule, DelayOfOneFrameCountsTowardTheNext) {
    RecordingApplication app;
    // Frame 1 takes 3 ms after a fresh start: delayed 13 ms.
    // Frame 2 takes 3 ms after that sleep: not delayed (the sleep counts).
    // Frame 3 takes 20 ms: not delayed. Frame 4 takes 3 ms after a frame
    // that did not sleep: delayed 13 ms.
    app.updateCostsMs = {3, 3, 20, 3};
    app.resetFrameClock();
    const std::vector<std::vector<std::uint32_t>> expectedDelays = {{13}, {13}, {13}, {13, 13}};
    for (std::size_t frame = 0; frame < app.updateCostsMs.size(); ++frame) {
        app.runFrame();
        EXPECT_EQ(app.clock.delaysMs, expectedDelays[frame]) << "after frame " << frame + 1;
    }
}

// A frame that takes no time after one that slept would read the same
// millisecond as the frame before: it waits one, which counts toward the
// next frame's minimum in turn.
TEST(ApplicationFrameRule, NoTwoFramesReadTheSameMillisecond) {
    RecordingApplication app;
    app.updateCostsMs = {0, 0, 0, 0};
    app.resetFrameClock();
    std::vector<std::uint32_t> frameStartsMs;
    for (int frame = 0; frame < 4; ++frame) {
        frameStartsMs.push_back(app.clock.nowMs);
        app.runFrame();
    }
    EXPECT_EQ(app.clock.delaysMs, (std::vector<std::uint32_t>{16, 1, 15, 1}));
    EXPECT_EQ(frameStartsMs, (std::vector<std::uint32_t>{1000, 1016, 1017, 1032}));
}

TEST(ApplicationRun, QuitInInitRunsNoFrameButStillExits) {
    RecordingApplication app;
    app.quitInInit = true;
    app.run();
    EXPECT_EQ(app.inits, 1);
    EXPECT_EQ(app.updates, 0);
    EXPECT_EQ(app.renders, 0);
    EXPECT_EQ(app.exits, 1);
}

TEST(ApplicationRun, RunsFramesUntilQuitThenExits) {
    RecordingApplication app;
    app.framesBeforeQuit = 3;
    app.run();
    EXPECT_EQ(app.updates, 3);
    EXPECT_EQ(app.renders, 3);
    EXPECT_EQ(app.exits, 1);
}

TEST(ApplicationRun, QuitEventEndsTheLoop) {
    RecordingApplication app;
    pushAppEvent(SDL_QUIT);
    app.run();
    EXPECT_EQ(app.updates, 1);
    EXPECT_TRUE(app.isQuitRequested());
}

TEST(ApplicationServices, OwnsTheEngineServices) {
    RecordingApplication app;
    EXPECT_NE(app.assetManager(), nullptr);
    EXPECT_NE(app.fonts(), nullptr);
    EXPECT_NE(app.spriteRenderer(), nullptr);
    EXPECT_EQ(app.renderContext().spriteRenderer, app.spriteRenderer());
    ASSERT_NE(app.soundManager(), nullptr);
    EXPECT_EQ(app.soundManager(), ZuSoundManager::instance());
}

TEST(ApplicationFrame, AgesTheGlobalTextCacheByTheFrameTime) {
    RecordingApplication app;
    ZuTextCache& cache = ZuTextCache::global();
    app.resetFrameClock();
    app.updateCostsMs = {0, 0};
    app.runFrame();                         // sleeps 16 ms on the driven clock
    cache.age(2 * cache.intervalSeconds()); // restart the timer at its interval
    app.runFrame();                         // this frame measures the 16 ms
    EXPECT_NEAR(cache.timerSeconds(), cache.intervalSeconds() - 0.016, 1e-9);
}

TEST(ApplicationActivity, SuspensionUpdatesButDrawsNothing) {
    RecordingApplication app;
    app.resetFrameClock();
    pushAppEvent(SDL_APP_WILLENTERBACKGROUND);
    app.runFrame();
    app.runFrame();
    EXPECT_TRUE(app.isSuspended());
    EXPECT_EQ(app.updates, 2);
    EXPECT_EQ(app.renders, 0);

    pushAppEvent(SDL_APP_DIDENTERFOREGROUND);
    app.runFrame();
    EXPECT_FALSE(app.isSuspended());
    EXPECT_EQ(app.renders, 1);
}

// Minimised or unmapped, the window is sent nothing, and each frame waits
// for an event up to a tenth of a second instead of sleeping 16 ms; the
// game's own steps, which may run in its drawing, still run. Shown again,
// the window gets the whole picture, at the frame rate again.
TEST(ApplicationActivity, AHiddenWindowIsSentNothingAndWaitsForEvents) {
    for (const Uint8 hiding : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        SCOPED_TRACE(static_cast<int>(hiding));
        RecordingApplication app;
        app.updateCostsMs = {0, 0, 4, 0, 0};
        app.resetFrameClock();
        app.runFrame();
        ASSERT_EQ(app.framesShown(), 1U);
        pushWindowEvent(app.window(), hiding);
        app.runFrame();
        app.fillRight = {0, 255, 0, 255};
        app.runFrame();
        EXPECT_TRUE(app.isHidden());
        EXPECT_EQ(app.updates, 3);
        EXPECT_EQ(app.renders, 3);
        EXPECT_EQ(app.framesShown(), 1U);
        EXPECT_EQ(app.clock.eventWaitsMs,
                  (std::vector<std::uint32_t>{ZuApplication::kHiddenWakeMs,
                                              ZuApplication::kHiddenWakeMs - 4}));
        EXPECT_EQ(app.clock.delaysMs, std::vector<std::uint32_t>{ZuApplication::kMinFrameMs})
            << "only the frame before the window hid slept";

        pushWindowEvent(app.window(), SDL_WINDOWEVENT_SHOWN);
        app.runFrame();
        app.runFrame();
        EXPECT_FALSE(app.isHidden());
        EXPECT_EQ(app.renders, 5);
        EXPECT_EQ(app.framesShown(), 2U) << "the whole picture once, then nothing changed";
        const int width = app.windowWidth();
        EXPECT_EQ(windowPixel(app.window(), width - 2, app.windowHeight() / 2),
                  (std::array<Uint8, 4>{0, 255, 0, 255}))
            << "what changed while hidden shows";
        EXPECT_EQ(app.clock.eventWaitsMs.size(), 2u) << "shown, frames sleep again";
        EXPECT_EQ(app.clock.delaysMs, (std::vector<std::uint32_t>{ZuApplication::kMinFrameMs, 1,
                                                                  ZuApplication::kMinFrameMs - 1}))
            << "shown, a frame that took no time waits a millisecond, the next the rest";
    }
}

// After a frame that took no event and changed nothing in the picture, the
// frame waits for an event as long as the game says it has nothing to do;
// a changed picture, an event or a rest no longer than a frame leave the
// frame its usual sleep.
TEST(ApplicationActivity, AFrameThatChangedNothingRestsAsLongAsTheGameSays) {
    RecordingApplication app;
    app.restMs = 200;
    app.resetFrameClock();
    app.runFrame(); // the first picture
    EXPECT_EQ(app.restsAsked, 0);
    app.runFrame();
    app.runFrame();
    EXPECT_EQ(app.clock.eventWaitsMs, (std::vector<std::uint32_t>{200, 200}));

    app.fillRight = {0, 255, 0, 255};
    app.runFrame();
    EXPECT_EQ(app.clock.eventWaitsMs.size(), 2U) << "the picture changed";
    pushWindowEvent(app.window(), SDL_WINDOWEVENT_MOVED);
    app.runFrame();
    EXPECT_EQ(app.clock.eventWaitsMs.size(), 2U) << "an event came";
    app.restMs = ZuApplication::kMinFrameMs;
    app.runFrame();
    app.restMs.reset();
    app.runFrame();
    EXPECT_EQ(app.clock.eventWaitsMs.size(), 2U) << "no rest longer than a frame";
    EXPECT_EQ(app.renders, 7) << "every frame still runs the game";
}

// With another window focused, every frame is still drawn (the game shows
// itself dimmed), but each waits for an event up to a tenth of a second.
TEST(ApplicationActivity, InTheBackgroundFramesAreDrawnButWaitForEvents) {
    RecordingApplication app;
    app.updateCostsMs = {0, 0, 0};
    app.resetFrameClock();
    pushWindowEvent(app.window(), SDL_WINDOWEVENT_FOCUS_LOST);
    app.runFrame();
    app.runFrame();
    EXPECT_TRUE(app.isInBackground());
    EXPECT_EQ(app.renders, 2);
    EXPECT_EQ(app.clock.eventWaitsMs, (std::vector<std::uint32_t>{ZuApplication::kHiddenWakeMs,
                                                                  ZuApplication::kHiddenWakeMs}));
    pushWindowEvent(app.window(), SDL_WINDOWEVENT_FOCUS_GAINED);
    app.runFrame();
    app.runFrame();
    EXPECT_FALSE(app.isInBackground());
    EXPECT_EQ(app.clock.eventWaitsMs.size(), 2u);
    EXPECT_EQ(app.clock.delaysMs, (std::vector<std::uint32_t>{1, ZuApplication::kMinFrameMs - 1}));
}

TEST(ApplicationActivity, TerminatingAndLowMemoryRequestQuit) {
    for (Uint32 type : {SDL_APP_TERMINATING, SDL_APP_LOWMEMORY}) {
        RecordingApplication app;
        app.resetFrameClock();
        pushAppEvent(type);
        app.runFrame();
        EXPECT_TRUE(app.isQuitRequested()) << "event " << type;
    }
}

// The game's pictures are 4:3: the window starts in that shape, as large as
// fits in 90 % of the desktop, centred on it.
TEST(ApplicationSize, StartsWindowedAtTheLargest4By3WithinNinetyPercentOfTheDesktop) {
    RecordingApplication app;
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    const int boundWidth = static_cast<int>(desktop.w * 0.9);
    const int boundHeight = static_cast<int>(desktop.h * 0.9);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(app.window(), &width, &height);
    EXPECT_EQ(width * 3, height * 4) << width << " x " << height;
    EXPECT_LE(width, boundWidth);
    EXPECT_LE(height, boundHeight);
    EXPECT_TRUE(width + 4 > boundWidth || height + 3 > boundHeight) << "the largest such size";
    if (desktop.w == 1024 && desktop.h == 768) { // the dummy driver's desktop
        EXPECT_EQ(width, 920);
        EXPECT_EQ(height, 690);
    }
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(app.window(), &x, &y);
    EXPECT_EQ(x, (desktop.w - width) / 2);
    EXPECT_EQ(y, (desktop.h - height) / 2);
    EXPECT_EQ(app.windowWidth(), width);
    EXPECT_EQ(app.windowHeight(), height);
    // Automatic at 100 %: the picture is the window size.
    EXPECT_EQ(app.logicalWidth(), width);
    EXPECT_EQ(app.logicalHeight(), height);
    EXPECT_FALSE(app.isFullscreen());
    EXPECT_EQ(app.pictureFit(), ZuPictureFit::KeepShape);
}

// A window that does not take the size asked for (a window manager's
// limit; here SDL's maximum size) sets every size: the picture is made for
// the window as it is, and fills it (stretched, so that its far corner is
// the window's).
TEST(ApplicationSize, SizesFollowTheWindowNotTheDesktop) {
    RecordingApplication app;
    app.setPictureFit(ZuPictureFit::Stretch);
    app.setLogicalSizeMode(Fixed);
    app.setLogicalSize(800, 600);
    SDL_SetWindowMaximumSize(app.window(), 700, 500);
    app.resetFrameClock();
    for (const bool fullscreen : {false, true}) {
        if (fullscreen) {
            app.setFullscreen(true);
            if (!app.isFullscreen()) {
                continue; // this video driver has no fullscreen
            }
        } else {
            app.fitWindowToDesktop();
            EXPECT_EQ(app.windowWidth(), 700) << "what the window took, not what was asked";
            EXPECT_EQ(app.windowHeight(), 500);
        }
        app.runFrame(); // the size-change events, if any
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(app.window(), &width, &height);
        EXPECT_EQ(app.windowWidth(), width) << fullscreen;
        EXPECT_EQ(app.windowHeight(), height) << fullscreen;
        EXPECT_EQ(app.renderContext().windowWidth, width) << fullscreen;
        EXPECT_EQ(app.renderContext().windowHeight, height) << fullscreen;
        EXPECT_EQ(windowPixel(app.window(), width - 3, height - 3)[2], 255)
            << fullscreen << ": the picture reaches the window's far corner";
    }
}

TEST(ApplicationSize, ResizeEventFollowsInAutomaticMode) {
    RecordingApplication app;
    app.resetFrameClock();
    pushResize(app.window(), 1000, 700);
    app.runFrame();
    EXPECT_EQ(app.logicalWidth(), 1000);
    EXPECT_EQ(app.logicalHeight(), 700);
    const ZuRenderContext& context = app.renderContext();
    EXPECT_EQ(context.windowWidth, 1000);
    EXPECT_EQ(context.windowHeight, 700);
    EXPECT_EQ(context.logicalWidth, 1000);
    EXPECT_TRUE(context.landscape);
    EXPECT_EQ(app.renderTarget()->widthPx(), 1000);
    EXPECT_EQ(app.renderTarget()->heightPx(), 700);

    pushResize(app.window(), 600, 900);
    app.runFrame();
    EXPECT_FALSE(app.isLandscape());
    EXPECT_FALSE(app.renderContext().landscape);
}

TEST(ApplicationSize, FixedLogicalSizeRefusesNonPositiveAndAutomaticMode) {
    RecordingApplication app;
    const int startWidth = app.logicalWidth();
    const int startHeight = app.logicalHeight();

    app.setLogicalSize(800, 600); // still automatic: ignored
    EXPECT_EQ(app.logicalWidth(), startWidth);

    app.setLogicalSizeMode(Fixed);
    app.setLogicalSize(0, 600);
    app.setLogicalSize(800, -1);
    EXPECT_EQ(app.logicalWidth(), startWidth);
    EXPECT_EQ(app.logicalHeight(), startHeight);

    app.setLogicalSize(800, 600);
    EXPECT_EQ(app.logicalWidth(), 800);
    EXPECT_EQ(app.logicalHeight(), 600);
    EXPECT_EQ(app.renderTarget()->widthPx(), 800);
}

TEST(ApplicationRender, FixedPictureIsStretchedOverTheWholeWindow) {
    RecordingApplication app;
    app.setPictureFit(ZuPictureFit::Stretch);
    app.setLogicalSizeMode(Fixed);
    app.setLogicalSize(800, 600);
    SDL_SetWindowSize(app.window(), 1600, 900);
    app.handleResize(1600, 900);
    EXPECT_EQ(app.logicalWidth(), 800); // fixed mode keeps its size
    app.resetFrameClock();
    app.runFrame();

    // Left half red, right half blue across the full 1600 width: no bars.
    const auto edgeLeft = windowPixel(app.window(), 2, 450);
    const auto justLeft = windowPixel(app.window(), 780, 10);
    const auto justRight = windowPixel(app.window(), 820, 890);
    const auto edgeRight = windowPixel(app.window(), 1597, 450);
    EXPECT_EQ(edgeLeft[0], 255);
    EXPECT_EQ(edgeLeft[2], 0);
    EXPECT_EQ(justLeft[0], 255);
    EXPECT_EQ(justRight[2], 255);
    EXPECT_EQ(justRight[0], 0);
    EXPECT_EQ(edgeRight[2], 255);
}

// The window receives a picture only when it differs from the one it shows,
// or when the window lost its contents or changed size.
TEST(ApplicationRender, OnlyChangedPicturesReachTheWindow) {
    RecordingApplication app;
    app.setPictureFit(ZuPictureFit::Stretch);
    app.setLogicalSizeMode(Fixed);
    app.setLogicalSize(800, 600);
    SDL_SetWindowSize(app.window(), 1600, 900);
    app.handleResize(1600, 900);
    app.resetFrameClock();
    app.runFrame();
    ASSERT_EQ(app.framesShown(), 1U);
    for (int frame = 0; frame < 5; ++frame) {
        app.runFrame();
    }
    EXPECT_EQ(app.framesShown(), 1U) << "an unchanged picture is not sent again";
    EXPECT_EQ(app.renders, 6) << "the game still draws every frame";

    app.fillRight = {0, 255, 0, 255};
    app.runFrame();
    EXPECT_EQ(app.framesShown(), 2U);
    EXPECT_EQ(windowPixel(app.window(), 1200, 450), (std::array<Uint8, 4>{0, 255, 0, 255}));
    EXPECT_EQ(windowPixel(app.window(), 1597, 897), (std::array<Uint8, 4>{0, 255, 0, 255}));
    EXPECT_EQ(windowPixel(app.window(), 400, 450), (std::array<Uint8, 4>{255, 0, 0, 255}));

    pushWindowEvent(app.window(), SDL_WINDOWEVENT_EXPOSED);
    app.runFrame();
    EXPECT_EQ(app.framesShown(), 3U) << "an uncovered window gets the picture again";

    SDL_SetWindowSize(app.window(), 1000, 700);
    pushResize(app.window(), 1000, 700);
    app.runFrame();
    EXPECT_EQ(app.framesShown(), 4U);
    EXPECT_EQ(windowPixel(app.window(), 997, 697), (std::array<Uint8, 4>{0, 255, 0, 255}));
    EXPECT_EQ(windowPixel(app.window(), 2, 2), (std::array<Uint8, 4>{255, 0, 0, 255}));
}

// Kept in shape, the picture sits between black bars in a window of another
// shape; the bars go out with the whole picture and later frames send only
// what changed. Stretching fills the window at once.
TEST(ApplicationRender, FittedPictureKeepsItsShapeBetweenBlackBars) {
    constexpr std::array<Uint8, 4> kBlack{0, 0, 0, 255};
    constexpr std::array<Uint8, 4> kRed{255, 0, 0, 255};
    constexpr std::array<Uint8, 4> kBlue{0, 0, 255, 255};
    constexpr std::array<Uint8, 4> kGreen{0, 255, 0, 255};
    RecordingApplication app;
    app.setLogicalSizeMode(Fixed);
    app.setLogicalSize(800, 600);
    SDL_SetWindowSize(app.window(), 1600, 900); // the picture at 200..1400
    app.handleResize(1600, 900);
    app.resetFrameClock();
    app.runFrame();
    ASSERT_EQ(app.framesShown(), 1U);
    EXPECT_EQ(windowPixel(app.window(), 2, 450), kBlack);
    EXPECT_EQ(windowPixel(app.window(), 198, 10), kBlack);
    EXPECT_EQ(windowPixel(app.window(), 202, 10), kRed);
    EXPECT_EQ(windowPixel(app.window(), 780, 890), kRed);
    EXPECT_EQ(windowPixel(app.window(), 820, 10), kBlue);
    EXPECT_EQ(windowPixel(app.window(), 1397, 890), kBlue);
    EXPECT_EQ(windowPixel(app.window(), 1402, 450), kBlack);
    EXPECT_EQ(windowPixel(app.window(), 1597, 897), kBlack);

    app.runFrame();
    EXPECT_EQ(app.framesShown(), 1U) << "an unchanged picture is not sent again";
    app.fillRight = {0, 255, 0, 255};
    app.runFrame();
    EXPECT_EQ(app.framesShown(), 2U);
    EXPECT_EQ(windowPixel(app.window(), 1397, 890), kGreen);
    EXPECT_EQ(windowPixel(app.window(), 1402, 450), kBlack) << "the change stays in the picture";
    EXPECT_EQ(windowPixel(app.window(), 1597, 450), kBlack);

    SDL_SetWindowSize(app.window(), 600, 900); // the picture at rows 225..675
    pushResize(app.window(), 600, 900);
    app.runFrame();
    EXPECT_EQ(app.framesShown(), 3U);
    EXPECT_EQ(windowPixel(app.window(), 300, 223), kBlack);
    EXPECT_EQ(windowPixel(app.window(), 2, 227), kRed);
    EXPECT_EQ(windowPixel(app.window(), 597, 672), kGreen);
    EXPECT_EQ(windowPixel(app.window(), 300, 677), kBlack);
    EXPECT_EQ(windowPixel(app.window(), 597, 897), kBlack);

    app.setPictureFit(ZuPictureFit::Stretch);
    app.runFrame();
    EXPECT_EQ(app.framesShown(), 4U) << "the same picture, sent again stretched";
    EXPECT_EQ(windowPixel(app.window(), 2, 2), kRed);
    EXPECT_EQ(windowPixel(app.window(), 597, 897), kGreen);
    EXPECT_EQ(app.eventDispatcher()->pictureFit(), ZuPictureFit::Stretch) << "the pointer too";
}

TEST(ApplicationFullscreen, SetFullscreenOnlyTogglesOnChange) {
    RecordingApplication app;
    app.setFullscreen(false); // already windowed: nothing
    EXPECT_FALSE(app.isFullscreen());
    app.setFullscreen(true);
    if (!app.isFullscreen()) {
        GTEST_SKIP() << "this video driver cannot make windows fullscreen";
    }
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(app.windowWidth(), desktop.w);
    EXPECT_EQ(app.windowHeight(), desktop.h);
    app.setFullscreen(true); // already fullscreen: nothing
    EXPECT_TRUE(app.isFullscreen());
    app.toggleFullscreen();
    EXPECT_FALSE(app.isFullscreen());
    EXPECT_EQ(app.windowWidth() * 3, app.windowHeight() * 4) << "back to the 4:3 window";
    EXPECT_LE(app.windowWidth(), static_cast<int>(desktop.w * 0.9));
}

/// A start-up failure ends with status 1, as the manual page lists, and
/// names what failed.
TEST(ApplicationDeathTest, VideoThatCannotStartEndsTheProcessWithStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            ZuApplication app;
        },
        testing::ExitedWithCode(1), "No display to open the game window on: .+");
}

/// With no display to reach, SDL falls back to a driver that shows nothing;
/// the game must say so and end rather than run unseen.
TEST(ApplicationDeathTest, NoDisplayEndsTheProcessWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("WAYLAND_DISPLAY");
            setenv("DISPLAY", ":no-such-display", 1);
            ZuApplication app;
        },
        testing::ExitedWithCode(1), "No display to open the game window on");
}

} // namespace
} // namespace VoZerada
