#pragma once
// Facts about SDL's chosen video driver: whether it came up somewhere
// nobody can see it, and how its windows best take pixels.

namespace plorix::platform {

/// True when `currentDriver` (SDL's chosen video driver, may be null) shows
/// nothing on a screen ("offscreen" or "dummy") and `requestedDriver` (the
/// SDL_VIDEODRIVER setting, null when unset) did not ask for it. SDL falls
/// back to such a driver when no display can be opened, and a game there
/// would run, and play its film, unseen.
[[nodiscard]] bool videoFellBackToNoDisplay(const char* currentDriver, const char* requestedDriver);

/// True when windows of `currentDriver` (may be null) take changed pixels
/// straight from memory (X11's shared-memory images). There SDL is to be
/// told not to send window pixels through a graphics-card renderer, which
/// repaints the whole window for each change and, without a card, does so
/// in software; elsewhere (Wayland) that renderer is the only way. Only
/// where SDL knows the window's pixel format (`windowFormatKnown`): SDL's
/// own window surface has none for a display of 10-bit channels, and there
/// the renderer is the only way too.
[[nodiscard]] bool windowTakesPixelsDirectly(const char* currentDriver, bool windowFormatKnown);

} // namespace plorix::platform
