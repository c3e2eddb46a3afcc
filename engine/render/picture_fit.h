#pragma once
// Where the picture goes in a window of another size: as large as the
// window allows with its shape kept and black bars beside or above and
// below it, or stretched over the whole window. The pointer maps back
// through the same rectangle, so what is clicked is what is seen.

#include "engine/render/picture_scaler.h"

namespace VoZerada {

/// How the picture fills a window of another shape.
enum class ZuPictureFit {
    KeepShape, ///< the largest rectangle of the picture's shape, centred
    Stretch,   ///< the whole window, whatever its shape
};

/// The window pixels the picture covers, for a window of `windowWidthPx` by
/// `windowHeightPx` and a picture of `pictureWidthPx` by `pictureHeightPx`.
/// Keeping the shape, one side fills the window and the other is rounded to
/// the nearest pixel (at least one), the leftover split evenly with the
/// odd pixel after. Empty when either size is below 1.
[[nodiscard]] ZuPixelRect fittedPicture(int windowWidthPx, int windowHeightPx, int pictureWidthPx,
                                        int pictureHeightPx, ZuPictureFit fit);

/// A window point seen on the picture.
struct ZuPicturePoint {
    int xPx = 0;     ///< picture column, 0 .. picture width - 1
    int yPx = 0;     ///< picture row, 0 .. picture height - 1
    double fx = 0.0; ///< left edge of the window pixel across the shown picture, 0 .. below 1
    double fy = 0.0;
    /// False on a bar or outside the window: the point shows where the
    /// pointer is, at the picture's nearest edge, but a press there presses
    /// nothing of the picture.
    bool onPicture = false;
};

/// The picture point under window pixel (`windowX`, `windowY`) when the
/// picture is shown at `fitted`. A point on a bar or outside the window
/// counts as the nearest pixel of the picture's edge and is not on the
/// picture. All zero (and off the picture) when `fitted` is empty; the pixel
/// is 0 where the picture has no size.
[[nodiscard]] ZuPicturePoint picturePointAt(int windowX, int windowY, const ZuPixelRect& fitted,
                                            int pictureWidthPx, int pictureHeightPx);

/// The largest size of the shape `shapeWidth`:`shapeHeight` in whole steps
/// of its smallest integer ratio (4:3 gives 4k by 3k) that fits within
/// `boundsWidthPx` by `boundsHeightPx`. Where not even one step fits, the
/// kept-shape fit of the shape in the bounds. At the origin; empty when any
/// size is below 1.
[[nodiscard]] ZuPixelRect largestOfShapeWithin(int boundsWidthPx, int boundsHeightPx,
                                               int shapeWidth, int shapeHeight);

} // namespace VoZerada
