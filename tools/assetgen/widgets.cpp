/*
 * Paints the shared parts of the generated pictures onto the caller's cairo context: page
 * backgrounds, panels, titles, buttons, keys and small symbols. Everything is layered back to
 * front, and a button goes shadow or glow, body, gloss, rim, then icon or label, so the order of
 * calls is the look. iconButton and roundButton both hand their picture to fillIcon, which takes
 * its outline from iconPath; backButton is a placed roundButton and arrowKey a keyCap with an
 * arrow on it. The lit and plain forms of a button share one geometry, so a lit picture can be
 * laid exactly over a plain one. Nothing is remembered between calls except what a function leaves
 * set on the context.
 */
#include "tools/assetgen/widgets.h"

#include "tools/assetgen/blocks.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/shapes.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace plorix::assetgen {

void pageBackground(cairo_t* cr, double w, double h, int variant) {
    isolated(cr, [&] {
        const Pattern base = Pattern::linear(
            0, 0, 0, h, {{0, hex(0x0B0826)}, {0.55, hex(0x1E1657)}, {1, hex(0x2E1E6E)}});
        base.use(cr);
        // Fills the whole clip in force, not just w by h; a caller that wants the background in
        // part of a picture must clip first.
        cairo_paint(cr);
        glow(cr, w * 0.2, h * 0.15, w * 0.45, hex(0x5A3FD1), 0.35);
        glow(cr, w * 0.85, h * 0.8, w * 0.4, hex(0xC0357F), 0.25);
        glow(cr, w * 0.6, h * 0.35, w * 0.3, hex(0x2B8FD6), 0.15);
        // The seed depends only on the variant, so pages with the same variant get the same pieces
        // and different variants get different ones.
        Random random(900 + static_cast<std::uint64_t>(variant));
        // Faint falling pieces in the background.
        for (int i = 0; i < 26; ++i) {
            // Each piece takes its numbers from one sequence: place, size and kind here, then
            // turn, shape and alpha below. Adding, removing or reordering a draw changes every
            // later piece.
            const double x = random.unit() * w;
            const double y = random.unit() * h;
            const double s = 10 + random.unit() * 16;
            const char kind = static_cast<char>('A' + random.between(0, 6));
            isolated(cr, [&] {
                cairo_translate(cr, x, y);
                cairo_rotate(cr, (random.unit() - 0.5) * 0.6);
                // Bounds the piece in its own turned space: 3 by 2 cells, with 2 pixels spare at
                // the left and top and 4 at the right and bottom. The group pushed next then needs
                // a surface only as large as this clip, not the whole page.
                cairo_rectangle(cr, -2, -2, 3 * s + 6, 2 * s + 6);
                cairo_clip(cr);
                // The tiles are drawn at full strength into a group and the group is faded once,
                // at 0.07 to 0.14. Fading each tile by itself would let overlapping edges show
                // through.
                cairo_push_group(cr);
                // Indexes the table below, so the range must change together with the number of
                // shapes.
                const int shape = random.between(0, 2);
                const int cells[3][4][2] = {{{0, 0}, {1, 0}, {2, 0}, {1, 1}},
                                            {{0, 0}, {0, 1}, {1, 1}, {2, 1}},
                                            {{0, 0}, {1, 0}, {1, 1}, {2, 1}}};
                for (const auto& c : cells[shape]) {
                    isolated(cr, [&] {
                        cairo_translate(cr, c[0] * s, c[1] * s);
                        drawTile(cr, TileStyle::Glossy, kind, s, -1);
                    });
                }
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, 0.07 + random.unit() * 0.07);
            });
        }
        // The stars have their own generator, so a change to the pieces' draws leaves the stars
        // where they are.
        Random stars(950 + static_cast<std::uint64_t>(variant));
        for (int i = 0; i < 120; ++i) {
            circle(cr, stars.unit() * w, stars.unit() * h, 0.4 + stars.unit());
            setColour(cr, kWhite, 0.15 + stars.unit() * 0.4);
            cairo_fill(cr);
        }
    });
}

// Sets only colours, alpha and corner radius; the rim width and the shadow stay at PanelStyle's
// defaults, so changing those changes every panel drawn through here.
void uiPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    PanelStyle ps;
    ps.top = ui::kPanelTop;
    ps.bottom = ui::kPanelBottom;
    ps.rim = ui::kRim;
    ps.alpha = 0.82;
    ps.radiusPx = radius;
    panel(cr, x, y, w, h, ps);
}

// Draws at the origin, so a caller translates first to place the card elsewhere. The panel is
// inset by 3 pixels on every side to leave room for its rim: a 256 by 105 card gets a 250 by 99
// panel.
void overlayCard(cairo_t* cr, double w, double h, double alpha) {
    PanelStyle ps;
    ps.top = hex(0x2E2680);
    ps.bottom = hex(0x120E3A);
    ps.rim = ui::kGold;
    ps.alpha = alpha;
    ps.radiusPx = 20;
    ps.rimWidthPx = 3;
    ps.shadowAlpha = 0.0;
    panel(cr, 3, 3, w - 6, h - 6, ps);
}

// The outline is 4 pixels at any size, so it looks heavier on small titles. No width limit is set:
// a caller whose title must shrink to fit sets maxWidthPx on the returned style.
DisplayStyle cardTitleStyle(double sizePx) {
    DisplayStyle d;
    d.sizePx = sizePx;
    d.top = hex(0xFFF6C8);
    d.bottom = ui::kGold;
    d.outline = hex(0x1A1040);
    d.outlineWidthPx = 4;
    return d;
}

// Neither line has a maxWidthPx, so they don't shrink and are checked only against the clip;
// creditsPage therefore wraps its call in withinTextBox. The subtitle's baseline is 26 pixels
// under the title's, so a title at 62 puts it at 88.
void pageTitle(cairo_t* cr, double cx, double baselineY, std::string_view title,
               std::string_view subtitle) {
    DisplayStyle d;
    d.sizePx = 40;
    d.top = hex(0xFFF6C8);
    d.bottom = ui::kGoldDeep;
    d.outline = hex(0x26104A);
    d.outlineWidthPx = 5;
    d.shadowAlpha = 0.5;
    drawDisplayText(cr, title, cx, baselineY, Align::Centre, d);
    if (!subtitle.empty()) {
        TextStyle t;
        t.sizePx = 16;
        t.colour = ui::kTextDim;
        t.shadowAlpha = 0.5;
        drawText(cr, subtitle, cx, baselineY + 26, Align::Centre, t);
    }
}

void menuButton(cairo_t* cr, double x, double y, double w, double h, std::string_view label,
                bool lit, double labelPx) {
    // The body is inset by 4 pixels at the sides and 5 at top and bottom, leaving a margin for the
    // glow or shadow inside the given box, to which highlightsPicture clips. A 200 by 50 button
    // has a 192 by 40 body with radius 20, so its ends are half circles. The height must be above
    // 10.
    const double bx = x + 4;
    const double by = y + 5;
    const double bw = w - 8;
    const double bh = h - 10;
    const double r = bh / 2;
    isolated(cr, [&] {
        if (lit) {
            softGlow(cr, bx, by, bw, bh, r, ui::kGold, 0.6, 4);
        } else {
            softShadow(cr, bx, by, bw, bh, r, 0.4, 4);
        }
        roundedRect(cr, bx, by, bw, bh, r);
        if (lit) {
            fillVertical(cr, by, by + bh, hex(0xFFE27A), hex(0xF28A1C), 1.0, true);
        } else {
            fillVertical(cr, by, by + bh, hex(0x4036A0), hex(0x1F1860), 1.0, true);
        }
        // The fill above keeps the body's path, which becomes the clip here so that the gloss
        // can't spill past the round ends. cairo_clip uses the path up and cairo_restore brings
        // back only the old clip, so the rim has to build its own path.
        cairo_save(cr);
        cairo_clip(cr);
        roundedRect(cr, bx + 6, by + 2, bw - 12, bh * 0.45, r * 0.8);
        setColour(cr, kWhite, lit ? 0.45 : 0.16);
        cairo_fill(cr);
        cairo_restore(cr);
        // Inset by half the 2-pixel line, with the radius reduced to match, so the rim's outer
        // edge falls exactly on the body's edge.
        roundedRect(cr, bx + 1, by + 1, bw - 2, bh - 2, r - 1);
        setColour(cr, lit ? hex(0xFFF6CF) : ui::kRim, lit ? 1.0 : 0.75);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        TextStyle t;
        t.weight = Weight::Bold;
        t.sizePx = labelPx;
        t.colour = lit ? hex(0x3A1600) : ui::kText;
        t.shadowAlpha = lit ? 0.0 : 0.6;
        // The label keeps 14 pixels clear of each end of the body: a button 200 wide leaves it
        // 164. A longer label shrinks to kSmallestShrink of labelPx, and beyond that it is
        // reported as a text problem.
        drawTextInBox(cr, label, bx + 14, by, bw - 28, bh, Align::Centre, t);
    });
}

namespace {

// Only adds the outline of an icon of nominal size `s` around (cx, cy) to the current path;
// fillIcon fills it. Icons made of several parts rely on the shape helpers adding to the path
// rather than replacing it. Since y grows downwards, Up has its tip at the smaller y.
void iconPath(cairo_t* cr, Icon icon, double cx, double cy, double s) {
    switch (icon) {
    case Icon::Up:
        polygon(cr, {cx, cy - s * 0.42, cx + s * 0.45, cy + s * 0.3, cx - s * 0.45, cy + s * 0.3});
        break;
    case Icon::Down:
        polygon(cr, {cx, cy + s * 0.42, cx + s * 0.45, cy - s * 0.3, cx - s * 0.45, cy - s * 0.3});
        break;
    case Icon::Left:
        polygon(cr, {cx - s * 0.42, cy, cx + s * 0.3, cy - s * 0.45, cx + s * 0.3, cy + s * 0.45});
        break;
    case Icon::Right:
        polygon(cr, {cx + s * 0.42, cy, cx - s * 0.3, cy - s * 0.45, cx - s * 0.3, cy + s * 0.45});
        break;
    case Icon::Close:
        crossPath(cr, cx, cy, s * 0.75, s * 0.22);
        break;
    case Icon::Skip:
        polygon(cr, {cx - s * 0.45, cy - s * 0.38, cx, cy, cx - s * 0.45, cy + s * 0.38});
        polygon(cr, {cx, cy - s * 0.38, cx + s * 0.45, cy, cx, cy + s * 0.38});
        break;
    case Icon::Fullscreen: {
        // Four corner brackets pointing outwards.
        const double a = s * 0.44;
        const double len = s * 0.34;
        const double t = s * 0.13;
        // The signs mirror one six-cornered L into the four corners. With s = 100 the left
        // brackets start 44 left of the centre and end 10 left of it, so opposite brackets stay 20
        // apart.
        for (const int sx : {-1, 1}) {
            for (const int sy : {-1, 1}) {
                const double x = cx + sx * a;
                const double y = cy + sy * a;
                polygon(cr, {x, y, x - sx * len, y, x - sx * len, y - sy * t, x - sx * t,
                             y - sy * t, x - sx * t, y - sy * len, x, y - sy * len});
            }
        }
        break;
    }
    case Icon::Pause:
        roundedRect(cr, cx - s * 0.3, cy - s * 0.38, s * 0.2, s * 0.76, 2);
        roundedRect(cr, cx + s * 0.1, cy - s * 0.38, s * 0.2, s * 0.76, 2);
        break;
    case Icon::Undo:
        // Starts a fresh subpath so that no line runs in from an earlier point. The outer arc goes
        // forward and the inner one back over the same angles, which closes into an open ring 0.16
        // s thick.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * 0.05, cy + s * 0.08, s * 0.3, -kPi * 0.95, kPi * 0.6);
        cairo_arc_negative(cr, cx + s * 0.05, cy + s * 0.08, s * 0.14, kPi * 0.6, -kPi * 0.95);
        cairo_close_path(cr);
        // The arrowhead overlaps the ring's start. Its corners turn the same way as the outer arc,
        // so under cairo's default winding rule the overlap stays filled; reversing them would cut
        // a hole there.
        polygon(cr, {cx - s * 0.45, cy - s * 0.32, cx - s * 0.1, cy - s * 0.02, cx - s * 0.47,
                     cy + s * 0.12});
        break;
    // A tick is an open line to be stroked, with no outline to fill. fillIcon draws it and returns
    // before calling here, so this case adds nothing.
    case Icon::Check:
        break;
    }
}

// The line cap, join and width set for the tick stay on the context, so callers run this inside
// `isolated`, as both buttons do.
void fillIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, bool lit) {
    if (icon == Icon::Check) {
        checkPath(cr, cx, cy, s * 0.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, s * 0.16);
        setColour(cr, lit ? hex(0x3A1600) : kWhite);
        cairo_stroke(cr);
        return;
    }
    // The shift for the shadow must end with this block, or the icon itself would move too. The
    // fill uses up the path, so the outline is built again for the icon.
    isolated(cr, [&] {
        cairo_translate(cr, 1, 1.5);
        iconPath(cr, icon, cx, cy, s);
        setColour(cr, kBlack, 0.35);
        cairo_fill(cr);
    });
    iconPath(cr, icon, cx, cy, s);
    if (lit) {
        fillVertical(cr, cy - s / 2, cy + s / 2, hex(0x5A2600), hex(0x3A1600));
    } else {
        fillVertical(cr, cy - s / 2, cy + s / 2, kWhite, hex(0xC9C4FF));
    }
}

} // namespace

void iconButton(cairo_t* cr, double x, double y, double w, double h, Icon icon, bool lit) {
    isolated(cr, [&] {
        // The body leaves 2 pixels at the left, right and top and 3 at the bottom for the glow or
        // shadow. A 40 by 40 button has a 36 by 35 body, and its icon takes 0.6 of the shorter
        // side, which is 21.
        const double bx = x + 2;
        const double by = y + 2;
        const double bw = w - 4;
        const double bh = h - 5;
        if (lit) {
            softGlow(cr, bx, by, bw, bh, 10, ui::kGold, 0.6, 2);
        } else {
            softShadow(cr, bx, by, bw, bh, 10, 0.35, 2);
        }
        roundedRect(cr, bx, by, bw, bh, 10);
        if (lit) {
            fillVertical(cr, by, by + bh, hex(0xFFE27A), hex(0xF28A1C), 1.0, true);
        } else {
            fillVertical(cr, by, by + bh, hex(0x4A40B0), hex(0x221A68), 1.0, true);
        }
        cairo_save(cr);
        cairo_clip(cr);
        roundedRect(cr, bx + 3, by + 2, bw - 6, bh * 0.42, 8);
        setColour(cr, kWhite, lit ? 0.45 : 0.18);
        cairo_fill(cr);
        cairo_restore(cr);
        roundedRect(cr, bx + 1, by + 1, bw - 2, bh - 2, 9);
        setColour(cr, lit ? hex(0xFFF6CF) : ui::kRim, lit ? 1.0 : 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        fillIcon(cr, icon, bx + bw / 2, by + bh / 2, std::min(bw, bh) * 0.6, lit);
    });
}

void roundButton(cairo_t* cr, double cx, double cy, double radius, Icon icon, bool lit) {
    isolated(cr, [&] {
        if (lit) {
            softGlow(cr, cx - radius, cy - radius, 2 * radius, 2 * radius, radius, ui::kGold, 0.7,
                     2.5);
        }
        circle(cr, cx + 1, cy + 2, radius);
        setColour(cr, kBlack, 0.35);
        cairo_fill(cr);
        circle(cr, cx, cy, radius);
        if (lit) {
            fillVertical(cr, cy - radius, cy + radius, hex(0xFFE27A), hex(0xF28A1C), 1.0, true);
        } else {
            fillVertical(cr, cy - radius, cy + radius, hex(0x4A40B0), hex(0x221A68), 1.0, true);
        }
        cairo_save(cr);
        cairo_clip(cr);
        // The scale turns a unit circle into a flat ellipse and is undone before the fill; the
        // path keeps its shape because cairo stores points already transformed. The ellipse
        // reaches from 0.9 of the radius above the centre down to the centre line.
        cairo_save(cr);
        cairo_translate(cr, cx, cy - radius * 0.45);
        cairo_scale(cr, radius * 0.75, radius * 0.45);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColour(cr, kWhite, lit ? 0.45 : 0.2);
        cairo_fill(cr);
        cairo_restore(cr);
        circle(cr, cx, cy, radius - 1);
        setColour(cr, lit ? hex(0xFFF6CF) : ui::kRim, lit ? 1.0 : 0.85);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        fillIcon(cr, icon, cx, cy, radius * 1.05, lit);
    });
}

// Takes the top left corner of the picture, not the centre. The disc covers x + 3 to x + 41 and y
// + 5 to y + 43, leaving a margin for the lit glow.
void backButton(cairo_t* cr, double x, double y, bool lit) {
    roundButton(cr, x + 22, y + 24, 19, Icon::Close, lit);
}

void keyCap(cairo_t* cr, double x, double y, double w, double h, std::string_view label,
            double labelPx) {
    isolated(cr, [&] {
        // The darker base reaches down to y + h while the face drawn over it stops 4 pixels
        // higher; the strip left showing gives the key its depth.
        roundedRect(cr, x, y + 3, w, h - 3, 6);
        setColour(cr, hex(0x8E8AB8));
        cairo_fill(cr);
        roundedRect(cr, x, y, w, h - 4, 6);
        fillVertical(cr, y, y + h - 4, hex(0xFDFCFF), hex(0xD6D3EE), 1.0, true);
        setColour(cr, hex(0x5E5A8A));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        TextStyle t;
        t.weight = Weight::Bold;
        // Without a positive labelPx the size follows the key's height, capped at 15: a key 28
        // high gets 12.6, and one 40 high gets 15 rather than 18.
        t.sizePx = labelPx > 0.0 ? labelPx : std::min(15.0, h * 0.45);
        t.colour = hex(0x2A2450);
        drawTextInBox(cr, label, x + 3, y, w - 6, h - 4, Align::Centre, t);
    });
}

void arrowKey(cairo_t* cr, double x, double y, double size, int dx, int dy) {
    keyCap(cr, x, y, size, size, "");
    // Centred on the key's face, which ends 4 pixels above the bottom: on a 40-pixel key the arrow
    // sits 18 down, not 20. It is drawn outside `isolated`, so its colour stays set on the
    // context.
    arrowPath(cr, x + size / 2, y + (size - 4) / 2, size * 0.5, dx, dy);
    setColour(cr, hex(0x2A2450));
    cairo_fill(cr);
}

void gamepadIcon(cairo_t* cr, double cx, double cy, double width) {
    const double w = width;
    const double h = width * 0.56;
    const double x = cx - w / 2;
    const double y = cy - h / 2;
    // The bar and both grips go into one path and are filled together, so a single gradient runs
    // over the whole body without seams.
    isolated(cr, [&] {
        // The body: a wide rounded bar with two grips.
        roundedRect(cr, x, y, w, h * 0.72, h * 0.34);
        circle(cr, x + w * 0.22, y + h * 0.62, h * 0.36);
        circle(cr, x + w * 0.78, y + h * 0.62, h * 0.36);
        fillVertical(cr, y, y + h, hex(0xF4F3FF), hex(0xBDB8E6));
        // D-pad.
        const double dx = x + w * 0.24;
        const double dy = y + h * 0.38;
        const double arm = h * 0.11;
        const double reach = h * 0.28;
        cairo_rectangle(cr, dx - reach, dy - arm, 2 * reach, 2 * arm);
        cairo_rectangle(cr, dx - arm, dy - reach, 2 * arm, 2 * reach);
        setColour(cr, hex(0x3C3670));
        cairo_fill(cr);
        // Face buttons: A (bottom, green), B (right, red), X (left, blue),
        // Y (top, yellow).
        const double bx = x + w * 0.76;
        const double by = y + h * 0.38;
        // Neighbouring buttons are about 0.28 h apart, centre to centre, and 0.19 h across, so
        // they don't touch; a larger radius needs a larger step.
        const double step = h * 0.2;
        const double r = h * 0.095;
        const std::array<std::pair<LayoutPoint, Rgb>, 4> buttons{{
            {{0, 1}, hex(0x3DBE5A)},
            {{1, 0}, hex(0xE0463C)},
            {{-1, 0}, hex(0x3C7BE0)},
            {{0, -1}, hex(0xF2C230)},
        }};
        for (const auto& [offset, colour] : buttons) {
            circle(cr, bx + offset.x * step, by + offset.y * step, r);
            setColour(cr, colour);
            cairo_fill(cr);
        }
        // Back and Start.
        for (const double sx : {x + w * 0.42, x + w * 0.58}) {
            roundedRect(cr, sx - h * 0.06, y + h * 0.2, h * 0.12, h * 0.07, h * 0.03);
            setColour(cr, hex(0x6B6699));
            cairo_fill(cr);
        }
    });
}

// `lit` picks the part shown in gold: 1 the left button, 2 the right, 3 the wheel; any other value
// leaves all of them plain.
void mouseIcon(cairo_t* cr, double cx, double cy, double height, int lit) {
    const double w = height * 0.62;
    const double x = cx - w / 2;
    const double y = cy - height / 2;
    isolated(cr, [&] {
        roundedRect(cr, x, y, w, height, w * 0.48);
        fillVertical(cr, y, y + height, hex(0xF4F3FF), hex(0xBDB8E6), 1.0, true);
        setColour(cr, hex(0x3C3670));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        const double split = y + height * 0.42;
        // Buttons.
        const auto button = [&](bool left) {
            cairo_new_path(cr);
            if (left) {
                cairo_move_to(cr, cx, y + 1);
                cairo_line_to(cr, cx, split);
                cairo_line_to(cr, x + 1, split);
                cairo_arc(cr, x + w * 0.48, y + w * 0.48, w * 0.48 - 1, kPi, 1.5 * kPi);
            } else {
                cairo_move_to(cr, cx, y + 1);
                cairo_line_to(cr, cx, split);
                cairo_line_to(cr, x + w - 1, split);
                cairo_arc_negative(cr, x + w * 0.52, y + w * 0.48, w * 0.48 - 1, 0, -0.5 * kPi);
            }
            cairo_close_path(cr);
        };
        // Filled before the dividing lines and the wheel, so that both stay visible over the gold.
        if (lit == 1 || lit == 2) {
            button(lit == 1);
            setColour(cr, ui::kGold);
            cairo_fill(cr);
        }
        cairo_move_to(cr, x, split);
        cairo_line_to(cr, x + w, split);
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx, split);
        setColour(cr, hex(0x3C3670));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        roundedRect(cr, cx - w * 0.09, y + height * 0.12, w * 0.18, height * 0.2, w * 0.09);
        setColour(cr, lit == 3 ? ui::kGold : hex(0x6B64A8));
        cairo_fill_preserve(cr);
        setColour(cr, hex(0x3C3670));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
}

// `value` must not be negative, since the remainder would then index before the colour table.
// Values 0 to 5 each have their own colour and shape; higher ones repeat the colours but keep the
// last shape.
void levelSymbol(cairo_t* cr, double x, double y, int value) {
    static const std::uint32_t colours[6] = {0xFF4D5E, 0xFF9F1C, 0xFFE14D,
                                             0x3DDC84, 0x4DA3FF, 0xC77DFF};
    const Rgb c = hex(colours[value % 6]);
    isolated(cr, [&] {
        // The half-pixel offset puts the 1-pixel outline on whole pixels when the context is
        // unscaled, so it stays sharp and the cell covers exactly 20 by 21.
        roundedRect(cr, x + 0.5, y + 0.5, 19, 20, 4);
        fillVertical(cr, y, y + 21, hex(0x1A1545), hex(0x0B0922), 1.0, true);
        setColour(cr, lighter(c, 0.3), 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const double cx = x + 10;
        const double cy = y + 10.5;
        switch (value) {
        case 0:
            circle(cr, cx, cy, 6);
            break;
        case 1:
            polygon(cr, {cx, cy - 7, cx + 7, cy + 5.5, cx - 7, cy + 5.5});
            break;
        case 2:
            cairo_rectangle(cr, cx - 5.5, cy - 5.5, 11, 11);
            break;
        case 3:
            polygon(cr, {cx, cy - 7.5, cx + 6.5, cy, cx, cy + 7.5, cx - 6.5, cy});
            break;
        case 4:
            starPath(cr, cx, cy + 0.5, 7.5, 3.2, 5);
            break;
        default:
            // Two mirrored curves form a heart: up from the bottom tip to the notch at cy - 3,
            // then back down the other side to the tip.
            cairo_move_to(cr, cx, cy + 6.5);
            cairo_curve_to(cr, cx - 9, cy, cx - 5, cy - 8, cx, cy - 3);
            cairo_curve_to(cr, cx + 5, cy - 8, cx + 9, cy, cx, cy + 6.5);
            cairo_close_path(cr);
            break;
        }
        // Each case above leaves its shape as the current path, so this one fill and outline
        // serves them all; a new case must do the same and draw nothing itself.
        fillVertical(cr, cy - 7, cy + 7, lighter(c, 0.45), c, 1.0, true);
        setColour(cr, darker(c, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

} // namespace plorix::assetgen
