#pragma once
// The mapping of SDL keys to engine key codes. The physical key (scancode)
// decides first, so the game's letter and arrow keys work on any layout; the
// key symbol is the fallback for keys that only exist as characters (colon,
// plus, question mark, ...).

#include "engine/app/input_events.h"

#include <SDL.h>

namespace VoZerada {

/// Engine key code of a physical key, or `ZuKeyCode::Unmapped` (77).
[[nodiscard]] ZuKeyCode keyCodeFromScancode(SDL_Scancode scancode);

/// Engine key code of a key symbol, or `ZuKeyCode::Unmapped` (77).
[[nodiscard]] ZuKeyCode keyCodeFromKeySymbol(SDL_Keycode symbol);

} // namespace VoZerada
