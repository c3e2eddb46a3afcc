/*
 * Keeps float edges in order and derives the covering pixel rectangle from them; the four-edge
 * constructor and the edge setters all go through set, so the two stay in step.
 */
#include "engine/render/rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VoZerada {

int saturatingToInt(double value) {
    // NaN has to go first: clamp would let it through, and converting it to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, kMin, kMax)));
}

ZuRect::ZuRect(float left, float top, float right, float bottom) {
    set(left, top, right, bottom);
}

double ZuRect::area() const {
    return static_cast<double>(width()) * static_cast<double>(height());
}

void ZuRect::set(float left, float top, float right, float bottom) {
    left_ = left;
    top_ = top;
    // Reversed edges collapse instead of swapping: left 10 with right 4 gives right 10 and width
    // 0.
    right_ = std::max(left, right);
    bottom_ = std::max(top, bottom);
    const double floorLeft = std::floor(static_cast<double>(left_));
    const double floorTop = std::floor(static_cast<double>(top_));
    pixels_.x = saturatingToInt(floorLeft);
    pixels_.y = saturatingToInt(floorTop);
    // Measured from the floored left edge: 1.5 to 3.2 gives x = 1 and w = 4 - 1 = 3.
    pixels_.w = saturatingToInt(std::ceil(static_cast<double>(right_)) - floorLeft);
    pixels_.h = saturatingToInt(std::ceil(static_cast<double>(bottom_)) - floorTop);
}

} // namespace VoZerada
