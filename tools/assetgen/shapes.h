#pragma once
// Paths, gradients and soft effects that every picture family uses.

#include "tools/assetgen/colour.h"

#include <cairo.h>
#include <initializer_list>

namespace plorix::assetgen {

inline constexpr double kPi = 3.14159265358979323846;

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

/// A rounded rectangle path (radius clamped to half the smaller side).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double radius);
/// A star with `points` tips; the first tip points up, turned by `turn` radians.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0.0);
/// A closed polygon through the given points.
void polygon(cairo_t* cr, std::initializer_list<double> xy);

/// One colour stop of a gradient.
struct Stop {
    double at = 0.0;
    Rgb colour;
    double alpha = 1.0;
};

/// Owns a cairo pattern.
class Pattern {
public:
    static Pattern linear(double x0, double y0, double x1, double y1,
                          std::initializer_list<Stop> stops);
    static Pattern radial(double cx, double cy, double r0, double r1,
                          std::initializer_list<Stop> stops);
    /// Radial with separate inner and outer centres.
    static Pattern radial2(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                           std::initializer_list<Stop> stops);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    Pattern(Pattern&& other) noexcept;

    void use(cairo_t* cr) const { cairo_set_source(cr, pattern_); }
    [[nodiscard]] cairo_pattern_t* get() const { return pattern_; }

private:
    explicit Pattern(cairo_pattern_t* pattern) : pattern_(pattern) {}
    cairo_pattern_t* pattern_;
};

/// Fills the current path with a vertical gradient from `top` at y0 to
/// `bottom` at y1, keeping the path when `preserve`.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0,
                  bool preserve = false);

/// A soft glow: a radial fade from `colour` at `alpha` to nothing.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);
/// A soft shadow under a rounded rectangle (several widening, fading rings).
void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha,
                double spreadPx);

/// A soft coloured halo around a rounded rectangle, `spreadPx` wide.
void softGlow(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour,
              double alpha, double spreadPx);

/// A translucent glass panel with a rim light and an inner gloss.
struct PanelStyle {
    Rgb top{0.16, 0.18, 0.36};
    Rgb bottom{0.07, 0.08, 0.20};
    double alpha = 0.85;
    Rgb rim{0.55, 0.62, 0.95};
    double rimAlpha = 0.8;
    double rimWidthPx = 2.0;
    double radiusPx = 12.0;
    double glossAlpha = 0.10;
    double shadowAlpha = 0.35;
};
void panel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& style);

/// A recessed window (display slot): dark inside, light lower rim.
void insetWell(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb inside,
               double alpha = 1.0);

/// A glossy sphere (marbles, pegs, bombs, bubbles).
void sphere(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha = 1.0);

/// Paths of small symbols, centred on (cx, cy) within a square of `size`.
void checkPath(cairo_t* cr, double cx, double cy, double size);
void crossPath(cairo_t* cr, double cx, double cy, double size, double thickness);
/// A fat arrow pointing in direction (dx, dy) (one of the four axes).
void arrowPath(cairo_t* cr, double cx, double cy, double size, int dx, int dy);

} // namespace plorix::assetgen
