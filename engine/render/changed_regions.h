#pragma once
// Where one picture differs from the picture shown before it, as a few
// rectangles, and where those rectangles land once the picture is scaled.

#include "engine/render/picture_scaler.h"

#include <cstdint>
#include <vector>

namespace VoZerada {

/// Side of the square tiles pictures are compared in, pixels.
inline constexpr int kChangedTilePx = 16;

/// The tiles of `after` that differ from `before`, joined into rectangles:
/// neighbouring changed tiles of a tile row form one rectangle, and
/// rectangles of the same columns in consecutive tile rows merge. Empty when
/// the pictures are equal; the whole picture when their sizes differ.
[[nodiscard]] std::vector<ZuPixelRect> changedRegions(const ZuConstPixels& before,
                                                      const ZuConstPixels& after);

/// The tiles marked in `tiles` (one entry a tile, rows of
/// ceil(widthPx / kChangedTilePx) tiles from the top left, non-zero for a
/// marked tile) joined into rectangles as changedRegions joins them, cut
/// to `widthPx` by `heightPx`.
[[nodiscard]] std::vector<ZuPixelRect> regionsOfTiles(const std::vector<std::uint8_t>& tiles,
                                                      int widthPx, int heightPx);

/// Tiles a row of a picture `widthPx` wide; tile rows of one `heightPx` high.
[[nodiscard]] constexpr int tilesAcross(int widthPx) {
    return (widthPx + kChangedTilePx - 1) / kChangedTilePx;
}
[[nodiscard]] constexpr int tilesDown(int heightPx) {
    return (heightPx + kChangedTilePx - 1) / kChangedTilePx;
}

/// The target pixels whose bilinear samples read any source pixel of
/// `region`, for a picture of `source` size scaled to `target` size (at
/// least a third of it): the region grown by two source pixels before and
/// one after, mapped outward and cut to the target.
[[nodiscard]] ZuPixelRect scaledRegion(ZuPixelRect region, int sourceWidthPx, int sourceHeightPx,
                                       int targetWidthPx, int targetHeightPx);

} // namespace VoZerada
