/*
 * Two-tap bilinear scaling in two passes: setSizes turns a pair of sizes into sample tables for
 * columns and rows, then scale blends source rows sideways into two row buffers and blends those
 * buffers downwards into the target. setSizes has to run first, and again when a size changes,
 * because scale writes nothing when the pictures do not match the stored sizes. The row buffers
 * are members, so their memory is reused between calls, but their contents are taken as unknown at
 * the start of each scale.
 */
#include "engine/render/picture_scaler.h"

#include <algorithm>
#include <cstring>

namespace VoZerada {
namespace {

// Picks bytes 0 and 2 and leaves eight clear bits above each, so a product of up to 255 * 256 =
// 65280 stays in its 16-bit lane without carrying into the next.
constexpr std::uint32_t kEvenBytes = 0x00FF00FFU;

/// `p` toward `q` by `weight`/256, all four bytes at once in two lanes.
std::uint32_t blend(std::uint32_t p, std::uint32_t q, std::uint32_t weight) {
    // The two weights sum to 256, so equal bytes come back unchanged: 200 * 156 + 200 * 100 =
    // 51200, and 51200 >> 8 = 200. A weight above 256 would wrap this subtraction.
    const std::uint32_t keep = 256U - weight;
    const std::uint32_t even = (((p & kEvenBytes) * keep + (q & kEvenBytes) * weight) >> 8U);
    const std::uint32_t odd =
        ((((p >> 8U) & kEvenBytes) * keep + ((q >> 8U) & kEvenBytes) * weight) >> 8U);
    // The shift moves fraction bits of the upper lane into the gap above the lower one; the mask
    // clears them before the lanes are joined.
    return (even & kEvenBytes) | ((odd & kEvenBytes) << 8U);
}

// A region wholly outside the picture can come out with right below left, so test empty() before
// using width().
ZuPixelRect cut(ZuPixelRect region, int widthPx, int heightPx) {
    region.left = std::max(region.left, 0);
    region.top = std::max(region.top, 0);
    region.right = std::min(region.right, widthPx);
    region.bottom = std::min(region.bottom, heightPx);
    return region;
}

} // namespace

std::vector<ZuPictureScaler::Tap> ZuPictureScaler::taps(int sourcePx, int targetPx) {
    std::vector<Tap> result(static_cast<std::size_t>(targetPx));
    const std::int64_t last = sourcePx - 1;
    for (int t = 0; t < targetPx; ++t) {
        // The centre of target pixel t in source pixels, less half a pixel,
        // in 1/256ths: ((t + 0.5) * source / target - 0.5) * 256.
        const std::int64_t numerator =
            (2 * static_cast<std::int64_t>(t) + 1) * sourcePx * 256 - std::int64_t{256} * targetPx;
        // Division truncates toward zero, so negative positions are sent to -1 explicitly. For 2
        // source and 4 target pixels, t = 0 gives -512 and so -1, t = 1 gives 512 / 8 = 64 (pixels
        // 0 and 1, weight 64), and t = 3 gives 2560 / 8 = 320, which is past the last centre.
        const std::int64_t at = numerator >= 0 ? numerator / (2 * std::int64_t{targetPx}) : -1;
        Tap& tap = result[static_cast<std::size_t>(t)];
        if (at < 0) {
            continue; // before the first centre: the edge pixel alone
        }
        const std::int64_t first = at >> 8;
        // From the last centre on there is no pixel to the right, so both taps name the last one
        // and no read leaves the row. A source one pixel wide ends here or in the branch above for
        // every t.
        if (first >= last) {
            tap.first = tap.second = static_cast<int>(last);
            continue;
        }
        tap.first = static_cast<int>(first);
        tap.second = static_cast<int>(first + 1);
        tap.weight = static_cast<std::uint16_t>(at & 255);
    }
    return result;
}

void ZuPictureScaler::setSizes(int sourceWidthPx, int sourceHeightPx, int targetWidthPx,
                               int targetHeightPx) {
    // With zero sizes and empty tables, scale returns early: a real picture fails its size check
    // and a zero-sized one leaves an empty region.
    if (sourceWidthPx < 1 || sourceHeightPx < 1 || targetWidthPx < 1 || targetHeightPx < 1) {
        sourceWidthPx_ = sourceHeightPx_ = 0;
        columns_.clear();
        rows_.clear();
        return;
    }
    sourceWidthPx_ = sourceWidthPx;
    sourceHeightPx_ = sourceHeightPx;
    columns_ = taps(sourceWidthPx, targetWidthPx);
    rows_ = taps(sourceHeightPx, targetHeightPx);
}

void ZuPictureScaler::scaleSourceRow(const ZuConstPixels& source, int row, ZuPixelRect region,
                                     std::vector<std::uint32_t>& out) const {
    const std::uint32_t* in = source.pixels + static_cast<std::ptrdiff_t>(row) * source.pitchPx;
    out.resize(static_cast<std::size_t>(region.width()));
    for (int x = region.left; x < region.right; ++x) {
        const Tap& tap = columns_[static_cast<std::size_t>(x)];
        // Index 0 of the buffer stands for column region.left, so a scaled row is only valid for
        // the region it was made with.
        out[static_cast<std::size_t>(x - region.left)] =
            blend(in[tap.first], in[tap.second], tap.weight);
    }
}

void ZuPictureScaler::scale(const ZuConstPixels& source, const ZuPixels& target,
                            ZuPixelRect region) {
    // The tables are indexed by target position and hold source positions, so these size checks
    // are what keep the indexing below in range.
    if (source.pixels == nullptr || target.pixels == nullptr || source.widthPx != sourceWidthPx_ ||
        source.heightPx != sourceHeightPx_ || target.widthPx != static_cast<int>(columns_.size()) ||
        target.heightPx != static_cast<int>(rows_.size())) {
        return;
    }
    region = cut(region, target.widthPx, target.heightPx);
    if (region.empty()) {
        return;
    }
    // No source row has index -1, so the first pass fills both buffers instead of using rows left
    // from an earlier picture or region.
    int upperRow = -1;
    int lowerRow = -1;
    const std::size_t rowBytes = static_cast<std::size_t>(region.width()) * 4;
    for (int y = region.top; y < region.bottom; ++y) {
        const Tap& tap = rows_[static_cast<std::size_t>(y)];
        // Going down, the previous lower row often becomes the upper one.
        if (tap.first != upperRow) {
            if (tap.first == lowerRow) {
                // Swapping exchanges the vectors' storage without copying pixels. Going from
                // source rows 0 and 1 to 1 and 2, row 1 becomes the upper buffer and only row 2 is
                // scaled anew.
                std::swap(upper_, lower_);
                std::swap(upperRow, lowerRow);
            } else {
                scaleSourceRow(source, tap.first, region, upper_);
                upperRow = tap.first;
            }
        }
        if (tap.second != lowerRow) {
            scaleSourceRow(source, tap.second, region, lower_);
            lowerRow = tap.second;
        }
        auto* out = reinterpret_cast<std::uint8_t*>(
            target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitchPx + region.left);
        const auto* upper = reinterpret_cast<const std::uint8_t*>(upper_.data());
        if (tap.weight == 0) {
            std::memcpy(out, upper, rowBytes);
            continue;
        }
        const auto* lower = reinterpret_cast<const std::uint8_t*>(lower_.data());
        const unsigned weight = tap.weight;
        const unsigned keep = 256U - weight;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The largest sum is 255 * 256, which shifts down to 255, so the cast loses nothing;
            // fractions are rounded down.
            out[i] = static_cast<std::uint8_t>((upper[i] * keep + lower[i] * weight) >> 8U);
        }
    }
}

} // namespace VoZerada
