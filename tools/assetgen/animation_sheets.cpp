// The animation sheets: "set0.png" (the hopping mascot of the title, the
// close and pause buttons), "set1.png" (the logo's blink and ambient
// animations), "set2.png" (an ambient animation and falling stars) and
// "set3.png" (the sweep).

#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/mascot.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <string>

namespace plorix::assetgen {

namespace {

namespace play = layout::play;
namespace title = layout::title;
using layout::LayoutRect;

// Paints the frames of the animation sheets and registers one job for each sheet. A sheet function
// creates a canvas, asks the layout for the cell of each frame and draws through inCell, which
// clips to the cell and moves the origin to its corner, so the art functions work in small local
// coordinates. Poses come from the frame number alone, mostly through sines, so a frame can be
// drawn in any order and comes out the same each time. Nothing is painted when the jobs are added;
// each job only holds the function that does it.
void inCell(cairo_t* cr, const LayoutRect& cell, auto&& draw) {
    isolated(cr, [&] {
        // The clip is set while coordinates still mean the whole sheet. After the translation the
        // same rectangle would be shifted a second time.
        cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
        cairo_clip(cr);
        cairo_translate(cr, cell.left, cell.top);
        draw();
    });
}

/// The mascot's hop: crouch, jump with raised arms, land, recover.
MascotPose hopPose(int frame) {
    // t starts at 0 and stays below 1, because the frame after the last is frame 0 again.
    const double t = frame / static_cast<double>(title::kTitleFrames);
    MascotPose pose;
    if (t < 0.15) {
        // A quarter of a sine takes the crouch from 0 to its full 0.18 at t = 0.15.
        pose.squash = 0.18 * std::sin(t / 0.15 * kPi / 2);
    } else if (t < 0.8) {
        // u runs from 0 to 1 over the jump.
        const double u = (t - 0.15) / 0.65;
        pose.liftPx = 46 * std::sin(u * kPi);
        // The second term starts at 0.18, where the crouch ended, and is gone at u = 0.2, so the
        // change of phase shows no jump. The first term stretches the body most at the top.
        pose.squash = -0.12 * std::sin(u * kPi) + 0.18 * (1 - std::min(1.0, u * 5));
        pose.armRaise = std::sin(u * kPi);
        // A full sine leans the body one way while rising and the other way while falling, upright
        // at the top.
        pose.lean = 0.12 * std::sin(u * 2 * kPi);
    } else {
        // The landing squash rises to 0.2 at t = 0.9 and returns to 0 at t = 1, which is the pose
        // of frame 0, so the loop closes.
        const double u = (t - 0.8) / 0.2;
        pose.squash = 0.2 * std::sin(u * kPi);
    }
    return pose;
}

void playButton(cairo_t* cr, double cx, double cy, bool close) {
    isolated(cr, [&] {
        const double r = 34;
        circle(cr, cx + 2, cy + 3, r);
        setColour(cr, kBlack, 0.35);
        cairo_fill(cr);
        circle(cr, cx, cy, r);
        if (close) {
            // The closing true keeps the disc as the current path, since the white rim below
            // strokes it without drawing it again.
            fillVertical(cr, cy - r, cy + r, hex(0xFF7A7A), hex(0xB3122A), 1.0, true);
        } else {
            fillVertical(cr, cy - r, cy + r, hex(0x7E74FF), hex(0x2C2290), 1.0, true);
        }
        setColour(cr, kWhite, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_save(cr);
        // A unit circle is stretched into the highlight's ellipse, about 24.5 by 13.6 pixels in
        // radius. The scale is undone before the fill, so it shapes the path only.
        cairo_translate(cr, cx, cy - r * 0.45);
        cairo_scale(cr, r * 0.72, r * 0.4);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColour(cr, kWhite, 0.3);
        cairo_fill(cr);
        if (close) {
            crossPath(cr, cx, cy, 32, 10);
        } else {
            // The two bars run from cx - 13 to cx - 4 and from cx + 4 to cx + 13, which leaves a
            // gap of 8 around the centre.
            roundedRect(cr, cx - 13, cy - 15, 9, 30, 2.5);
            roundedRect(cr, cx + 4, cy - 15, 9, 30, 2.5);
        }
        setColour(cr, kWhite);
        cairo_fill(cr);
    });
}

Canvas buttonSheet() {
    // The size has to hold every cell the layout returns for this sheet, as drawing outside the
    // canvas is lost.
    Canvas canvas(800, 546);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < title::kTitleFrames; ++f) {
        inCell(cr, title::titleFrameSource(f), [&] {
            // A small stage of blocks the mascot hops on.
            const char kinds[5] = {'F', 'A', 'C', 'D', 'G'};
            for (int i = 0; i < 5; ++i) {
                // Each block gets its own saved state; otherwise the translations would add up
                // from block to block. Five blocks of 22 cover x = 8 to 118.
                isolated(cr, [&] {
                    cairo_translate(cr, 8 + i * 22, 150);
                    drawTile(cr, TileStyle::Glossy, kinds[i], 22, -1);
                });
            }
            // Drawn after the blocks so that the mascot is in front; both use y = 150, where the
            // hop starts and ends.
            drawMascot(cr, 62, 150, 62, hopPose(f));
        });
    }
    // Close and pause buttons: the art keeps to the part of the cell that
    // the pointer areas cover when the cell is drawn at three quarters.
    inCell(cr, play::kCloseButtonSource, [&] { playButton(cr, 41, 38, true); });
    inCell(cr, play::kPauseButtonSource, [&] { playButton(cr, 45, 38, false); });
    return canvas;
}

// --- Ambient creatures -------------------------------------------------------

void bat(cairo_t* cr, double cx, double cy, double flap) {
    // The wing tips move up to 9 pixels above and below their middle position.
    const double wing = std::sin(flap) * 9;
    // The side factor mirrors one outline to the left and right. Both wings stay in one path, so
    // the fill and the outline below treat them together.
    for (const int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * 8, cy - 8 - wing, cx + side * 18, cy - 10 - wing,
                       cx + side * 25, cy - 4 - wing);
        cairo_curve_to(cr, cx + side * 20, cy - 1, cx + side * 17, cy + 3, cx + side * 13, cy + 1);
        cairo_curve_to(cr, cx + side * 10, cy + 5, cx + side * 6, cy + 4, cx, cy + 3);
        cairo_close_path(cr);
    }
    fillVertical(cr, cy - 18, cy + 6, hex(0x6A4C9C), hex(0x2E2150), 1.0, true);
    setColour(cr, hex(0xB9A6E8), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The body is painted over the wings and hides the line where they meet.
    circle(cr, cx, cy, 5);
    setColour(cr, hex(0x3A2A60));
    cairo_fill(cr);
    polygon(cr, {cx - 3, cy - 3, cx - 2, cy - 7, cx - 1, cy - 3});
    polygon(cr, {cx + 1, cy - 3, cx + 2, cy - 7, cx + 3, cy - 3});
    cairo_fill(cr);
    circle(cr, cx - 1.5, cy - 0.5, 0.9);
    circle(cr, cx + 1.5, cy - 0.5, 0.9);
    setColour(cr, hex(0xFFD45C));
    cairo_fill(cr);
}

void shootingStar(cairo_t* cr, double t) {
    // Over t = 0 to 1 the head moves from (8, 6) to (70, 28).
    const double x = 8 + t * 62;
    const double y = 6 + t * 22;
    // The tail reaches 40 left and 14 up, nearly the slope of the flight, and its gradient moves
    // with it. At t = 0 it starts at x = -32, where the cell's clip cuts it off.
    const Pattern tail =
        Pattern::linear(x - 40, y - 14, x, y, {{0, kWhite, 0.0}, {1, kWhite, 0.8}});
    tail.use(cr);
    cairo_move_to(cr, x - 40, y - 14);
    cairo_line_to(cr, x, y - 1.5);
    cairo_line_to(cr, x, y + 1.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    glow(cr, x, y, 8, hex(0xCFE3FF), 0.9);
    starPath(cr, x, y, 5, 1.5, 4);
    setColour(cr, kWhite);
    cairo_fill(cr);
}

void rocket(cairo_t* cr, double x, double y, int frame) {
    isolated(cr, [&] {
        cairo_translate(cr, x, y);
        // Flame.
        const double flicker = 6 + (frame % 3) * 3;
        polygon(cr, {-10, -4, -10 - flicker, 0, -10, 4});
        fillVertical(cr, -4, 4, hex(0xFFE66B), hex(0xFF6A2B));
        // Body.
        cairo_move_to(cr, -10, -5);
        cairo_line_to(cr, 8, -5);
        // The nose points along positive x, and the curve after it mirrors this one below the
        // axis.
        cairo_curve_to(cr, 14, -5, 18, 0, 18, 0);
        cairo_curve_to(cr, 18, 0, 14, 5, 8, 5);
        cairo_line_to(cr, -10, 5);
        cairo_close_path(cr);
        fillVertical(cr, -5, 5, hex(0xF4F4FF), hex(0xA9A6C8));
        polygon(cr, {-10, -5, -4, -5, -12, -11});
        polygon(cr, {-10, 5, -4, 5, -12, 11});
        setColour(cr, hex(0xE8333C));
        cairo_fill(cr);
        circle(cr, 6, 0, 2.6);
        setColour(cr, hex(0x4DA3FF));
        cairo_fill(cr);
    });
}

void rabbit(cairo_t* cr, double x, double groundY, double lift, double stretch) {
    isolated(cr, [&] {
        // Everything below is relative to the feet, so the lift raises the whole animal at once.
        cairo_translate(cr, x, groundY - lift);
        const Rgb fur = hex(0xD9C7B0);
        // Body.
        cairo_save(cr);
        cairo_translate(cr, 0, -9);
        // At stretch 1 the body is 14 by 6.5 in radius, at -1 it is 8 by 9.5: it gets flatter as
        // it gets longer.
        cairo_scale(cr, 11 + stretch * 3, 8 - stretch * 1.5);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColour(cr, fur);
        cairo_fill(cr);
        // Head and ears.
        circle(cr, 10, -16, 6);
        setColour(cr, fur);
        cairo_fill(cr);
        // The value serves as both the ear's offset and part of its tilt, so the ears at 0 and 4
        // start at 0.25 and 0.45 radians. Stretching tips both backwards.
        for (const double e : {0.0, 4.0}) {
            cairo_save(cr);
            cairo_translate(cr, 8 + e, -26);
            cairo_rotate(cr, 0.25 + e * 0.05 - stretch * 0.3);
            cairo_scale(cr, 2.2, 7);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            setColour(cr, fur);
            cairo_fill(cr);
        }
        circle(cr, -11, -10, 3.5);
        setColour(cr, kWhite);
        cairo_fill(cr);
        circle(cr, 12.5, -17, 1.3);
        setColour(cr, hex(0x2A1A10));
        cairo_fill(cr);
    });
}

void butterfly(cairo_t* cr, double cx, double cy, double flap) {
    // The wing width stays between 0.35 and 1. It must not reach 0, because a zero scale gives
    // cairo a matrix it cannot invert and puts the context into an error state.
    const double open = 0.35 + 0.65 * std::abs(std::cos(flap));
    for (const int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, side * open, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 4, -12, 14, -12, 12, -2);
        cairo_curve_to(cr, 11, 2, 6, 2, 0, 0);
        cairo_move_to(cr, 0, 1);
        cairo_curve_to(cr, 8, 2, 10, 10, 4, 10);
        cairo_curve_to(cr, 2, 10, 1, 6, 0, 1);
        // The state goes back before the fill because the gradient is given in cell coordinates;
        // the wing path keeps its shape.
        cairo_restore(cr);
        fillVertical(cr, cy - 12, cy + 10, hex(0xFFB8E0), hex(0xC74DFF));
    }
    cairo_move_to(cr, cx, cy - 5);
    cairo_line_to(cr, cx, cy + 7);
    setColour(cr, hex(0x2A1A30));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void bird(cairo_t* cr, double cx, double cy, double flap) {
    // A positive value raises the tips, which move up to 8 pixels either way, while the middle of
    // the stroke stays at the body.
    const double wing = std::sin(flap) * 8;
    cairo_move_to(cr, cx - 16, cy - wing);
    cairo_curve_to(cr, cx - 9, cy - 6 - wing * 0.5, cx - 4, cy - 4, cx, cy);
    cairo_curve_to(cr, cx + 4, cy - 4, cx + 9, cy - 6 - wing * 0.5, cx + 16, cy - wing);
    setColour(cr, hex(0x3A2418));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, cx + 1, cy + 1, 3);
    setColour(cr, hex(0x3A2418));
    cairo_fill(cr);
    polygon(cr, {cx + 3.5, cy, cx + 7, cy + 1, cx + 3.5, cy + 2});
    setColour(cr, hex(0xF3A712));
    cairo_fill(cr);
}

void strip(cairo_t* cr, const play::AnimationStrip& s, auto&& frameArt) {
    for (int f = 0; f < play::kStripFrames; ++f) {
        inCell(cr, s.frameSource(f), [&] { frameArt(f); });
    }
}

Canvas animationSheetB() {
    Canvas canvas(560, 586);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < title::kBlinkFrames; ++f) {
        // The eyes are shut in frame 1 only; the other frames have them partly open.
        const double open = f == 1 ? 0.0 : 0.45;
        inCell(cr, title::blinkSource(f), [&] {
            // The head is drawn at its place in the whole logo, and the shift brings the part at
            // kBlinkAt into the cell, so the frame fits over the logo at that point.
            cairo_translate(cr, -title::kBlinkAt.x, -title::kBlinkAt.y);
            drawLogoHead(cr, open);
        });
    }
    // Theme 0: a bat on the left, a shooting star in the well, a rocket on
    // the right (13 frames over two strips).
    strip(cr, play::kNightLeftStrip,
          [&](int f) { bat(cr, 28 + f * 4, 20 + std::sin(f) * 3, f * 1.3); });
    // Dividing by 6 makes t reach 1 at frame 6.
    strip(cr, play::kNightWellStrip, [&](int f) { shootingStar(cr, f / 6.0); });
    strip(cr, play::kNightRightStripA, [&](int f) { rocket(cr, 14 + f * 4.5, 18 - f * 0.8, f); });
    // The second strip goes on from the first: frame 6 there is at x = 14 + 6 * 4.5 = 41 and y =
    // 13.2. Adding 7 to the frame carries on the flame's cycle.
    strip(cr, play::kNightRightStripB,
          [&](int f) { rocket(cr, 41 + f * 4.5, 13 - f * 0.8, f + 7); });
    // Theme 1: a fish crossing the well.
    strip(cr, play::kOceanWellStrip, [&](int f) {
        fish(cr, 10 + f * 10, 18 + std::sin(f * 1.2) * 2, 26, 1, hex(0xFF9F43), hex(0xE8590C));
        // The bubble moves 9 pixels a frame against the fish's 10 and rises by 1, so it falls
        // slowly behind.
        bubble(cr, 4 + f * 9, 12 - f, 2.5, 0.8);
    });
    // Theme 2: a rabbit hopping through the well, a butterfly by the flowers.
    strip(cr, play::kValleyWellStrip, [&](int f) {
        const double u = f / 6.0;
        // The absolute sine gives two hops, touching the ground at frames 0, 3 and 6. The stretch
        // keeps its sign, so the body is long in the first hop and gathered in the second.
        rabbit(cr, 14 + u * 50, 36, 12 * std::abs(std::sin(u * 2 * kPi)), std::sin(u * 2 * kPi));
    });
    strip(cr, play::kValleyLeftStrip, [&](int f) {
        // The flowers are the same in each frame; only the butterfly moves, from x = 22 to 58
        // between them.
        flower(cr, 16, 26, 4, hex(0xFF6B9E));
        flower(cr, 64, 28, 4, hex(0xFFD43B));
        butterfly(cr, 22 + f * 6, 16 - std::sin(f * 1.1) * 6, f * 1.4);
    });
    return canvas;
}

/// One frame of a falling star. Some five hundred fall at once over the
/// whole screen, in front of the well and the score board, so each is a
/// small pale sparkle with a faint trail that leaves the play readable; it
/// twinkles over the seven frames.
void fallingStar(cairo_t* cr, double w, double h, int frame) {
    const double cx = w / 2;
    // The size follows the cell: a width of 10 gives a radius of 2.6. The star sits 2 pixels above
    // the bottom, which leaves the space above it for the trail.
    const double r = w * 0.18 + 0.8;
    const double cy = h - r - 2;
    const Pattern trail = Pattern::linear(0, 0, 0, cy, {{0, kWhite, 0.0}, {1, kWhite, 0.22}});
    trail.use(cr);
    polygon(cr, {cx - 0.5, 0, cx + 0.5, 0, cx + r * 0.3, cy, cx - r * 0.3, cy});
    cairo_fill(cr);
    // One full wave takes seven frames, so frame 7 would equal frame 0 and the twinkle loops
    // without a break.
    const double twinkle = 0.5 + 0.5 * std::sin(frame * 2 * kPi / 7.0);
    glow(cr, cx, cy, r * 1.5, hex(0xCFE0FF), 0.18 + 0.12 * twinkle);
    // Seven frames turn the star by a quarter of a circle. With four points that is the same shape
    // again, so the rotation loops as well.
    starPath(cr, cx, cy, r * (0.8 + 0.2 * twinkle), r * 0.28, 4, frame * 2 * kPi / 28.0);
    setColour(cr, hex(0xF4F8FF), 0.55 + 0.25 * twinkle);
    cairo_fill(cr);
}

Canvas animationSheetC() {
    Canvas canvas(560, 456);
    cairo_t* cr = canvas.cr();
    strip(cr, play::kValleyRightStrip, [&](int f) { bird(cr, 14 + f * 9, 20 - f * 1.2, f * 1.5); });
    for (int layer = 0; layer < play::kStarLayers; ++layer) {
        for (int g = 0; g < play::kStarFrames; ++g) {
            // The cell's own width and height are passed on, so one function draws the stars of
            // each layer at their size.
            const LayoutRect cell = play::starSource(layer, g);
            inCell(cr, cell, [&] { fallingStar(cr, cell.width(), cell.height(), g); });
        }
    }
    return canvas;
}

/// The sweep: a little broom sweeping along the bottom of the screen.
void broom(cairo_t* cr, int frame) {
    // The broom swings 0.25 radians to each side, once in ten frames.
    const double swing = std::sin(frame * 2 * kPi / 10.0) * 0.25;
    isolated(cr, [&] {
        // Moving the origin first makes the bristles' end the pivot; rotating first would swing
        // the broom around the corner of the cell.
        cairo_translate(cr, 24, 66);
        cairo_rotate(cr, swing);
        // Handle.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 10, -50);
        setColour(cr, hex(0x8A5A2B));
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // Bristles.
        polygon(cr, {-14, 2, 12, 2, 6, -14, -4, -14});
        fillVertical(cr, -14, 2, hex(0xFFD45C), hex(0xC98A1A));
        // The lines fan out from 9 pixels wide at the top to 22 at the bottom, following the shape
        // of the bristles.
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, -3 + i * 1.8, -13);
            cairo_line_to(cr, -12 + i * 4.4, 2);
        }
        setColour(cr, hex(0x8A5A10), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The red band is drawn last to cover the joint of handle and bristles.
        cairo_rectangle(cr, -5, -17, 12, 4);
        setColour(cr, hex(0xE8333C));
        cairo_fill(cr);
    });
    // Dust puffs and sparkles behind it.
    for (int i = 0; i < 3; ++i) {
        // The puffs are drawn outside the rotated state, so they do not swing along. The
        // remainders shift them a little from frame to frame, and later puffs are larger and
        // fainter.
        const double px = 12 - i * 5 - (frame % 3);
        const double py = 64 - i * 4 - ((frame + i) % 4);
        circle(cr, px, py, 3 + i);
        setColour(cr, hex(0xE8E0D0), 0.5 - i * 0.12);
        cairo_fill(cr);
    }
    // The sparkle climbs 3 pixels a frame from y = 50 to 38 and starts again every five frames.
    starPath(cr, 44, 50 - (frame % 5) * 3, 3, 1, 4);
    setColour(cr, kWhite, 0.9);
    cairo_fill(cr);
}

Canvas sweepSheet() {
    Canvas canvas(728, 438);
    cairo_t* cr = canvas.cr();
    for (int k = 0; k < play::kSweepFrames; ++k) {
        // Each frame keeps to the middle 52 columns of its cell.
        const LayoutRect cell = play::sweepSource(k);
        const LayoutRect art{cell.left + 4, cell.top, cell.left + 56, cell.bottom};
        // Passing the narrowed rectangle moves the origin as well as the clip, so the broom's x
        // coordinates count from column 4 of the cell.
        inCell(cr, art, [&] { broom(cr, k); });
    }
    return canvas;
}

} // namespace

void addAnimationSheets(PictureJobs& jobs) {
    namespace pictures = layout::pictures;
    // Each name comes from the layout's picture names, and the function is stored without being
    // called.
    jobs.push_back({std::string(pictures::kButtonSheet), buttonSheet});
    jobs.push_back({std::string(pictures::kAnimationSheetB), animationSheetB});
    jobs.push_back({std::string(pictures::kAnimationSheetC), animationSheetC});
    jobs.push_back({std::string(pictures::kSweepSheet), sweepSheet});
}

} // namespace plorix::assetgen
