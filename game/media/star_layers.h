#pragma once
// The three layers of falling stars that the play screen moves and draws.
// They are placed once while the resources load and keep moving from one
// game to the next.

#include "game/layout/play_screen_layout.h"
#include "windows_layer/value_types.h"

#include <array>
#include <cstddef>
#include <vector>

namespace plorix {

/// One star.
struct Star {
    /// Top-left corner on the screen, logical pixels.
    float xPx = 0.0F;
    float yPx = 0.0F;
    /// Kept at 1: stars are drawn unscaled.
    float scaleX = 1.0F;
    float scaleY = 1.0F;
    /// Opaque ARGB.
    WindowsLayer::D3DCOLOR colour = 0xFFFFFFFF;
};

/// Stars per layer: layer one (the smallest) to layer three.
inline constexpr std::array<std::size_t, layout::play::kStarLayers> kStarLayerSizes{200, 175, 115};

using StarLayers = std::array<std::vector<Star>, layout::play::kStarLayers>;

/// Fills the three layers, one after the other, from the C library's
/// generator: per star x = rand() mod 799, y = rand() mod 599, then red
/// (rand() mod 252 in layer one, mod 255 in the others), green and blue
/// (rand() mod 255); alpha 255.
void fillStarLayers(StarLayers& layers);

} // namespace plorix
