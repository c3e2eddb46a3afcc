/*
 * Holds a cairo image surface together with the context that draws on it, and reads the result
 * back as PNG bytes or single alpha values. Drawing through the context, copyFrom and clear
 * changes the pixels; encodePng and alphaAt flush the surface before they read. Cairo keeps errors
 * inside its objects, so failures surface later through ok() and an empty encodePng result.
 */
#include "tools/assetgen/canvas.h"

#include <utility>

namespace plorix::assetgen {

Canvas::Canvas(int widthPx, int heightPx)
    : width_(widthPx), height_(heightPx),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
    }
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)) {}

// Swaps instead of freeing: the old surface and context go to `other` and live until its
// destructor runs.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        std::swap(width_, other.width_);
        std::swap(height_, other.height_);
        std::swap(surface_, other.surface_);
        std::swap(cr_, other.cr_);
    }
    return *this;
}

bool Canvas::ok() const {
    return surface_ != nullptr && cr_ != nullptr &&
           cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
           cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    // Cairo delivers the PNG in several chunks, so each call appends.
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Bytes Canvas::encodePng() const {
    Bytes out;
    if (!ok()) {
        return out;
    }
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png_stream(surface_, appendBytes, &out) != CAIRO_STATUS_SUCCESS) {
        // A failed write may have delivered some chunks already; dropping them keeps empty as the
        // one sign of failure.
        out.clear();
    }
    return out;
}

void Canvas::copyFrom(const Canvas& from, const LayoutRect& source, LayoutPoint at) {
    isolated(cr_, [&] {
        cairo_rectangle(cr_, at.x, at.y, source.width(), source.height());
        cairo_clip(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        // Shifts the whole picture so that source.left, source.top lands on `at`: with left 33 and
        // at.x 10 it starts at -23.
        cairo_set_source_surface(cr_, from.surface(), at.x - source.left, at.y - source.top);
        cairo_paint(cr_);
    });
}

void Canvas::clear(const LayoutRect& area) {
    isolated(cr_, [&] {
        cairo_rectangle(cr_, area.left, area.top, area.width(), area.height());
        cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr_);
    });
}

int Canvas::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels; alpha
    // is the top byte.
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
    return static_cast<int>(*pixel >> 24);
}

} // namespace plorix::assetgen
