#pragma once
// Choosing the size of the off-screen picture from the window size.

namespace VoZerada {

/// A size in pixels.
struct ZuPixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ZuPixelSize&, const ZuPixelSize&) = default;
};

/// The automatic logical size: among the integer sizes that keep the
/// window's aspect (rounding error below 0.05 pixel), the one closest to
/// `scalePercent` % of the window, smaller sizes winning ties. Outside
/// (0, 100] percent, or when no size qualifies, the window size itself.
[[nodiscard]] ZuPixelSize automaticLogicalSize(int windowWidthPx, int windowHeightPx,
                                               double scalePercent);

} // namespace VoZerada
