// The rectangle's normalisation and its pixel rule.

#include "engine/render/rect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

// SDL_Rect is a plain C struct without a comparison, so the fields are compared one by one. A
// failure then names the field, and the text tells which case it came from.
void expectPixels(const ZuRect& rect, SDL_Rect expected, const std::string& what) {
    const SDL_Rect& p = rect.pixelRect();
    EXPECT_EQ(p.x, expected.x) << what;
    EXPECT_EQ(p.y, expected.y) << what;
    EXPECT_EQ(p.w, expected.w) << what;
    EXPECT_EQ(p.h, expected.h) << what;
}

TEST(Rect, NormalisesAndCoversEveryTouchedPixel) {
    // Only right and bottom have expected values of their own, because normalising keeps left and
    // top as given and moves the opposite edge.
    struct Case {
        std::string what;
        float l, t, r, b;
        float expectedRight, expectedBottom;
        SDL_Rect pixels;
    };
    // Left and top are floored, right and bottom are rounded up, and the size is their difference.
    // From -1.5 to 1.0 this gives -2 to 1, so 3 pixels; cutting towards zero would start at -1 and
    // lose a touched column.
    const std::vector<Case> cases = {
        {"whole pixels", 10, 20, 30, 50, 30, 50, {10, 20, 20, 30}},
        {"right before left collapses", 10, 20, 5, 40, 10, 40, {10, 20, 0, 20}},
        {"bottom before top collapses", 0, 9, 4, 3, 4, 9, {0, 9, 4, 0}},
        {"fractions reach out to whole pixels",
         0.5F,
         0.25F,
         2.5F,
         1.75F,
         2.5F,
         1.75F,
         {0, 0, 3, 2}},
        {"negative fractions floor downwards",
         -1.5F,
         -0.5F,
         1.0F,
         0.5F,
         1.0F,
         0.5F,
         {-2, -1, 3, 2}},
        {"a quarter of ten pixels", 0, 0, 2.5F, 1, 2.5F, 1, {0, 0, 3, 1}},
    };
    for (const Case& c : cases) {
        const ZuRect rect(c.l, c.t, c.r, c.b);
        EXPECT_EQ(rect.left(), c.l) << c.what;
        EXPECT_EQ(rect.top(), c.t) << c.what;
        EXPECT_EQ(rect.right(), c.expectedRight) << c.what;
        EXPECT_EQ(rect.bottom(), c.expectedBottom) << c.what;
        expectPixels(rect, c.pixels, c.what);
    }
}

TEST(Rect, EveryChangeRenormalises) {
    ZuRect rect(0, 0, 10, 10);
    // The edge that was set wins: right is pushed from 10 to 20, which leaves a width of 0.
    rect.setLeft(20);
    EXPECT_EQ(rect.right(), 20.0F);
    expectPixels(rect, {20, 0, 0, 10}, "left moved past right");
    // Bottom cannot go above top, so -5 is raised to 0.
    rect.setBottom(-5);
    EXPECT_EQ(rect.bottom(), 0.0F);
    rect.set(1, 2, 3.5F, 4);
    expectPixels(rect, {1, 2, 3, 2}, "set");
    // The area comes from the exact edges, not from the pixel rectangle, which would give 3 * 2.
    EXPECT_DOUBLE_EQ(rect.area(), 2.5 * 2.0);
}

TEST(Rect, HugeAndNonFiniteEdgesSaturate) {
    const float inf = std::numeric_limits<float>::infinity();
    const ZuRect huge(-1e30F, 0, 1e30F, inf);
    EXPECT_EQ(huge.pixelRect().x, std::numeric_limits<int>::min());
    // The distance between the smallest and the largest int does not fit in an int, so the width
    // has to saturate as well as the edges.
    EXPECT_EQ(huge.pixelRect().w, std::numeric_limits<int>::max());
    EXPECT_EQ(huge.pixelRect().h, std::numeric_limits<int>::max());
    const ZuRect notANumber(std::nanf(""), 0, 5, 5);
    // Converting NaN to an int is undefined in C++, so it needs a fixed result, here 0.
    EXPECT_EQ(notANumber.pixelRect().x, 0);
    EXPECT_EQ(saturatingToInt(std::nan("")), 0);
    // The conversion itself cuts towards zero; the pixel rule's floor would give -8.
    EXPECT_EQ(saturatingToInt(-7.9), -7);
}

} // namespace
} // namespace VoZerada
