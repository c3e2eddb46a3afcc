#pragma once
// Plorix, the game's mascot: a glossy block with eyes, feet and a star on
// its antenna. It hops on the title screen and blinks on the logo.

#include <cairo.h>

namespace plorix::assetgen {

struct MascotPose {
    double liftPx = 0.0;   ///< height of the hop above the ground
    double squash = 0.0;   ///< -0.2 (stretched) .. 0.25 (squashed)
    double armRaise = 0.0; ///< 0 arms down .. 1 waving up
    double eyesOpen = 1.0; ///< 1 open, 0 closed
    double lean = 0.0;     ///< radians
};

/// The whole mascot standing on (cx, groundY); `size` is the body's side.
void drawMascot(cairo_t* cr, double cx, double groundY, double size, const MascotPose& pose);

/// The mascot's head on the title logo, drawn in title-screen coordinates;
/// its eyes lie inside the blink cell at (538, 70)–(570, 87).
void drawLogoHead(cairo_t* cr, double eyesOpen);

} // namespace plorix::assetgen
