#pragma once
// Where a film picture goes on the screen: as large as fits, its aspect
// kept, centred, with bars on the other sides.

namespace plorix::platform {

struct FitRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const FitRect&) const = default;
};

/// The largest rectangle with the aspect of a picture `pictureWidth` by
/// `pictureHeight` (display units, pixel aspect already applied) centred in
/// an area of `areaWidthPx` by `areaHeightPx`. A picture without a valid size
/// fills the area.
[[nodiscard]] FitRect fitPicture(double pictureWidth, double pictureHeight, int areaWidthPx,
                                 int areaHeightPx);

} // namespace plorix::platform
