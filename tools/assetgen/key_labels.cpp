#include "tools/assetgen/key_labels.h"

#include "game/layout/picture_names.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <string>

namespace plorix::assetgen {

namespace {

namespace labels = layout::key_labels;
using labels::LabelStyle;

/// A key cap of one look: its height, its label's size, the room beside
/// the label, and the narrowest cap (a single letter still looks like a
/// key, not a sliver).
struct CapLook {
    double heightPx;
    double labelPx;
    double paddingPx;
    double minWidthPx;
};

constexpr CapLook kTableCap{24, 13, 8, 30};
constexpr CapLook kLineCap{16, 10.5, 6, 20};

/// The caption of the hold button: the name in light text on a small dark
/// key, on a line of its own under "HOLD".
constexpr double kCaptionLabelPx = 10.5;
constexpr double kCaptionPaddingPx = 4.5;
constexpr Rgb kCaptionInk = ui::kText;
constexpr Rgb kCaptionKey = hex(0x0B0926);

/// Every cell keeps a clear pixel at each side, so that a cell drawn
/// scaled shows nothing of its neighbour. A key cap's outline reaches
/// half its width beyond the cap, so caps keep a pixel more.
constexpr double kCellMarginPx = 1;
constexpr double kCapMarginPx = 2;

double capWidth(cairo_t* cr, const CapLook& look, const LayoutRect& cell, std::string_view name) {
    useFont(cr, Weight::Bold, look.labelPx);
    const double wanted = std::max(look.minWidthPx, textAdvance(cr, name) + 2 * look.paddingPx);
    return std::min(wanted, cell.width() - 2 * kCapMarginPx);
}

void cap(cairo_t* cr, const CapLook& look, const LayoutRect& cell, std::string_view name,
         bool centred) {
    const double w = capWidth(cr, look, cell, name);
    const double x = centred ? cell.left + (cell.width() - w) / 2 : cell.left + kCapMarginPx;
    const double y = cell.top + (cell.height() - look.heightPx) / 2;
    keyCap(cr, x, y, w, look.heightPx, name, look.labelPx);
}

void caption(cairo_t* cr, const LayoutRect& cell, std::string_view name) {
    isolated(cr, [&] {
        useFont(cr, Weight::Medium, kCaptionLabelPx);
        const double w = std::min(textAdvance(cr, name) + 2 * kCaptionPaddingPx + 2,
                                  cell.width() - 2 * kCellMarginPx);
        const double h = cell.height() - 2 * kCellMarginPx;
        const double x = cell.left + (cell.width() - w) / 2;
        const double y = cell.top + kCellMarginPx;
        roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3.5);
        setColour(cr, kCaptionKey);
        cairo_fill_preserve(cr);
        setColour(cr, kCaptionInk, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        TextStyle t;
        t.sizePx = kCaptionLabelPx;
        t.colour = kCaptionInk;
        drawTextInBox(cr, name, x + 1, y, w - 2, h, Align::Centre, t);
    });
}

Canvas keyLabelSheet() {
    Canvas canvas(labels::sheetExtent());
    cairo_t* cr = canvas.cr();
    for (int s = 0; s < labels::kLabelStyleCount; ++s) {
        const auto style = static_cast<LabelStyle>(s);
        for (int i = 0; i < labels::kNameCount; ++i) {
            keyLabel(cr, style, labels::labelSource(style, i),
                     keyNameShown(layout::keys::kGameKeys[static_cast<std::size_t>(i)]));
        }
    }
    return canvas;
}

} // namespace

std::string_view keyNameShown(const layout::keys::KeyName& key) {
    return key.name.size() == 1 ? key.name : tr(key.name);
}

void keyLabel(cairo_t* cr, LabelStyle style, const LayoutRect& cell, std::string_view name) {
    switch (style) {
    case LabelStyle::cap:
        cap(cr, kTableCap, cell, name, true);
        break;
    case LabelStyle::inLine:
        cap(cr, kLineCap, cell, name, false);
        break;
    case LabelStyle::caption:
        caption(cr, cell, name);
        break;
    }
}

double baselineBeside(const LayoutRect& area, double sizePx) {
    // Key caps stand on a rim under their face: the text lines up with the face.
    constexpr double kRimPx = 4;
    constexpr double kHalfCapHeightEm = 0.35;
    return (area.top + area.bottom - kRimPx) / 2.0 + kHalfCapHeightEm * sizePx;
}

void textBeforeSlot(cairo_t* cr, std::string_view text, const labels::KeySlot& slot,
                    const TextStyle& style) {
    constexpr double kWordGapPx = 4;
    drawText(cr, text, slot.area().left - kWordGapPx, baselineBeside(slot.area(), style.sizePx),
             Align::Right, style);
}

void addKeyLabelSheet(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kKeyLabels), keyLabelSheet});
}

} // namespace plorix::assetgen
