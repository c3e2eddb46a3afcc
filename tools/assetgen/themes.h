#pragma once
// The six background themes in three stages each: their scenes, colours,
// the well's backdrop and the frame around the well, with the score-board
// plates and digits that the tile sheets repeat in the theme's colours, and
// the frame's words that the words sheet holds.

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/colour.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <string>
#include <string_view>

namespace plorix::assetgen {

inline constexpr int kThemeCount = 6;
inline constexpr int kStageCount = 3;

/// The colours of one theme at one stage, and its names in English.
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
/// opaque, with `text` centred; bare, as the frames carry it, without.
void drawLabelPlate(cairo_t* cr, double x, double y, double widthPx, std::string_view text,
                    const ThemeLook& look);
void drawBarePlate(cairo_t* cr, double x, double y, double widthPx, const ThemeLook& look);

/// The lettering of the scenery name plate, and of the captions under the
/// buttons above the well.
[[nodiscard]] TextStyle namePlateText(const ThemeLook& look);
[[nodiscard]] TextStyle buttonCaptionText(const ThemeLook& look);

/// Paints the frame's words (layout::play_words::kFrameWords) of `look` in
/// this thread's drawing language, each at its place on the screen, on a
/// frame picture of the same look: the frame as the play screen shows it.
void paintFrameWords(cairo_t* cr, const ThemeLook& look);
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
/// the look of the others. Each is a panel; the pause banner says "PAUSE",
/// the words sheet holds the rest of their words.
[[nodiscard]] Canvas drawBanner(bool gameOver, bool firstTheme);
inline constexpr double kBannerPanelLeftPx = 8;
inline constexpr double kBannerPanelTopPx = 10;
inline constexpr double kBannerPanelHeightPx = 84;
inline constexpr double kBannerTitleBaselinePx = 62;
[[nodiscard]] PanelStyle bannerPanel(bool gameOver, bool firstTheme);
/// The banners' title ("PAUSE", "GAME OVER") and their line under it.
[[nodiscard]] DisplayStyle bannerTitleStyle(bool gameOver, bool firstTheme);
[[nodiscard]] TextStyle bannerLineStyle(bool gameOver, bool firstTheme);

} // namespace plorix::assetgen
