// The picture's place in windows of every shape, the pointer mapped back
// through it, and the largest window of a shape within the desktop.

#include "engine/render/picture_fit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

// Tests the arithmetic that places an 800 x 600 picture in a window and leads back from a window
// point to a picture pixel. One table of windows and expected rectangles feeds three of the tests:
// the first checks fittedPicture against it, and the pointer tests use its rectangles as their
// input, so they do not depend on fittedPicture. The press test chains both functions instead.
// Rectangles are half open: right and bottom are the first column and row outside.
constexpr int kPictureW = 800;
constexpr int kPictureH = 600;

struct FitCase {
    const char* name;
    int windowW, windowH;
    ZuPictureFit fit;
    ZuPixelRect expected;
};

const std::vector<FitCase>& fitCases() {
    // The side that limits the picture is kept whole, the other is rounded to the nearest pixel,
    // and the spare pixels are halved, rounding down, to give the left or top edge. For 1001 x 601
    // the width is 601 * 4 / 3 = 801.3, so 801, and the left edge is (1001 - 801) / 2 = 100. For
    // 333 x 1000 the height is 249.75, so 250, and the top edge is 375.
    static const std::vector<FitCase> cases = {
        {"exact 4:3", 800, 600, ZuPictureFit::KeepShape, {0, 0, 800, 600}},
        {"larger 4:3", 1024, 768, ZuPictureFit::KeepShape, {0, 0, 1024, 768}},
        {"16:9 pillarbox", 1920, 1080, ZuPictureFit::KeepShape, {240, 0, 1680, 1080}},
        {"16:10 pillarbox", 1728, 1080, ZuPictureFit::KeepShape, {144, 0, 1584, 1080}},
        {"tall letterbox", 600, 900, ZuPictureFit::KeepShape, {0, 225, 600, 675}},
        {"one pixel", 1, 1, ZuPictureFit::KeepShape, {0, 0, 1, 1}},
        {"one column too wide", 801, 600, ZuPictureFit::KeepShape, {0, 0, 800, 600}},
        {"odd, rounded down", 1001, 601, ZuPictureFit::KeepShape, {100, 0, 901, 601}},
        {"odd, rounded up", 333, 1000, ZuPictureFit::KeepShape, {0, 375, 333, 625}},
        {"a sliver tall", 2, 1000, ZuPictureFit::KeepShape, {0, 499, 2, 501}},
        {"a sliver wide", 1000, 1, ZuPictureFit::KeepShape, {499, 0, 500, 1}},
        {"stretched 16:9", 1920, 1080, ZuPictureFit::Stretch, {0, 0, 1920, 1080}},
        {"stretched tall", 600, 900, ZuPictureFit::Stretch, {0, 0, 600, 900}},
    };
    return cases;
}

TEST(PictureFit, LargestRectangleOfThePicturesShapeCentred) {
    for (const FitCase& c : fitCases()) {
        const ZuPixelRect got = fittedPicture(c.windowW, c.windowH, kPictureW, kPictureH, c.fit);
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.left << "," << got.top << " "
                                   << got.right << "," << got.bottom;
        // A side of one pixel is all rounding and says nothing about the shape.
        if (c.fit == ZuPictureFit::KeepShape && got.width() > 1 && got.height() > 1) {
            // The shape within a pixel's rounding, on the shorter side.
            const double shape = static_cast<double>(got.width()) / got.height();
            // One pixel on the shorter side, as a share of it. For 333 x 250 the shape is 1.332
            // against 1.3333, with about 0.0053 allowed.
            const double tolerance = 1.0 / std::min(got.width(), got.height());
            EXPECT_NEAR(shape, 4.0 / 3.0, tolerance * 4.0 / 3.0 + 1e-9) << c.name;
        }
    }
}

// A window or picture side of zero or less gives an empty rectangle in either mode, and mapping a
// point through an empty rectangle gives column 0.
TEST(PictureFit, NoSizeFitsNothing) {
    EXPECT_TRUE(fittedPicture(0, 600, 800, 600, ZuPictureFit::KeepShape).empty());
    EXPECT_TRUE(fittedPicture(800, -1, 800, 600, ZuPictureFit::Stretch).empty());
    EXPECT_TRUE(fittedPicture(800, 600, 0, 600, ZuPictureFit::KeepShape).empty());
    EXPECT_EQ(picturePointAt(5, 5, ZuPixelRect{}, 800, 600).xPx, 0);
}

// Across the middle row and column of every window: the bars read as the
// picture's edge, the picture's first and last pixels are reached, and the
// point never goes back or beyond the picture.
TEST(PictureFit, PointerMapsBackThroughTheSameFitClampedAtTheEdges) {
    for (const FitCase& c : fitCases()) {
        const ZuPixelRect fit = c.expected;
        const int midY = c.windowH / 2;
        int previous = 0;
        // Starts and ends a few pixels outside the window, so positions beyond both edges are
        // clamped as well.
        for (int x = -3; x < c.windowW + 3; ++x) {
            const ZuPicturePoint p = picturePointAt(x, midY, fit, kPictureW, kPictureH);
            // As `previous` starts at 0, this also rules out negative columns.
            ASSERT_GE(p.xPx, previous) << c.name << " x " << x;
            ASSERT_LT(p.xPx, kPictureW) << c.name << " x " << x;
            ASSERT_GE(p.fx, 0.0) << c.name << " x " << x;
            ASSERT_LT(p.fx, 1.0) << c.name << " x " << x;
            // The fraction tells the same column, within a double's rounding.
            EXPECT_GT(p.fx * kPictureW, p.xPx - 1e-9) << c.name << " x " << x;
            EXPECT_LT(p.fx * kPictureW, p.xPx + 1) << c.name << " x " << x;
            if (x < fit.left) {
                EXPECT_EQ(p.xPx, 0) << c.name << ": left bar at " << x;
                EXPECT_EQ(p.fx, 0.0) << c.name;
            }
            previous = p.xPx;
        }
        const ZuPicturePoint last = picturePointAt(fit.right - 1, midY, fit, kPictureW, kPictureH);
        EXPECT_EQ(picturePointAt(c.windowW + 40, midY, fit, kPictureW, kPictureH).xPx, last.xPx)
            << c.name << ": the right bar and beyond read as the last column";
        // Whole-number division, so a shrunken picture's last window column need not show column
        // 799: at a width of 333 it is 332 * 800 / 333 = 797. At 1440 it is 799.
        EXPECT_EQ(last.xPx, (fit.width() - 1) * kPictureW / fit.width()) << c.name;

        const int midX = c.windowW / 2;
        const ZuPicturePoint above = picturePointAt(midX, -10, fit, kPictureW, kPictureH);
        const ZuPicturePoint top = picturePointAt(midX, fit.top, fit, kPictureW, kPictureH);
        // Rows are checked at the edges and beyond them, not one by one as the columns are.
        const ZuPicturePoint below = picturePointAt(midX, c.windowH + 9, fit, kPictureW, kPictureH);
        const ZuPicturePoint bottom =
            picturePointAt(midX, fit.bottom - 1, fit, kPictureW, kPictureH);
        EXPECT_EQ(above.yPx, 0) << c.name;
        EXPECT_EQ(top.yPx, 0) << c.name;
        EXPECT_EQ(above.fy, 0.0) << c.name;
        EXPECT_EQ(below.yPx, bottom.yPx) << c.name;
        EXPECT_EQ(bottom.yPx, (fit.height() - 1) * kPictureH / fit.height()) << c.name;
        EXPECT_LT(below.fy, 1.0) << c.name;
    }
}

// A press belongs to the picture only where the picture is shown: every
// point of a bar, and beyond the window, is refused, though it reads as the
// picture's edge. The 1280 x 500 window has 306 and 307 pixel bars.
TEST(PictureFit, OnlyPointsOnThePictureCanPressIt) {
    struct Case {
        const char* name;
        int windowW, windowH;
        ZuPictureFit fit;
        int x, y;
        bool onPicture;
    };
    // In the 1280 x 500 window the picture is 500 * 4 / 3 = 666.7, so 667 wide, and covers x 306
    // to 972. Cases come in pairs on either side of an edge: 305 and 306, 972 and 973, 224 and
    // 225, 674 and 675.
    const Case cases[] = {
        {"wide, right bar by the top", 1280, 500, ZuPictureFit::KeepShape, 1275, 3, false},
        {"wide, first pixel of the right bar", 1280, 500, ZuPictureFit::KeepShape, 973, 3, false},
        {"wide, last column", 1280, 500, ZuPictureFit::KeepShape, 972, 3, true},
        {"wide, first column", 1280, 500, ZuPictureFit::KeepShape, 306, 499, true},
        {"wide, last pixel of the left bar", 1280, 500, ZuPictureFit::KeepShape, 305, 250, false},
        {"wide, below the window", 1280, 500, ZuPictureFit::KeepShape, 640, 500, false},
        {"wide, above the window", 1280, 500, ZuPictureFit::KeepShape, 640, -1, false},
        {"tall, top bar", 600, 900, ZuPictureFit::KeepShape, 300, 224, false},
        {"tall, top row", 600, 900, ZuPictureFit::KeepShape, 300, 225, true},
        {"tall, bottom row", 600, 900, ZuPictureFit::KeepShape, 0, 674, true},
        {"tall, bottom bar", 600, 900, ZuPictureFit::KeepShape, 0, 675, false},
        {"exact, the corner", 800, 600, ZuPictureFit::KeepShape, 799, 599, true},
        {"exact, past the corner", 800, 600, ZuPictureFit::KeepShape, 800, 599, false},
        {"stretched, where the bar was", 1280, 500, ZuPictureFit::Stretch, 1275, 3, true},
        {"stretched, past the window", 1280, 500, ZuPictureFit::Stretch, 1280, 3, false},
    };
    for (const Case& c : cases) {
        const ZuPixelRect fit = fittedPicture(c.windowW, c.windowH, kPictureW, kPictureH, c.fit);
        const ZuPicturePoint at = picturePointAt(c.x, c.y, fit, kPictureW, kPictureH);
        EXPECT_EQ(at.onPicture, c.onPicture) << c.name;
        // The column stays within the picture even for refused points, so a caller must look at
        // onPicture to tell a bar from the edge.
        EXPECT_GE(at.xPx, 0) << c.name;
        EXPECT_LT(at.xPx, kPictureW) << c.name;
    }
    EXPECT_FALSE(picturePointAt(0, 0, ZuPixelRect{}, kPictureW, kPictureH).onPicture)
        << "no picture shown, nothing to press";
}

// Where the picture is shown at least at its own size, every one of its
// columns and rows can be pointed at: none is skipped between window pixels.
TEST(PictureFit, EveryPixelOfALargerPictureCanBePointedAt) {
    for (const FitCase& c : fitCases()) {
        const ZuPixelRect fit = c.expected;
        // A picture shown smaller than its own size has fewer window pixels than columns or rows,
        // so some must be skipped.
        if (fit.width() < kPictureW || fit.height() < kPictureH) {
            continue;
        }
        std::vector<bool> columns(kPictureW, false);
        for (int x = fit.left; x < fit.right; ++x) {
            // At this size a step of one window pixel moves at most one column. At a width of
            // 1024, x 0, 1 and 2 give columns 0, 0 and 1.
            columns[static_cast<std::size_t>(
                picturePointAt(x, fit.top, fit, kPictureW, kPictureH).xPx)] = true;
        }
        std::vector<bool> rows(kPictureH, false);
        for (int y = fit.top; y < fit.bottom; ++y) {
            rows[static_cast<std::size_t>(
                picturePointAt(fit.left, y, fit, kPictureW, kPictureH).yPx)] = true;
        }
        EXPECT_EQ(std::count(columns.begin(), columns.end(), true), kPictureW) << c.name;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), true), kPictureH) << c.name;
    }
}

TEST(PictureFit, LargestWindowOfAShapeWithinTheBounds) {
    struct Case {
        int boundsW, boundsH, shapeW, shapeH;
        int expectedW, expectedH;
    };
    // The result is the largest whole number of steps of the shape in lowest terms. For 921 x 691,
    // 4:3 fits 230 times both ways, giving 920 x 690. An 800:600 shape must give the same as 4:3,
    // not a single step of 800 x 600. Bounds of 3 x 2 hold no whole step, so the width is rounded
    // instead: 2 * 4 / 3 = 2.7, so 3.
    for (const Case c : {
             Case{1728, 972, 4, 3, 1296, 972},   // 90 % of 1920 x 1080
             Case{921, 691, 4, 3, 920, 690},     // 90 % of 1024 x 768
             Case{2304, 1296, 4, 3, 1728, 1296}, // 90 % of 2560 x 1440
             Case{1382, 777, 4, 3, 1036, 777},   // an odd height
             Case{972, 1728, 4, 3, 972, 729},    // a desktop on its side
             Case{1728, 972, 800, 600, 1296, 972}, Case{4, 3, 4, 3, 4, 3},
             Case{3, 2, 4, 3, 3, 2}, // not one whole step: the nearest fit
         }) {
        const ZuPixelRect got = largestOfShapeWithin(c.boundsW, c.boundsH, c.shapeW, c.shapeH);
        // The rectangle starts at (0, 0): only a size is worked out, with no centring in the
        // bounds.
        EXPECT_EQ(got, (ZuPixelRect{0, 0, c.expectedW, c.expectedH}))
            << c.boundsW << "x" << c.boundsH << " gave " << got.width() << "x" << got.height();
    }
    // A zero in the bounds or in the shape gives an empty rectangle.
    EXPECT_TRUE(largestOfShapeWithin(0, 768, 4, 3).empty());
    EXPECT_TRUE(largestOfShapeWithin(1024, 768, 4, 0).empty());
}

} // namespace
} // namespace VoZerada
