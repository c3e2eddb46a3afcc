#pragma once
// The captions of the options controls: painted plain on the options page
// and lit on the symbol sheet, at the same size, so the lit image covers
// the plain one exactly.

#include "game/layout/game_texts.h"
#include "game/layout/options_layout.h"
#include "game/layout/sheet_layout.h"

#include <array>
#include <string_view>

namespace plorix::assetgen {

struct CaptionSpot {
    layout::LayoutRect litSource; ///< the lit caption on the symbol sheet
    layout::LayoutPoint at;       ///< where the page shows it
    std::string_view text;
    double sizePx;
};

inline constexpr std::array<CaptionSpot, 14> kCaptionSpots{{
    {layout::tiles::kSmoothFallHoverSource, layout::options::kSmoothFallHoverAt, "Smooth fall", 15},
    {layout::tiles::kKeyRepeatHoverSource, layout::options::kKeyRepeatHoverAt, "Repeat held keys",
     15},
    {layout::tiles::kShowNextHoverSource, layout::options::kShowNextHoverAt, "Show next piece", 15},
    {layout::tiles::kTimeLimitHoverSource, layout::options::kTimeLimitHoverAt, "Time limit", 15},
    {layout::tiles::kAnimatedTilesHoverSource, layout::options::kAnimatedTilesHoverAt,
     "Animated tiles", 15},
    {layout::tiles::kAmbientHoverSource, layout::options::kAmbientHoverAt, "Background\nanimations",
     15},
    {layout::tiles::kHoldHoverSource, layout::options::kHoldHoverAt, "Hold piece", 14},
    {layout::tiles::kControlsHoverSource, layout::options::kControlsHoverAt, "Control with", 15},
    {layout::tiles::kLevelCodeHoverSource, layout::options::kLevelCodeHoverAt, "Level code", 15},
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

/// Words of the tile styles, in the order of their column offsets.
inline constexpr std::array<std::string_view, 5> kTileStyleNames{"Glossy", "Hollow", "Bevel",
                                                                 "Jelly", "Crystal"};

} // namespace plorix::assetgen
