#pragma once
// The captions of the options controls: painted plain on the options page
// and lit on the symbol sheet, at the same size, so the lit image covers
// the plain one exactly.

#include "game/layout/game_texts.h"
#include "game/layout/options_layout.h"
#include "game/layout/sheet_layout.h"

#include <array>
#include <cairo.h>
#include <string_view>

namespace plorix::assetgen {

struct CaptionSpot {
    layout::LayoutRect litSource; ///< the lit caption on the symbol sheet
    layout::LayoutPoint at;       ///< where the page shows it
    std::string_view text;
    double sizePx;
    /// Where on the page the lit pill (and the text in it) begins; 0: at
    /// the spot's left edge. Captions of one panel share it, so that their
    /// words line up whatever their spots' edges.
    int pillLeftX = 0;
    /// The pill's height, centred in the spot; 0: the spot's height.
    int pillHeightPx = 0;
    /// The pill ends after the words instead of at the spot's right edge,
    /// leaving the rest of the spot clear for what the page shows there.
    bool pillFitsText = false;
};

/// The captions of the "Playing the game" panel: one size, one left edge.
inline constexpr int kPlayPanelCaptionX = 448;
inline constexpr int kPlayPanelPillPx = 22;
inline constexpr double kPlayPanelCaptionPx = 15;

inline constexpr std::array<CaptionSpot, 15> kCaptionSpots{{
    {layout::tiles::kSmoothFallHoverSource, layout::options::kSmoothFallHoverAt, "Smooth fall",
     kPlayPanelCaptionPx, kPlayPanelCaptionX, kPlayPanelPillPx, true},
    {layout::tiles::kKeyRepeatHoverSource, layout::options::kKeyRepeatHoverAt, "Repeat held keys",
     kPlayPanelCaptionPx, kPlayPanelCaptionX, kPlayPanelPillPx, true},
    {layout::tiles::kShowNextHoverSource, layout::options::kShowNextHoverAt, "Show next piece", 15},
    {layout::tiles::kTimeLimitHoverSource, layout::options::kTimeLimitHoverAt, "Time limit", 15},
    {layout::tiles::kAnimatedTilesHoverSource, layout::options::kAnimatedTilesHoverAt,
     "Animated tiles", 15, 0, kPlayPanelPillPx},
    {layout::tiles::kAmbientHoverSource, layout::options::kAmbientHoverAt, "Background\nanimations",
     15},
    {layout::tiles::kHoldHoverSource, layout::options::kHoldHoverAt, "Hold piece",
     kPlayPanelCaptionPx, kPlayPanelCaptionX, kPlayPanelPillPx, true},
    {layout::tiles::kControlsHoverSource, layout::options::kControlsHoverAt, "Control with",
     kPlayPanelCaptionPx, kPlayPanelCaptionX, kPlayPanelPillPx, true},
    // Clear to the right of the words: the page shows what the code spells there.
    {layout::tiles::kLevelCodeHoverSource, layout::options::kLevelCodeHoverAt, "Level code", 15, 0,
     0, true},
    {layout::tiles::kStretchHoverSource, layout::options::kStretchHoverAt, "Stretch to window", 15,
     0, kPlayPanelPillPx, true},
    {layout::tiles::kModeHoverSources[0], layout::options::kModeHoverAt[0],
     layout::texts::kModeNames[0], 18},
    {layout::tiles::kModeHoverSources[1], layout::options::kModeHoverAt[1],
     layout::texts::kModeNames[1], 18},
    {layout::tiles::kModeHoverSources[2], layout::options::kModeHoverAt[2],
     layout::texts::kModeNames[2], 18},
    {layout::tiles::kModeHoverSources[3], layout::options::kModeHoverAt[3],
     layout::texts::kModeNames[3], 18},
    {layout::tiles::kModeHoverSources[4], layout::options::kModeHoverAt[4],
     layout::texts::kModeNames[4], 18},
}};

/// A caption with its top-left corner at `origin` (the spot on the page,
/// or its lit cell on the sheet): the words, on a golden pill when `lit`.
void drawCaptionSpot(cairo_t* cr, const CaptionSpot& spot, layout::LayoutPoint origin, bool lit);

/// A word at one end of the sound-effects switch, centred in the cell at
/// (x, y); `lit`: on a golden pill.
void switchEndWord(cairo_t* cr, double x, double y, double w, double h, std::string_view word,
                   bool lit);

/// The sound-effects switch in a cell of `w` × `h` at (x, y): a track with
/// its knob at the "on" or the "off" end, glowing when `lit`.
void effectsSwitch(cairo_t* cr, double x, double y, double w, double h, bool on, bool lit);

/// Words of the tile styles, in the order of their column offsets.
inline constexpr std::array<std::string_view, 5> kTileStyleNames{"Glossy", "Hollow", "Bevel",
                                                                 "Jelly", "Crystal"};

} // namespace plorix::assetgen
