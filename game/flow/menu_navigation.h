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
#include "game/world/menu_focus.h"

#include <cstdint>

namespace plorix {

struct GameWorld;

/// One frame of the menus' keys, after the mouse was sampled and before the
/// hover and click steps, on every screen:
/// - F11, or Return pressed with Alt, toggles fullscreen as the title's
///   switch does; that Return then counts as up until it is released
///   (`returnSpent`).
/// - On the title pages and the peg board the keys move or act on the
///   highlight, and while it is held the menus' pointer stands on it (a
///   press acts through the left button's value for this frame).
/// - While a highscore name is awaited Up and Down pick the letter at the
///   cursor, Right moves on and Left goes back a place.
/// - While a question card stands the keys move between its two buttons
///   (Left, Right, Up, Down, Tab) and act on the lit one; Return with none
///   lit acts on the first (Leave, Quit).
/// - On a tutorial card Return or Space goes to the next card.
/// - `padStartPressed` (a pad's Start) on the main menu starts a game, as
///   its Start Game button does, whatever is lit.
/// `keys` may be null (every key up).
void menuKeysStep(GameWorld& world, const VoZerada::ZuKeyState* keys, std::uint32_t nowMs,
                  bool padStartPressed = false);

} // namespace plorix
