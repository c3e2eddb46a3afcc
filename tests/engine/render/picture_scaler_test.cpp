// Bilinear scaling by rectangles: rectangles join into exactly the whole
// picture, the filter's values at known points, and refused sizes.

#include "engine/render/picture_scaler.h"
#include "test_picture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace VoZerada {
namespace {

using Picture = testing::TestPicture;

// The scaler is new for each call, so no earlier sizes can affect the result. Sizes must be set
// before scaling, because the scaler checks the pictures it is handed against them. The single
// rectangle covers the whole target and gives the reference result for scaling in pieces.
Picture scaledWhole(const Picture& source, int width, int height) {
    ZuPictureScaler scaler;
    scaler.setSizes(source.widthPx, source.heightPx, width, height);
    Picture target(width, height);
    scaler.scale(source.in(), target.out(), {0, 0, width, height});
    return target;
}

TEST(PictureScaler, RectanglesScaledApartEqualTheWholeScale) {
    struct Case {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    // The cases enlarge by 2.4 across and 1.8 down, enlarge by uneven ratios, shrink to 0.625, and
    // keep the size.
    for (const Case c : {Case{800, 600, 1920, 1080}, Case{37, 23, 101, 67}, Case{64, 48, 40, 30},
                         Case{31, 17, 31, 17}}) {
        const Picture source = testing::noisePicture(c.fromWidth, c.fromHeight, 7);
        const Picture whole = scaledWhole(source, c.toWidth, c.toHeight);

        ZuPictureScaler scaler;
        scaler.setSizes(c.fromWidth, c.fromHeight, c.toWidth, c.toHeight);
        // The fill marks pixels that no piece has written, so a gap between two rectangles shows
        // up in the comparison.
        Picture pieces(c.toWidth, c.toHeight, 0xDEADBEEF);
        // Uneven strips, each cut into uneven pieces, in no particular order.
        std::mt19937 random(3);
        for (int top = 0; top < c.toHeight;) {
            // The remainder is 0 to 49, so a strip is 1 to 50 rows high and the loop moves on each
            // time. The last strip is cut at the picture's edge. Bottom and right are exclusive,
            // which lets the next piece start on the same number without overlap.
            const int bottom = std::min(c.toHeight, top + 1 + static_cast<int>(random() % 50));
            for (int left = 0; left < c.toWidth;) {
                const int right = std::min(c.toWidth, left + 1 + static_cast<int>(random() % 70));
                scaler.scale(source.in(), pieces.out(), {left, top, right, bottom});
                left = right;
            }
            top = bottom;
        }
        EXPECT_EQ(pieces.pixels, whole.pixels)
            << c.fromWidth << "x" << c.fromHeight << " to " << c.toWidth << "x" << c.toHeight;
    }
}

TEST(PictureScaler, SameSizeIsACopyAndEdgesAreClamped) {
    const Picture source = testing::noisePicture(40, 30, 11);
    EXPECT_EQ(scaledWhole(source, 40, 30).pixels, source.pixels);

    // Black and white side by side, doubled: sample centres at -0.25, 0.25,
    // 0.75 and 1.25 source pixels; each byte is filtered alike.
    Picture pair(2, 1);
    pair.pixels = {0x00000000U, 0xFFFFFFFFU};
    // The outer centres lie beyond the end pixels and take their values unmixed. Inside, 255 *
    // 0.25 = 63.75 becomes 0x3F and 255 * 0.75 = 191.25 becomes 0xBF, so the filter rounds down.
    const Picture doubled = scaledWhole(pair, 4, 1);
    EXPECT_EQ(doubled.pixels,
              (std::vector<std::uint32_t>{0x00000000U, 0x3F3F3F3FU, 0xBFBFBFBFU, 0xFFFFFFFFU}));
}

TEST(PictureScaler, MismatchedSizesAndEmptyRegionsWriteNothing) {
    const Picture source = testing::noisePicture(20, 10, 5);
    ZuPictureScaler scaler;
    scaler.setSizes(20, 10, 40, 20);
    Picture target(40, 20, 0x12345678U);
    const std::vector<std::uint32_t> untouched = target.pixels;

    const Picture otherSource = testing::noisePicture(21, 10, 5);
    // The source is one column wider than the size set, which refuses the whole call.
    scaler.scale(otherSource.in(), target.out(), {0, 0, 40, 20});
    Picture otherTarget(40, 21, 0x12345678U);
    // Here the target is one row too high, although the rectangle fits inside it.
    scaler.scale(source.in(), otherTarget.out(), {0, 0, 40, 21});
    scaler.scale(source.in(), target.out(), {10, 10, 10, 20});
    // This rectangle has an area but starts at column 50 of a 40 wide target, so nothing of it is
    // left after cutting.
    scaler.scale(source.in(), target.out(), {50, 0, 60, 20});
    EXPECT_EQ(target.pixels, untouched);
    EXPECT_EQ(otherTarget.pixels, std::vector<std::uint32_t>(40 * 21, 0x12345678U));

    ZuPictureScaler unsized;
    // A source width of 0 leaves the scaler without usable sizes, and scaling with it writes
    // nothing.
    unsized.setSizes(0, 10, 40, 20);
    unsized.scale(source.in(), target.out(), {0, 0, 40, 20});
    EXPECT_EQ(target.pixels, untouched);
}

} // namespace
} // namespace VoZerada
