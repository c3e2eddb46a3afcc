#pragma once
// Whether SDL's video came up somewhere nobody can see it.

namespace plorix::platform {

/// True when `currentDriver` (SDL's chosen video driver, may be null) shows
/// nothing on a screen ("offscreen" or "dummy") and `requestedDriver` (the
/// SDL_VIDEODRIVER setting, null when unset) did not ask for it. SDL falls
/// back to such a driver when no display can be opened, and a game there
/// would run, and play its film, unseen.
[[nodiscard]] bool videoFellBackToNoDisplay(const char* currentDriver, const char* requestedDriver);

} // namespace plorix::platform
