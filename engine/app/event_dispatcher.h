#pragma once
// The engine's input hub: once per frame it empties SDL's event queue, keeps
// the keyboard and mouse state the game polls, and hands every event to the
// listeners of its signals.

#include "engine/app/input_events.h"

#include <SDL.h>
#include <boost/signals2.hpp>

namespace VoZerada {

/// Turns SDL events into engine state and signals.
///
/// Lifetime: one per application, created after the window and renderer and
/// destroyed before them. While it lives it owns SDL's (process-wide) event
/// filter. All state changes and all signal emissions happen inside
/// `pollEvents`, on the main thread; slots run synchronously there.
///
/// Signals keep their slots in connection order and call them all; a signal
/// with a bool result returns the last slot's result (or no value when
/// nothing is connected). The dispatcher itself ignores those results.
class ZuEventDispatcher {
public:
    /// `window` is the application window; only its window events are
    /// handled. `renderer` is kept for the application's use. Neither is owned.
    /// Installs the event filter, which discards any events already queued.
    ZuEventDispatcher(SDL_Window* window, SDL_Renderer* renderer);
    /// Removes the event filter.
    ~ZuEventDispatcher();

    ZuEventDispatcher(const ZuEventDispatcher&) = delete;
    ZuEventDispatcher& operator=(const ZuEventDispatcher&) = delete;

    /// Starts a new frame (clears mouse motion and wheel) and handles every
    /// pending SDL event. Called once per frame by the application.
    void pollEvents();

    /// The logical picture size in pixels that mouse positions are scaled to.
    /// 0 by 0 until the application sets it.
    void setLogicalSize(int widthPx, int heightPx);
    [[nodiscard]] int logicalWidth() const { return logicalWidth_; }
    [[nodiscard]] int logicalHeight() const { return logicalHeight_; }

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    [[nodiscard]] const ZuKeyState& keyState() const { return keyState_; }
    [[nodiscard]] const ZuMouseState& mouseState() const { return mouseState_; }
    [[nodiscard]] const ZuAudioFocusState& audioFocusState() const { return audioFocusState_; }
    /// Touch and text state: always empty on this platform.
    [[nodiscard]] const ZuFingerState& fingerState() const { return fingerState_; }
    [[nodiscard]] const ZuTextState& textState() const { return textState_; }

    /// Whether the key with engine code `code` is held. False for codes
    /// outside 0 to 77.
    [[nodiscard]] bool isKeyDown(int code) const;
    [[nodiscard]] bool isKeyDown(ZuKeyCode code) const { return isKeyDown(toInt(code)); }
    /// Whether the key with engine code `code` is not held. Also false for
    /// codes outside 0 to 77: an unknown key is neither down nor up.
    [[nodiscard]] bool isKeyUp(int code) const;
    [[nodiscard]] bool isKeyUp(ZuKeyCode code) const { return isKeyUp(toInt(code)); }

    /// SDL quit request (window closed).
    boost::signals2::signal<void()> quitSignal;
    /// The window's new client size in pixels.
    boost::signals2::signal<void(int widthPx, int heightPx)> resizeSignal;
    /// Life-cycle events and the window gaining or losing focus.
    boost::signals2::signal<void(ZuActivityEventType)> activitySignal;
    boost::signals2::signal<bool(const ZuMouseEvent&, const ZuMouseState&)> mouseSignal;
    /// Never emitted on this platform.
    boost::signals2::signal<bool(const ZuFingerEvent&, const ZuFingerState&)> fingerSignal;
    /// Key down (including repeats) and key up of mapped keys.
    boost::signals2::signal<bool(const ZuKeyEvent&, const ZuKeyState&)> keySignal;
    /// Never emitted on this platform.
    boost::signals2::signal<bool(const ZuTextEvent&, const ZuTextState&)> textSignal;
    /// A user event carrying an audio-focus code.
    boost::signals2::signal<bool(const ZuAudioFocusEvent&, const ZuAudioFocusState&)>
        audioFocusSignal;

private:
    void startFrame();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseWheel(const SDL_MouseWheelEvent& event);
    void handleUserEvent(const SDL_UserEvent& event);
    [[nodiscard]] ZuMouseEvent mouseEventFromState(int button, int action) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    ZuKeyState keyState_;
    ZuMouseState mouseState_;
    ZuFingerState fingerState_;
    ZuTextState textState_;
    ZuAudioFocusState audioFocusState_;
};

} // namespace VoZerada
