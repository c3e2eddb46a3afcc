// The block tile sheets ("steine*") and the mini-tile and burst sheets
// ("boni*").

#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/themes.h"

#include <cmath>
#include <string>

namespace plorix::assetgen {

namespace {

namespace stones = layout::stones;
namespace bonus = layout::bonus;

// Draws one tile per kind in a single column. The offset does two jobs here: tileSource turns it
// into the cell and styleAtOffset turns it into the look, so changing an offset moves the column
// and may restyle it too.
void tileColumn(cairo_t* cr, int offsetPx, int frame) {
    for (char kind = stones::kFirstKind; kind <= stones::kLastKind; ++kind) {
        const layout::LayoutRect cell = stones::tileSource(offsetPx, kind);
        isolated(cr, [&] {
            // The clip is set in sheet coordinates, before the origin moves to the cell's corner.
            // cairo_clip can only narrow the current clip, so each cell needs its own isolated
            // block.
            cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
            cairo_clip(cr);
            cairo_translate(cr, cell.left, cell.top);
            drawTile(cr, styleAtOffset(offsetPx), kind, 24, frame);
        });
    }
}

/// The ROWS label of colour row `row` in the cut the play screen of the
/// drawing language takes: the English cut is a column wider than its
/// plate (the last column stays clear); the German one is drawn lower, so
/// its plate sits as much higher in it, over clear rows.
void rowsLabel(cairo_t* cr, int row, const ThemeLook& look) {
    const bool german = drawingLanguage() == Language::German;
    const layout::LayoutRect cut =
        stones::labelSource(german ? stones::kRowsLabelGerman : stones::kRowsLabel, row);
    // In German the plate starts raisePx above the cut's top edge, and the clip below keeps it
    // from painting over whatever lies outside the cut. The plate is kNarrowLabelPx wide whatever
    // the width of the cut.
    const int raisePx = german ? layout::play::kGermanRowsDropPx : 0;
    isolated(cr, [&] {
        cairo_rectangle(cr, cut.left, cut.top, cut.width(), cut.height());
        cairo_clip(cr);
        drawLabelPlate(cr, cut.left, cut.top - raisePx, layout::play::kNarrowLabelPx, tr("ROWS"),
                       look);
    });
}

/// A stone sheet: `frame` -1 for the still sheet, 0 to 5 for the animated ones.
Canvas stoneSheet(int frame) {
    // Only the tile columns depend on the frame. Ghosts, flashes, labels and digits come out the
    // same on every stone sheet.
    Canvas canvas(layout::pictures::kStoneSheetSize.width,
                  layout::pictures::kStoneSheetSize.height);
    cairo_t* cr = canvas.cr();
    for (const int offset : stones::kStyleOffsetsPx) {
        tileColumn(cr, offset, frame);
    }
    // The extra style stands outside kStyleOffsetsPx, so the loop above does not reach it and it
    // needs its own call.
    tileColumn(cr, stones::kExtraStyleOffsetPx, frame);
    // Ghosts and flashes are moved into place but not clipped, unlike the tiles, so drawGhost and
    // drawFlash must keep within their cells themselves.
    for (char kind = stones::kFirstKind; kind <= stones::kLastKind; ++kind) {
        const layout::LayoutRect cell = stones::ghostSource(kind);
        isolated(cr, [&] {
            cairo_translate(cr, cell.left, cell.top);
            drawGhost(cr, kind);
        });
    }
    for (int f = 0; f < stones::kFlashFrames; ++f) {
        const layout::LayoutRect cell = stones::flashSource(f);
        isolated(cr, [&] {
            cairo_translate(cr, cell.left, cell.top);
            drawFlash(cr, f);
        });
    }
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (int stage = 0; stage < kStageCount; ++stage) {
            const ThemeLook look = themeLook(theme, stage);
            // The look and the row come from the same theme and stage, so every label and digit
            // drawn in this pass shares one colour row.
            const int row = stones::colourRow(theme, stage);
            // This helper makes the plate as wide as its cut. ROWS cannot use it, because its cut
            // depends on the language and its plate has a width of its own.
            const auto plate = [&](stones::LabelColumns columns, std::string_view text) {
                const layout::LayoutRect r = stones::labelSource(columns, row);
                drawLabelPlate(cr, r.left, r.top, r.width(), text, look);
            };
            plate(stones::kSpeedLabel, tr("SPEED"));
            rowsLabel(cr, row, look);
            plate(stones::kMatchesLabel, tr("MATCHES"));
            plate(stones::kScoreLabel, tr("SCORE"));
            for (int d = 0; d < 10; ++d) {
                const layout::LayoutRect r = stones::digitSource(d, row);
                drawScoreDigit(cr, r.left, r.top, d, look);
            }
            drawLevelLabelCells(cr, row, look);
        }
    }
    return canvas;
}

/// The flying cell of kind number k in the look of theme `variant`.
void burst(cairo_t* cr, int k, int variant) {
    // Kind numbers count up from 'A', so k = 2 gives 'C'. The backdrop is drawn first, according
    // to the variant, and the tile goes over its middle at the end.
    const char kind = static_cast<char>('A' + k);
    const Rgb c = kindColour(kind);
    // The centre is relative to the cell, so the caller must already have moved the origin to the
    // cell's corner.
    const double cx = 20;
    const double cy = 20;
    switch (variant) {
    case 0: // sparkling star halo
        glow(cr, cx, cy, 20, lighter(c, 0.5), 0.8);
        starPath(cr, cx, cy, 19, 5, 4, kPi / 4);
        setColour(cr, kWhite, 0.55);
        cairo_fill(cr);
        break;
    case 1: // a bubble
        glow(cr, cx, cy, 20, c, 0.4);
        circle(cr, cx, cy, 18);
        setColour(cr, kWhite, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A small filled disc at (11, 11), up and to the left of the centre, serves as the
        // bubble's highlight. The stroke before it has already cleared the ring's path, so the
        // fill does not flood the ring.
        circle(cr, cx - 9, cy - 9, 3);
        setColour(cr, kWhite, 0.85);
        cairo_fill(cr);
        break;
    case 2: // petals
        // Six leaves sit 60 degrees apart on a ring 12 px from the centre, each given its own
        // angle on the ring. For i = 1 the position is about (26, 30.4).
        for (int i = 0; i < 6; ++i) {
            leaf(cr, cx + 12 * std::cos(i * kPi / 3), cy + 12 * std::sin(i * kPi / 3), 7,
                 i * kPi / 3, lighter(c, 0.35));
        }
        break;
    case 3: // sun rays
        glow(cr, cx, cy, 20, hex(0xFFD27A), 0.7);
        starPath(cr, cx, cy, 20, 11, 12);
        setColour(cr, lighter(c, 0.4), 0.6);
        cairo_fill(cr);
        break;
    default: // an ice crystal
        glow(cr, cx, cy, 20, hex(0xBFF6FF), 0.6);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Each arm is 16 px long, the first at 30 degrees. Its two barbs leave it 12 px out, are 4
        // px long and turn 1.2 radians to either side. All arms collect in one path and are
        // stroked once, so the translucent white does not build up where they meet.
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + kPi / 6;
            const double ex = cx + 16 * std::cos(a);
            const double ey = cy + 16 * std::sin(a);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, ex, ey);
            for (const double side : {-0.6, 0.6}) {
                cairo_move_to(cr, cx + 12 * std::cos(a), cy + 12 * std::sin(a));
                cairo_line_to(cr, cx + 12 * std::cos(a) + 4 * std::cos(a + side * 2),
                              cy + 12 * std::sin(a) + 4 * std::sin(a + side * 2));
            }
        }
        setColour(cr, kWhite, 0.8);
        cairo_stroke(cr);
        break;
    }
    isolated(cr, [&] {
        cairo_translate(cr, cx - 11, cy - 11);
        drawTile(cr, TileStyle::Glossy, kind, 20, -1);
    });
}

// The variant changes only the bursts; the mini tiles are the same on each bonus sheet.
Canvas bonusSheet(int variant) {
    Canvas canvas(400, 604);
    cairo_t* cr = canvas.cr();
    for (int k = 0; k < bonus::kBurstKinds; ++k) {
        const layout::LayoutRect cell = bonus::burstSource(k);
        isolated(cr, [&] {
            // The clip stops glows and rays from bleeding into the neighbouring cells.
            cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
            cairo_clip(cr);
            cairo_translate(cr, cell.left, cell.top);
            burst(cr, k, variant);
        });
    }
    // These are multiples of 33 with 99, 165 and 231 left out. Each one both places a column and
    // selects its style, as in tileColumn.
    const int offsets[6] = {0, 33, 66, 132, 198, 264};
    for (const int offset : offsets) {
        for (char kind = stones::kFirstKind; kind <= stones::kLastKind; ++kind) {
            const layout::LayoutRect cell = bonus::miniTileSource(offset, kind);
            isolated(cr, [&] {
                cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
                cairo_clip(cr);
                cairo_translate(cr, cell.left, cell.top);
                drawTile(cr, styleAtOffset(offset), kind, 8, -1);
            });
        }
    }
    return canvas;
}

} // namespace

// Queues a name and a drawing function for each sheet. Nothing is drawn here; a sheet is painted
// when its function is called.
void addStonePictures(PictureJobs& jobs) {
    namespace pictures = layout::pictures;
    jobs.push_back({std::string(pictures::kStoneSheet), [] { return stoneSheet(-1); }});
    for (int i = 0; i < stones::kStonePictures; ++i) {
        // Picture 6 is loaded but never animated: it repeats the still sheet.
        const int frame = i < stones::kAnimatedFrames ? i : -1;
        // The frame is captured by value because the function is called after this loop iteration
        // has ended.
        jobs.push_back({std::string(pictures::kStonePictures[static_cast<std::size_t>(i)]),
                        [frame] { return stoneSheet(frame); }});
    }
    // The five values match the looks in burst: 0 to 3 have their own cases and 4 falls to the
    // default.
    for (int v = 0; v < 5; ++v) {
        jobs.push_back({std::string(pictures::kBonusPictures[static_cast<std::size_t>(v)]),
                        [v] { return bonusSheet(v); }});
    }
}

} // namespace plorix::assetgen
