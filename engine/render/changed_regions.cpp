/*
 * Compares two pictures tile by tile and turns the changed tiles into a short list of rectangles.
 * changedRegions fills one byte per tile and hands those marks to regionsOfTiles, which also
 * accepts marks made elsewhere. That function walks the tile rows from the top down, and addRun
 * relies on this order to stack runs into taller rectangles. Rectangles are half-open: right and
 * bottom lie one past the last pixel. scaledRegion stands apart from the comparison and maps one
 * rectangle from source to target pixels, rounding outward.
 */
#include "engine/render/changed_regions.h"

#include <algorithm>
#include <cstring>

namespace VoZerada {
namespace {

// Compares raw 32-bit pixels, so a difference in any of the four bytes counts. The tile must
// already be cut to the picture, because a full tile width at the right edge would read past the
// row's own pixels.
bool tileDiffers(const ZuConstPixels& before, const ZuConstPixels& after, const ZuPixelRect& tile) {
    const std::size_t bytes = static_cast<std::size_t>(tile.width()) * 4;
    for (int y = tile.top; y < tile.bottom; ++y) {
        const std::uint32_t* a = before.pixels + static_cast<std::ptrdiff_t>(y) * before.pitchPx;
        const std::uint32_t* b = after.pixels + static_cast<std::ptrdiff_t>(y) * after.pitchPx;
        if (std::memcmp(a + tile.left, b + tile.left, bytes) != 0) {
            return true;
        }
    }
    return false;
}

bool rowsDiffer(const ZuConstPixels& before, const ZuConstPixels& after, int top, int bottom) {
    // Only the picture's width is compared, so whatever lies between the width and the pitch
    // cannot mark a row, and the two pictures may have different pitches.
    const std::size_t bytes = static_cast<std::size_t>(after.widthPx) * 4;
    for (int y = top; y < bottom; ++y) {
        if (std::memcmp(before.pixels + static_cast<std::ptrdiff_t>(y) * before.pitchPx,
                        after.pixels + static_cast<std::ptrdiff_t>(y) * after.pitchPx,
                        bytes) != 0) {
            return true;
        }
    }
    return false;
}

/// Adds `run` to the rectangles, merging it into one that ends just above
/// it with the same columns.
void addRun(std::vector<ZuPixelRect>& regions, const ZuPixelRect& run) {
    for (ZuPixelRect& region : regions) {
        // Runs arrive in tile-row order, so a region ending at run.top belongs to the row directly
        // above. For example, the run {16, 16, 48, 32} extends {16, 0, 48, 16} to {16, 0, 48, 32}.
        if (region.bottom == run.top && region.left == run.left && region.right == run.right) {
            region.bottom = run.bottom;
            return;
        }
    }
    regions.push_back(run);
}

} // namespace

std::vector<ZuPixelRect> changedRegions(const ZuConstPixels& before, const ZuConstPixels& after) {
    const ZuPixelRect whole{0, 0, after.widthPx, after.heightPx};
    if (before.widthPx != after.widthPx || before.heightPx != after.heightPx ||
        before.pixels == nullptr) {
        return whole.empty() ? std::vector<ZuPixelRect>{} : std::vector<ZuPixelRect>{whole};
    }
    const int across = tilesAcross(after.widthPx);
    std::vector<std::uint8_t> tiles(static_cast<std::size_t>(across) *
                                    static_cast<std::size_t>(tilesDown(after.heightPx)));
    for (int row = 0; row * kChangedTilePx < after.heightPx; ++row) {
        const int top = row * kChangedTilePx;
        const int bottom = std::min(top + kChangedTilePx, after.heightPx);
        // Most rows of most frames are equal: one comparison per row finds
        // the tile rows worth looking into.
        if (!rowsDiffer(before, after, top, bottom)) {
            continue;
        }
        for (int column = 0; column < across; ++column) {
            const int left = column * kChangedTilePx;
            const ZuPixelRect tile{left, top, std::min(left + kChangedTilePx, after.widthPx),
                                   bottom};
            tiles[static_cast<std::size_t>(row * across + column)] =
                tileDiffers(before, after, tile) ? 1 : 0;
        }
    }
    return regionsOfTiles(tiles, after.widthPx, after.heightPx);
}

std::vector<ZuPixelRect> regionsOfTiles(const std::vector<std::uint8_t>& tiles, int widthPx,
                                        int heightPx) {
    const int across = tilesAcross(widthPx);
    std::vector<ZuPixelRect> regions;
    for (int row = 0; row * kChangedTilePx < heightPx; ++row) {
        const int top = row * kChangedTilePx;
        const int bottom = std::min(top + kChangedTilePx, heightPx);
        ZuPixelRect run{0, top, 0, bottom};
        for (int column = 0; column < across; ++column) {
            const auto index = static_cast<std::size_t>(row * across + column);
            // A list shorter than the grid is read as if its missing entries were unmarked.
            if (index >= tiles.size() || tiles[index] == 0) {
                continue;
            }
            const int left = column * kChangedTilePx;
            const ZuPixelRect tile{left, top, std::min(left + kChangedTilePx, widthPx), bottom};
            // At a width of 40 with columns 0 and 2 marked, the gap ends the first run at 0 to 16,
            // and the second covers 32 to 40.
            if (!run.empty() && run.right == tile.left) {
                run.right = tile.right;
                continue;
            }
            if (!run.empty()) {
                addRun(regions, run);
            }
            run = tile;
        }
        if (!run.empty()) {
            addRun(regions, run);
        }
    }
    return regions;
}

ZuPixelRect scaledRegion(ZuPixelRect region, int sourceWidthPx, int sourceHeightPx,
                         int targetWidthPx, int targetHeightPx) {
    if (region.empty() || sourceWidthPx < 1 || sourceHeightPx < 1) {
        return {};
    }
    // The product is formed in 64 bits, since a coordinate times a size can exceed an int.
    const auto down = [](int at, int from, int to) {
        return static_cast<int>(static_cast<std::int64_t>(std::max(at, 0)) * to / from);
    };
    const auto up = [](int at, int from, int to) {
        return static_cast<int>((static_cast<std::int64_t>(std::max(at, 0)) * to + from - 1) /
                                from);
    };
    // Scaling 100 pixels to 50, a region from 10 to 20 becomes 8 * 50 / 100 = 4 to (21 * 50 + 99)
    // / 100 = 11.
    ZuPixelRect scaled{down(region.left - 2, sourceWidthPx, targetWidthPx),
                       down(region.top - 2, sourceHeightPx, targetHeightPx),
                       up(region.right + 1, sourceWidthPx, targetWidthPx),
                       up(region.bottom + 1, sourceHeightPx, targetHeightPx)};
    // The added pixel can overshoot: a right edge of 100 in that example maps to 51 and is cut
    // back to 50.
    scaled.right = std::min(scaled.right, targetWidthPx);
    scaled.bottom = std::min(scaled.bottom, targetHeightPx);
    return scaled;
}

} // namespace VoZerada
