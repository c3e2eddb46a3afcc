// The symbol sheet "tiles1_en.png" and the interface sheet "scrtxt_en.png".

#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/option_captions.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/themes.h"
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace plorix::assetgen {

namespace {

namespace tiles = layout::tiles;
namespace play = layout::play;
using layout::LayoutRect;

void at(cairo_t* cr, const LayoutRect& cell, auto&& draw) {
    isolated(cr, [&] {
        cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
        cairo_clip(cr);
        cairo_translate(cr, cell.left, cell.top);
        draw();
    });
}

void entryPanel(cairo_t* cr) {
    PanelStyle ps;
    ps.top = hex(0x2C2478);
    ps.bottom = hex(0x120E3A);
    ps.rim = ui::kGold;
    ps.alpha = 0.96;
    ps.radiusPx = 18;
    ps.rimWidthPx = 3;
    ps.shadowAlpha = 0.0;
    panel(cr, 3, 3, 394, 134, ps);
    // A golden cup.
    isolated(cr, [&] {
        glow(cr, 52, 62, 44, ui::kGold, 0.35);
        cairo_move_to(cr, 32, 34);
        cairo_line_to(cr, 72, 34);
        cairo_curve_to(cr, 72, 62, 62, 72, 52, 74);
        cairo_curve_to(cr, 42, 72, 32, 62, 32, 34);
        cairo_close_path(cr);
        fillVertical(cr, 34, 74, hex(0xFFF1A0), hex(0xE0920F), 1.0, true);
        setColour(cr, hex(0x7A4A00));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, 30, 46, 8, kPi * 0.5, kPi * 1.5);
        cairo_arc(cr, 74, 46, 8, -kPi * 0.5, kPi * 0.5);
        setColour(cr, hex(0xE0A21F));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_rectangle(cr, 48, 74, 8, 10);
        cairo_rectangle(cr, 38, 84, 28, 7);
        fillVertical(cr, 74, 91, hex(0xFFD45C), hex(0xB8740A));
        starPath(cr, 52, 52, 9, 4, 5);
        setColour(cr, kWhite, 0.85);
        cairo_fill(cr);
    });
    // The lines stand right of the cup, on the panel.
    constexpr double kLinesMiddleX = 236;
    constexpr double kLinesRoomPx = 2 * (394 - kLinesMiddleX) - 8;
    DisplayStyle d;
    d.sizePx = 28;
    d.maxWidthPx = kLinesRoomPx;
    d.top = hex(0xFFF6C8);
    d.bottom = ui::kGold;
    d.outline = hex(0x1A1040);
    d.outlineWidthPx = 4;
    drawDisplayText(cr, tr("New Highscore!"), kLinesMiddleX, 44, Align::Centre, d);
    TextStyle t;
    t.sizePx = 14.5;
    t.maxWidthPx = kLinesRoomPx;
    t.colour = ui::kText;
    drawText(cr, tr("Type your name, then press Return"), kLinesMiddleX, 70, Align::Centre, t);
    TextStyle label;
    label.weight = Weight::Bold;
    label.sizePx = 14;
    // Between the cup's foot and the name field.
    label.maxWidthPx = 128 - 24;
    label.colour = ui::kGold;
    drawText(cr, tr("Name"), 128, 115, Align::Right, label);
    insetWell(cr, 136, 96, 198, 28, 6, hex(0x06051A));
}

/// The highscore glyphs are set one cell apart, so each glyph fills its
/// cell as a fixed-pitch face does: capitals and digits 11 pixels high and
/// 13 to 15 pixels wide, the narrow I and 1 widened by slab serifs rather
/// than stretched, J drawn with a broad hook. Only the ink is widened; the
/// cell stays the advance.
constexpr double kGlyphCapPx = 11.0;
constexpr double kGlyphBaselinePx = 12.0;
constexpr double kGlyphMinInkPx = 13.0;
constexpr double kGlyphMaxInkPx = 15.0;

/// The path of `text` in one glyph cell, ink centred on the cell.
void glyphPath(cairo_t* cr, const LayoutRect& cell, const std::string& text, double dx, double dy) {
    useFont(cr, Weight::Bold, 100.0);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    useFont(cr, Weight::Bold, 100.0 * kGlyphCapPx / -capital.y_bearing);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The widening of a plain capital, so that the slab letters' stems
    // match the widened stems of their neighbours.
    cairo_text_extents(cr, "H", &capital);
    const double stemWidening =
        std::clamp(capital.width, kGlyphMinInkPx, kGlyphMaxInkPx) / capital.width;
    cairo_text_extents_t stem;
    cairo_text_extents(cr, "I", &stem);
    const double stemPx = std::round(stem.width * stemWidening);
    constexpr double kBarPx = 2.0;
    constexpr double kSerifPx = 9.0;
    const double top = kGlyphBaselinePx - kGlyphCapPx + dy;
    if (text == "I") {
        // Stem and bars on whole pixels, so the letter stays crisp.
        const double serifLeft = std::round((cell.width() - 1 - kSerifPx) / 2.0) + dx;
        const double stemLeft = serifLeft + std::round((kSerifPx - stemPx) / 2.0);
        cairo_rectangle(cr, stemLeft, top, stemPx, kGlyphCapPx);
        cairo_rectangle(cr, serifLeft, top, kSerifPx, kBarPx);
        cairo_rectangle(cr, serifLeft, top + kGlyphCapPx - kBarPx, kSerifPx, kBarPx);
        return;
    }
    if (text == "1") {
        // The stem of I with its foot, and a flag as thick as the bars.
        constexpr double kFlagPx = 4.0;
        const double serifLeft = std::round((cell.width() - 1 - kSerifPx) / 2.0) + dx;
        const double stemLeft = serifLeft + std::round((kSerifPx - stemPx) / 2.0);
        cairo_rectangle(cr, stemLeft, top, stemPx, kGlyphCapPx);
        cairo_rectangle(cr, serifLeft, top + kGlyphCapPx - kBarPx, kSerifPx, kBarPx);
        cairo_move_to(cr, stemLeft, top);
        cairo_line_to(cr, stemLeft, top + kBarPx + 1.5);
        cairo_line_to(cr, stemLeft - kFlagPx, top + kFlagPx + 1.0);
        cairo_line_to(cr, stemLeft - kFlagPx, top + kFlagPx + 1.0 - kBarPx);
        cairo_close_path(cr);
        return;
    }
    if (text == "J") {
        // A stem on whole pixels with a hook as wide as the serifs of I.
        const double hookRadius = (kSerifPx - stemPx) / 2.0;
        const double stemLeft =
            std::round((cell.width() - 1 - kSerifPx) / 2.0) + kSerifPx - stemPx + dx;
        const double stemRight = stemLeft + stemPx;
        const double hookX = stemLeft + stemPx / 2 - hookRadius;
        const double bendY = kGlyphBaselinePx + dy - stemPx / 2 - hookRadius;
        const double outer = hookRadius + stemPx / 2;
        const double inner = hookRadius - stemPx / 2;
        const double tipY = bendY - 1.5;
        cairo_move_to(cr, stemLeft, top);
        cairo_line_to(cr, stemRight, top);
        cairo_line_to(cr, stemRight, bendY);
        cairo_arc(cr, hookX, bendY, outer, 0, std::numbers::pi);
        cairo_line_to(cr, hookX - outer, tipY);
        cairo_line_to(cr, hookX - inner, tipY);
        cairo_arc_negative(cr, hookX, bendY, inner, std::numbers::pi, 0);
        cairo_close_path(cr);
        return;
    }
    const bool alphanumeric = std::isalnum(static_cast<unsigned char>(text[0])) != 0;
    double wantPx = e.width;
    if (alphanumeric) {
        wantPx = std::clamp(e.width, kGlyphMinInkPx, kGlyphMaxInkPx);
    } else if (text == "-") {
        wantPx = 9.0;
    } else if (text == "_") {
        wantPx = kGlyphMaxInkPx - 1;
    }
    // Centred, its left edge on a whole pixel.
    const double left = std::round((cell.width() - 1 - wantPx) / 2.0) + dx;
    isolated(cr, [&] {
        cairo_translate(cr, left, kGlyphBaselinePx + dy);
        cairo_scale(cr, wantPx / e.width, 1.0);
        cairo_move_to(cr, -e.x_bearing, 0);
        cairo_text_path(cr, text.c_str());
    });
}

void glyph(cairo_t* cr, const LayoutRect& cell, const std::string& text) {
    at(cr, cell, [&] {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        glyphPath(cr, cell, text, 1, 1);
        setColour(cr, kBlack, 0.6);
        cairo_fill(cr);
        glyphPath(cr, cell, text, 0, 0);
        fillVertical(cr, kGlyphBaselinePx - kGlyphCapPx, kGlyphBaselinePx, kWhite, hex(0xCFE3FF));
    });
}

/// A tile set's preview: four of its tiles in a frame (the stepper above
/// names the set).
void tileSetPreview(cairo_t* cr, int index) {
    const LayoutRect cell = tiles::tileSetPreviewSource(
        tiles::kTileSetPreviewOffsetsPx[static_cast<std::size_t>(index)]);
    at(cr, cell, [&] {
        roundedRect(cr, 1, 1, 72, 72, 8);
        fillVertical(cr, 0, 74, hex(0x151040), hex(0x0A0826), 0.95, true);
        setColour(cr, ui::kRim, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        const TileStyle style = kSelectableStyles[index];
        const char kinds[4] = {'A', 'D', 'F', 'C'};
        for (int i = 0; i < 4; ++i) {
            isolated(cr, [&] {
                cairo_translate(cr, 9 + (i % 2) * 28, 9 + (i / 2) * 28);
                drawTile(cr, style, kinds[i], 28, -1);
            });
        }
    });
}

/// The cells of the level code's label: "Level " with digits after it in
/// mint, "no such code" in coral, each set to end at its cell's right edge,
/// on the baseline of the options rows' captions.
void levelCodeLabelCells(cairo_t* cr) {
    TextStyle t = optionsText(ui::kMint);
    const double baseline = tiles::kCodeLabelHeightPx - 6;
    at(cr, tiles::kCodeLabelWordSource,
       [&] { drawText(cr, tr("Level"), tiles::kCodeLabelWordPx - 4, baseline, Align::Right, t); });
    for (int d = 0; d < 10; ++d) {
        at(cr, tiles::codeLabelDigitSource(d), [&] {
            drawText(cr, std::string(1, static_cast<char>('0' + d)), tiles::kCodeLabelDigitPx / 2.0,
                     baseline, Align::Centre, t);
        });
    }
    t.colour = ui::kCoral;
    at(cr, tiles::kNoSuchCodeSource, [&] {
        // TRANSLATORS: said on the options page of a level code that starts
        // no level.
        drawText(cr, tr("no such code"), tiles::kNoSuchCodeSource.width() - 1, baseline,
                 Align::Right, t);
    });
}

/// The options page's band: the lit row and arrows, the code's mark, the
/// game modes in their three looks, the lit captions and the value words.
void optionsBand(cairo_t* cr) {
    litRowRim(cr, tiles::kOptionRowLitSource.topLeft());
    stepButton(cr, tiles::kStepDownLitSource.topLeft(), true, true);
    stepButton(cr, tiles::kStepUpLitSource.topLeft(), false, true);
    at(cr, tiles::kCodeMarkSource, [&] {
        cairo_rectangle(cr, 0, 0, tiles::kCodeMarkSource.width(), tiles::kCodeMarkSource.height());
        setColour(cr, ui::kGold);
        cairo_fill(cr);
    });
    for (const tiles::ModeLook look :
         {tiles::ModeLook::chosen, tiles::ModeLook::lit, tiles::ModeLook::chosenLit}) {
        modeSegments(cr, tiles::modeRowSourceAt(look), &look);
    }
    for (int row = 0; row < layout::options::kRowCount; ++row) {
        const LayoutRect cell = tiles::rowCaptionLitSource(row);
        withinTextBox(cr, cell.left, cell.top, cell.width(), cell.height(), [&] {
            rowCaption(cr, cell.topLeft(), tr(kRowCaptions[static_cast<std::size_t>(row)]), true);
        });
    }
    const TextStyle t = optionsText(ui::kText);
    const auto word = [&](int index, std::string_view text) {
        const LayoutRect cell = tiles::optionWordSource(index);
        drawTextInBox(cr, text, cell.left, cell.top, cell.width(), cell.height(), Align::Centre, t);
    };
    for (int w = 0; w < tiles::kFirstThemeWord; ++w) {
        word(w, tr(kValueWords[static_cast<std::size_t>(w)]));
    }
    for (int theme = 0; theme < 5; ++theme) {
        word(tiles::kFirstThemeWord + theme, tr(themeLook(theme, 0).themeName));
    }
    for (int set = 0; set < 5; ++set) {
        word(tiles::kFirstTileSetWord + set, tr(kTileStyleNames[static_cast<std::size_t>(set)]));
    }
}

Canvas symbolSheet() {
    Canvas canvas(800, layout::pictures::kSymbolSheetSize.height);
    cairo_t* cr = canvas.cr();
    at(cr, tiles::kEntryPanelSource, [&] { entryPanel(cr); });

    // Buttons with their lit images: the tutorial's and the instructions'.
    iconButton(cr, 359, 141, 43, 46, Icon::Right, true);
    iconButton(cr, 403, 141, 43, 46, Icon::Right, false);
    iconButton(cr, 449, 141, 43, 46, Icon::Skip, false);
    iconButton(cr, 496, 141, 43, 46, Icon::Skip, true);
    iconButton(cr, 368, 221, 41, 44, Icon::Left, true);
    iconButton(cr, 411, 221, 41, 44, Icon::Left, false);
    iconButton(cr, 454, 221, 41, 44, Icon::Right, true);
    iconButton(cr, 497, 221, 41, 44, Icon::Right, false);

    levelCodeLabelCells(cr);
    optionsBand(cr);
    for (int i = 0; i < 5; ++i) {
        tileSetPreview(cr, i);
    }
    // Glyph and digit strips of the highscores.
    const char* extra[5] = {"-", ".", "_", "!", "?"};
    for (int g = 0; g < tiles::kGlyphCount; ++g) {
        glyph(cr, tiles::glyphSource(g),
              g < 26 ? std::string(1, static_cast<char>('A' + g)) : std::string(extra[g - 26]));
    }
    at(cr, tiles::kEntryCursorSource, [&] {
        cairo_rectangle(cr, 1, 0, 2, 13);
        setColour(cr, kBlack, 0.6);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, 2, 12);
        setColour(cr, ui::kGold);
        cairo_fill(cr);
    });
    for (int d = 0; d < 10; ++d) {
        glyph(cr, tiles::digitSource(d), std::string(1, static_cast<char>('0' + d)));
    }
    for (int v = 0; v < tiles::kLevelSymbolCount; ++v) {
        const LayoutRect r = tiles::levelSymbolSource(v);
        levelSymbol(cr, r.left, r.top, v);
    }
    return canvas;
}

void pointer(cairo_t* cr) {
    // An arrow with its tip at (0, 0), 10 × 19.
    polygon(cr, {0.5, 0.5, 0.5, 15.5, 4.2, 12.2, 6.6, 18.2, 8.8, 17.3, 6.5, 11.5, 9.6, 11.5});
    setColour(cr, kWhite);
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x1A1040));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void specialPointer(cairo_t* cr) {
    // A magic wand whose star sits on the pointer position (19, 12).
    cairo_move_to(cr, 19, 12);
    cairo_line_to(cr, 38, 34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, hex(0x1A1040));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xC77DFF));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(cr, 19, 12, 12, ui::kGold, 0.8);
    starPath(cr, 19, 12, 10, 4, 5);
    fillVertical(cr, 2, 22, hex(0xFFF6C8), ui::kGold, 1.0, true);
    setColour(cr, hex(0x7A4A00));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    starPath(cr, 35, 8, 3.5, 1.2, 4);
    starPath(cr, 6, 26, 3, 1, 4);
    setColour(cr, kWhite);
    cairo_fill(cr);
}

void jackpotPanel(cairo_t* cr) {
    PanelStyle ps;
    ps.top = hex(0x6B3A08);
    ps.bottom = hex(0x2E1703);
    ps.rim = hex(0xFFD45C);
    ps.alpha = 0.95;
    ps.radiusPx = 12;
    ps.rimWidthPx = 2.5;
    ps.shadowAlpha = 0.0;
    panel(cr, 1, 1, 105, 51, ps);
    insetWell(cr, 5, 5, 94, 27, 5, hex(0x140A02));
    DisplayStyle d;
    d.sizePx = 14;
    // Between the two stars.
    d.maxWidthPx = 68;
    d.top = hex(0xFFF6C8);
    d.bottom = hex(0xFFB020);
    d.outline = hex(0x2E1703);
    d.outlineWidthPx = 2;
    d.shadowAlpha = 0.4;
    d.shadowOffsetPx = 1;
    drawDisplayText(cr, tr("JACKPOT"), 53, 47, Align::Centre, d);
    starPath(cr, 12, 42, 4, 1.6, 5);
    starPath(cr, 95, 42, 4, 1.6, 5);
    setColour(cr, hex(0xFFD45C));
    cairo_fill(cr);
}

void holdButton(cairo_t* cr) {
    PanelStyle ps;
    ps.top = hex(0x3A2F96);
    ps.bottom = hex(0x151048);
    ps.rim = ui::kRim;
    ps.alpha = 0.95;
    ps.radiusPx = 12;
    ps.shadowAlpha = 0.0;
    const layout::LayoutRect& button = play::kHoldButtonSource;
    panel(cr, 1, 1, button.width() - 2, button.height() - 2, ps);
    // The held piece's window, where the game draws the piece.
    const layout::LayoutRect& box = play::kHeldBox;
    insetWell(cr, box.left - play::kHoldButtonAt.x, box.top - play::kHoldButtonAt.y, box.width(),
              box.height(), 6, hex(0x07061A));
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 13;
    t.colour = ui::kGold;
    t.shadowAlpha = 0.6;
    t.maxWidthPx = button.width() - 10;
    // The game names the hold key under the word, in the caption's slot.
    // TRANSLATORS: the button that puts the falling piece aside; the piece
    // held shows in its window.
    drawText(cr, tr("HOLD"), button.width() / 2.0, 72, Align::Centre, t);
}

Canvas interfaceSheet() {
    Canvas canvas(800, 307);
    cairo_t* cr = canvas.cr();
    for (int theme = 0; theme < 5; ++theme) {
        at(cr, play::kThemePreviewSources[static_cast<std::size_t>(theme)],
           [&] { drawThemePreview(cr, theme, 204, 153); });
    }
    at(cr, play::kJackpotSource, [&] { jackpotPanel(cr); });
    at(cr, play::kHoldButtonSource, [&] { holdButton(cr); });
    at(cr, play::kPointerSource, [&] { pointer(cr); });
    at(cr, play::kSpecialPointerSource, [&] { specialPointer(cr); });
    return canvas;
}

} // namespace

void addSymbolSheet(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kSymbolSheet), symbolSheet});
    jobs.push_back({std::string(layout::pictures::kInterfaceSheet), interfaceSheet});
}

} // namespace plorix::assetgen
