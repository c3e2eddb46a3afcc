// The hidden peg board: its sheet "ee1_en.png" (board, holes, pegs, undo
// button, decorations, pointers, the words of the page) and its backdrop
// "credits.png", one picture in both languages and so without words.

#include "game/layout/pegboard_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/title_layout.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace plorix::assetgen {

namespace {

namespace peg = layout::pegboard;
using layout::LayoutPoint;
using layout::LayoutRect;

// The two ends of the wood gradients on the plate, the sunken field and the sign. The grain uses
// only the dark one, at low opacity.
constexpr Rgb kWoodLight = {0.80, 0.56, 0.33};
constexpr Rgb kWoodDark = {0.45, 0.27, 0.13};

// Draws one sheet cell in the cell's own coordinates, with (0, 0) at its top-left corner. The clip
// is set while sheet coordinates still apply, and only then does the origin move; swapped, the
// clip would land at twice the cell's offset. Neither may outlive the isolated call, because the
// next cell is again placed in sheet coordinates.
void inCell(cairo_t* cr, const LayoutRect& cell, auto&& draw) {
    isolated(cr, [&] {
        cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
        cairo_clip(cr);
        cairo_translate(cr, cell.left, cell.top);
        draw();
    });
}

/// Wood grain over the current clip.
void woodGrain(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed) {
    // All the grain lines draw on this one generator: height, then opacity, then width. An extra
    // or reordered draw shifts the values of the lines after it.
    Random random(seed);
    for (int i = 0; i < 40; ++i) {
        const double gy = y + random.unit() * h;
        cairo_move_to(cr, x, gy);
        // The line is sampled every 20 pixels and ends at the last sample inside the width. The
        // plate's 460 gives 23 whole steps; the sign's 211 starts at 8 and stops at 208, not 219.
        // Adding i to the phase keeps neighbouring lines from running parallel.
        for (double gx = x; gx <= x + w; gx += 20) {
            cairo_line_to(cr, gx, gy + std::sin(gx * 0.02 + i) * 4);
        }
        setColour(cr, kWoodDark, 0.08 + random.unit() * 0.1);
        cairo_set_line_width(cr, 1 + random.unit() * 2);
        cairo_stroke(cr);
    }
}

/// The cross of the board's 33 holes as a path, in screen coordinates.
void crossPath(cairo_t* cr, double grow) {
    // The near edges move out by grow here, so the far edges below add it twice: once to cancel
    // this shift and once to move out themselves. With grow 8 the cross spans 222 to 571 across,
    // and its upright arm 322 to 471.
    const double x0 = 230 - grow;
    const double y0 = 180 - grow;
    const double unit = 50;
    const double a = 2 * unit;
    // Holes repeat every 50 pixels but are 33 wide, so the 17 pixel gap after the last one is
    // taken off: seven columns end at 7 * 50 - 17 = 333, which is 6 * 50 + 33.
    const double b = 5 * unit - 17;
    const double full = 7 * unit - 17;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + a, y0);
    cairo_line_to(cr, x0 + b + 2 * grow, y0);
    cairo_line_to(cr, x0 + b + 2 * grow, y0 + a);
    cairo_line_to(cr, x0 + full + 2 * grow, y0 + a);
    cairo_line_to(cr, x0 + full + 2 * grow, y0 + b + 2 * grow);
    cairo_line_to(cr, x0 + b + 2 * grow, y0 + b + 2 * grow);
    cairo_line_to(cr, x0 + b + 2 * grow, y0 + full + 2 * grow);
    cairo_line_to(cr, x0 + a, y0 + full + 2 * grow);
    cairo_line_to(cr, x0 + a, y0 + b + 2 * grow);
    cairo_line_to(cr, x0, y0 + b + 2 * grow);
    cairo_line_to(cr, x0, y0 + a);
    cairo_line_to(cr, x0 + a, y0 + a);
    cairo_close_path(cr);
}

/// The board in screen coordinates (it is cut out at kBoardAt).
void board(cairo_t* cr) {
    // A round wooden plate.
    const double cx = 230 + 3.5 * 50 - 8;
    // The plate's centre comes to (397, 347), within half a pixel of the cross's own centre at
    // (396.5, 346.5). The hole grid, the cross and this plate repeat the same 230, 180 and 50, so
    // they have to change together.
    const double cy = 180 + 3.5 * 50 - 8;
    // The shadow has the plate's radius and is painted first, so only the crescent at the lower
    // right stays visible.
    circle(cr, cx + 4, cy + 8, 228);
    setColour(cr, kBlack, 0.4);
    cairo_fill(cr);
    circle(cr, cx, cy, 228);
    const Pattern plate = Pattern::radial2(cx - 80, cy - 100, 20, cx, cy, 240,
                                           {{0, lighter(kWoodLight, 0.2)}, {1, kWoodDark}});
    plate.use(cr);
    // The circle must survive the fill, because it becomes the clip for the grain. The grain
    // covers a 460 pixel square whose corners would otherwise show outside the plate.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    woodGrain(cr, cx - 230, cy - 230, 460, 460, 77);
    cairo_restore(cr);
    circle(cr, cx, cy, 226);
    setColour(cr, hex(0xF0C890), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, cx, cy, 212);
    setColour(cr, kWoodDark, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The cross-shaped playing field, slightly sunk.
    crossPath(cr, 8);
    // The dark edge stroked next uses this same path, so the fill has to leave it in place.
    fillVertical(cr, 170, 530, darker(kWoodLight, 0.25), darker(kWoodDark, 0.1), 1.0, true);
    setColour(cr, hex(0x2A1608), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    crossPath(cr, 6);
    setColour(cr, hex(0xF0C890), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void hole(cairo_t* cr) {
    // Its centre at (16.5, 17.5) of the 33 × 35 cell.
    circle(cr, 16.5, 17.5, 12);
    const Pattern p =
        Pattern::radial2(16.5, 14, 2, 16.5, 17.5, 12,
                         {{0, hex(0x0E0602)}, {0.8, hex(0x2A1608)}, {1, hex(0x5A3418)}});
    p.use(cr);
    cairo_fill(cr);
    // Angles grow downwards on screen, so this arc follows the lower rim, with its lowest point at
    // (16.5, 30). Light there and the darkest spot above centre make the hole look deep.
    cairo_arc(cr, 16.5, 17.5, 12.5, 0.2, kPi - 0.2);
    setColour(cr, hex(0xF0C890), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void pegPicture(cairo_t* cr) {
    // A glass marble resting in the hole below it (hole centre at (16.5, 29.5)).
    cairo_save(cr);
    // A unit circle stretched to 15 by 6 makes the flat shadow. Cairo keeps path points already
    // transformed, so the ellipse survives the restore. The marble is painted afterwards and hides
    // most of it.
    cairo_translate(cr, 19, 31);
    cairo_scale(cr, 15, 6);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, kBlack, 0.45);
    cairo_fill(cr);
    sphere(cr, 16.5, 21, 14.5, ui::kMarble);
    // A swirl inside the glass.
    cairo_move_to(cr, 8, 24);
    cairo_curve_to(cr, 12, 16, 20, 30, 25, 20);
    setColour(cr, kWhite, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

/// A string of stars hanging from the top edge.
void ornament(cairo_t* cr) {
    // Each pair is the x of a string and the y of its star's centre.
    const double strings[3][2] = {{40, 110}, {95, 150}, {150, 95}};
    const Rgb colours[3] = {hex(0xFFD45C), hex(0x8FD3FF), hex(0xFF8FAB)};
    for (int i = 0; i < 3; ++i) {
        const double x = strings[i][0];
        const double len = strings[i][1];
        cairo_move_to(cr, x, 0);
        // The string stops 14 pixels above the star's centre, inside its outer radius of 16, and
        // the star painted later covers the end.
        cairo_line_to(cr, x, len - 14);
        setColour(cr, hex(0xE8D8B0), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        glow(cr, x, len, 24, colours[i], 0.4);
        starPath(cr, x, len, 16, 7, 5, 0.1 * i);
        fillVertical(cr, len - 16, len + 16, lighter(colours[i], 0.5), colours[i], 1.0, true);
        setColour(cr, darker(colours[i], 0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Small beads on the string.
        for (double b = 20; b < len - 20; b += 26) {
            // Beads stay clear of the star: a length of 110 gives beads at 20, 46 and 72, and a
            // length of 150 gives five.
            circle(cr, x, b, 2.5);
            // Beads take the next star's colour; the last string wraps round to the first.
            setColour(cr, colours[(i + 1) % 3]);
            cairo_fill(cr);
        }
    }
}

/// `text` cut at its line breaks.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

/// The hanging sign with the board's name.
void banner(cairo_t* cr) {
    const double w = 227;
    // Ropes.
    for (const double x : {40.0, w - 40}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 60);
        setColour(cr, hex(0xC9A46A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    roundedRect(cr, 8, 54, w - 16, 96, 16);
    fillVertical(cr, 54, 150, lighter(kWoodLight, 0.1), kWoodDark, 1.0, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    woodGrain(cr, 8, 54, w - 16, 96, 5);
    cairo_restore(cr);
    setColour(cr, hex(0x2A1608));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, 15, 61, w - 30, 82, 12);
    setColour(cr, hex(0xF0C890), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (const double x : {40.0, w - 40}) {
        sphere(cr, x, 62, 5, hex(0xC9A46A));
    }
    DisplayStyle d;
    d.sizePx = 30;
    d.top = hex(0xFFF6C8);
    d.bottom = hex(0xFFB347);
    d.outline = hex(0x2A1608);
    d.outlineWidthPx = 4;
    d.shadowAlpha = 0.5;
    d.maxWidthPx = w - 50;
    // One line or two, centred on the sign's board.
    constexpr double kLineStepPx = 34;
    constexpr double kMiddleBaselineY = 113;
    const std::vector<std::string> lines =
        // TRANSLATORS: the board's name on its hanging sign, on one line or
        // two (split by a line break).
        linesOf(tr("Peg\nSolitaire"));
    double baseline = kMiddleBaselineY - kLineStepPx * (static_cast<double>(lines.size()) - 1) / 2;
    for (const std::string& line : lines) {
        drawDisplayText(cr, line, w / 2, baseline, Align::Centre, d);
        baseline += kLineStepPx;
    }
}

void undoButton(cairo_t* cr) {
    // The button sits in the middle of its pointer area.
    const double middle = (peg::kUndoHit.left + peg::kUndoHit.right) / 2.0 - peg::kUndoAt.x;
    roundButton(cr, middle, 29, 22, Icon::Undo, false);
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 13;
    t.colour = ui::kText;
    t.shadowAlpha = 0.6;
    t.maxWidthPx = peg::kUndoSource.width() - 4;
    // TRANSLATORS: the peg board's button that takes back the last jump.
    drawText(cr, tr("Undo"), middle, 70, Align::Centre, t);
}

/// An open hand, its index fingertip at the top-left corner.
void handPointer(cairo_t* cr, bool holding) {
    isolated(cr, [&] {
        const Rgb skin = hex(0xFFE0C2);
        const Rgb line = hex(0x4A2A12);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Palm.
        roundedRect(cr, 10, 26, 32, 34, 12);
        // Fingers.
        if (holding) {
            for (int f = 0; f < 4; ++f) {
                // Knuckles are 8 wide at a spacing of 7.5, so they overlap slightly and leave no
                // gaps.
                roundedRect(cr, 12 + f * 7.5, 20, 8, 18, 4);
            }
        } else {
            roundedRect(cr, 3, 2, 9, 34, 4.5);
            for (int f = 0; f < 3; ++f) {
                // Each finger starts 3 pixels lower and is 3 shorter than the last, so all end at
                // y 36, well inside the palm that begins at 26.
                roundedRect(cr, 14 + f * 9, 10 + f * 3, 9, 26 - f * 3, 4.5);
            }
        }
        // Thumb.
        cairo_save(cr);
        cairo_translate(cr, 42, 44);
        cairo_rotate(cr, -0.7);
        roundedRect(cr, -4, -14, 9, 20, 4.5);
        cairo_restore(cr);
        // Palm, fingers and thumb are one path by now, filled with a single gradient. The thumb's
        // rotation is already undone, so the gradient stays upright.
        fillVertical(cr, 0, 60, skin, hex(0xF2B98E), 1.0, true);
        setColour(cr, line);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Cuff.
        roundedRect(cr, 12, 58, 28, 14, 4);
        // Painted after the hand to cover the palm's lower edge; its outline reuses the line width
        // set above.
        fillVertical(cr, 58, 72, hex(0x7E74FF), hex(0x3A2F96), 1.0, true);
        setColour(cr, line);
        cairo_stroke(cr);
    });
}

/// The words of the rules' panel, in screen coordinates.
void rulesWords(cairo_t* cr) {
    const LayoutRect panel = peg::kRulesPanel;
    const double middle = (panel.left + panel.right) / 2.0;
    constexpr double kMarginPx = 10;
    TextStyle head;
    head.weight = Weight::Bold;
    head.sizePx = 16;
    head.colour = ui::kGold;
    head.maxWidthPx = panel.width() - 2 * kMarginPx;
    drawText(cr, tr("How to play"), middle, panel.top + 26, Align::Centre, head);
    TextStyle body;
    body.sizePx = 13.5;
    body.colour = ui::kText;
    drawParagraph(cr,
                  tr("Pick up a marble and jump it over a neighbour into the empty hole behind "
                     "it; the jumped marble leaves the board.\n\nLeave a single marble - in the "
                     "centre if you can!\n\nRight-click puts a held marble back."),
                  panel.left + kMarginPx, panel.top + 50, panel.width() - 2 * kMarginPx, 17,
                  Align::Left, body, panel.bottom - kMarginPx);
}

/// The back button's caption, in screen coordinates.
void backCaption(cairo_t* cr) {
    namespace title = layout::title;
    TextStyle cap;
    cap.weight = Weight::Bold;
    cap.sizePx = 13;
    cap.colour = ui::kText;
    cap.shadowAlpha = 0.6;
    cap.maxWidthPx = title::kBackCaptionRightX - title::kBackCaptionArea.left;
    drawText(cr, tr("Back"), title::kBackCaptionRightX, title::kBackCaptionBaselineY, Align::Right,
             cap);
}

Canvas pegSheet() {
    Canvas canvas(layout::pictures::kPegBoardSize);
    cairo_t* cr = canvas.cr();
    // The board: drawn in screen coordinates, moved to its cell.
    isolated(cr, [&] {
        const LayoutRect cell = peg::kBoardSource;
        cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
        cairo_clip(cr);
        cairo_translate(cr, cell.left - peg::kBoardAt.x, cell.top - peg::kBoardAt.y);
        board(cr);
    });
    inCell(cr, peg::kHoleSource, [&] { hole(cr); });
    inCell(cr, peg::kPegSource, [&] { pegPicture(cr); });
    inCell(cr, peg::kUndoSource, [&] { undoButton(cr); });
    inCell(cr, peg::kOrnamentSource, [&] { ornament(cr); });
    inCell(cr, peg::kBannerSource, [&] { banner(cr); });
    inCell(cr, peg::kOverPegPointerSource, [&] { handPointer(cr, false); });
    inCell(cr, peg::kHoldingPointerSource, [&] {
        // The held marble sits under the pointer position (10, 10).
        cairo_save(cr);
        cairo_translate(cr, 6, 10);
        handPointer(cr, true);
        cairo_restore(cr);
        sphere(cr, 16, 16, 13, ui::kMarble);
    });
    wordsForArea(cr, peg::kRulesSource, peg::kRulesPanel, [&] { rulesWords(cr); });
    wordsForArea(cr, peg::kBackCaptionSource, layout::title::kBackCaptionArea,
                 [&] { backCaption(cr); });
    return canvas;
}

Canvas pegBackdrop() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    // A green games table under a lamp.
    const Pattern felt =
        Pattern::radial(420, 300, 60, 560, {{0, hex(0x2F8A5A)}, {1, hex(0x0B2E1E)}});
    felt.use(cr);
    cairo_paint(cr);
    Random random(31);
    for (int i = 0; i < 4000; ++i) {
        cairo_rectangle(cr, random.unit() * 800, random.unit() * 600, 1, 1);
        setColour(cr, random.chance(0.5) ? kBlack : kWhite, 0.05);
        cairo_fill(cr);
    }
    // The rules' panel on the left; its words are the sheet's.
    const LayoutRect rules = peg::kRulesPanel;
    uiPanel(cr, rules.left, rules.top, rules.width(), rules.height(), 14);
    // Back to the menu.
    backButton(cr, layout::title::kBackLitAt.x, layout::title::kBackLitAt.y, false);
    return canvas;
}

} // namespace

// Queues the two drawing functions under their picture names; nothing is drawn in this call.
void addPegBoardPictures(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kPegBoard), pegSheet});
    jobs.push_back({std::string(layout::pictures::kPegBoardBackdrop), pegBackdrop});
}

} // namespace plorix::assetgen
