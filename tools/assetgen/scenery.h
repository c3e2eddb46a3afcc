#pragma once
// Landscape elements for the theme scenes: skies, lights, stars, hills and
// mountains, trees, water, sand, cities.

#include "tools/assetgen/colour.h"
#include "tools/assetgen/random.h"

#include <cairo.h>
#include <initializer_list>

namespace plorix::assetgen {

struct Stop;

/// Fills the rectangle (0, 0)–(w, h) with a vertical gradient.
void skyGradient(cairo_t* cr, double w, double h, std::initializer_list<Stop> stops);
/// Small stars scattered in the rectangle; a few larger ones with a cross.
void starField(cairo_t* cr, Random& random, int count, double x, double y, double w, double h,
               double brightness);
void sun(cairo_t* cr, double cx, double cy, double radius, Rgb core, Rgb halo, double haloRadius);
/// A moon; `phase` 0 full, up to 0.8 a thin crescent.
void moon(cairo_t* cr, double cx, double cy, double radius, double phase);
void cloud(cairo_t* cr, double cx, double cy, double scale, Rgb colour, double alpha);
/// A mountain range silhouette across (0..w) around baseY, filled down to h.
void mountains(cairo_t* cr, Random& random, double w, double h, double baseY, double height,
               Rgb top, Rgb bottom, bool snowCaps);
/// Rolling hills (sums of sines) across (0..w), filled down to h.
void hills(cairo_t* cr, double w, double h, double baseY, double amplitude, double frequency,
           double phase, Rgb top, Rgb bottom);
void pineTree(cairo_t* cr, double x, double baseY, double height, Rgb colour, bool snow);
void roundTree(cairo_t* cr, double x, double baseY, double height, Rgb crown, Rgb trunk);
void flower(cairo_t* cr, double x, double y, double size, Rgb petals);
void cactus(cairo_t* cr, double x, double baseY, double height, Rgb colour);
void seaweed(cairo_t* cr, double x, double baseY, double height, double sway, Rgb colour);
void coral(cairo_t* cr, Random& random, double x, double baseY, double height, Rgb colour);
/// A fish facing right (dir 1) or left (dir -1), length `size`.
void fish(cairo_t* cr, double cx, double cy, double size, int dir, Rgb body, Rgb fin);
void bubble(cairo_t* cr, double cx, double cy, double radius, double alpha);
void lightRays(cairo_t* cr, double w, double h, double alpha);
void jellyfish(cairo_t* cr, double cx, double cy, double size, Rgb colour);
/// Aurora curtains across the width near `y`.
void aurora(cairo_t* cr, double w, double y, double height, Rgb a, Rgb b);
void skyline(cairo_t* cr, Random& random, double w, double h, double baseY, double maxHeight,
             Rgb body, Rgb window, double litShare);
/// A perspective grid floor from `horizonY` to h.
void neonGrid(cairo_t* cr, double w, double h, double horizonY, Rgb line);
void dunes(cairo_t* cr, double w, double h, double baseY, double amplitude, double phase, Rgb top,
           Rgb bottom);
void pyramid(cairo_t* cr, double cx, double baseY, double width, Rgb lit, Rgb shade);
void house(cairo_t* cr, double x, double baseY, double size, Rgb wall, Rgb window);
void leaf(cairo_t* cr, double cx, double cy, double size, double angle, Rgb colour);

} // namespace plorix::assetgen
