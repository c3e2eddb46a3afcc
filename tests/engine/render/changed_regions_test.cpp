// Finding what changed between two pictures, and where a change lands once
// the picture is scaled.

#include "engine/render/changed_regions.h"
#include "test_picture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace VoZerada {
namespace {

using Picture = testing::TestPicture;

// Builds small pictures in memory and checks the rectangles that changedRegions reports for edits
// placed at known pixels. The second test uses ZuPictureScaler as its reference: it scales a
// picture before and after a one-pixel change and requires each target pixel that differs to lie
// inside what scaledRegion predicts. Rectangles are left, top, right, bottom, with the right and
// bottom edges excluded.
TEST(ChangedRegions, TilesThatDifferJoinIntoRectangles) {
    const Picture before(100, 50, 0xFF000000U);
    EXPECT_TRUE(changedRegions(before.in(), before.in()).empty());

    Picture onePixel = before;
    // Tiles are 16 pixels wide and high, so x 20 falls in column 1 (16..32) and y 40 in row 2
    // (32..48).
    onePixel.at(20, 40) = 1;
    EXPECT_EQ(changedRegions(before.in(), onePixel.in()),
              (std::vector<ZuPixelRect>{{16, 32, 32, 48}}));

    // Tiles (1..2, 0..1) form one block; a lone tile elsewhere; the last
    // tiles of a row and column are cut to the picture.
    Picture block = before;
    block.at(17, 0) = 1;
    block.at(40, 3) = 1;
    block.at(20, 20) = 1;
    block.at(47, 31) = 1;
    block.at(70, 5) = 1;
    // Column 6 and row 3 would reach to 112 and 64; the 100x50 picture cuts them to 100 and 50.
    block.at(99, 49) = 1;
    EXPECT_EQ(changedRegions(before.in(), block.in()),
              (std::vector<ZuPixelRect>{{16, 0, 48, 32}, {64, 0, 80, 16}, {96, 48, 100, 50}}));

    const Picture smaller(90, 50);
    // Pictures of different sizes are not compared by tile: the whole of the second one counts as
    // changed.
    EXPECT_EQ(changedRegions(smaller.in(), before.in()),
              (std::vector<ZuPixelRect>{{0, 0, 100, 50}}));
}

// Every target pixel that a one-pixel change alters lies in the scaled
// region of that pixel, upward and downward.
TEST(ChangedRegions, ScaledRegionHoldsEveryAlteredTargetPixel) {
    struct Case {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    std::mt19937 random(1);
    for (const Case c : {Case{80, 60, 192, 108}, Case{80, 60, 70, 50}, Case{33, 21, 100, 41}}) {
        Picture source(c.fromWidth, c.fromHeight);
        for (std::uint32_t& pixel : source.pixels) {
            // Clearing the top bit of each byte keeps it at 127 or less, so the 0xFF written below
            // changes each channel by at least 128 and is not lost in scaling.
            pixel = static_cast<std::uint32_t>(random()) & 0x7F7F7F7FU;
        }
        ZuPictureScaler scaler;
        scaler.setSizes(c.fromWidth, c.fromHeight, c.toWidth, c.toHeight);
        Picture before(c.toWidth, c.toHeight);
        scaler.scale(source.in(), before.out(), {0, 0, c.toWidth, c.toHeight});
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.fromWidth - 1, c.fromHeight - 1},
                                   std::pair{c.fromWidth / 2, 7}, std::pair{5, c.fromHeight / 3}}) {
            Picture changed = source;
            changed.at(x, y) = 0xFFFFFFFFU;
            Picture after(c.toWidth, c.toHeight);
            scaler.scale(changed.in(), after.out(), {0, 0, c.toWidth, c.toHeight});
            const ZuPixelRect region = scaledRegion({x, y, x + 1, y + 1}, c.fromWidth, c.fromHeight,
                                                    c.toWidth, c.toHeight);
            int altered = 0;
            for (int ty = 0; ty < c.toHeight; ++ty) {
                for (int tx = 0; tx < c.toWidth; ++tx) {
                    if (before.at(tx, ty) == after.at(tx, ty)) {
                        continue;
                    }
                    ++altered;
                    EXPECT_TRUE(tx >= region.left && tx < region.right && ty >= region.top &&
                                ty < region.bottom)
                        << "target (" << tx << ", " << ty << ") for source (" << x << ", " << y
                        << ") at " << c.toWidth << "x" << c.toHeight;
                }
            }
            // Without this, a change that vanished in scaling would pass with no pixel checked.
            EXPECT_GT(altered, 0);
        }
    }
}

} // namespace
} // namespace VoZerada
