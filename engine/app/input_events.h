#pragma once
// The engine's input value types: engine key codes, the per-frame keyboard,
// mouse and gamepad state the game polls, and the events handed to the
// listeners of the event dispatcher's signals. Plain values, no SDL types, so
// a listener needs nothing but this header.

#include <array>
#include <bitset>
#include <cstddef>

namespace VoZerada {

/// Engine key codes: the index into the key state. Codes that name "no key"
/// (24, 46 to 49, 66, 69) exist so the game's key translation has fixed slots;
/// no physical key maps to them, so they never read as down. `Unmapped` (77)
/// collects every key the engine does not know and never changes either.
/// F11 and Alt come after it: the fullscreen keys.
enum class ZuKeyCode : int {
    A = 0,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    NoKey24 = 24,
    Y = 25,
    Z = 26,
    Digit0 = 27,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Return = 37,
    Backspace = 38,
    Space = 39,
    Shift = 40,
    Escape = 41,
    Left = 42,
    Right = 43,
    Up = 44,
    Down = 45,
    NoKey46 = 46,
    NoKey47 = 47,
    NoKey48 = 48,
    NoKey49 = 49,
    Period = 50,
    Comma = 51,
    Colon = 52,
    Semicolon = 53,
    Plus = 54,
    Minus = 55,
    Question = 56,
    Exclaim = 57,
    Apostrophe = 58,
    DoubleQuote = 59,
    LeftParen = 60,
    RightParen = 61,
    Slash = 62,
    Backslash = 63,
    Asterisk = 64,
    Equals = 65,
    NoKey66 = 66,
    Underscore = 67,
    At = 68,
    NoKey69 = 69,
    Percent = 70,
    Ampersand = 71,
    LeftCtrl = 72,
    RightCtrl = 73,
    Delete = 74,
    End = 75,
    Tab = 76,
    Unmapped = 77,
    F11 = 78,
    Alt = 79, ///< either Alt key
};

/// Number of engine key codes (0 to 79), i.e. entries in the key state.
inline constexpr int kZuKeyCodeCount = 80;

/// The engine key code as the int the key state is indexed with.
[[nodiscard]] constexpr int toInt(ZuKeyCode code) {
    return static_cast<int>(code);
}

/// One key of the key state.
struct ZuKeyEntry {
    int code = 0;      ///< its own engine key code (its index in the state)
    bool down = false; ///< true from the key-down event to the matching key-up
};

/// The keyboard state: one entry per engine key code. `down` persists across
/// frames until the key is released; the entry of `Unmapped` never changes.
struct ZuKeyState {
    std::array<ZuKeyEntry, kZuKeyCodeCount> keys{};

    /// Entry of `code`; `code` must be 0 to 79.
    [[nodiscard]] const ZuKeyEntry& operator[](int code) const {
        return keys[static_cast<std::size_t>(code)];
    }
    [[nodiscard]] ZuKeyEntry& operator[](int code) { return keys[static_cast<std::size_t>(code)]; }
};

/// A key went down (or repeated) or up.
struct ZuKeyEvent {
    int code = 0;         ///< engine key code, 0 to 76
    bool pressed = false; ///< true for key down (and repeats), false for key up
};

/// Index into `ZuMouseState::down` and value of `ZuMouseEvent::button`.
namespace ZuMouseButton {
inline constexpr int None = -1;
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Middle = 2;
inline constexpr int WheelUp = 3;
inline constexpr int WheelDown = 4;
inline constexpr int Count = 5;
} // namespace ZuMouseButton

/// Value of `ZuMouseEvent::action`.
namespace ZuMouseAction {
inline constexpr int ButtonDown = 0;
inline constexpr int Move = 1;
inline constexpr int ButtonUp = 2;
inline constexpr int WheelDown = 3;
inline constexpr int WheelUp = 4;
} // namespace ZuMouseAction

/// The mouse state. Positions are in logical pixels (the game's picture size)
/// and, as f-values, in fractions of the window's size (0.0 to 1.0). The
/// motion (dx, dy, fdx, fdy) and the two wheel buttons last one frame.
struct ZuMouseState {
    int x = 0;
    int y = 0;
    int dx = 0; ///< motion of the frame's last motion event, logical pixels
    int dy = 0;
    double fx = 0.0;
    double fy = 0.0;
    double fdx = 0.0; ///< motion of the frame's last motion event, fraction of the window
    double fdy = 0.0;
    /// Held buttons, indexed by `ZuMouseButton` (left, right, middle, wheel up, wheel down).
    std::array<bool, ZuMouseButton::Count> down{};
};

/// A mouse motion, button or wheel event. The eight position values are those
/// of the state at the time of the event; a button event has put the
/// position where the button went (a wheel before any motion reports 0, 0).
struct ZuMouseEvent {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    double fx = 0.0;
    double fy = 0.0;
    double fdx = 0.0;
    double fdy = 0.0;
    int button = ZuMouseButton::None; ///< `ZuMouseButton`; -1 for motion and unknown buttons
    bool reservedFlag0 = false;       ///< always false on this platform
    int action = ZuMouseAction::Move; ///< `ZuMouseAction`
    bool reservedFlag1 = false;       ///< always false on this platform
};

/// Gamepad buttons, named by their place on a standard controller (A is the
/// bottom face button whatever the pad prints on it).
enum class ZuPadButton : int {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

/// Number of `ZuPadButton` values.
inline constexpr int kZuPadButtonCount = 15;

[[nodiscard]] constexpr int toInt(ZuPadButton button) {
    return static_cast<int>(button);
}

/// A direction, held on the d-pad or by the left stick.
enum class ZuPadDirection : int { Up = 0, Down, Left, Right };

inline constexpr int kZuPadDirectionCount = 4;

/// The left stick's dead zone, a circle in the axis scale (-32768 to
/// 32767): the stick holds a direction once it leans past 35 % of full
/// scale, and lets it go only once it comes back inside 25 %, so a stick
/// resting near the edge of the dead zone does not flicker between held and
/// free.
inline constexpr int kZuStickPressDeflection = 11469;
inline constexpr int kZuStickReleaseDeflection = 8192;

/// The one direction the stick at (`x`, `y`) holds (right and down
/// positive): the one nearest its angle, or none (-1) inside the dead zone.
/// `heldBefore` is the direction it held before (-1 for none): that one is
/// kept down to the release deflection, and at exactly 45° it wins over its
/// neighbour.
[[nodiscard]] constexpr int stickDirectionOf(int heldBefore, int x, int y) {
    const int across = x < 0 ? -x : x;
    const int along = y < 0 ? -y : y;
    const int horizontal = static_cast<int>(x < 0 ? ZuPadDirection::Left : ZuPadDirection::Right);
    const int vertical = static_cast<int>(y < 0 ? ZuPadDirection::Up : ZuPadDirection::Down);
    int nearest = across >= along ? horizontal : vertical;
    if (across == along && (heldBefore == horizontal || heldBefore == vertical)) {
        nearest = heldBefore;
    }
    const long long lengthSquared = static_cast<long long>(x) * x + static_cast<long long>(y) * y;
    const long long dead =
        nearest == heldBefore ? kZuStickReleaseDeflection : kZuStickPressDeflection;
    return lengthSquared < dead * dead ? -1 : nearest;
}

/// The gamepads as one: every connected pad plays, so a button reads as
/// held while any pad holds it. Like keys, a press released within one
/// poll still reads as held for that frame.
struct ZuPadState {
    /// Held buttons, indexed by `ZuPadButton`.
    std::bitset<kZuPadButtonCount> buttons;
    /// Directions the left stick of any pad holds past its dead zone,
    /// indexed by `ZuPadDirection`.
    std::bitset<kZuPadDirectionCount> stickDirections;
    /// The left stick, -32768 to 32767 per axis (right and down positive):
    /// of all pads, the one leaning furthest on that axis.
    int stickX = 0;
    int stickY = 0;
    /// Pads open now.
    int padCount = 0;

    [[nodiscard]] bool isDown(ZuPadButton button) const {
        return buttons.test(static_cast<std::size_t>(button));
    }
    /// True while `direction` is held on the d-pad or by the left stick.
    [[nodiscard]] bool isDirectionHeld(ZuPadDirection direction) const {
        return isDown(dpadButton(direction)) ||
               stickDirections.test(static_cast<std::size_t>(direction));
    }
    /// The d-pad button of `direction`.
    [[nodiscard]] static constexpr ZuPadButton dpadButton(ZuPadDirection direction) {
        switch (direction) {
        case ZuPadDirection::Up:
            return ZuPadButton::DpadUp;
        case ZuPadDirection::Down:
            return ZuPadButton::DpadDown;
        case ZuPadDirection::Left:
            return ZuPadButton::DpadLeft;
        case ZuPadDirection::Right:
            return ZuPadButton::DpadRight;
        }
        return ZuPadButton::DpadUp;
    }
};

/// Application life-cycle and window focus changes.
enum class ZuActivityEventType : int {
    Terminating = 0,
    WillEnterBackground = 1,
    DidEnterBackground = 2,
    WillEnterForeground = 3,
    DidEnterForeground = 4,
    LowMemory = 5,
    FocusGained = 6,
    FocusLost = 7,
    /// The window must be drawn again: uncovered, or shown after hiding.
    Exposed = 8,
    /// The window cannot be seen (minimised or unmapped) until it is
    /// exposed again.
    Hidden = 9,
};

/// Audio-focus flags, bits 0, 1 and 2 of an audio-focus user event's code.
/// What they mean is up to the sender; nothing in this game sends them.
struct ZuAudioFocusEvent {
    bool flag0 = false;
    bool flag1 = false;
    bool flag2 = false;
};

/// The audio-focus flags of the last audio-focus event.
struct ZuAudioFocusState {
    bool flag0 = false;
    bool flag1 = false;
    bool flag2 = false;
};

/// Touch input. This desktop build has no touch input: the types exist so
/// the signal set is complete, but nothing fills or emits them.
struct ZuFingerEvent {};
struct ZuFingerState {};

/// Text input. As with touch, nothing fills or emits these on this platform.
struct ZuTextEvent {};
struct ZuTextState {};

} // namespace VoZerada
