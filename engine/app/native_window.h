#pragma once
// The window as the display server has it. SDL keeps its own record of a
// window's size and counts a fullscreen request as carried out at once;
// without a window manager, or with one that refuses, the real window keeps
// its old size while SDL reports the new one.

#include "engine/app/logical_size.h"

#include <SDL.h>
#include <optional>

namespace VoZerada {

/// The window's client size at the display server; none when the server
/// cannot be asked (a video driver other than X11).
[[nodiscard]] std::optional<ZuPixelSize> nativeWindowSize(SDL_Window* window);

/// Asks the display server to place the window's client area at (x, y) with
/// the given size, past SDL's record. False when it cannot be asked.
bool placeNativeWindow(SDL_Window* window, int x, int y, ZuPixelSize size);

} // namespace VoZerada
