/*
 * Draws the mascot with cairo, either whole in a given pose or as the head on the title logo. Both
 * ways share the same body, antenna and face, painted in that order so that the face lies on the
 * body. Nearly all measures are fractions of one side length, with lower limits on some line
 * widths so that small drawings keep their strokes. The whole figure moves the origin to the
 * middle of the body's lower edge, so its parts above that edge have negative y.
 */
#include "tools/assetgen/mascot.h"

#include "tools/assetgen/blocks.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/colour.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace plorix::assetgen {

namespace {

// Arms, antenna stalk and eyelids are darkened from this colour. The body's own colour comes from
// drawTile, so a change here does not reach it.
constexpr Rgb kBody = {0.13, 0.77, 0.86};

// `open` picks one of three looks: up to 0.05 a closed curve, below 0.95 a flattened eye with a
// lid line, above that the eye alone.
void eye(cairo_t* cr, double cx, double cy, double rx, double ry, double open, double lookX) {
    if (open <= 0.05) {
        cairo_move_to(cr, cx - rx, cy);
        cairo_curve_to(cr, cx - rx * 0.4, cy + ry * 0.35, cx + rx * 0.4, cy + ry * 0.35, cx + rx,
                       cy);
        setColour(cr, hex(0x0A2A33));
        cairo_set_line_width(cr, std::max(1.2, rx * 0.35));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    const double h = ry * open;
    const auto eyeball = [&] {
        // The unit circle is stretched into an ellipse, and the scale is undone before stroking,
        // so the outline keeps an even width.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, h);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
    };
    eyeball();
    setColour(cr, kWhite);
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x0A2A33));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    isolated(cr, [&] {
        // Stroking used up the path, so it is built again as a clip: the pupil does not shrink
        // with `open` and would spill out of a half-closed eye.
        eyeball();
        cairo_clip(cr);
        circle(cr, cx + lookX * rx * 0.3, cy + ry * 0.15, rx * 0.58);
        setColour(cr, hex(0x142033));
        cairo_fill(cr);
        circle(cr, cx + lookX * rx * 0.3 - rx * 0.2, cy - ry * 0.1, rx * 0.22);
        setColour(cr, kWhite);
        cairo_fill(cr);
    });
    if (open < 0.95) {
        // The lid.
        cairo_move_to(cr, cx - rx, cy - h);
        cairo_line_to(cr, cx + rx, cy - h);
        setColour(cr, darker(kBody, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void face(cairo_t* cr, double cx, double cy, double s, double eyesOpen) {
    const double ex = s * 0.125;
    eye(cr, cx - ex, cy, s * 0.094, s * 0.113, eyesOpen, 0.3);
    eye(cr, cx + ex, cy, s * 0.094, s * 0.113, eyesOpen, 0.3);
    // Cheeks and smile.
    setColour(cr, hex(0xFF7FA0), 0.6);
    circle(cr, cx - s * 0.3, cy + s * 0.17, s * 0.07);
    circle(cr, cx + s * 0.3, cy + s * 0.17, s * 0.07);
    cairo_fill(cr);
    // Angles grow clockwise on the screen, so 27 to 153 degrees is the lower arc: a smile.
    cairo_arc(cr, cx, cy + s * 0.12, s * 0.11, kPi * 0.15, kPi * 0.85);
    setColour(cr, hex(0x0A2A33));
    cairo_set_line_width(cr, std::max(1.5, s * 0.035));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void antenna(cairo_t* cr, double cx, double top, double s) {
    cairo_move_to(cr, cx, top + 2);
    cairo_curve_to(cr, cx, top - s * 0.15, cx + s * 0.12, top - s * 0.2, cx + s * 0.1,
                   top - s * 0.3);
    setColour(cr, darker(kBody, 0.45));
    cairo_set_line_width(cr, std::max(1.5, s * 0.04));
    cairo_stroke(cr);
    glow(cr, cx + s * 0.1, top - s * 0.32, s * 0.2, hex(0xFFD45C), 0.6);
    starPath(cr, cx + s * 0.1, top - s * 0.32, s * 0.11, s * 0.05, 5);
    // The stroke after this outlines the same star, so the path has to survive the fill.
    fillVertical(cr, top - s * 0.43, top - s * 0.2, hex(0xFFF6C8), hex(0xF5A623), 1.0, true);
    setColour(cr, hex(0x7A4A00));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void body(cairo_t* cr, double x, double y, double w, double h) {
    isolated(cr, [&] {
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / 24.0, h / 24.0);
        drawTile(cr, TileStyle::Glossy, 'E', 24, -1);
    });
}

} // namespace

void drawMascot(cairo_t* cr, double cx, double groundY, double size, const MascotPose& pose) {
    const double s = size;
    // Squash trades height for width: 0.25 at size 100 gives a body 125 wide and 75 high.
    const double w = s * (1.0 + pose.squash);
    const double h = s * (1.0 - pose.squash);
    const double bottom = groundY - pose.liftPx - s * 0.12;
    isolated(cr, [&] {
        // Ground shadow, smaller while in the air.
        const double shrink = std::clamp(1.0 - pose.liftPx / (s * 1.2), 0.35, 1.0);
        cairo_save(cr);
        cairo_translate(cr, cx, groundY);
        // A hop of 0.6 s halves the shadow; from 0.78 s upward it stays at 0.35.
        cairo_scale(cr, s * 0.55 * shrink, s * 0.1 * shrink);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColour(cr, kBlack, 0.3 * shrink);
        cairo_fill(cr);

        cairo_translate(cr, cx, bottom);
        // Turning after the move makes the body's lower edge the pivot; the shadow, already drawn,
        // stays flat.
        cairo_rotate(cr, pose.lean);
        // Feet.
        for (const int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, side * w * 0.24, s * 0.06);
            cairo_scale(cr, s * 0.16, s * 0.09);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            fillVertical(cr, 0, s * 0.15, hex(0x3A3F7A), hex(0x1D2050));
        }
        // Arms.
        for (const int side : {-1, 1}) {
            // The angle from straight down: 0.5 rests, 2.6 waves overhead.
            const double a = 0.5 + pose.armRaise * 2.1;
            // The shoulder lies inside the body's half width of 0.5 w, so the body painted later
            // covers it.
            const double ax = side * w * 0.47;
            const double ay = -h * 0.45;
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, ax + side * std::sin(a) * s * 0.26, ay + std::cos(a) * s * 0.26);
            setColour(cr, darker(kBody, 0.35));
            cairo_set_line_width(cr, s * 0.09);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        body(cr, -w / 2, -h, w, h);
        antenna(cr, 0, -h, s);
        face(cr, 0, -h * 0.52, s, pose.eyesOpen);
    });
}

void drawLogoHead(cairo_t* cr, double eyesOpen) {
    const double s = 64;
    const double cx = 554;
    const double cy = 80;
    isolated(cr, [&] {
        body(cr, cx - s / 2, cy - s / 2 - 2, s, s);
        antenna(cr, cx, cy - s / 2 - 2, s);
        // With s = 64 the eyes span about x 540 to 568 and y 71 to 85, inside the blink cell the
        // header names.
        face(cr, cx, cy - 2, s, eyesOpen);
    });
}

} // namespace plorix::assetgen
