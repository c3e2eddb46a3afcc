/*
 * Paints the parts of a landscape with cairo onto the caller's context, in the caller's
 * coordinates, where a smaller y is higher up. Nothing is sorted by depth: a later call covers
 * what was painted before, so a scene has to be built from the sky forward. Functions that take a
 * Random draw from the caller's generator, so the amount of numbers one of them uses changes what
 * the next one paints. Source colour and line width can stay changed after a call, which is why
 * each part sets its own before painting.
 */
#include "tools/assetgen/scenery.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plorix::assetgen {

// The gradient line runs from y = 0 to y = h, so a stop at 0.5 lies at half height. Two stops
// placed almost together give a hard edge instead of a blend.
void skyGradient(cairo_t* cr, double w, double h, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    }
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this drops only the one from the
    // create call.
    cairo_pattern_destroy(p);
}

// Each star uses six random numbers whichever shape it gets, so `count` stars move the generator
// on by 6 * count steps. A count of zero or less paints nothing and draws no numbers.
void starField(cairo_t* cr, Random& random, int count, double x, double y, double w, double h,
               double brightness) {
    for (int i = 0; i < count; ++i) {
        const double sx = x + random.unit() * w;
        const double sy = y + random.unit() * h;
        const double size = random.unit();
        // Opacity falls between 35 % and 100 % of `brightness`, so no star vanishes completely
        // while brightness is above zero.
        const double a = brightness * (0.35 + 0.65 * random.unit());
        const Rgb tint =
            mix(kWhite, random.chance(0.5) ? hex(0xBFD4FF) : hex(0xFFE6B8), random.unit() * 0.6);
        // `size` is uniform in [0, 1), so about 7 % of the stars get the cross and halo, some 18
        // out of 260. The others become dots with a radius from 0.5 to about 1.34.
        if (size > 0.93) {
            glow(cr, sx, sy, 5, tint, a * 0.5);
            starPath(cr, sx, sy, 4.5, 0.8, 4);
            setColour(cr, tint, a);
            cairo_fill(cr);
        } else {
            circle(cr, sx, sy, 0.5 + size * 0.9);
            setColour(cr, tint, a);
            cairo_fill(cr);
        }
    }
}

// The halo is painted first so that the disc covers its middle. The disc's gradient is centred a
// fifth of the radius above the disc centre, which moves the bright core upward.
void sun(cairo_t* cr, double cx, double cy, double radius, Rgb core, Rgb halo, double haloRadius) {
    glow(cr, cx, cy, haloRadius, halo, 0.55);
    const Pattern p =
        Pattern::radial(cx, cy - radius * 0.2, 0, radius,
                        {{0, lighter(core, 0.6)}, {0.7, core}, {1, darker(core, 0.1)}});
    p.use(cr);
    circle(cr, cx, cy, radius);
    cairo_fill(cr);
}

void moon(cairo_t* cr, double cx, double cy, double radius, double phase) {
    glow(cr, cx, cy, radius * 3.2, hex(0xCFE0FF), 0.35);
    cairo_save(cr);
    // The clip bounds the temporary surface that the group allocates; the two extra units on each
    // side keep the soft edge of the disc from being cut.
    cairo_rectangle(cr, cx - radius - 2, cy - radius - 2, 2 * radius + 4, 2 * radius + 4);
    cairo_clip(cr);
    // The disc is built in a group because the crescent is made by erasing. Erasing directly on
    // the target would also remove the sky behind the moon.
    cairo_push_group(cr);
    const Pattern p = Pattern::radial(cx - radius * 0.3, cy - radius * 0.3, 0, radius * 1.3,
                                      {{0, hex(0xFFFBEA)}, {1, hex(0xD9DCE8)}});
    p.use(cr);
    circle(cr, cx, cy, radius);
    cairo_fill(cr);
    // Craters.
    const double craters[4][3] = {
        {-0.3, -0.2, 0.18}, {0.25, 0.3, 0.14}, {0.1, -0.45, 0.1}, {-0.35, 0.35, 0.08}};
    // Each row holds x offset, y offset and radius as fractions of the moon's radius. An entry
    // stays on the disc while its distance from the centre plus its own radius is below 1; the
    // farthest here reaches about 0.58.
    for (const auto& c : craters) {
        circle(cr, cx + c[0] * radius, cy + c[1] * radius, c[2] * radius);
        setColour(cr, hex(0xB9BDCC), 0.55);
        cairo_fill(cr);
    }
    // The test is needed for a full moon: at phase 0 the erasing circle would sit 1.8 radii to the
    // right and, being 1.02 radii wide itself, would still bite into the edge. At phase 0.55 its
    // offset is 0.45 * 1.6 + 0.2 = 0.92 radii, and a larger phase brings it closer and leaves
    // less.
    if (phase > 0.0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        circle(cr, cx + radius * (1.0 - phase) * 1.6 + radius * 0.2, cy - radius * 0.15,
               radius * 1.02);
        // Only the alpha of the source counts for DEST_OUT; full alpha erases completely.
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
    }
    // Popping the group also restores the state saved by the push, so the erasing operator is gone
    // before the result is painted.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double scale, Rgb colour, double alpha) {
    cairo_save(cr);
    // The box must enclose all the puffs below, which span -62 to 74 across and -46 to 36 down
    // before scaling. A puff added outside -64 to 76 or -48 to 42 would be cut off straight.
    cairo_rectangle(cr, cx - 64 * scale, cy - 48 * scale, 140 * scale, 90 * scale);
    cairo_clip(cr);
    cairo_push_group(cr);
    const double puffs[6][3] = {{-40, 6, 22}, {-18, -8, 28}, {10, -14, 32},
                                {38, -2, 24}, {58, 8, 16},   {0, 10, 26}};
    for (const auto& p : puffs) {
        circle(cr, cx + p[0] * scale, cy + p[1] * scale, p[2] * scale);
    }
    const Pattern fill = Pattern::linear(0, cy - 45 * scale, 0, cy + 36 * scale,
                                         {{0, lighter(colour, 0.4)}, {1, darker(colour, 0.12)}});
    // All six circles are one path filled once, so no seams show where they overlap. The opacity
    // is applied afterwards to the finished shape.
    fill.use(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void mountains(cairo_t* cr, Random& random, double w, double h, double baseY, double height,
               Rgb top, Rgb bottom, bool snowCaps) {
    // Midpoint displacement over 65 points.
    std::vector<double> ys(65, baseY);
    // Only the two ends are set directly, up to half of `height` above baseY; each inner point is
    // derived from its neighbours below.
    ys.front() = baseY - random.unit() * height * 0.5;
    ys.back() = baseY - random.unit() * height * 0.5;
    // 65 points are 2^6 + 1, so halving the step from 32 to 1 visits each inner index exactly
    // once, after both neighbours it averages are known. With the two ends, a range uses 65 random
    // numbers.
    for (int step = 32; step >= 1; step /= 2) {
        for (int i = step; i < 64; i += 2 * step) {
            const double mid = (ys[i - step] + ys[i + step]) / 2.0;
            // The shift halves with the step, giving large peaks first and fine roughness last.
            // Subtracting 0.45 rather than 0.5 favours rising: with height 120 the first midpoint
            // moves up by at most 92.4 but down by at most 75.6.
            ys[i] = mid - (random.unit() - 0.45) * height * step / 32.0 * 1.4;
        }
    }
    // Kept as a lambda because the outline is needed twice, for the rock and for the snow clip,
    // and cairo drops the current path after a fill or clip.
    const auto path = [&] {
        cairo_move_to(cr, 0, h);
        for (int i = 0; i <= 64; ++i) {
            cairo_line_to(cr, w * i / 64.0, ys[i]);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
    };
    // The highest point is the smallest y. Starting from baseY means the gradient never begins
    // below the base line, even if the whole ridge sinks under it.
    double peak = baseY;
    for (const double y : ys) {
        peak = std::min(peak, y);
    }
    path();
    fillVertical(cr, peak, h, top, bottom);
    if (snowCaps) {
        // Snow lies on the high parts, thickest on the peaks.
        isolated(cr, [&] {
            // The snow's upper edge is raised by 2 to leave no rock showing along the ridge;
            // clipping to the silhouette removes what sticks out into the sky.
            path();
            cairo_clip(cr);
            // With the peak at 230 and baseY at 330 the snow line is y = 285. A point at 230 then
            // gets a depth of 38.5 before the sine factor, and points at or below 285 get none.
            const double snowLine = peak + (baseY - peak) * 0.55;
            cairo_move_to(cr, 0, ys[0]);
            for (int i = 0; i <= 64; ++i) {
                cairo_line_to(cr, w * i / 64.0, ys[static_cast<std::size_t>(i)] - 2);
            }
            // Walks back from right to left to close the band. Where the depth is 0, only the
            // strip between y - 2 and y remains, and that lies outside the clip.
            for (int i = 64; i >= 0; --i) {
                const double y = ys[static_cast<std::size_t>(i)];
                // The sine of the index varies the depth between half and full, giving a ragged
                // lower edge without using up random numbers.
                const double depth =
                    std::clamp((snowLine - y) * 0.7, 0.0, 45.0) * (0.75 + 0.25 * std::sin(i * 2.3));
                cairo_line_to(cr, w * i / 64.0, y + depth);
            }
            cairo_close_path(cr);
            const Pattern snow = Pattern::linear(
                0, peak, 0, snowLine + 40, {{0, hex(0xFFFFFF), 0.95}, {1, hex(0xDCE8FA), 0.85}});
            snow.use(cr);
            cairo_fill(cr);
        });
    }
}

void hills(cairo_t* cr, double w, double h, double baseY, double amplitude, double frequency,
           double phase, Rgb top, Rgb bottom) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= static_cast<int>(w); x += 4) {
        // `frequency` is in radians per 100 units, so a value of 0.9 gives a main wave about 700
        // units long.
        const double t = x * frequency / 100.0 + phase;
        // The three weights add up to 1, so the ridge stays within `amplitude` of baseY. The
        // gradient can therefore start at baseY - amplitude without missing a crest.
        const double y = baseY - amplitude * (0.6 * std::sin(t) + 0.3 * std::sin(t * 2.3 + 1.1) +
                                              0.1 * std::sin(t * 5.1 + 0.4));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, baseY - amplitude, h, top, bottom);
}

void pineTree(cairo_t* cr, double x, double baseY, double height, Rgb colour, bool snow) {
    const double w = height * 0.42;
    cairo_rectangle(cr, x - height * 0.04, baseY - height * 0.15, height * 0.08, height * 0.15);
    setColour(cr, darker(colour, 0.5));
    cairo_fill(cr);
    // Tiers go from bottom to top, each covering the tip of the one below. Their tips lie at 0.54,
    // 0.80 and 1.06 times `height`, so the tree ends slightly above its nominal height.
    for (int tier = 0; tier < 3; ++tier) {
        const double ty = baseY - height * (0.12 + tier * 0.26);
        const double tw = w * (1.0 - tier * 0.25);
        polygon(cr, {x - tw / 2, ty, x + tw / 2, ty, x, ty - height * 0.42});
        setColour(cr, lighter(colour, tier * 0.06));
        cairo_fill(cr);
        if (snow) {
            // The cap starts 0.24 of the height up a tier 0.42 high, where the slope is about 0.21
            // of the width from the middle; 0.22 therefore meets the edges almost flush.
            polygon(cr, {x - tw * 0.22, ty - height * 0.24, x + tw * 0.22, ty - height * 0.24, x,
                         ty - height * 0.42});
            setColour(cr, hex(0xF2F7FF), 0.9);
            cairo_fill(cr);
        }
    }
}

void roundTree(cairo_t* cr, double x, double baseY, double height, Rgb crown, Rgb trunk) {
    cairo_rectangle(cr, x - height * 0.05, baseY - height * 0.45, height * 0.1, height * 0.45);
    setColour(cr, trunk);
    cairo_fill(cr);
    const double r = height * 0.3;
    const double cy = baseY - height * 0.62;
    // The crown reaches from about 0.34 to 0.95 of the height, so it hides the trunk's top end at
    // 0.45. The three circles share one fill and one gradient, lit from the upper left.
    circle(cr, x - r * 0.55, cy + r * 0.2, r * 0.75);
    circle(cr, x + r * 0.55, cy + r * 0.2, r * 0.75);
    circle(cr, x, cy - r * 0.25, r * 0.85);
    const Pattern p = Pattern::radial2(x - r * 0.4, cy - r * 0.6, r * 0.1, x, cy, r * 1.5,
                                       {{0, lighter(crown, 0.3)}, {1, darker(crown, 0.25)}});
    p.use(cr);
    cairo_fill(cr);
}

void flower(cairo_t* cr, double x, double y, double size, Rgb petals) {
    // (x, y) is the middle of the bloom, not the foot. The stem hangs 2.2 sizes below it and goes
    // first so the petals cover its upper end.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + size * 2.2);
    setColour(cr, hex(0x2E7D32));
    cairo_set_line_width(cr, std::max(1.0, size * 0.18));
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        circle(cr, x + std::cos(a) * size * 0.55, y + std::sin(a) * size * 0.55, size * 0.45);
    }
    setColour(cr, petals);
    cairo_fill(cr);
    circle(cr, x, y, size * 0.32);
    setColour(cr, hex(0xFFD54A));
    cairo_fill(cr);
}

void cactus(cairo_t* cr, double x, double baseY, double height, Rgb colour) {
    const double w = height * 0.18;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, w);
    setColour(cr, colour);
    cairo_move_to(cr, x, baseY);
    // A round cap adds half the line width, so the trunk stops that much early and its tip lands
    // exactly at `height`. For height 80 the line is 14.4 wide and ends at 72.8.
    cairo_line_to(cr, x, baseY - height + w / 2);
    cairo_move_to(cr, x, baseY - height * 0.45);
    cairo_line_to(cr, x - height * 0.25, baseY - height * 0.45);
    cairo_line_to(cr, x - height * 0.25, baseY - height * 0.75);
    cairo_move_to(cr, x, baseY - height * 0.6);
    cairo_line_to(cr, x + height * 0.22, baseY - height * 0.6);
    cairo_line_to(cr, x + height * 0.22, baseY - height * 0.85);
    cairo_stroke(cr);
    // The cap style is put back to cairo's default because other strokes, such as the flower stem,
    // do not set one.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void seaweed(cairo_t* cr, double x, double baseY, double height, double sway, Rgb colour) {
    cairo_move_to(cr, x, baseY);
    // The control points lie on opposite sides of the root, which bends the strand into an S; a
    // negative `sway` mirrors it.
    cairo_curve_to(cr, x + sway, baseY - height * 0.33, x - sway, baseY - height * 0.66,
                   x + sway * 0.5, baseY - height);
    setColour(cr, colour, 0.9);
    cairo_set_line_width(cr, std::max(2.0, height * 0.06));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void coral(cairo_t* cr, Random& random, double x, double baseY, double height, Rgb colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Branch {
        double x, y, angle, length, width;
        int depth;
    };
    // A stack replaces recursion. Depths 0 to 3 give 1 + 2 + 4 + 8 = 15 strokes with eight round
    // tips, and the seven branches that fork use two random numbers each, 14 per coral.
    std::vector<Branch> stack{{x, baseY, -kPi / 2, height * 0.4, height * 0.1, 0}};
    while (!stack.empty()) {
        // This has to be a copy: the entry is popped at once, and the pushes below may move the
        // vector's storage.
        const Branch b = stack.back();
        stack.pop_back();
        const double ex = b.x + std::cos(b.angle) * b.length;
        const double ey = b.y + std::sin(b.angle) * b.length;
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, ex, ey);
        setColour(cr, lighter(colour, b.depth * 0.08));
        cairo_set_line_width(cr, b.width);
        cairo_stroke(cr);
        if (b.depth < 3) {
            for (int k = 0; k < 2; ++k) {
                // The two children turn 0.35 to 0.65 radians to either side. The last one pushed
                // is popped first, so the right side is finished before the left, and that order
                // decides which random numbers each branch gets.
                const double spread = (k == 0 ? -1 : 1) * (0.35 + random.unit() * 0.3);
                stack.push_back(
                    {ex, ey, b.angle + spread, b.length * 0.72, b.width * 0.72, b.depth + 1});
            }
        } else {
            circle(cr, ex, ey, b.width * 0.7);
            setColour(cr, lighter(colour, 0.4));
            cairo_fill(cr);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void fish(cairo_t* cr, double cx, double cy, double size, int dir, Rgb body, Rgb fin) {
    isolated(cr, [&] {
        cairo_translate(cr, cx, cy);
        // The drawing spans x from -24 to 16, 40 units, so dividing by 40 makes the fish `size`
        // long. A `dir` of -1 mirrors it through the negative x scale.
        cairo_scale(cr, dir * size / 40.0, size / 40.0);
        // Tail.
        polygon(cr, {-14, 0, -24, -9, -22, 0, -24, 9});
        setColour(cr, fin);
        cairo_fill(cr);
        // Body.
        cairo_save(cr);
        // Squashing the circle yields an ellipse 32 by about 18.6. The path survives the restore,
        // so the gradient that follows is laid out in the unsquashed coordinates.
        cairo_scale(cr, 1.0, 0.58);
        circle(cr, 0, 0, 16);
        cairo_restore(cr);
        const Pattern p =
            Pattern::linear(0, -9, 0, 9, {{0, lighter(body, 0.35)}, {1, darker(body, 0.2)}});
        p.use(cr);
        cairo_fill(cr);
        // Stripe and fin.
        polygon(cr, {-2, -9, 5, -14, 8, -8});
        setColour(cr, fin);
        cairo_fill(cr);
        cairo_move_to(cr, -3, -8);
        cairo_curve_to(cr, -6, -3, -6, 3, -3, 8);
        setColour(cr, kWhite, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Eye.
        circle(cr, 9, -2, 2.6);
        setColour(cr, kWhite);
        cairo_fill(cr);
        circle(cr, 9.6, -2, 1.4);
        setColour(cr, kBlack);
        cairo_fill(cr);
    });
}

void bubble(cairo_t* cr, double cx, double cy, double radius, double alpha) {
    circle(cr, cx, cy, radius);
    // The gradient stays nearly clear up to 0.6 of the radius and thickens only toward the rim,
    // which makes the disc look hollow.
    const Pattern p = Pattern::radial(cx, cy, radius * 0.6, radius,
                                      {{0, kWhite, 0.05 * alpha}, {1, kWhite, 0.45 * alpha}});
    p.use(cr);
    cairo_fill(cr);
    circle(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 0.25);
    setColour(cr, kWhite, 0.8 * alpha);
    cairo_fill(cr);
}

void lightRays(cairo_t* cr, double w, double h, double alpha) {
    for (int i = 0; i < 7; ++i) {
        const double x0 = w * (0.05 + i * 0.15);
        // Top widths cycle through 30, 48 and 66. Each shaft is 2.6 times as wide at the bottom
        // and leans 60 units to the right, in fixed units that do not scale with w.
        const double spread = 30 + (i % 3) * 18;
        polygon(cr, {x0, 0, x0 + spread, 0, x0 + spread * 2.6 + 60, h, x0 + 60, h});
        const Pattern p = Pattern::linear(0, 0, 0, h, {{0, kWhite, alpha}, {1, kWhite, 0.0}});
        p.use(cr);
        cairo_fill(cr);
    }
}

void jellyfish(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    glow(cr, cx, cy, size * 1.6, colour, 0.35);
    for (int i = 0; i < 5; ++i) {
        const double x = cx - size * 0.5 + i * size * 0.25;
        cairo_move_to(cr, x, cy);
        cairo_curve_to(cr, x + size * 0.15, cy + size * 0.5, x - size * 0.15, cy + size,
                       x + size * 0.05, cy + size * 1.5);
    }
    setColour(cr, lighter(colour, 0.3), 0.6);
    cairo_set_line_width(cr, std::max(1.0, size * 0.05));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // From pi to 2 pi the arc passes over the top, since y points down, and closing it gives the
    // flat underside from which the tentacles hang.
    cairo_arc(cr, cx, cy, size * 0.6, kPi, 2 * kPi);
    cairo_close_path(cr);
    const Pattern p = Pattern::radial(cx, cy - size * 0.2, 0, size * 0.7,
                                      {{0, lighter(colour, 0.7), 0.95}, {1, colour, 0.55}});
    p.use(cr);
    cairo_fill(cr);
}

void aurora(cairo_t* cr, double w, double y, double height, Rgb a, Rgb b) {
    for (int band = 0; band < 3; ++band) {
        const double offset = band * 0.9;
        cairo_move_to(cr, 0, y + band * 20);
        for (int x = 0; x <= static_cast<int>(w); x += 8) {
            const double wave =
                std::sin(x * 0.012 + offset) * 30 + std::sin(x * 0.031 + offset) * 12;
            cairo_line_to(cr, x, y + band * 20 + wave);
        }
        // The lower edge retraces the same wave from right to left, lowered by 0.4 to 1.0 times
        // `height`, so the curtain varies in length.
        for (int x = static_cast<int>(w); x >= 0; x -= 8) {
            const double wave =
                std::sin(x * 0.012 + offset) * 30 + std::sin(x * 0.031 + offset) * 12;
            cairo_line_to(cr, x, y + band * 20 + wave + height * (0.7 + 0.3 * std::sin(x * 0.02)));
        }
        cairo_close_path(cr);
        const Rgb c = mix(a, b, band / 2.0);
        // All three bands share this vertical fade. For y = 110 and height 170 it runs from 70 to
        // 320, strongest near 157, and is fully transparent at both ends.
        const Pattern p = Pattern::linear(0, y - 40, 0, y + height + 40,
                                          {{0, c, 0.0}, {0.35, c, 0.45}, {1, c, 0.0}});
        p.use(cr);
        cairo_fill(cr);
    }
}

void skyline(cairo_t* cr, Random& random, double w, double h, double baseY, double maxHeight,
             Rgb body, Rgb window, double litShare) {
    // Starting left of the edge and running until x passes w lets buildings be cut off at both
    // sides, so no gap shows there.
    double x = -10;
    while (x < w) {
        const double bw = 30 + random.unit() * 50;
        const double bh = maxHeight * (0.35 + random.unit() * 0.65);
        cairo_rectangle(cr, x, baseY - bh, bw, h - (baseY - bh));
        setColour(cr, mix(body, kBlack, random.unit() * 0.3));
        cairo_fill(cr);
        for (double wy = baseY - bh + 8; wy < baseY - 6; wy += 12) {
            for (double wx = x + 5; wx < x + bw - 8; wx += 10) {
                // A lit window draws a second number for its opacity, so the numbers used depend
                // on the outcome as well as on the building sizes. A share of 0 lights none and 1
                // lights all.
                if (random.chance(litShare)) {
                    cairo_rectangle(cr, wx, wy, 5, 6);
                    setColour(cr, window, 0.6 + 0.4 * random.unit());
                    cairo_fill(cr);
                }
            }
        }
        x += bw + 2 + random.unit() * 6;
    }
}

void neonGrid(cairo_t* cr, double w, double h, double horizonY, Rgb line) {
    const double cx = w / 2;
    cairo_set_line_width(cr, 1.5);
    for (int i = -20; i <= 20; ++i) {
        // The lines are 8 units apart at the horizon and 90 at the bottom, which makes them fan
        // out toward the viewer.
        cairo_move_to(cr, cx + i * 8, horizonY);
        cairo_line_to(cr, cx + i * 90, h);
    }
    for (int i = 1; i < 14; ++i) {
        const double t = std::pow(i / 14.0, 2.0);
        const double y = horizonY + (h - horizonY) * t;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    const Pattern p = Pattern::linear(0, horizonY, 0, h, {{0, line, 0.15}, {1, line, 0.9}});
    p.use(cr);
    // One stroke for the whole grid keeps crossings from becoming brighter than the lines.
    cairo_stroke(cr);
}

void dunes(cairo_t* cr, double w, double h, double baseY, double amplitude, double phase, Rgb top,
           Rgb bottom) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= static_cast<int>(w); x += 4) {
        const double t = x / 140.0 + phase;
        // As with the hills, the weights sum to 1 and bound the crest; the main wave is fixed at
        // about 880 units.
        const double y = baseY - amplitude * (0.7 * std::sin(t) + 0.3 * std::sin(t * 0.43 + 2.0));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, baseY - amplitude, h, top, bottom);
}

void pyramid(cairo_t* cr, double cx, double baseY, double width, Rgb lit, Rgb shade) {
    const double hgt = width * 0.62;
    // Both faces share the edge from the tip to a point a tenth of the width right of centre. The
    // left face is always the lit one, wherever a scene puts its sun.
    polygon(cr, {cx - width / 2, baseY, cx, baseY - hgt, cx + width * 0.1, baseY});
    setColour(cr, lit);
    cairo_fill(cr);
    polygon(cr, {cx + width * 0.1, baseY, cx, baseY - hgt, cx + width / 2, baseY});
    setColour(cr, shade);
    cairo_fill(cr);
}

void house(cairo_t* cr, double x, double baseY, double size, Rgb wall, Rgb window) {
    cairo_rectangle(cr, x, baseY - size * 0.6, size, size * 0.6);
    setColour(cr, wall);
    cairo_fill(cr);
    polygon(cr, {x - size * 0.1, baseY - size * 0.6, x + size / 2, baseY - size, x + size * 1.1,
                 baseY - size * 0.6});
    setColour(cr, darker(wall, 0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, x + size * 0.2, baseY - size * 0.45, size * 0.22, size * 0.2);
    cairo_rectangle(cr, x + size * 0.58, baseY - size * 0.45, size * 0.22, size * 0.2);
    setColour(cr, window);
    cairo_fill(cr);
    // The glow goes last so that it also brightens the wall and roof around the windows.
    glow(cr, x + size * 0.5, baseY - size * 0.35, size * 0.7, window, 0.25);
}

void leaf(cairo_t* cr, double cx, double cy, double size, double angle, Rgb colour) {
    isolated(cr, [&] {
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        // `size` is half the length: the outline runs from -size to size, and the turn is about
        // the leaf's middle.
        cairo_move_to(cr, -size, 0);
        cairo_curve_to(cr, -size * 0.3, -size * 0.7, size * 0.5, -size * 0.5, size, 0);
        cairo_curve_to(cr, size * 0.5, size * 0.5, -size * 0.3, size * 0.7, -size, 0);
        setColour(cr, colour);
        cairo_fill(cr);
        cairo_move_to(cr, -size, 0);
        cairo_line_to(cr, size * 0.9, 0);
        setColour(cr, darker(colour, 0.35), 0.8);
        cairo_set_line_width(cr, std::max(0.6, size * 0.1));
        cairo_stroke(cr);
    });
}

} // namespace plorix::assetgen
