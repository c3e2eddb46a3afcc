#pragma once
// The keyboard's highlight on the menus, as the frame keeps it between
// frames: which stop of which page is lit, the pointer the mouse last put,
// and the menu keys held. The navigation moves it; the screens only ask
// whether the keyboard holds it, to hide the pointer.

#include "engine/app/input_events.h"
#include "game/layout/layout_rect.h"

#include <bitset>
#include <cstdint>
#include <optional>

namespace plorix {

struct GameWorld;

/// A held arrow repeats after this long, then at this period.
inline constexpr std::uint32_t kMenuRepeatDelayMs = 400;
inline constexpr std::uint32_t kMenuRepeatPeriodMs = 110;

/// What the keyboard keeps between frames for the menus.
struct MenuFocus {
    /// The highlighted stop of the page in `pageKey`; none while the mouse
    /// has the highlight.
    std::optional<int> stop;
    /// The screen (mode and page) the stop belongs to.
    std::int32_t pageKey = -1;
    /// The stop the main menu had when one of its pages was opened, so
    /// coming back lights it again.
    std::optional<int> mainMenuStop;
    /// The pointer as the mouse last put it, in screen pixels.
    std::optional<layout::LayoutPoint> mousePointer;
    /// The menu keys held in the last frame, for presses and repeats.
    std::bitset<VoZerada::kZuKeyCodeCount> keysDown;
    /// When the held arrow was pressed, and when it last repeated.
    std::uint32_t heldSinceMs = 0;
    std::uint32_t lastRepeatMs = 0;
    /// The arrows pressed on the screen now shown and held since: only
    /// they repeat. An arrow held into a new screen does nothing there,
    /// however long it stays down and whatever else is pressed there.
    std::bitset<VoZerada::kZuKeyCodeCount> repeatArmed;
    /// Return went down with Alt (the fullscreen key): it counts as up until
    /// it is released.
    bool returnSpent = false;
    /// F11 and Return as they were in the last frame.
    bool f11Held = false;
    bool returnHeld = false;
    /// Set when the keyboard switched fullscreen: until this tick the
    /// pointer's place on the picture moves with the window, not with the
    /// mouse, and takes no highlight.
    std::optional<std::uint32_t> windowSettlesAtMs;
};

/// How long a switch of fullscreen moves the pointer's place on the picture.
inline constexpr std::uint32_t kWindowSettleMs = 500;

/// True while the keyboard has the highlight: the pointer is not drawn.
[[nodiscard]] bool keyboardHasHighlight(const GameWorld& world);

} // namespace plorix
