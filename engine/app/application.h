#pragma once
// The engine's application: SDL, window, renderer, services and the frame
// loop. A game derives from it and overrides the hooks.

#include "engine/app/input_events.h"
#include "engine/app/logical_size.h"
#include "engine/render/picture_fit.h"
#include "engine/render/picture_scaler.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VoZerada {

class ZuAssetManager;
class ZuEventDispatcher;
class ZuFontManager;
class ZuSoundManager;
class ZuSDLRenderToTexture;
class ZuSDLSpriteRenderer;
class ZuSpriteRenderer;
class ZuDrawState;
class ZuTextureHolder;
class ZuWindowPresenter;

/// What the render hook is given each frame. The pointers are owned by the
/// application and live as long as it does.
struct ZuRenderContext {
    /// For making textures and asking about the renderer. Drawing into the
    /// picture goes through spriteRenderer: only what it draws is seen to
    /// change the picture.
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    /// Draws textures into the current target (the off-screen picture
    /// while the render hook runs).
    ZuSpriteRenderer* spriteRenderer = nullptr;
    ZuDrawState* drawState = nullptr;
    ZuTextureHolder* textureHolder = nullptr;
    int logicalWidth = 0;
    int logicalHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool landscape = true;
};

/// The clock the frame loop reads and sleeps on: SDL's millisecond ticks
/// (wrapping 32-bit), SDL_Delay, and SDL_WaitEventTimeout for a wait that an
/// event ends early, unless a test installs its own (without the last, a
/// wait is a delay).
struct ZuFrameClock {
    std::function<std::uint32_t()> ticksMs;
    std::function<void(std::uint32_t)> delayMs;
    std::function<void(std::uint32_t)> waitForEventMs;
};

/// Logical size modes of setLogicalSizeMode.
enum ZuLogicalSizeMode : int { Automatic = 0, Fixed = 1 };

/// Owns SDL and every engine service for the life of the process. Any failure
/// to bring up SDL, the display mode, the window or the renderer ends the
/// process with exit code -1 before the constructor returns; a renderer that
/// cannot be made is also named on standard error. The renderer is SDL's
/// software one, drawing the picture in memory; a ZuWindowPresenter shows it.
class ZuApplication {
public:
    /// Frames last at least this long, counting the sleep of the frame
    /// before, and no two frames read the same millisecond; nothing waits
    /// for the display.
    static constexpr std::uint32_t kMinFrameMs = 16;
    /// While the window cannot be seen nothing is sent to it, and a frame
    /// waits up to this long for an event; a key, a click or the window
    /// shown again wakes it. While another window has the focus, frames are drawn
    /// but last this long too, unless an event ends the wait.
    static constexpr std::uint32_t kHiddenWakeMs = 100;

    ZuApplication();
    virtual ~ZuApplication();
    ZuApplication(const ZuApplication&) = delete;
    ZuApplication& operator=(const ZuApplication&) = delete;

    /// onInit, frames until a quit is requested, onExit.
    void run();

    /// Takes the two clock readings the frame loop starts from; run() does
    /// this before its first frame, a test that steps frames itself may too.
    void resetFrameClock();

    /// One iteration of the frame loop: events, text cache aging, onUpdate, the
    /// render pass unless suspended (the window receives only what changed,
    /// and nothing while hidden), then the wait that makes the frame last
    /// kMinFrameMs, up to kHiddenWakeMs while hidden or in the background, or
    /// the game's rest (onRestMs) after a frame that changed nothing.
    void runFrame();

    void requestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool isQuitRequested() const { return quitRequested_; }
    [[nodiscard]] bool isSuspended() const { return suspended_; }
    /// The window is minimised or unmapped.
    [[nodiscard]] bool isHidden() const { return hidden_; }
    /// Another window has the keyboard focus.
    [[nodiscard]] bool isInBackground() const { return inBackground_; }

    /// Stores the mode; recomputes nothing.
    void setLogicalSizeMode(int mode) { logicalSizeMode_ = mode; }
    /// In fixed mode only, and only for positive sizes: takes the size and
    /// recomputes the picture.
    void setLogicalSize(int widthPx, int heightPx);

    /// The window's client area changed to `widthPx` by `heightPx`.
    void handleResize(int widthPx, int heightPx);
    /// Terminating and low memory quit; entering background suspends
    /// drawing, re-entering the foreground resumes it; hiding the window
    /// stops showing the picture until it is exposed; losing the focus slows frames
    /// until it is gained. Re-entering the foreground and exposure send the
    /// whole picture again.
    void handleActivity(ZuActivityEventType type);

    /// Recomputes the logical size (automatic mode), keeps the renderer's own
    /// logical size equal to the window and resizes the off-screen picture.
    void updateLogicalSize();
    /// Windowed: the largest 4:3 size within 90 % of the desktop, centred
    /// on it. Fullscreen: the whole desktop. The window sizes are then taken from
    /// what the window became.
    void fitWindowToDesktop();
    /// Switches between windowed and desktop fullscreen. When the window
    /// cannot be made to fill the desktop, it stays a window. Every size
    /// follows the window's actual size.
    void toggleFullscreen();
    /// Makes the window fullscreen (`on`) or windowed; nothing if it is so.
    void setFullscreen(bool on);
    [[nodiscard]] bool isFullscreen() const;

    /// Keeps the picture's shape with black bars (the default) or stretches
    /// it over the whole window; the window and the pointer follow at once.
    void setPictureFit(ZuPictureFit fit);
    [[nodiscard]] ZuPictureFit pictureFit() const { return pictureFit_; }

    /// Replaces the frame loop's clock (tests drive time with it).
    void setFrameClock(ZuFrameClock clock) { clock_ = std::move(clock); }

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    [[nodiscard]] ZuAssetManager* assetManager() const { return assetManager_; }
    [[nodiscard]] ZuEventDispatcher* eventDispatcher() const { return eventDispatcher_; }
    [[nodiscard]] ZuFontManager* fonts() const { return fonts_; }
    /// The process-wide sound-effect manager; null only if it could not be made.
    [[nodiscard]] ZuSoundManager* soundManager() const { return soundManager_; }
    [[nodiscard]] ZuSDLRenderToTexture* renderTarget() const { return renderTarget_; }
    [[nodiscard]] ZuSpriteRenderer* spriteRenderer() const;
    /// Frames that sent anything to the window, since construction.
    [[nodiscard]] std::uint64_t framesShown() const;

    /// Each frame is also drawn whole, as frames were drawn before only
    /// their changes were, into a picture of its own, and the two pictures
    /// are compared. A check for tests and for finding a drawing whose
    /// change goes unseen; it costs a whole drawing a frame.
    void setCheckChangedParts(bool on) { checkChangedParts_ = on; }
    /// Frames whose picture differed from the whole drawing, while checked.
    [[nodiscard]] std::uint64_t framesDrawnWrong() const { return framesDrawnWrong_; }
    /// The tiles of the last frame drawn wrong, empty when none was.
    [[nodiscard]] const std::vector<ZuPixelRect>& lastWrongParts() const { return lastWrongParts_; }
    [[nodiscard]] const ZuRenderContext& renderContext() const { return *renderContext_; }
    [[nodiscard]] int windowWidth() const { return windowWidth_; }
    [[nodiscard]] int windowHeight() const { return windowHeight_; }
    [[nodiscard]] int logicalWidth() const { return logicalWidth_; }
    [[nodiscard]] int logicalHeight() const { return logicalHeight_; }
    [[nodiscard]] bool isLandscape() const { return landscape_; }

protected:
    virtual void onInit() {}
    virtual void onExit() {}
    /// `elapsedSeconds`: time since the previous frame.
    virtual void onUpdate(double elapsedSeconds) { (void)elapsedSeconds; }
    /// Called while the off-screen picture is the render target.
    virtual void onRender(ZuRenderContext* context) { (void)context; }
    virtual bool onKey(const ZuKeyEvent& event, const ZuKeyState& state);
    /// Asked after a frame that took no event and changed nothing in the
    /// picture, with the window shown and focused: for how many milliseconds from now the
    /// game has nothing to do unless an event comes (a key, a click, the
    /// window, the end of a track). Longer than kMinFrameMs, the frame then
    /// waits that long for an event instead of sleeping out the frame.
    /// Empty (the default): the game runs at the frame rate.
    [[nodiscard]] virtual std::optional<std::uint32_t> onRestMs() { return std::nullopt; }
    virtual bool onMouse(const ZuMouseEvent& event, const ZuMouseState& state);

private:
    void initialiseSdl();
    void createWindowAndRenderer();
    void chooseWindowSurface();
    void createServices();
    void renderPass();
    /// Copies the parts `changed` of the finished picture out of the render
    /// target (all of it when the picture is new; `changed` then names all of
    /// it); false when it cannot be read or does not have the logical size.
    [[nodiscard]] bool readPicture(std::vector<ZuPixelRect>& changed);
    void checkChangedParts();
    void waitForFrameEnd();
    /// Waits `ms`, or less when an event comes first (a plain delay with a
    /// clock that cannot wait for events).
    void waitForEventUpTo(std::uint32_t ms);
    void writeSizesToRenderContext();
    [[nodiscard]] bool fullscreenFillsDesktop(ZuPixelSize desktop);
    [[nodiscard]] SDL_DisplayMode desktopModeOrExit() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ZuAssetManager* assetManager_ = nullptr;
    ZuEventDispatcher* eventDispatcher_ = nullptr;
    ZuFontManager* fonts_ = nullptr;
    ZuSoundManager* soundManager_ = nullptr;
    ZuSDLRenderToTexture* renderTarget_ = nullptr;
    ZuSDLSpriteRenderer* spriteRenderer_ = nullptr;
    ZuDrawState* drawState_ = nullptr;
    ZuTextureHolder* textureHolder_ = nullptr;
    ZuRenderContext* renderContext_ = nullptr;
    SDL_Surface* pictureBase_ = nullptr; // the software renderer's own target
    ZuWindowPresenter* presenter_ = nullptr;
    std::uint32_t readFormat_ = 0; // of the picture last read
    int readWidthPx_ = 0;
    int readHeightPx_ = 0;
    bool checkChangedParts_ = false;
    ZuSDLRenderToTexture* wholeDrawing_ = nullptr; // while checking
    std::uint64_t framesDrawnWrong_ = 0;
    bool pictureUnchanged_ = false; // by the frame just drawn
    std::vector<ZuPixelRect> lastWrongParts_;

    bool quitRequested_ = false;
    bool suspended_ = false;
    bool hidden_ = false;
    bool inBackground_ = false;
    double scalePercent_ = 100.0;
    ZuPictureFit pictureFit_ = ZuPictureFit::KeepShape;
    int logicalSizeMode_ = Automatic;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    bool landscape_ = true;

    ZuFrameClock clock_;
    std::uint32_t frameStartMs_ = 0;
    std::uint32_t lastTicksMs_ = 0;
};

} // namespace VoZerada
