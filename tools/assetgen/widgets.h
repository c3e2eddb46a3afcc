#pragma once
// The user-interface look shared by the title, the pages and the options:
// page backgrounds, menu buttons, icon buttons, and the little pictures of
// keys and the mouse.

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/colour.h"
#include "tools/assetgen/text.h"

#include <cairo.h>
#include <string_view>

namespace plorix::assetgen {

/// The interface palette.
namespace ui {
inline constexpr Rgb kNight = {0.055, 0.043, 0.16};
inline constexpr Rgb kIndigo = {0.16, 0.12, 0.40};
inline constexpr Rgb kPanelTop = {0.15, 0.13, 0.38};
inline constexpr Rgb kPanelBottom = {0.07, 0.06, 0.21};
inline constexpr Rgb kRim = {0.58, 0.54, 1.0};
inline constexpr Rgb kGold = {1.0, 0.80, 0.32};
inline constexpr Rgb kGoldDeep = {0.95, 0.52, 0.12};
inline constexpr Rgb kText = {0.93, 0.92, 1.0};
inline constexpr Rgb kTextDim = {0.72, 0.70, 0.90};
inline constexpr Rgb kMint = {0.36, 0.92, 0.62};
inline constexpr Rgb kCoral = {1.0, 0.42, 0.45};
inline constexpr Rgb kSky = {0.45, 0.85, 1.0};
/// The peg board's glass marbles (also the one on the title's block pile).
inline constexpr Rgb kMarble = {0.20, 0.55, 0.95};
} // namespace ui

/// The deep gradient behind every page, with soft light spots and a faint
/// pattern of falling pieces (seeded by `variant`).
void pageBackground(cairo_t* cr, double w, double h, int variant);

/// A glass panel in the interface palette.
void uiPanel(cairo_t* cr, double x, double y, double w, double h, double radius = 14.0);

/// A card that stands over a screen (a tutorial card, a question card): a
/// deep panel with a gold rim filling a `w` × `h` picture, `alpha` opaque.
void overlayCard(cairo_t* cr, double w, double h, double alpha);

/// The title of such a card, `sizePx` high.
[[nodiscard]] DisplayStyle cardTitleStyle(double sizePx);

/// A page title with a subtitle line under it, centred on `cx`.
void pageTitle(cairo_t* cr, double cx, double baselineY, std::string_view title,
               std::string_view subtitle);

/// A main-menu button filling a 176 × 55 slot at (x, y), its label
/// `labelPx` high (shrunk to fit).
void menuButton(cairo_t* cr, double x, double y, double w, double h, std::string_view label,
                bool lit, double labelPx = 20.0);

enum class Icon { Up, Down, Left, Right, Close, Skip, Fullscreen, Pause, Undo, Check };

/// A rounded square button with a symbol, inside (x, y, w, h).
void iconButton(cairo_t* cr, double x, double y, double w, double h, Icon icon, bool lit);
/// A round button with a symbol (quit, back, close).
void roundButton(cairo_t* cr, double cx, double cy, double radius, Icon icon, bool lit);

/// The back (and quit) button: a round button for the 44 × 49 cell whose
/// top-left corner is (x, y); symmetric, so it may be drawn mirrored.
void backButton(cairo_t* cr, double x, double y, bool lit);

/// A key cap with a label; `wide` keys are drawn as given. The label is
/// `labelPx` high, or sized by the cap's height when that is 0.
void keyCap(cairo_t* cr, double x, double y, double w, double h, std::string_view label,
            double labelPx = 0.0);
/// A key cap with an arrow (dx, dy).
void arrowKey(cairo_t* cr, double x, double y, double size, int dx, int dy);
/// A mouse seen from above; `lit`: 0 none, 1 left, 2 right, 3 wheel/middle.
void mouseIcon(cairo_t* cr, double cx, double cy, double height, int lit);
/// A gamepad seen from above, `width` wide, centred on (cx, cy): a d-pad on
/// the left, four face buttons (A at the bottom) on the right.
void gamepadIcon(cairo_t* cr, double cx, double cy, double width);

/// A level-code symbol (0 to 5) in a 20 × 21 cell at (x, y).
void levelSymbol(cairo_t* cr, double x, double y, int value);

/// Runs `draw` in screen coordinates into the sheet's `cell`, which shows
/// the screen's `area` (of the same size) and is the box its text must
/// fit: the words that the game draws over a picture with one name.
template <typename Draw>
void wordsForArea(cairo_t* cr, const LayoutRect& cell, const LayoutRect& area, Draw&& draw) {
    withinTextBox(cr, cell.left, cell.top, cell.width(), cell.height(), [&] {
        cairo_translate(cr, cell.left - area.left, cell.top - area.top);
        draw();
    });
}

} // namespace plorix::assetgen
