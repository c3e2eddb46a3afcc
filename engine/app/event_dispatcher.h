#pragma once
// The engine's input hub: once per frame it empties SDL's event queue, keeps
// the keyboard, mouse and gamepad state the game polls, and hands every
// keyboard and mouse event to the listeners of its signals.

#include "engine/app/input_events.h"
#include "engine/render/picture_fit.h"

#include <SDL.h>
#include <bitset>
#include <boost/signals2.hpp>
#include <cstddef>
#include <map>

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
///
/// A key or mouse button that is pressed and released within one poll (a
/// quick tap, a touchpad tap-to-click) still reads as down for that frame
/// and as up from the next poll on, so a game that polls the state once per
/// frame never misses it. Its signals are emitted in order all the same.
///
/// Gamepads (SDL game controllers) are opened as they are plugged in, and
/// those already plugged in when the dispatcher is made; a pad that is
/// pulled out is closed and what it held lets go. All open pads play as
/// one (`padState`). SDL reports pads only while one of the application's
/// windows has the keyboard focus, unless SDL's background-events hint is
/// set.
class ZuEventDispatcher {
public:
    /// `window` is the application window; only its window events are
    /// handled. `renderer` is kept for the application's use. Neither is owned.
    /// Installs the event filter, which discards any events already queued,
    /// and opens the pads already plugged in.
    ZuEventDispatcher(SDL_Window* window, SDL_Renderer* renderer);
    /// Closes every pad and removes the event filter.
    ~ZuEventDispatcher();

    ZuEventDispatcher(const ZuEventDispatcher&) = delete;
    ZuEventDispatcher& operator=(const ZuEventDispatcher&) = delete;

    /// Starts a new frame (clears mouse motion and wheel, lets go of the quick
    /// presses the previous poll kept down) and handles every pending SDL
    /// event. Called once per frame by the application.
    void pollEvents();
    /// How many SDL events the last pollEvents handled.
    [[nodiscard]] int eventsLastPolled() const { return eventsLastPolled_; }

    /// The logical picture size in pixels that mouse positions are scaled to.
    /// 0 by 0 until the application sets it.
    void setLogicalSize(int widthPx, int heightPx);
    [[nodiscard]] int logicalWidth() const { return logicalWidth_; }
    [[nodiscard]] int logicalHeight() const { return logicalHeight_; }

    /// How the picture sits in the window, as the presenter shows it: mouse
    /// positions and the fractions fx, fy are of the picture shown, a point
    /// on a bar or outside the window reading as the picture's nearest
    /// edge. A button pressed on a bar presses nothing: neither the state
    /// nor the signal hears of it, and its release only lets go of a button
    /// pressed on the picture. Keeps the shape unless told otherwise; a
    /// change maps the pointer again.
    void setPictureFit(ZuPictureFit fit);
    [[nodiscard]] ZuPictureFit pictureFit() const { return pictureFit_; }

    /// Maps the pointer's last window position again through the fit in
    /// force, as after a resize, a fullscreen switch or a new fit: the
    /// picture moved under a pointer that did not. Nothing before the
    /// pointer was first seen.
    void mapPointerAgain();

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    [[nodiscard]] const ZuKeyState& keyState() const { return keyState_; }
    [[nodiscard]] const ZuMouseState& mouseState() const { return mouseState_; }
    [[nodiscard]] const ZuAudioFocusState& audioFocusState() const { return audioFocusState_; }
    /// Every open gamepad as one, as of the last poll.
    [[nodiscard]] const ZuPadState& padState() const { return padState_; }
    /// Touch and text state: always empty on this platform.
    [[nodiscard]] const ZuFingerState& fingerState() const { return fingerState_; }
    [[nodiscard]] const ZuTextState& textState() const { return textState_; }

    /// Whether the key with engine code `code` is held. False for codes
    /// outside 0 to 79.
    [[nodiscard]] bool isKeyDown(int code) const;
    [[nodiscard]] bool isKeyDown(ZuKeyCode code) const { return isKeyDown(toInt(code)); }
    /// Whether the key with engine code `code` is not held. Also false for
    /// codes outside 0 to 79: an unknown key is neither down nor up.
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
    /// Presses seen in the current poll, and which of them were released in
    /// it too: those stay down until the next poll starts.
    template <std::size_t N> struct QuickPresses {
        std::bitset<N> pressed;
        std::bitset<N> releaseDeferred;

        void press(std::size_t index) {
            pressed.set(index);
            releaseDeferred.reset(index);
        }
        /// True when the release of `index` waits for the next poll.
        [[nodiscard]] bool deferRelease(std::size_t index) {
            if (!pressed.test(index)) {
                return false;
            }
            releaseDeferred.set(index);
            return true;
        }
    };

    /// The buttons, then the four stick directions.
    static constexpr std::size_t kPadInputCount = kZuPadButtonCount + kZuPadDirectionCount;

    /// One open gamepad.
    struct Pad {
        SDL_GameController* controller = nullptr;
        /// Buttons and stick directions as the game reads them (a quick
        /// press held until the next poll).
        std::bitset<kPadInputCount> held;
        QuickPresses<kPadInputCount> quick;
        /// Stick directions as the stick holds them now, for the hysteresis.
        std::bitset<kZuPadDirectionCount> stickHolds;
        int stickX = 0;
        int stickY = 0;
    };

    void startFrame();
    void releaseDeferredPresses();
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID instanceId);
    void handlePadButton(const SDL_ControllerButtonEvent& event);
    void handlePadAxis(const SDL_ControllerAxisEvent& event);
    static void followStick(Pad& pad);
    static void setPadInput(Pad& pad, std::size_t index, bool down);
    void combinePads();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseWheel(const SDL_MouseWheelEvent& event);
    void handleUserEvent(const SDL_UserEvent& event);
    [[nodiscard]] ZuMouseEvent mouseEventFromState(int button, int action) const;
    /// The window rectangle the picture is shown in now.
    [[nodiscard]] ZuPixelRect shownPicture() const;
    /// Puts the pointer at window pixel (`windowX`, `windowY`) as the
    /// picture sees it; whether that point is on the picture.
    bool placePointer(int windowX, int windowY);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    ZuPictureFit pictureFit_ = ZuPictureFit::KeepShape;
    /// The pointer's last window position, from its last motion or button.
    int pointerWindowX_ = 0;
    int pointerWindowY_ = 0;
    bool pointerSeen_ = false;
    ZuKeyState keyState_;
    ZuMouseState mouseState_;
    ZuFingerState fingerState_;
    ZuTextState textState_;
    ZuAudioFocusState audioFocusState_;
    QuickPresses<kZuKeyCodeCount> quickKeys_;
    QuickPresses<ZuMouseButton::Middle + 1> quickButtons_;
    /// Open pads by SDL joystick instance id.
    std::map<SDL_JoystickID, Pad> pads_;
    ZuPadState padState_;
    int eventsLastPolled_ = 0;
};

} // namespace VoZerada
