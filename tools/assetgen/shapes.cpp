/*
 * Vector drawing helpers on a cairo context: outlines, gradients and the soft effects built from
 * them. The outline functions only append to the context's current path, so a caller can gather
 * several shapes before one fill or stroke, and must paint or clear the path before starting
 * something unrelated. Gradients are built as Pattern objects, which become the source through
 * use(). The larger effects draw inside isolated() and finish with a fill or stroke that uses up
 * their path, whereas fillVertical leaves its gradient set as the context's source.
 */
#include "tools/assetgen/shapes.h"

#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plorix::assetgen {

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Beyond half a side the corner arcs would overlap: 20 by 10 with radius 8 gets 5, which makes
    // the short ends half circles. A negative radius, which panel can pass after subtracting its
    // inset, becomes 0 and gives square corners.
    const double r = std::max(0.0, std::min({radius, w / 2.0, h / 2.0}));
    // Stops cairo from drawing a line from an earlier shape's last point to the first arc. The
    // straight sides need no calls, since each arc is joined to the previous one by a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate every pi / points: 5 points give 10 vertices 36 degrees
        // apart. As y grows downwards, -pi / 2 puts vertex 0 at the top.
        const double a = turn - kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_sub_path(cr);
    const double* p = xy.begin();
    // Coordinates are read as x, y pairs. Testing i + 1 ignores an odd last value and is also
    // correct for an empty list, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        cairo_line_to(cr, p[i], p[i + 1]);
    }
    cairo_close_path(cr);
}

namespace {

void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    }
}

} // namespace

Pattern Pattern::linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    // The new Pattern takes over the reference that the create call returned.
    return Pattern(p);
}

Pattern Pattern::radial(double cx, double cy, double r0, double r1,
                        std::initializer_list<Stop> stops) {
    return radial2(cx, cy, r0, cx, cy, r1, stops);
}

Pattern Pattern::radial2(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                         std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    addStops(p, stops);
    return Pattern(p);
}

Pattern::~Pattern() {
    // Null after a move. Destroying drops only this object's reference; a context that has the
    // pattern as its source holds its own, so a local Pattern may end before the source is
    // replaced.
    if (pattern_ != nullptr) {
        cairo_pattern_destroy(pattern_);
    }
}

// Emptying the other object keeps the reference from being dropped twice.
Pattern::Pattern(Pattern&& other) noexcept : pattern_(std::exchange(other.pattern_, nullptr)) {}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha,
                  bool preserve) {
    // Both ends share x = 0, so the colour depends on y alone. Above y0 and below y1 cairo
    // continues the end colours.
    const Pattern p = Pattern::linear(0, y0, 0, y1, {{0, top, alpha}, {1, bottom, alpha}});
    p.use(cr);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
    isolated(cr, [&] {
        // The middle stop makes the fade steep near the centre and long towards the edge: alpha
        // 0.8 with radius 12 falls to 0.36 at 4.8 pixels and to 0 at 12.
        const Pattern p = Pattern::radial(
            cx, cy, 0, radius, {{0, colour, alpha}, {0.4, colour, alpha * 0.45}, {1, colour, 0.0}});
        p.use(cr);
        circle(cr, cx, cy, radius);
        cairo_fill(cr);
    });
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha,
                double spreadPx) {
    isolated(cr, [&] {
        // About one layer per pixel of spread, and at least two. Each layer is a whole filled
        // rectangle, so darkness builds up where they overlap: alpha 0.35 in 6 layers is 0.058
        // each, about 0.30 where all six lie.
        const int steps = std::max(2, static_cast<int>(spreadPx));
        for (int i = steps; i >= 1; --i) {
            const double grow = spreadPx * i / steps;
            // The shift of 0.4 of the spread drops the shadow: a spread of 6 reaches 3.6 pixels
            // above the box but 8.4 below it.
            roundedRect(cr, x - grow, y - grow + spreadPx * 0.4, w + 2 * grow, h + 2 * grow,
                        radius + grow);
            cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
            cairo_fill(cr);
        }
    });
}

void softGlow(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour,
              double alpha, double spreadPx) {
    isolated(cr, [&] {
        // Layers half a pixel apart, finer than the shadow's. They cover the box area too, so draw
        // the halo before the box.
        const int steps = std::max(2, static_cast<int>(spreadPx * 2));
        for (int i = steps; i >= 1; --i) {
            const double grow = spreadPx * i / steps;
            roundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
            setColour(cr, colour, alpha / steps * 1.6);
            cairo_fill(cr);
        }
    });
}

void panel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& s) {
    isolated(cr, [&] {
        if (s.shadowAlpha > 0.0) {
            softShadow(cr, x, y, w, h, s.radiusPx, s.shadowAlpha, 6.0);
        }
        roundedRect(cr, x, y, w, h, s.radiusPx);
        // The path is kept because the clip below needs the same outline; cairo_clip then consumes
        // it, leaving an empty path for the rim.
        fillVertical(cr, y, y + h, s.top, s.bottom, s.alpha, true);
        cairo_save(cr);
        cairo_clip(cr);
        // Gloss over the upper part.
        const Pattern gloss = Pattern::linear(0, y, 0, y + std::min(h, 60.0) * 0.6,
                                              {{0, kWhite, s.glossAlpha}, {1, kWhite, 0.0}});
        gloss.use(cr);
        cairo_paint(cr);
        cairo_restore(cr);
        // A stroke straddles its path, so moving it in by half its width keeps the whole rim
        // inside the box.
        const double inset = s.rimWidthPx / 2.0;
        roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, s.radiusPx - inset);
        const Pattern rim = Pattern::linear(0, y, 0, y + h,
                                            {{0, lighter(s.rim, 0.35), s.rimAlpha},
                                             {0.5, s.rim, s.rimAlpha * 0.6},
                                             {1, darker(s.rim, 0.2), s.rimAlpha}});
        rim.use(cr);
        cairo_set_line_width(cr, s.rimWidthPx);
        cairo_stroke(cr);
    });
}

void insetWell(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb inside,
               double alpha) {
    isolated(cr, [&] {
        roundedRect(cr, x, y, w, h, radius);
        fillVertical(cr, y, y + h, darker(inside, 0.35), inside, alpha, true);
        // Keeps the outline as well as clipping to it, so the shade can fill the same path.
        cairo_clip_preserve(cr);
        // Inner shadow along the top.
        const Pattern shade =
            Pattern::linear(0, y, 0, y + 6, {{0, kBlack, 0.45 * alpha}, {1, kBlack, 0.0}});
        shade.use(cr);
        cairo_fill(cr);
        cairo_reset_clip(cr);
        // With whole coordinates, the half pixel makes the one-pixel line cover exactly one row or
        // column instead of blurring over two.
        roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
        const Pattern rim =
            Pattern::linear(0, y, 0, y + h, {{0, kBlack, 0.5 * alpha}, {1, kWhite, 0.35 * alpha}});
        rim.use(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });
}

void sphere(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
    isolated(cr, [&] {
        // The small bright circle sits up and to the left, as if lit from there. It must stay
        // inside the outer circle for the gradient to cover the whole disc: its far edge is at
        // about 0.63 of the radius.
        const Pattern body =
            Pattern::radial2(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius,
                             {{0, lighter(colour, 0.55), alpha},
                              {0.55, colour, alpha},
                              {1, darker(colour, 0.55), alpha}});
        body.use(cr);
        circle(cr, cx, cy, radius);
        cairo_fill(cr);
        // Specular spot.
        const Pattern spot =
            Pattern::radial(cx - radius * 0.35, cy - radius * 0.45, 0, radius * 0.45,
                            {{0, kWhite, 0.85 * alpha}, {1, kWhite, 0.0}});
        spot.use(cr);
        circle(cr, cx - radius * 0.35, cy - radius * 0.45, radius * 0.45);
        cairo_fill(cr);
        // Bounce light at the bottom.
        const Pattern rim = Pattern::radial(
            cx, cy + radius * 0.2, radius * 0.7, radius,
            {{0, lighter(colour, 0.3), 0.0}, {1, lighter(colour, 0.3), 0.35 * alpha}});
        rim.use(cr);
        circle(cr, cx, cy, radius);
        cairo_fill(cr);
    });
}

// An open line of three points, meant for stroking; a fill would close it into a triangle. The
// stroke's width comes on top of size.
void checkPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.85, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.65);
    cairo_line_to(cr, cx + s * 0.9, cy - s * 0.7);
}

void crossPath(cairo_t* cr, double cx, double cy, double size, double thickness) {
    const double s = size / 2.0;
    // The arms run at 45 degrees, so their edges are offset by 2 * t along the axes, which puts
    // them exactly thickness apart. For thickness 4, 2 * t is about 2.83. Size / 2 must exceed 2 *
    // t, or the arms vanish and the outline folds over itself.
    const double t = thickness / 2.0 / std::sqrt(2.0);
    polygon(cr,
            {cx - s,         cy - s + 2 * t, cx - s + 2 * t, cy - s,         cx,         cy - 2 * t,
             cx + s - 2 * t, cy - s,         cx + s,         cy - s + 2 * t, cx + 2 * t, cy,
             cx + s,         cy + s - 2 * t, cx + s - 2 * t, cy + s,         cx,         cy + 2 * t,
             cx - s + 2 * t, cy + s,         cx - s,         cy + s - 2 * t, cx - 2 * t, cy});
}

void arrowPath(cairo_t* cr, double cx, double cy, double size, int dx, int dy) {
    // Drawn pointing right, then turned.
    isolated(cr, [&] {
        cairo_translate(cr, cx, cy);
        // Only the direction of (dx, dy) counts. With y downwards, (0, 1) gives a quarter turn and
        // points down; (0, 0) points right. Cairo transforms points as they are added, so the
        // finished path stays turned when the matrix is restored.
        cairo_rotate(cr, std::atan2(dy, dx));
        const double s = size / 2.0;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s, 0);
        cairo_line_to(cr, -s * 0.05, -s * 0.85);
        cairo_line_to(cr, -s * 0.05, -s * 0.38);
        cairo_line_to(cr, -s, -s * 0.38);
        cairo_line_to(cr, -s, s * 0.38);
        cairo_line_to(cr, -s * 0.05, s * 0.38);
        cairo_line_to(cr, -s * 0.05, s * 0.85);
        cairo_close_path(cr);
    });
}

} // namespace plorix::assetgen
