#pragma once
// The menus without a mouse. Up and Down (Tab and Shift-Tab) move a
// highlight through a page's controls in screen order, Left and Right step a
// stepper's value, Return or Space acts on the highlighted control. The
// highlight is the pointer's own hover: while the keyboard holds it, the
// pointer the menus see stands on the highlighted control (and is not
// drawn), so lighting, help pictures, sounds and presses are exactly those
// of the mouse. Moving the mouse or pressing one of its buttons gives the
// highlight back to the pointer.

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
    /// Return went down with Alt (the fullscreen key): it counts as up until
    /// it is released.
    bool returnSpent = false;
    /// F11 and Return as they were in the last frame.
    bool f11Held = false;
    bool returnHeld = false;
};

/// True while the keyboard has the highlight: the pointer is not drawn.
[[nodiscard]] bool keyboardHasHighlight(const GameWorld& world);

/// One frame of the menus' keys, after the mouse was sampled and before the
/// hover and click steps, on every screen:
/// - F11, or Return pressed with Alt, toggles fullscreen as the title's
///   switch does; that Return then counts as up until it is released
///   (`returnSpent`).
/// - On the title pages and the peg board the keys move or act on the
///   highlight, and while it is held the menus' pointer stands on it (a
///   press acts through the left button's value for this frame).
/// - While a highscore name is awaited Up and Down pick the letter at the
///   cursor and Right moves on.
/// - On a tutorial card Return goes to the next card.
/// `keys` may be null (every key up).
void menuKeysStep(GameWorld& world, const VoZerada::ZuKeyState* keys, std::uint32_t nowMs);

} // namespace plorix
