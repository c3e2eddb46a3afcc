#pragma once
// A picture being drawn: a cairo ARGB32 surface with its drawing context,
// and its encoding as PNG bytes.

#include "game/layout/layout_rect.h"

#include <cairo.h>
#include <cstdint>
#include <vector>

namespace plorix::assetgen {

using Bytes = std::vector<std::uint8_t>;
using layout::LayoutPoint;
using layout::LayoutRect;
using layout::LayoutSize;

/// Owns a transparent surface of the given size and one context on it.
class Canvas {
public:
    Canvas(int widthPx, int heightPx);
    explicit Canvas(LayoutSize size) : Canvas(size.width, size.height) {}
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    [[nodiscard]] cairo_t* cr() const { return cr_; }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// True while cairo reports no error for the surface and the context.
    [[nodiscard]] bool ok() const;

    /// The PNG file of the picture; empty when encoding failed. The same
    /// pixels always give the same bytes.
    [[nodiscard]] Bytes encodePng() const;

    /// Copies `source` of `from` to `at`, replacing what was there.
    void copyFrom(const Canvas& from, const LayoutRect& source, LayoutPoint at);
    /// Makes a rectangle fully transparent.
    void clear(const LayoutRect& area);
    /// Alpha (0..255) of one pixel.
    [[nodiscard]] int alphaAt(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

/// Runs `draw` between cairo_save and cairo_restore.
template <typename Draw> void isolated(cairo_t* cr, Draw&& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

} // namespace plorix::assetgen
