/*
 * Fills each star layer with randomly placed, randomly coloured stars, drawing on the shared state
 * of std::rand, so the same seed and call order give the same sky.
 */
#include "game/media/star_layers.h"

#include <cstdlib>

namespace plorix {
namespace {

constexpr int kStartXRange = 799;
constexpr int kStartYRange = 599;
constexpr int kColourRange = 255;
/// Layer one's stars have a little less red.
constexpr int kLayerOneRedRange = 252;

// Each value is drawn in its own statement to fix the order of the rand calls. The remainders stay
// below their range: x ends at 798, y at 598.
[[nodiscard]] Star placedStar(std::size_t layer) {
    Star star;
    star.xPx = static_cast<float>(std::rand() % kStartXRange);
    star.yPx = static_cast<float>(std::rand() % kStartYRange);
    const int red = std::rand() % (layer == 0 ? kLayerOneRedRange : kColourRange);
    const int green = std::rand() % kColourRange;
    const int blue = std::rand() % kColourRange;
    star.colour = WindowsLayer::D3DCOLOR_XRGB(red, green, blue);
    return star;
}

} // namespace

void fillStarLayers(StarLayers& layers) {
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        // Emptying first lets a repeated call replace the stars.
        layers[layer].clear();
        layers[layer].reserve(kStarLayerSizes[layer]);
        for (std::size_t i = 0; i < kStarLayerSizes[layer]; ++i) {
            layers[layer].push_back(placedStar(layer));
        }
    }
}

} // namespace plorix
