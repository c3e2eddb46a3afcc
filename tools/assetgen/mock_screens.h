#pragma once
// Review aid: screens composed from the generated pictures the way the game
// draws them (title with a hovered button, options with values, play
// screens of several themes, pause, tutorial, peg board), so art and
// layout can be checked together. Not part of the game data.

#include "tools/assetgen/canvas.h"

#include <map>
#include <string>

namespace plorix::assetgen {

/// Composed screens by file name, from the drawn pictures (by picture name).
[[nodiscard]] std::map<std::string, Canvas>
mockScreens(const std::map<std::string, Canvas>& pictures);

} // namespace plorix::assetgen
