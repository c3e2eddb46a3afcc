#pragma once
// The six background themes in three stages each: their scenes, colours,
// the well's backdrop and the frame around the well, with the score-board
// plates and digits that the tile sheets repeat in the theme's colours.

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/colour.h"

#include <string>
#include <string_view>

namespace plorix::assetgen {

inline constexpr int kThemeCount = 6;
inline constexpr int kStageCount = 3;

/// The colours of one theme at one stage.
struct ThemeLook {
    std::string themeName;
    std::string stageName;
    Rgb panelTop;
    Rgb panelBottom;
    Rgb panelRim;
    Rgb metalLight; ///< the well's rim
    Rgb metalDark;
    Rgb plateTop; ///< score-board label plates
    Rgb plateBottom;
    Rgb plateInk;
    Rgb displayInside; ///< number windows
    Rgb digitInk;
    Rgb digitGlow;
    Rgb wellTint; ///< darkens the backdrop behind the blocks
    double wellTintAlpha = 0.5;
    Rgb accent;
};

[[nodiscard]] ThemeLook themeLook(int theme, int stage);

/// Paints the whole 800 × 600 scene of a theme stage.
void paintScene(cairo_t* cr, int theme, int stage);

/// "back<T>_0_<S>.png": the well's inside, 288 × 564.
[[nodiscard]] Canvas drawBackdrop(int theme, int stage);
/// "back<T>_1_<S>.png": the frame over the well, 800 × 600, with the well's
/// window transparent.
[[nodiscard]] Canvas drawFrame(int theme, int stage);

/// A score-board label plate of `widthPx` × 21 pixels at (x, y), fully
/// opaque, with `text` centred.
void drawLabelPlate(cairo_t* cr, double x, double y, double widthPx, std::string_view text,
                    const ThemeLook& look);
/// Score-board digit `digit` in a 14 × 20 cell at (x, y) (transparent
/// around the digit).
void drawScoreDigit(cairo_t* cr, double x, double y, int digit, const ThemeLook& look);

/// The level label's cells of colour row `row` in the stone sheet: "Level"
/// and the digits, in the lettering of the frame's scenery name plate.
void drawLevelLabelCells(cairo_t* cr, int row, const ThemeLook& look);

/// A theme's preview (its first stage, a few blocks in the well) filling
/// (0, 0)–(w, h).
void drawThemePreview(cairo_t* cr, int theme, double w, double h);

/// The 256 × 105 banners: pause and game over, in the first theme's look or
/// the look of the others.
[[nodiscard]] Canvas drawBanner(bool gameOver, bool firstTheme);

} // namespace plorix::assetgen
