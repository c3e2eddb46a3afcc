/*
 * Scales a picture by the smaller of its two side ratios and centres the result.
 */
#include "platform/intro/fit_rect.h"

#include <algorithm>
#include <cmath>

namespace plorix::platform {

FitRect fitPicture(double pictureWidth, double pictureHeight, int areaWidthPx, int areaHeightPx) {
    const FitRect whole{0, 0, std::max(areaWidthPx, 0), std::max(areaHeightPx, 0)};
    // Written as negated comparisons so that NaN is caught as well.
    if (!(pictureWidth > 0.0) || !(pictureHeight > 0.0) || whole.w == 0 || whole.h == 0) {
        return whole;
    }
    // For 640 by 480 in 1920 by 1080 the smaller ratio is 2.25, giving 1440 by 1080 at x 240.
    const double scale = std::min(whole.w / pictureWidth, whole.h / pictureHeight);
    // A very thin picture keeps at least one pixel.
    const int w = std::clamp(static_cast<int>(std::lround(pictureWidth * scale)), 1, whole.w);
    const int h = std::clamp(static_cast<int>(std::lround(pictureHeight * scale)), 1, whole.h);
    return {(whole.w - w) / 2, (whole.h - h) / 2, w, h};
}

} // namespace plorix::platform
