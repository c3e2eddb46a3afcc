// The bitmap font "font2.png": each glyph of Cabin drawn inside its box.

#include "game/layout/font_layout.h"
#include "game/layout/picture_names.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <string>

namespace plorix::assetgen {

namespace {

namespace font = layout::font;

/// Baselines of the three rows, for a size at which every row's ink fits
/// its height.
constexpr double kSizePx = 19.0;
constexpr double kMarginPx = 1.0;

double baselineFor(char c) {
    if (c >= '0' && c <= '9') {
        return font::kDigitTop + 15.5;
    }
    if (c >= 'A' && c <= 'Z') {
        return font::kUpperTop + 16.5;
    }
    return font::kLowerTop + 16.0;
}

void drawGlyph(cairo_t* cr, char c) {
    const layout::LayoutRect box = *font::glyphBox(c);
    const std::string s(1, c);
    isolated(cr, [&] {
        // Each glyph keeps a column of margin on both sides, so neighbouring
        // boxes that share a column never share ink.
        cairo_rectangle(cr, box.left + kMarginPx, box.top, box.width() - 2 * kMarginPx,
                        box.height());
        cairo_clip(cr);
        useFont(cr, Weight::Bold, kSizePx);
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        const double room = box.width() - 2 * kMarginPx - 0.5;
        const double squeeze = std::min(1.0, room / e.width);
        const double inkLeft = box.left + kMarginPx + 0.25 + (room - e.width * squeeze) / 2.0;
        // Vertical fit: the ink must lie inside the box height too.
        double base = baselineFor(c);
        base = std::max(base, box.top + 0.5 - e.y_bearing);
        base = std::min(base, box.bottom - 0.5 - (e.height + e.y_bearing));
        cairo_translate(cr, inkLeft, base);
        cairo_scale(cr, squeeze, 1.0);
        cairo_move_to(cr, -e.x_bearing, 0);
        cairo_text_path(cr, s.c_str());
        setColour(cr, kWhite);
        cairo_fill(cr);
    });
}

Canvas fontPicture() {
    Canvas canvas(330, 64);
    for (const char c : font::kGlyphCharacters) {
        drawGlyph(canvas.cr(), c);
    }
    return canvas;
}

} // namespace

void addFontPicture(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kBitmapFont), fontPicture});
}

} // namespace plorix::assetgen
