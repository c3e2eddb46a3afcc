#pragma once
// Where the well and its pictures sit on the play screen.

#include "game/layout/layout_rect.h"

namespace plorix::layout::well {

/// Grid step of the well on screen, in pixels.
inline constexpr int kCellPx = 24;
/// Screen position of well column 1, row 0.
inline constexpr int kOriginXPx = 256;
inline constexpr int kOriginYPx = 36;
/// Playable rows 0 to 21 and columns 1 to 12 are drawn.
inline constexpr int kDrawnRows = 22;
inline constexpr int kDrawnColumns = 12;

/// Top-left corner of the cell in `row` (0 to 21) and well `column` (1 to 12).
[[nodiscard]] constexpr LayoutPoint cellAt(int row, int column) {
    return {(column - 1) * kCellPx + kOriginXPx, row * kCellPx + kOriginYPx};
}

/// The backdrop picture ("back<T>_0_<S>.png") is drawn from this source at
/// kBackdropAt, under the blocks.
inline constexpr LayoutRect kBackdropSource{0, 0, 288, 564};
inline constexpr LayoutPoint kBackdropAt{256, 0};

/// The frame picture ("back<T>_1_<S>.png") covers the whole screen over the
/// well; it is drawn from this source at (0, 0).
inline constexpr LayoutRect kFrameSource{0, 0, 800, 600};
inline constexpr LayoutPoint kFrameAt{0, 0};

/// The well's window in the frame picture (screen pixels, exclusive edges):
/// every drawn cell lies inside it, and the frame is fully transparent here
/// so that the backdrop, the blocks and the pause banner show through.
/// It spans the 12 columns and 22 rows exactly.
inline constexpr LayoutRect kWindow{kOriginXPx, kOriginYPx, kOriginXPx + kDrawnColumns* kCellPx,
                                    kOriginYPx + kDrawnRows* kCellPx};

/// The pause and game-over banners: this source drawn at bannerAt(pulse
/// alpha), under the frame. The pulse bobs it from the window's top to its
/// bottom and back, always whole inside the window, so that its last line
/// (the pause key's slot) is never cut off by the frame.
inline constexpr LayoutRect kBannerSource{0, 0, 256, 105};
inline constexpr int kBannerX = 270;
inline constexpr int kBannerPulseMax = 255;
[[nodiscard]] constexpr LayoutPoint bannerAt(int pulse) {
    const int clamped = pulse < 0 ? 0 : (pulse > kBannerPulseMax ? kBannerPulseMax : pulse);
    const int travelPx = kWindow.height() - kBannerSource.height();
    return {kBannerX, kWindow.top + travelPx * clamped / kBannerPulseMax};
}

} // namespace plorix::layout::well
