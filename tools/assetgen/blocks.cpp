/*
 * Paints the blocks with cairo: complete tiles, the ghost that marks a landing place, and the
 * frames of a flash. drawTile() lays down the shadow, clips to the style's outline, then stacks
 * base colour, style overlay and the symbol or glint of the kind, and strokes the outline last.
 * Its helpers draw in a square from 0 to s and scale their shapes with s. In a tile, a negative
 * frame means the still picture, for which the helpers use fixed values instead of the animated
 * ones.
 */
#include "tools/assetgen/blocks.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/shapes.h"

#include <array>
#include <cmath>

namespace plorix::assetgen {

// An offset that is not listed, such as 99, gives Crystal.
TileStyle styleAtOffset(int offsetPx) {
    switch (offsetPx) {
    case 0:
        return TileStyle::Glossy;
    case 33:
        return TileStyle::Smiley;
    case 66:
        return TileStyle::Hollow;
    case 132:
        return TileStyle::Bevel;
    case 198:
        return TileStyle::Jelly;
    default:
        return TileStyle::Crystal;
    }
}

// 'K' has no case of its own and shares the default with unknown letters. The grey of 'I' does not
// fill its tile, which is a rainbow, but it still tints the smiley's ink and the ghost.
Rgb kindColour(char kind) {
    switch (kind) {
    case 'A':
        return hex(0xE8333C); // red
    case 'B':
        return hex(0xF5771A); // orange
    case 'C':
        return hex(0xF8DA2E); // yellow
    case 'D':
        return hex(0x47C640); // green
    case 'E':
        return hex(0x20C4DC); // cyan
    case 'F':
        return hex(0x3362EA); // blue
    case 'G':
        return hex(0xA64CDD); // purple
    case 'H':
        return hex(0x4A505E); // bomb: gunmetal
    case 'I':
        return hex(0xE0E0E0); // colour cell: painted as a rainbow
    case 'J':
        return hex(0x2B1B5E); // magic cell: deep violet
    default:
        return hex(0xDDEEFF); // vanishing cell: pale glass
    }
}

namespace {

/// The face outline of a style at size s.
void facePath(cairo_t* cr, TileStyle style, double s) {
    // Only builds the path; the caller fills, clips or strokes it. The half-pixel inset makes a
    // 1-pixel outline cover whole pixels: centred on 0.5, it reaches from 0 to 1.
    switch (style) {
    case TileStyle::Glossy:
    case TileStyle::Smiley:
        roundedRect(cr, 0.5, 0.5, s - 1, s - 1, s * 0.2);
        break;
    case TileStyle::Hollow:
        roundedRect(cr, 0.5, 0.5, s - 1, s - 1, s * 0.14);
        break;
    case TileStyle::Bevel:
        roundedRect(cr, 0.5, 0.5, s - 1, s - 1, s * 0.06);
        break;
    case TileStyle::Jelly:
        roundedRect(cr, 0.5, 0.5, s - 1, s - 1, s * 0.36);
        break;
    case TileStyle::Crystal: {
        // Cuts the corners at 0.16 of the size, 3.84 pixels at size 24, which makes an octagon.
        // overlayCrystal() uses the same fraction so that its facets meet these corners.
        const double c = s * 0.16;
        polygon(cr, {c, 0.5, s - c, 0.5, s - 0.5, c, s - 0.5, s - c, s - c, s - 0.5, c, s - 0.5,
                     0.5, s - c, 0.5, c});
        break;
    }
    }
}

/// Seven wedges of the block colours turning around the centre.
void rainbowFill(cairo_t* cr, double s, double turn) {
    const char kinds[7] = {'A', 'B', 'C', 'D', 'E', 'F', 'G'};
    const double cx = s / 2;
    const double cy = s / 2;
    // A radius of s reaches past the corners, which lie about 0.71 s from the centre. The clip set
    // by the caller trims the rest.
    const double r = s;
    for (int i = 0; i < 7; ++i) {
        const double a0 = turn + i * 2 * kPi / 7;
        // The extra 0.02 radians slide under the next wedge, so no antialiased seam shows between
        // two colours.
        const double a1 = a0 + 2 * kPi / 7 + 0.02;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        setColour(cr, lighter(kindColour(kinds[i]), 0.1));
        cairo_fill(cr);
    }
    // A white haze, strongest in the centre, softens the point where the wedges meet. It is
    // painted over the whole clip.
    const Pattern centre = Pattern::radial(cx, cy, 0, s * 0.45,
                                           {{0, kWhite, 0.85}, {0.5, kWhite, 0.3}, {1, kWhite, 0}});
    centre.use(cr);
    cairo_paint(cr);
}

/// Fills the clipped face with the kind's base colouring.
void baseFill(cairo_t* cr, char kind, double s, int frame) {
    const Rgb c = kindColour(kind);
    if (kind == 'I') {
        // One frame turns the wheel by 1/42 of a circle, so six frames move it by one wedge and 42
        // bring it back to the start.
        rainbowFill(cr, s, frame < 0 ? 0.0 : frame * 2 * kPi / 42.0);
        return;
    }
    if (kind == 'K') {
        // The pulse repeats every 6 frames. It swings around 0, so the still picture shows the
        // middle opacity.
        const double pulse = frame < 0 ? 0.0 : std::sin(frame * kPi / 3.0);
        // The low opacities let the background show through. That is also why drawTile() gives
        // this kind neither a shadow nor a style overlay.
        const Pattern p = Pattern::linear(0, 0, s, s,
                                          {{0, kWhite, 0.42 + 0.08 * pulse},
                                           {0.5, hex(0xBFE3FF), 0.22 + 0.06 * pulse},
                                           {1, hex(0x8FC6FF), 0.32 + 0.08 * pulse}});
        p.use(cr);
        cairo_paint(cr);
        return;
    }
    const Pattern p = Pattern::linear(0, 0, 0, s, {{0, lighter(c, 0.22)}, {1, darker(c, 0.18)}});
    p.use(cr);
    cairo_paint(cr);
}

// Expects the face to be clipped already, because the lower shade is painted without a path of its
// own.
void overlayGlossy(cairo_t* cr, double s) {
    // Upper gloss band.
    roundedRect(cr, s * 0.12, s * 0.08, s * 0.76, s * 0.42, s * 0.16);
    const Pattern gloss =
        Pattern::linear(0, s * 0.08, 0, s * 0.5, {{0, kWhite, 0.62}, {1, kWhite, 0.06}});
    gloss.use(cr);
    cairo_fill(cr);
    // Lower shade.
    const Pattern shade = Pattern::linear(0, s * 0.55, 0, s, {{0, kBlack, 0.0}, {1, kBlack, 0.22}});
    // Above 0.55 s the gradient continues its transparent first stop, so painting the whole face
    // darkens only the lower part.
    shade.use(cr);
    cairo_paint(cr);
}

void overlayHollow(cairo_t* cr, double s) {
    // The ring takes 0.24 of the size on each side; at size 24 that is 5.76 pixels, leaving a pane
    // of 12.48.
    const double w = s * 0.24;
    // Lit top and left edges, dark bottom and right edges of the ring.
    polygon(cr, {0, 0, s, 0, s - w, w, w, w, w, s - w, 0, s});
    setColour(cr, kWhite, 0.32);
    cairo_fill(cr);
    // This L-shape mirrors the lit one and meets it along the diagonal at two corners, so together
    // they cover the ring without overlapping.
    polygon(cr, {s, 0, s, s, 0, s, w, s - w, s - w, s - w, s - w, w});
    setColour(cr, kBlack, 0.28);
    cairo_fill(cr);
    // The hollow: a recessed, darker pane with an inner shadow.
    roundedRect(cr, w, w, s - 2 * w, s - 2 * w, s * 0.06);
    const Pattern pane = Pattern::linear(0, w, 0, s - w, {{0, kBlack, 0.4}, {1, kBlack, 0.12}});
    pane.use(cr);
    cairo_fill(cr);
    // A slanting streak from lower left to upper right makes the pane look like glass.
    cairo_move_to(cr, w + s * 0.08, s - w - s * 0.1);
    cairo_line_to(cr, s - w - s * 0.1, w + s * 0.08);
    setColour(cr, kWhite, 0.25);
    // The floor of 1 pixel applies below size 20 and keeps the streak visible on small tiles.
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
}

void overlayBevel(cairo_t* cr, double s) {
    // Four trapezoids with mitred corners surround a flat top. Light comes from above and from the
    // left: the top is brightest, then the left side, while the right is dark and the bottom
    // darkest.
    const double w = s * 0.17;
    polygon(cr, {0, 0, s, 0, s - w, w, w, w});
    setColour(cr, kWhite, 0.45);
    cairo_fill(cr);
    polygon(cr, {0, 0, w, w, w, s - w, 0, s});
    setColour(cr, kWhite, 0.22);
    cairo_fill(cr);
    polygon(cr, {s, 0, s, s, s - w, s - w, s - w, w});
    setColour(cr, kBlack, 0.25);
    cairo_fill(cr);
    polygon(cr, {0, s, w, s - w, s - w, s - w, s, s});
    setColour(cr, kBlack, 0.42);
    cairo_fill(cr);
    // A faint sheen on the flat top.
    const Pattern sheen = Pattern::linear(
        w, w, s - w, s - w, {{0, kWhite, 0.18}, {0.5, kWhite, 0.0}, {1, kBlack, 0.1}});
    sheen.use(cr);
    cairo_rectangle(cr, w, w, s - 2 * w, s - 2 * w);
    cairo_fill(cr);
}

void overlayJelly(cairo_t* cr, double s) {
    // The inner circle sits up and to the left of the outer one, which moves the highlight off
    // centre and makes the face look domed.
    const Pattern body =
        Pattern::radial2(s * 0.4, s * 0.35, s * 0.05, s * 0.5, s * 0.5, s * 0.75,
                         {{0, kWhite, 0.35}, {0.6, kWhite, 0.0}, {1, kBlack, 0.35}});
    body.use(cr);
    cairo_paint(cr);
    // The scaling turns a unit circle into an ellipse. Restoring keeps the finished path but
    // returns to tile coordinates, in which the gradient below is given.
    cairo_save(cr);
    cairo_translate(cr, s * 0.36, s * 0.27);
    cairo_scale(cr, s * 0.26, s * 0.15);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    const Pattern spot =
        Pattern::linear(0, s * 0.12, 0, s * 0.42, {{0, kWhite, 0.85}, {1, kWhite, 0.15}});
    spot.use(cr);
    cairo_fill(cr);
    // A small glint in the opposite corner, as light leaving the jelly.
    circle(cr, s * 0.72, s * 0.72, s * 0.06);
    setColour(cr, kWhite, 0.45);
    cairo_fill(cr);
}

void overlayCrystal(cairo_t* cr, double s) {
    const double c = s * 0.16;
    // The table spans 0.3 to 0.7 of the size. A facet row holds four x, y pairs, two on the rim
    // and two on the table; corner facets repeat the last pair and so become triangles.
    const double i0 = s * 0.3;
    const double i1 = s * 0.7;
    // Inner table (flat top facet) and the eight bevel facets around it.
    const double facets[8][8] = {
        {c, 0, s - c, 0, i1, i0, i0, i0},     // top
        {s - c, 0, s, c, i1, i0, i1, i0},     // top-right corner
        {s, c, s, s - c, i1, i1, i1, i0},     // right
        {s, s - c, s - c, s, i1, i1, i1, i1}, // bottom-right
        {s - c, s, c, s, i0, i1, i1, i1},     // bottom
        {c, s, 0, s - c, i0, i1, i0, i1},     // bottom-left
        {0, s - c, 0, c, i0, i0, i0, i1},     // left
        {0, c, c, 0, i0, i0, i0, i0},         // top-left
    };
    // In the order of the facets: a positive value lightens and a negative one darkens, with 0.7
    // of its size as opacity. The top's 0.5 gives white at 0.35, the bottom-right's -0.4 gives
    // black at 0.28.
    const double shades[8] = {0.5, 0.35, -0.15, -0.4, -0.5, -0.3, 0.25, 0.55};
    for (int f = 0; f < 8; ++f) {
        const double* p = facets[f];
        polygon(cr, {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
        if (shades[f] > 0) {
            setColour(cr, kWhite, shades[f] * 0.7);
        } else {
            setColour(cr, kBlack, -shades[f] * 0.7);
        }
        cairo_fill(cr);
    }
    // The table: a gentle diagonal gradient.
    cairo_rectangle(cr, i0, i0, i1 - i0, i1 - i0);
    const Pattern table = Pattern::linear(i0, i0, i1, i1, {{0, kWhite, 0.35}, {1, kWhite, 0.0}});
    table.use(cr);
    cairo_fill(cr);
    // Facet edges.
    cairo_set_line_width(cr, std::max(0.6, s * 0.03));
    // One line runs to each corner of the table. The lines and the table's frame are stroked as
    // one path, so the translucent white does not add up where they touch.
    cairo_move_to(cr, c, 0);
    cairo_line_to(cr, i0, i0);
    cairo_move_to(cr, s - c, 0);
    cairo_line_to(cr, i1, i0);
    cairo_move_to(cr, s, s - c);
    cairo_line_to(cr, i1, i1);
    cairo_move_to(cr, c, s);
    cairo_line_to(cr, i0, i1);
    cairo_rectangle(cr, i0, i0, i1 - i0, i1 - i0);
    setColour(cr, kWhite, 0.25);
    cairo_stroke(cr);
}

void overlaySmiley(cairo_t* cr, double s, char kind) {
    // The gloss goes first so that it does not wash out the face drawn over it.
    overlayGlossy(cr, s);
    // Deriving the ink from the block's own colour keeps the face in tune with the tile.
    const Rgb ink = darker(kindColour(kind), 0.65);
    setColour(cr, ink, 0.9);
    circle(cr, s * 0.34, s * 0.44, s * 0.075);
    circle(cr, s * 0.66, s * 0.44, s * 0.075);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(0.8, s * 0.07));
    // The round cap stays set until drawTile() restores the state, so a bomb's fuse drawn after
    // this overlay has round ends as well.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // In cairo y grows downwards, so the angles from 36 to 144 degrees trace the lower part of the
    // circle: a smile.
    cairo_arc(cr, s * 0.5, s * 0.52, s * 0.2, kPi * 0.2, kPi * 0.8);
    cairo_stroke(cr);
    setColour(cr, hex(0xFF8FA8), 0.55);
    circle(cr, s * 0.22, s * 0.62, s * 0.07);
    circle(cr, s * 0.78, s * 0.62, s * 0.07);
    cairo_fill(cr);
}

// The caller must have clipped to the face, as several overlays fill beyond its outline. Only the
// smiley needs the kind, for its ink.
void overlayStyle(cairo_t* cr, TileStyle style, double s, char kind) {
    switch (style) {
    case TileStyle::Glossy:
        overlayGlossy(cr, s);
        break;
    case TileStyle::Hollow:
        overlayHollow(cr, s);
        break;
    case TileStyle::Bevel:
        overlayBevel(cr, s);
        break;
    case TileStyle::Jelly:
        overlayJelly(cr, s);
        break;
    case TileStyle::Crystal:
        overlayCrystal(cr, s);
        break;
    case TileStyle::Smiley:
        overlaySmiley(cr, s, kind);
        break;
    }
}

void bombSymbol(cairo_t* cr, double s, int frame) {
    // The ball sits left of and below the middle to leave room for the fuse, whose tip lands at
    // about 0.85 s across and 0.03 s down.
    const double cx = s * 0.46;
    const double cy = s * 0.56;
    const double r = s * 0.27;
    sphere(cr, cx, cy, r, hex(0x1C1F26));
    // Fuse cap and fuse.
    cairo_rectangle(cr, cx + r * 0.35, cy - r * 1.15, r * 0.55, r * 0.45);
    setColour(cr, hex(0x8A8F9A));
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(0.8, s * 0.05));
    cairo_move_to(cr, cx + r * 0.62, cy - r * 1.1);
    cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.7, cx + r * 1.4, cy - r * 1.5, cx + r * 1.45,
                   cy - r * 1.95);
    setColour(cr, hex(0xD9B77A));
    cairo_stroke(cr);
    // The spark flickers from frame to frame.
    const double flick = frame < 0 ? 1.0 : 0.75 + 0.25 * std::sin(frame * 2.1);
    // Repeats the end point of the fuse curve; change both together or the spark leaves the fuse.
    const double sx = cx + r * 1.45;
    const double sy = cy - r * 1.95;
    // Glow and star share the flicker factor, between 0.5 and 1, so they grow and shrink together.
    // The still picture uses the full size.
    glow(cr, sx, sy, s * 0.22 * flick, hex(0xFFD24A), 0.9);
    starPath(cr, sx, sy, s * 0.13 * flick, s * 0.04, 4, frame < 0 ? 0.0 : frame * 0.4);
    setColour(cr, hex(0xFFF6C8));
    cairo_fill(cr);
}

void magicSymbol(cairo_t* cr, double s, int frame) {
    // The star breathes in a cycle of 6 frames, from about 0.72 to 0.98 of its size; the still
    // picture shows it at full size.
    const double pulse = frame < 0 ? 1.0 : 0.85 + 0.15 * std::sin(frame * kPi / 3.0);
    glow(cr, s / 2, s / 2, s * 0.55 * pulse, hex(0xFFC94A), 0.55);
    starPath(cr, s / 2, s * 0.52, s * 0.36 * pulse, s * 0.15 * pulse, 5);
    const Pattern gold = Pattern::linear(
        0, s * 0.15, 0, s * 0.85, {{0, hex(0xFFF4B0)}, {0.5, hex(0xFFC53A)}, {1, hex(0xE08A10)}});
    gold.use(cr);
    // Keeps the path so that the dark rim follows the same star.
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x7A4A00), 0.8);
    cairo_set_line_width(cr, std::max(0.6, s * 0.03));
    cairo_stroke(cr);
    // Twinkles around the star.
    const double twinkle = frame < 0 ? 0.0 : frame * kPi / 3.0;
    for (int i = 0; i < 3; ++i) {
        // The shifted angles spread the twinkles out. Each swings sideways between 0.2 s and 0.8 s
        // on its own height, 0.18, 0.28 or 0.38 s, and is back in place after 6 frames.
        const double a = twinkle + i * 2.1;
        const double x = s * (0.2 + 0.6 * (0.5 + 0.5 * std::cos(a + i)));
        const double y = s * (0.18 + 0.1 * i);
        starPath(cr, x, y, s * 0.06, s * 0.02, 4);
        setColour(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
}

void vanishingSymbol(cairo_t* cr, double s, int frame) {
    const double pulse = frame < 0 ? 0.0 : std::sin(frame * kPi / 3.0);
    roundedRect(cr, s * 0.18, s * 0.18, s * 0.64, s * 0.64, s * 0.1);
    // The floors of 1 pixel keep dashes and gaps apart on small tiles.
    const double dash[2] = {std::max(1.0, s * 0.09), std::max(1.0, s * 0.07)};
    // Moving the dash offset by 0.05 s a frame makes the dashes run around the square.
    cairo_set_dash(cr, dash, 2, frame < 0 ? 0.0 : frame * s * 0.05);
    cairo_set_line_width(cr, std::max(0.7, s * 0.05));
    setColour(cr, kWhite, 0.75 + 0.2 * pulse);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    starPath(cr, s * 0.5, s * 0.5, s * 0.16, s * 0.05, 4, kPi / 4);
    setColour(cr, kWhite, 0.7 + 0.25 * pulse);
    cairo_fill(cr);
}

/// Small glints of the animated tile frames.
void frameGlint(cairo_t* cr, double s, int frame) {
    if (frame < 0) {
        return;
    }
    const double t = std::sin(frame * kPi / 6.0); // 0 at frame 0, peak at 3
    // Within a cycle of 12 frames the glint shows in frames 1 to 5 only. The sine is 0.5 in frame
    // 1, 1 in frame 3 and not positive from 6 to 11, where a star of no or negative size would
    // result.
    if (t <= 0.05) {
        return;
    }
    starPath(cr, s * 0.26, s * 0.24, s * 0.18 * t, s * 0.035, 4);
    setColour(cr, kWhite, 0.85 * t);
    cairo_fill(cr);
}

} // namespace

// Draws the face from the origin to facePx; the shadow reaches up to 0.3 of that size further
// right and down, so the target needs room there.
void drawTile(cairo_t* cr, TileStyle style, char kind, double facePx, int frame) {
    const double s = facePx;
    isolated(cr, [&] {
        // Shadow: the face shape, offset and faded out.
        if (kind != 'K') {
            // Three faint copies lie on top of each other. Where they all overlap the black adds
            // up to about 0.34, while the outermost rim has just 0.13, which gives a soft edge.
            // This must happen before the clip below, which would cut the shadow off.
            for (int i = 3; i >= 1; --i) {
                cairo_save(cr);
                const double off = s * 0.1 * i;
                cairo_translate(cr, off, off);
                facePath(cr, style, s);
                // The path keeps its shifted place after the restore, so only the translation is
                // undone before filling.
                cairo_restore(cr);
                setColour(cr, kBlack, 0.13);
                cairo_fill(cr);
            }
        }
        // Groups are as large as the clip: keep them to the tile.
        cairo_rectangle(cr, -1, -1, s + 2, s + 2);
        // The margin of 1 pixel leaves room for the antialiased outer edge of the outline.
        cairo_clip(cr);
        // cairo 1.16 leaks a snapshot for each group popped on an SVG
        // surface; there the face is drawn straight, which looks the same.
        const bool inGroup = cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_SVG;
        if (inGroup) {
            cairo_push_group(cr);
        }
        // Limits the clip to the face, and line settings made by the overlays, to the layers
        // inside. The outline is stroked after the restore, since the face clip would cut away its
        // outer half.
        cairo_save(cr);
        facePath(cr, style, s);
        cairo_clip(cr);
        baseFill(cr, kind, s, frame);
        if (kind != 'K') {
            overlayStyle(cr, style, s, kind);
        }
        switch (kind) {
        case 'H':
            bombSymbol(cr, s, frame);
            break;
        case 'J':
            magicSymbol(cr, s, frame);
            break;
        case 'K':
            vanishingSymbol(cr, s, frame);
            break;
        default:
            // The plain colours and the rainbow carry no symbol and get the passing glint instead.
            frameGlint(cr, s, frame);
            break;
        }
        cairo_restore(cr);
        if (inGroup) {
            // The group's bounds keep the outline to the tile.
            cairo_reset_clip(cr);
        }
        // Outline.
        facePath(cr, style, s);
        const Rgb base = kindColour(kind);
        // The rainbow has no single colour to darken, so its rim is a fixed grey; the pale glass
        // gets a white, more transparent one.
        const Rgb edge = kind == 'I' ? hex(0x404040) : (kind == 'K' ? kWhite : darker(base, 0.5));
        setColour(cr, edge, kind == 'K' ? 0.6 : 0.9);
        // At size 24 the outline is 1 pixel wide; below 14.4 the floor of 0.6 takes over.
        cairo_set_line_width(cr, std::max(0.6, s / 24.0));
        cairo_stroke(cr);
        if (inGroup) {
            // Popping brings back the state from before the push, including the clip to the tile,
            // so the paint stays within it. The test must match the one at the push.
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        }
    });
}

// Sized for a fixed cell of 24 pixels: the rim is 2 wide and centred on 1.5 and 22.5, so it ends
// half a pixel inside the cell.
void drawGhost(cairo_t* cr, char kind) {
    const Rgb colour = kindColour(kind);
    isolated(cr, [&] {
        // A faint body and a clear rim in the kind's colour, so the landing
        // place reads at a glance without hiding the well behind it.
        roundedRect(cr, 1.5, 1.5, 21, 21, 4);
        setColour(cr, colour, 0.22);
        cairo_fill_preserve(cr);
        setColour(cr, colour, 0.75);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    });
}

void drawFlash(cairo_t* cr, int frame) {
    // Expects frames 0 to 9, as nothing clamps the value. At 9 the fade is 0, so burst, glow, ring
    // and sparks have all become invisible.
    const double t = frame / 9.0; // 0 .. 1
    const double fade = 1.0 - t;
    isolated(cr, [&] {
        cairo_rectangle(cr, 0, 0, 29, 24);
        cairo_clip(cr);
        // A white burst over the cell that thins out.
        roundedRect(cr, 0.5, 0.5, 23, 23, 4);
        // Squaring the fade makes the burst vanish ahead of the ring: in frame 3 it is down to
        // 0.38, while the ring still has 0.6.
        setColour(cr, kWhite, 0.85 * fade * fade);
        cairo_fill(cr);
        glow(cr, 12, 12, 8 + 10 * t, hex(0xFFF3C0), 0.9 * fade);
        // An expanding ring.
        circle(cr, 12, 12, 3 + 12 * t);
        setColour(cr, kWhite, 0.9 * fade);
        // The ring thins from 3 to 0.5 pixels as its radius grows from 3 to 15. That is beyond the
        // cell's half width of 12, so the clip trims it above and below.
        cairo_set_line_width(cr, 2.5 * fade + 0.5);
        cairo_stroke(cr);
        // Sparks flying outwards.
        for (int i = 0; i < 6; ++i) {
            // The sparks stand 60 degrees apart, turned by 0.3 radians so that none flies straight
            // along an axis.
            const double a = i * kPi / 3 + 0.3;
            const double d = 4 + 13 * t;
            // Moving out from 4 to 17 pixels, a spark shrinks from 3.5 to 0.3. The added 0.3 keeps
            // its radius above zero in the last frame.
            starPath(cr, 12 + d * std::cos(a), 12 + d * std::sin(a), 3.2 * fade + 0.3, 0.8, 4);
            setColour(cr, hex(0xFFFBE0), fade);
            cairo_fill(cr);
        }
    });
}

} // namespace plorix::assetgen
