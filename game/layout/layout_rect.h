#pragma once
// The rectangle and point types of the game's fixed screen layout. Every
// position is in the logical 800 × 600 picture; every source rectangle is
// in the pixels of the picture it is taken from.

namespace plorix::layout {

/// A point in logical pixels: where a picture's top-left corner is drawn.
struct LayoutPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const LayoutPoint&, const LayoutPoint&) = default;
};

/// A width and height in pixels.
struct LayoutSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const LayoutSize&, const LayoutSize&) = default;
};

/// Left, top, right and bottom edges in pixels. Two conventions share the
/// type, and every constant says which one it follows:
/// - source rectangles (names ending in `Source`, and everything a `...Source`
///   function returns) cut a picture out of a sheet, as the sprite facade's
///   RECT does: right and bottom are exclusive, so width = right − left;
/// - hit rectangles (names ending in `Hit`) are tested against the pointer:
///   all four edges are inclusive.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Width and height of a source rectangle (exclusive edges).
    [[nodiscard]] constexpr int width() const { return right - left; }
    [[nodiscard]] constexpr int height() const { return bottom - top; }
    [[nodiscard]] constexpr LayoutSize size() const { return {width(), height()}; }
    [[nodiscard]] constexpr LayoutPoint topLeft() const { return {left, top}; }

    /// For hit rectangles: true when (x, y) lies inside, edges included.
    [[nodiscard]] constexpr bool containsInclusive(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }

    friend constexpr bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

/// The source rectangle of `size` pixels whose top-left corner is `at`.
[[nodiscard]] constexpr LayoutRect rectAt(LayoutPoint at, LayoutSize size) {
    return {at.x, at.y, at.x + size.width, at.y + size.height};
}

/// The screen area that a source rectangle covers when drawn unscaled at `at`
/// (exclusive edges).
[[nodiscard]] constexpr LayoutRect placed(const LayoutRect& source, LayoutPoint at) {
    return rectAt(at, source.size());
}

/// Where a picture of `size` goes so that it is centred in the hit
/// rectangle `hit` (inclusive edges).
[[nodiscard]] constexpr LayoutPoint centredIn(const LayoutRect& hit, LayoutSize size) {
    return {hit.left + (hit.width() + 1 - size.width) / 2,
            (hit.top + hit.bottom + 1) / 2 - size.height / 2};
}

/// The smallest picture size that holds every source rectangle in `rects`
/// (each reaching from 0 to its exclusive right and bottom edges).
template <typename Range> [[nodiscard]] constexpr LayoutSize extentOf(const Range& rects) {
    LayoutSize extent{};
    for (const LayoutRect& r : rects) {
        extent.width = r.right > extent.width ? r.right : extent.width;
        extent.height = r.bottom > extent.height ? r.bottom : extent.height;
    }
    return extent;
}

/// The larger of two extents in each direction.
[[nodiscard]] constexpr LayoutSize cover(LayoutSize a, LayoutSize b) {
    return {a.width > b.width ? a.width : b.width, a.height > b.height ? a.height : b.height};
}

} // namespace plorix::layout
