#pragma once
// Bilinear scaling of a 32-bit picture to another size, one rectangle of the
// destination at a time. Each destination pixel depends only on its own
// position and the two sizes, so rectangles scaled at different times join
// without a seam and equal the same part of a whole-picture scale.

#include <cstdint>
#include <vector>

namespace VoZerada {

/// Pixels of four bytes each, rows `pitchPx` pixels apart. Not owned.
struct ZuPixels {
    std::uint32_t* pixels = nullptr;
    int widthPx = 0;
    int heightPx = 0;
    int pitchPx = 0;
};

/// Read-only pixels of four bytes each, rows `pitchPx` pixels apart.
struct ZuConstPixels {
    const std::uint32_t* pixels = nullptr;
    int widthPx = 0;
    int heightPx = 0;
    int pitchPx = 0;
};

/// A rectangle in pixels: columns [left, right), rows [top, bottom).
struct ZuPixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    friend bool operator==(const ZuPixelRect&, const ZuPixelRect&) = default;
};

/// Samples at pixel centres with the edges clamped, as a graphics card's
/// linear filter does; the four bytes of a pixel are filtered alike, so the
/// channel order does not matter. Weights have 8 bits.
class ZuPictureScaler {
public:
    /// Prepares the sampling for a picture of `sourceWidthPx` by
    /// `sourceHeightPx` shown at `targetWidthPx` by `targetHeightPx`. Sizes
    /// below 1 leave nothing to scale.
    void setSizes(int sourceWidthPx, int sourceHeightPx, int targetWidthPx, int targetHeightPx);

    /// Writes the part `region` (cut to the target) of the scaled `source`
    /// into `target`. Both must have the sizes given to setSizes; otherwise
    /// nothing is written.
    void scale(const ZuConstPixels& source, const ZuPixels& target, ZuPixelRect region);

private:
    /// Per target column or row: the first source pixel of the pair and the
    /// weight 0..256 of the second.
    struct Tap {
        int first = 0;
        int second = 0;
        std::uint16_t weight = 0;
    };
    [[nodiscard]] static std::vector<Tap> taps(int sourcePx, int targetPx);
    void scaleSourceRow(const ZuConstPixels& source, int row, ZuPixelRect region,
                        std::vector<std::uint32_t>& out) const;

    int sourceWidthPx_ = 0;
    int sourceHeightPx_ = 0;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    // Source rows already scaled across the region, by row index.
    std::vector<std::uint32_t> upper_;
    std::vector<std::uint32_t> lower_;
};

} // namespace VoZerada
