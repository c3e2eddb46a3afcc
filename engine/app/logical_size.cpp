/*
 * Picks a smaller size for a window that keeps its aspect, by listing the candidate integer sizes
 * and taking the one nearest to the requested percentage. The candidates come from stepping each
 * side down a pixel at a time, so the work grows with width plus height.
 */
#include "engine/app/logical_size.h"

#include <cmath>
#include <set>
#include <utility>

namespace VoZerada {
namespace {

constexpr double kAspectTolerancePx = 0.05;

// Every (width, height) with one side an integer step of the window and the
// other within the tolerance of an integer, ordered by width then height.
std::set<std::pair<int, int>> aspectKeepingSizes(int windowWidthPx, int windowHeightPx) {
    std::set<std::pair<int, int>> sizes;
    for (int c = windowWidthPx; c >= 1; --c) {
        const double exact = static_cast<double>(c) / windowWidthPx * windowHeightPx;
        const double rounded = std::round(exact);
        // For 1920 x 1080, c = 960 gives exactly 540 and is kept, while c = 961 gives 540.5625 and
        // is dropped.
        if (std::fabs(rounded - exact) < kAspectTolerancePx) {
            sizes.emplace(c, static_cast<int>(rounded));
        }
    }
    for (int n = windowHeightPx; n >= 1; --n) {
        const double exact = static_cast<double>(n) / windowHeightPx * windowWidthPx;
        const double rounded = std::round(exact);
        if (std::fabs(rounded - exact) < kAspectTolerancePx) {
            sizes.emplace(static_cast<int>(rounded), n);
        }
    }
    return sizes;
}

} // namespace

ZuPixelSize automaticLogicalSize(int windowWidthPx, int windowHeightPx, double scalePercent) {
    const ZuPixelSize windowSize{windowWidthPx, windowHeightPx};
    // Written as !(x > 0) so that a NaN percentage is rejected as well.
    if (windowWidthPx <= 0 || windowHeightPx <= 0 || !(scalePercent > 0.0) ||
        scalePercent > 100.0) {
        return windowSize;
    }
    const double targetWidth = windowWidthPx * scalePercent / 100.0;
    const double targetHeight = windowHeightPx * scalePercent / 100.0;

    double bestDistance = 100000.0;
    ZuPixelSize best = windowSize;
    for (const auto& [width, height] : aspectKeepingSizes(windowWidthPx, windowHeightPx)) {
        const double distance = std::fabs(width - targetWidth) + std::fabs(height - targetHeight);
        // The strict comparison together with the set's ascending order makes the smaller size win
        // a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {width, height};
        }
    }
    return best;
}

} // namespace VoZerada
