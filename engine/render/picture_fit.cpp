/*
 * Integer geometry that places a picture in a window and maps window points back onto it. The
 * rectangle from fittedPicture is what picturePointAt expects as `fitted`, so drawing and pointer
 * input share one placement. largestOfShapeWithin falls back on fittedPicture when its bounds are
 * too small for whole steps. No state is kept, and products of two sizes are formed in 64 bits.
 */
#include "engine/render/picture_fit.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace VoZerada {
namespace {

/// `a` * `b` / `c` rounded to the nearest integer, halves up; all positive.
int mulDivRounded(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    // Adding half the divisor before dividing rounds to nearest; doubling both sides keeps that
    // half whole when `c` is odd. 1000 * 1080 / 1920 = 562.5 gives 563.
    return static_cast<int>((2 * product + c) / (2 * static_cast<std::int64_t>(c)));
}

} // namespace

ZuPixelRect fittedPicture(int windowWidthPx, int windowHeightPx, int pictureWidthPx,
                          int pictureHeightPx, ZuPictureFit fit) {
    if (windowWidthPx < 1 || windowHeightPx < 1 || pictureWidthPx < 1 || pictureHeightPx < 1) {
        return {};
    }
    if (fit == ZuPictureFit::Stretch) {
        return {0, 0, windowWidthPx, windowHeightPx};
    }
    int widthPx = windowWidthPx;
    int heightPx = windowHeightPx;
    // The window is narrower than the picture's shape: bars above and below.
    if (static_cast<std::int64_t>(windowWidthPx) * pictureHeightPx <=
        static_cast<std::int64_t>(windowHeightPx) * pictureWidthPx) {
        // A very flat picture can round to 0 rows, hence the lower bound of 1.
        heightPx = std::clamp(mulDivRounded(windowWidthPx, pictureHeightPx, pictureWidthPx), 1,
                              windowHeightPx);
    } else {
        widthPx = std::clamp(mulDivRounded(windowHeightPx, pictureWidthPx, pictureHeightPx), 1,
                             windowWidthPx);
    }
    const int left = (windowWidthPx - widthPx) / 2;
    // A 1920x1080 picture in a 1000x1000 window is 563 high: 437 rows remain, 218 above and 219
    // below.
    const int top = (windowHeightPx - heightPx) / 2;
    return {left, top, left + widthPx, top + heightPx};
}

ZuPicturePoint picturePointAt(int windowX, int windowY, const ZuPixelRect& fitted,
                              int pictureWidthPx, int pictureHeightPx) {
    if (fitted.empty()) {
        return {};
    }
    // `right` is exclusive, so the last column is `right - 1`; the empty check above keeps the
    // clamp bounds ordered and the divisors nonzero.
    const int inX = std::clamp(windowX, fitted.left, fitted.right - 1) - fitted.left;
    const int inY = std::clamp(windowY, fitted.top, fitted.bottom - 1) - fitted.top;
    ZuPicturePoint point;
    // Rounds down, so the result stays below the picture width: column 999 of 1000 on a 1920 wide
    // picture gives 1918.
    point.xPx = static_cast<int>(static_cast<std::int64_t>(inX) * std::max(pictureWidthPx, 0) /
                                 fitted.width());
    point.yPx = static_cast<int>(static_cast<std::int64_t>(inY) * std::max(pictureHeightPx, 0) /
                                 fitted.height());
    point.fx = static_cast<double>(inX) / fitted.width();
    point.fy = static_cast<double>(inY) / fitted.height();
    // Tests the unclamped point, since the clamped one always lies inside.
    point.onPicture = windowX >= fitted.left && windowX < fitted.right && windowY >= fitted.top &&
                      windowY < fitted.bottom;
    return point;
}

ZuPixelRect largestOfShapeWithin(int boundsWidthPx, int boundsHeightPx, int shapeWidth,
                                 int shapeHeight) {
    if (boundsWidthPx < 1 || boundsHeightPx < 1 || shapeWidth < 1 || shapeHeight < 1) {
        return {};
    }
    const int common = std::gcd(shapeWidth, shapeHeight);
    const int stepWidth = shapeWidth / common;
    const int stepHeight = shapeHeight / common;
    // The tighter side decides: 1920:1080 reduces to 16:9, and bounds of 1000x600 allow min(62,
    // 66) steps, giving 992x558.
    const int steps = std::min(boundsWidthPx / stepWidth, boundsHeightPx / stepHeight);
    if (steps < 1) {
        const ZuPixelRect fit = fittedPicture(boundsWidthPx, boundsHeightPx, shapeWidth,
                                              shapeHeight, ZuPictureFit::KeepShape);
        // Drops the centring offset, as the result sits at the origin.
        return {0, 0, fit.width(), fit.height()};
    }
    return {0, 0, steps * stepWidth, steps * stepHeight};
}

} // namespace VoZerada
