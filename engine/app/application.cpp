#include "engine/app/application.h"

#include "engine/app/event_dispatcher.h"
#include "engine/app/logical_size.h"
#include "engine/app/native_window.h"
#include "engine/app/window_presenter.h"
#include "engine/assets/asset_manager.h"
#include "engine/audio/music_player.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/changed_regions.h"
#include "engine/render/draw_state.h"
#include "engine/render/font_manager.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_holder.h"
#include "platform/random.h"
#include "platform/video_driver.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>

namespace VoZerada {
namespace {

constexpr Uint32 kFullscreenMask = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
constexpr int kAudioFrequencyHz = 22050;
constexpr int kAudioChunkSamples = 1024;
constexpr int kMixChannels = 16;
// A window of the game pictures' own shape shows them without bars.
constexpr int kWindowShapeWidth = 4;
constexpr int kWindowShapeHeight = 3;
constexpr double kWindowedShareOfDesktop = 0.9;
/// How long a window manager gets to carry out a fullscreen request.
constexpr Uint32 kFullscreenSettleMs = 250;
constexpr Uint32 kFullscreenPollMs = 10;

/// Initialisation failures end the process at once with status 1, the
/// status the program's other start-up failures end with: the game cannot
/// run without SDL, a display, a window and a renderer. `what` names what
/// failed, SDL's own words follow; empty when it was said already.
[[noreturn]] void exitOnInitFailure(const char* what) {
    if (what != nullptr && *what != '\0') {
        std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    }
    std::exit(EXIT_FAILURE);
}

ZuFrameClock sdlClock() {
    return {[] { return static_cast<std::uint32_t>(SDL_GetTicks()); },
            [](std::uint32_t ms) { SDL_Delay(ms); },
            [](std::uint32_t ms) { (void)SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)); }};
}

} // namespace

ZuApplication::ZuApplication() : clock_(sdlClock()) {
    plorix::platform::seedRandomFromClock();
    initialiseSdl();
    createWindowAndRenderer();
    createServices();
    quitRequested_ = false;
}

void ZuApplication::initialiseSdl() {
    if (SDL_Init(SDL_INIT_TIMER) != 0) {
        exitOnInitFailure("Cannot start SDL's timer");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        exitOnInitFailure("No display to open the game window on");
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
        exitOnInitFailure("Cannot start SDL's sound or type");
    }
    if (plorix::platform::videoFellBackToNoDisplay(SDL_GetCurrentVideoDriver(),
                                                   SDL_getenv("SDL_VIDEODRIVER"))) {
        std::fprintf(stderr, "No display to open the game window on (DISPLAY and "
                             "WAYLAND_DISPLAY name none that answers).\n");
        exitOnInitFailure("");
    }
    // Without gamepad support the game still plays with keys and mouse.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "No gamepad support: %s\n", SDL_GetError());
    }
    // Without these the game simply runs silent.
    (void)Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    (void)Mix_OpenAudio(kAudioFrequencyHz, AUDIO_S16LSB, 1, kAudioChunkSamples);
    Mix_AllocateChannels(kMixChannels);
}

void ZuApplication::createWindowAndRenderer() {
    const SDL_DisplayMode desktop = desktopModeOrExit();
    window_ = SDL_CreateWindow("VoZeradaApp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               desktop.w, desktop.h, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        exitOnInitFailure("Cannot open the game window");
    }
    chooseWindowSurface();
    fitWindowToDesktop();

    // The picture is drawn in memory and only its changes are sent to the
    // window: cheaper than a graphics-card renderer that has to fill and send
    // the whole window every frame, which without a card is done in software.
    pictureBase_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = pictureBase_ != nullptr ? SDL_CreateSoftwareRenderer(pictureBase_) : nullptr;
    if (renderer_ == nullptr) {
        exitOnInitFailure("No renderer for the game picture");
    }
    presenter_ = new ZuWindowPresenter(window_);
}

// Before the window's surface is first asked for: SDL decides once how
// windows take pixels.
void ZuApplication::chooseWindowSurface() {
    const bool formatKnown = SDL_GetWindowPixelFormat(window_) != SDL_PIXELFORMAT_UNKNOWN;
    if (plorix::platform::windowTakesPixelsDirectly(SDL_GetCurrentVideoDriver(), formatKnown)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (!formatKnown) {
        std::fprintf(stderr, "SDL has no pixel format for this display's windows (10-bit colour?); "
                             "the game is shown through SDL's default window surface.\n");
    }
}

void ZuApplication::createServices() {
    assetManager_ = new ZuAssetManager();
    eventDispatcher_ = new ZuEventDispatcher(window_, renderer_);
    eventDispatcher_->resizeSignal.connect([this](int w, int h) { handleResize(w, h); });
    eventDispatcher_->activitySignal.connect(
        [this](ZuActivityEventType type) { handleActivity(type); });
    eventDispatcher_->quitSignal.connect([this] { requestQuit(); });
    fonts_ = new ZuFontManager(assetManager_);
    // Through the virtual slots, so that a derived application receives them.
    eventDispatcher_->mouseSignal.connect(
        [this](const ZuMouseEvent& e, const ZuMouseState& s) { return onMouse(e, s); });
    eventDispatcher_->keySignal.connect(
        [this](const ZuKeyEvent& e, const ZuKeyState& s) { return onKey(e, s); });

    // The render context exists before the first size computation so that
    // it always mirrors the application's sizes.
    renderContext_ = new ZuRenderContext{};
    renderContext_->renderer = renderer_;
    renderContext_->window = window_;

    scalePercent_ = 100.0;
    logicalSizeMode_ = Automatic;
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    logicalWidth_ = windowWidth_;
    logicalHeight_ = windowHeight_;
    updateLogicalSize();

    spriteRenderer_ = new ZuSDLSpriteRenderer(renderer_);
    drawState_ = new ZuDrawState(renderer_);
    textureHolder_ = new ZuTextureHolder(renderer_);
    renderContext_->spriteRenderer = spriteRenderer_;
    renderContext_->drawState = drawState_;
    renderContext_->textureHolder = textureHolder_;
    writeSizesToRenderContext();

    soundManager_ = ZuSoundManager::instance();
    if (soundManager_ != nullptr) {
        soundManager_->setAssetManager(assetManager_);
    }
}

ZuApplication::~ZuApplication() {
    // Sound first: the mixer's callbacks must not reach a half-torn-down engine.
    ZuSoundManager::destroyInstance();
    soundManager_ = nullptr;
    CPlayerMP3::destroyInstance(); // nothing if the game already released it
    delete renderContext_;
    delete textureHolder_;
    delete drawState_;
    delete spriteRenderer_;
    delete wholeDrawing_;
    delete renderTarget_;
    delete presenter_;
    delete fonts_; // closes its fonts before TTF_Quit
    delete eventDispatcher_;
    delete assetManager_; // closes the archive
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    SDL_FreeSurface(pictureBase_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    SDL_Quit();
}

SDL_DisplayMode ZuApplication::desktopModeOrExit() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        exitOnInitFailure("Cannot read the desktop's size");
    }
    return mode;
}

void ZuApplication::run() {
    onInit();
    resetFrameClock();
    while (!quitRequested_) {
        runFrame();
    }
    onExit();
}

void ZuApplication::resetFrameClock() {
    frameStartMs_ = clock_.ticksMs();
    lastTicksMs_ = clock_.ticksMs();
}

void ZuApplication::runFrame() {
    const std::uint32_t nowMs = clock_.ticksMs();
    const double elapsedSeconds = static_cast<std::uint32_t>(nowMs - lastTicksMs_) / 1000.0;
    lastTicksMs_ = nowMs;

    eventDispatcher_->pollEvents();
    ZuTextCache::global().age(elapsedSeconds);
    onUpdate(elapsedSeconds);
    if (!suspended_) {
        renderPass();
    }
    waitForFrameEnd();
}

// Everything the game draws goes into the off-screen picture, which keeps
// its pixels from frame to frame: only the parts in which this frame draws
// differently from the last are drawn, read back and shown, fitted to the
// window. A hidden window's frames still run the game, whose steps may run
// in its render hook, but nothing is read back or sent until it shows
// again, and then all of it. The sprite state is reset for the next frame.
void ZuApplication::renderPass() {
    renderTarget_->beginCapture();
    spriteRenderer_->beginFrame(logicalWidth_, logicalHeight_);
    onRender(renderContext_);
    std::vector<ZuPixelRect> changed = spriteRenderer_->finishFrame();
    pictureUnchanged_ = changed.empty();
    const bool pictureRead = !hidden_ && readPicture(changed);
    if (hidden_) {
        readFormat_ = 0; // the picture is read whole once the window shows
    }
    renderTarget_->endCapture();
    if (checkChangedParts_ && pictureRead && !spriteRenderer_->drewNothing() &&
        !spriteRenderer_->drawnAtOnce()) {
        checkChangedParts();
    }
    spriteRenderer_->begin();
    spriteRenderer_->end();
    if (pictureRead) {
        (void)presenter_->present(changed);
    }
}

ZuSpriteRenderer* ZuApplication::spriteRenderer() const {
    return spriteRenderer_;
}

std::uint64_t ZuApplication::framesShown() const {
    return presenter_->framesShown();
}

bool ZuApplication::readPicture(std::vector<ZuPixelRect>& changed) {
    if (renderTarget_->widthPx() != logicalWidth_ || renderTarget_->heightPx() != logicalHeight_) {
        return false;
    }
    const std::uint32_t format = presenter_->pictureFormat();
    std::uint32_t* picture = presenter_->picture(logicalWidth_, logicalHeight_);
    if (picture == nullptr) {
        return false;
    }
    if (format != readFormat_ || logicalWidth_ != readWidthPx_ || logicalHeight_ != readHeightPx_) {
        changed = {{0, 0, logicalWidth_, logicalHeight_}};
    }
    for (const ZuPixelRect& part : changed) {
        const SDL_Rect rect{part.left, part.top, part.width(), part.height()};
        std::uint32_t* at =
            picture + static_cast<std::ptrdiff_t>(part.top) * logicalWidth_ + part.left;
        if (SDL_RenderReadPixels(renderer_, &rect, format, at, logicalWidth_ * 4) != 0) {
            readFormat_ = 0; // read it all next time
            return false;
        }
    }
    readFormat_ = format;
    readWidthPx_ = logicalWidth_;
    readHeightPx_ = logicalHeight_;
    return true;
}

void ZuApplication::checkChangedParts() {
    if (wholeDrawing_ == nullptr) {
        wholeDrawing_ = new ZuSDLRenderToTexture(renderer_, logicalWidth_, logicalHeight_);
    } else if (wholeDrawing_->widthPx() != logicalWidth_ ||
               wholeDrawing_->heightPx() != logicalHeight_) {
        wholeDrawing_->resize(logicalWidth_, logicalHeight_);
    }
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(logicalWidth_) *
                                     static_cast<std::size_t>(logicalHeight_));
    wholeDrawing_->beginCapture();
    spriteRenderer_->drawLastFrameWhole();
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, readFormat_, whole.data(), logicalWidth_ * 4) == 0;
    wholeDrawing_->endCapture();
    if (!read) {
        return;
    }
    const std::uint32_t* shown = presenter_->picture(logicalWidth_, logicalHeight_);
    const ZuConstPixels drawnWhole{whole.data(), logicalWidth_, logicalHeight_, logicalWidth_};
    const ZuConstPixels drawnInParts{shown, logicalWidth_, logicalHeight_, logicalWidth_};
    std::vector<ZuPixelRect> wrong = changedRegions(drawnWhole, drawnInParts);
    if (!wrong.empty()) {
        ++framesDrawnWrong_;
        lastWrongParts_ = std::move(wrong);
    }
}

// The reading taken before the delay is the next frame's reference, so time
// slept at the end of one frame counts toward the next frame's minimum; no
// two frames read the same millisecond.
// Hidden or in the background, a frame waits out the rest of kHiddenWakeMs
// after its own work, and any event ends the wait.
void ZuApplication::waitForFrameEnd() {
    const std::uint32_t nowMs = clock_.ticksMs();
    const std::uint32_t spentMs = nowMs - frameStartMs_;
    frameStartMs_ = nowMs;
    if (hidden_ || inBackground_) {
        const std::uint32_t workMs = nowMs - lastTicksMs_;
        if (workMs < kHiddenWakeMs) {
            waitForEventUpTo(kHiddenWakeMs - workMs);
        }
        return;
    }
    // A frame that took events may have changed what the next one draws.
    if (pictureUnchanged_ && eventDispatcher_->eventsLastPolled() == 0) {
        pictureUnchanged_ = false;
        const std::optional<std::uint32_t> restMs = onRestMs();
        if (restMs.has_value() && *restMs > kMinFrameMs) {
            waitForEventUpTo(*restMs);
            return;
        }
    }
    if (spentMs < kMinFrameMs) {
        clock_.delayMs(kMinFrameMs - spentMs);
    } else if (nowMs == lastTicksMs_) {
        // The frame took less than a millisecond: the next one would read
        // the same time, and a game that draws once a millisecond would not
        // draw in it.
        clock_.delayMs(1);
    }
}

void ZuApplication::waitForEventUpTo(std::uint32_t ms) {
    if (clock_.waitForEventMs) {
        clock_.waitForEventMs(ms);
    } else {
        clock_.delayMs(ms);
    }
}

void ZuApplication::setLogicalSize(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0 || logicalSizeMode_ != Fixed) {
        return;
    }
    logicalWidth_ = widthPx;
    logicalHeight_ = heightPx;
    updateLogicalSize();
}

void ZuApplication::handleResize(int widthPx, int heightPx) {
    windowWidth_ = widthPx;
    windowHeight_ = heightPx;
    landscape_ = widthPx > heightPx;
    if (renderContext_ != nullptr) {
        renderContext_->landscape = landscape_;
    }
    updateLogicalSize();
}

void ZuApplication::handleActivity(ZuActivityEventType type) {
    switch (type) {
    case ZuActivityEventType::Terminating:
    case ZuActivityEventType::LowMemory:
        quitRequested_ = true;
        break;
    case ZuActivityEventType::WillEnterBackground:
        suspended_ = true;
        break;
    case ZuActivityEventType::DidEnterForeground:
        suspended_ = false;
        presenter_->invalidate();
        break;
    case ZuActivityEventType::Exposed:
        hidden_ = false;
        presenter_->invalidate();
        break;
    case ZuActivityEventType::Hidden:
        hidden_ = true;
        break;
    case ZuActivityEventType::FocusLost:
        inBackground_ = true;
        break;
    case ZuActivityEventType::FocusGained:
        inBackground_ = false;
        break;
    default:
        break;
    }
}

void ZuApplication::updateLogicalSize() {
    if (renderer_ == nullptr) {
        return; // the window is still being fitted during construction
    }
    landscape_ = windowWidth_ > windowHeight_;
    if (logicalSizeMode_ == Automatic) {
        const ZuPixelSize size = automaticLogicalSize(windowWidth_, windowHeight_, scalePercent_);
        logicalWidth_ = size.width;
        logicalHeight_ = size.height;
    }
    (void)desktopModeOrExit();
    if (presenter_ != nullptr) {
        presenter_->invalidate();
    }
    if (eventDispatcher_ != nullptr) {
        eventDispatcher_->setLogicalSize(logicalWidth_, logicalHeight_);
    }
    writeSizesToRenderContext();
    if (renderTarget_ == nullptr) {
        renderTarget_ = new ZuSDLRenderToTexture(renderer_, logicalWidth_, logicalHeight_);
    } else {
        renderTarget_->resize(logicalWidth_, logicalHeight_);
    }
    if (spriteRenderer_ != nullptr) {
        spriteRenderer_->forgetLastFrame(); // the picture's pixels went with the old size
    }
}

void ZuApplication::writeSizesToRenderContext() {
    if (renderContext_ == nullptr) {
        return;
    }
    renderContext_->logicalWidth = logicalWidth_;
    renderContext_->logicalHeight = logicalHeight_;
    renderContext_->windowWidth = windowWidth_;
    renderContext_->windowHeight = windowHeight_;
    renderContext_->landscape = landscape_;
}

void ZuApplication::fitWindowToDesktop() {
    const SDL_DisplayMode desktop = desktopModeOrExit();
    if (isFullscreen()) {
        SDL_SetWindowSize(window_, desktop.w, desktop.h);
        SDL_SetWindowPosition(window_, 0, 0);
    } else {
        const ZuPixelRect size =
            largestOfShapeWithin(static_cast<int>(desktop.w * kWindowedShareOfDesktop),
                                 static_cast<int>(desktop.h * kWindowedShareOfDesktop),
                                 kWindowShapeWidth, kWindowShapeHeight);
        SDL_SetWindowSize(window_, size.width(), size.height());
        SDL_SetWindowPosition(window_, (desktop.w - size.width()) / 2,
                              (desktop.h - size.height()) / 2);
    }
    // What the window became, which need not be what was asked for.
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
}

bool ZuApplication::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & kFullscreenMask) != 0;
}

void ZuApplication::toggleFullscreen() {
    SDL_DisplayMode desktop = desktopModeOrExit();
    SDL_SetWindowDisplayMode(window_, &desktop);
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fitWindowToDesktop();
    if (isFullscreen() && !fullscreenFillsDesktop({desktop.w, desktop.h})) {
        // Drawing for a size the window does not have would crop the
        // picture and shift the pointer: stay a window.
        SDL_SetWindowFullscreen(window_, 0);
        fitWindowToDesktop();
    }
    // No size-change event follows when the size stayed as it was.
    handleResize(windowWidth_, windowHeight_);
}

// SDL records a fullscreen request as carried out at once. The window
// manager gets a moment to do it; without one, the window is placed over
// the desktop directly.
bool ZuApplication::fullscreenFillsDesktop(ZuPixelSize desktop) {
    const auto reaches = [this, desktop] {
        for (Uint32 waitedMs = 0;; waitedMs += kFullscreenPollMs) {
            const std::optional<ZuPixelSize> size = nativeWindowSize(window_);
            if (!size.has_value() || *size == desktop) {
                return true; // done, or SDL's record is all there is to go by
            }
            if (waitedMs >= kFullscreenSettleMs) {
                return false;
            }
            SDL_Delay(kFullscreenPollMs);
        }
    };
    if (reaches()) {
        return true;
    }
    return placeNativeWindow(window_, 0, 0, desktop) && reaches();
}

void ZuApplication::setPictureFit(ZuPictureFit fit) {
    pictureFit_ = fit;
    if (presenter_ != nullptr) {
        presenter_->setFit(fit);
    }
    if (eventDispatcher_ != nullptr) {
        eventDispatcher_->setPictureFit(fit);
    }
}

void ZuApplication::setFullscreen(bool on) {
    if (on != isFullscreen()) {
        toggleFullscreen();
    }
}

bool ZuApplication::onKey(const ZuKeyEvent& event, const ZuKeyState& state) {
    (void)event;
    (void)state;
    return false;
}

bool ZuApplication::onMouse(const ZuMouseEvent& event, const ZuMouseState& state) {
    (void)event;
    (void)state;
    return false;
}

} // namespace VoZerada
