// A review picture: every generated picture scaled into a grid cell over a
// checker board (so transparency shows), with its name and size.

#include "game/layout/picture_names.h"
#include "tools/assetgen/generator.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <string>

namespace plorix::assetgen {

// Shrinks pictures to thumbnails and lays them out on labelled sheets encoded as PNG. A thumbnail
// holds its own small canvas plus the picture's full size, so the label can still give that size
// once the picture is reduced. Both map-taking functions only choose and order cells, then hand
// them to the cell-list overload, which does the drawing. Cells point at thumbnails in the
// caller's maps, so those maps must stay unchanged until the sheet is encoded.
Thumbnail makeThumbnail(const Canvas& picture) {
    // The 1.0 in the minimum keeps small pictures at their own size; larger ones shrink by the
    // tighter of the two limits, keeping their proportions.
    const double scale = std::min({1.0, kThumbnailWidthPx / static_cast<double>(picture.width()),
                                   kThumbnailHeightPx / static_cast<double>(picture.height())});
    // The cast truncates, so a very thin picture could come out 0 pixels wide or high without the
    // lower bound of 1.
    Thumbnail thumbnail{Canvas(std::max(1, static_cast<int>(picture.width() * scale)),
                               std::max(1, static_cast<int>(picture.height() * scale))),
                        picture.width(), picture.height()};
    cairo_t* cr = thumbnail.image.cr();
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return thumbnail;
}

Bytes contactSheet(const ThumbnailMap& thumbnails) {
    std::vector<SheetCell> cells;
    cells.reserve(thumbnails.size());
    for (const auto& [name, thumbnail] : thumbnails) {
        cells.push_back({name, &thumbnail});
    }
    return contactSheet(cells, 8);
}

Bytes languageSheet(const ThumbnailMap& screens, const ThumbnailMap& pictures) {
    std::vector<SheetCell> cells;
    for (const auto& [name, screen] : screens) {
        // A "de-" screen looks for "de-de-" and finds nothing, so each pair is added once, from
        // its unprefixed name.
        const auto german = screens.find("de-" + name);
        if (german != screens.end()) {
            cells.push_back({name, &screen});
            cells.push_back({german->first, &german->second});
        }
    }
    for (const layout::LocalisedPicture& names : layout::pictures::kLocalisedPictures) {
        const auto english = pictures.find(std::string(names.english));
        const auto german = pictures.find(std::string(names.german));
        if (english != pictures.end() && german != pictures.end()) {
            cells.push_back({english->first, &english->second});
            cells.push_back({german->first, &german->second});
        }
    }
    // Cells come in pairs, so an even column count keeps both languages side by side: two pairs
    // per row.
    return contactSheet(cells, 4);
}

Bytes contactSheet(const std::vector<SheetCell>& cells, int columns) {
    constexpr int kCellW = kThumbnailWidthPx + 16;
    constexpr int kCellH = kThumbnailHeightPx + 40;
    // Rounds up: 9 cells in 8 columns give (9 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // With no cells the sheet is still one row high, not zero.
    Canvas sheet(columns * kCellW, std::max(1, rows) * kCellH);
    cairo_t* cr = sheet.cr();
    setColour(cr, hex(0x202028));
    cairo_paint(cr);
    int index = 0;
    for (const SheetCell& cell : cells) {
        const std::string& name = cell.name;
        const Thumbnail& thumbnail = *cell.thumbnail;
        const double x = (index % columns) * kCellW + 8.0;
        const double y = (index / columns) * kCellH + 8.0;
        const double w = thumbnail.image.width();
        const double h = thumbnail.image.height();
        isolated(cr, [&] {
            cairo_rectangle(cr, x, y, w, h);
            // Trims the 8-pixel squares that overrun the thumbnail's right and bottom edges;
            // isolated lifts the clip before the label is drawn.
            cairo_clip(cr);
            // A checker board under the picture shows its transparency.
            for (double cy = y; cy < y + h; cy += 8) {
                for (double cx = x; cx < x + w; cx += 8) {
                    const bool dark =
                        (static_cast<int>((cx - x) / 8) + static_cast<int>((cy - y) / 8)) % 2;
                    cairo_rectangle(cr, cx, cy, 8, 8);
                    setColour(cr, dark ? hex(0x606068) : hex(0x808088));
                    cairo_fill(cr);
                }
            }
            cairo_set_source_surface(cr, thumbnail.image.surface(), x, y);
            cairo_paint(cr);
        });
        TextStyle t;
        t.sizePx = 13;
        const std::string label = name + "  " + std::to_string(thumbnail.width) + "\xC3\x97" +
                                  std::to_string(thumbnail.height);
        // Placed from the full thumbnail height, not this one's, so labels line up along a row.
        drawText(cr, label, x, y + kThumbnailHeightPx + 20, Align::Left, t);
        ++index;
    }
    return sheet.encodePng();
}

} // namespace plorix::assetgen
