#pragma once
// What the desktop needs to show the game: its icon at every size of the
// hicolor theme, its desktop file and its AppStream metainfo, all under one
// application id.

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/messages.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace plorix::assetgen {

/// The application id of the desktop file, the icon and the metainfo.
inline constexpr std::string_view kAppId = "io.github.plorixblocks.PlorixBlocks";
/// The square icon sizes written, pixels.
inline constexpr std::array<int, 8> kIconSizesPx{16, 24, 32, 48, 64, 128, 256, 512};

/// The mascot's head with its antenna star, drawn for `sizePx` square
/// (not scaled from another size).
[[nodiscard]] Canvas drawAppIcon(int sizePx);

/// The side of the scalable icon's page, in SVG user units (pixels).
inline constexpr int kScalableIconSidePx = 128;
/// The same head as a scalable SVG document; empty when cairo fails.
[[nodiscard]] std::string drawScalableIcon();

/// One screenshot of the metainfo: a review screen of the generator and
/// what it shows.
struct Screenshot {
    std::string_view mockScreen; ///< its file name among the mock screens
    std::string_view caption;
};
/// The screenshots, the first one the default.
inline constexpr std::array<Screenshot, 5> kScreenshots{{
    {"play-1-1.png", N_("A game in the Coral Lagoon scenery")},
    {"title.png", N_("The title menu")},
    {"play-4-0.png", N_("The Aurora Peaks scenery under snow")},
    {"options.png", N_("The options: game modes, scenery, tiles and controls")},
    {"highscores.png", N_("The highscore table")},
}};

/// What the metainfo is written for.
struct MetainfoFacts {
    std::string version; ///< the game's version, for the release
    /// The web folder the screenshots are published in; each one's URL is
    /// this, a '/' and its file name. Empty: the metainfo lists none.
    std::string screenshotBaseUrl;
};

/// The desktop file's text, in English and in every other language.
[[nodiscard]] std::string desktopFileText();
/// The metainfo's text, in English and in every other language.
[[nodiscard]] std::string metainfoText(const MetainfoFacts& facts);

/// Writes `dir`/icons/hicolor/<N>x<N>/apps/<id>.png for every size, the
/// scalable icon in `dir`/icons/hicolor/scalable/apps/<id>.svg,
/// `dir`/<id>.desktop, `dir`/<id>.metainfo.xml and every screenshot in
/// `dir`/screenshots, taken from `mockScreens` (by file name). False, with
/// the reason in `message`, when one cannot be written, a screenshot's
/// screen is missing or a language's catalogue lacks one of their texts.
[[nodiscard]] bool writeDesktopFiles(const std::filesystem::path& dir, const MetainfoFacts& facts,
                                     const std::map<std::string, Canvas>& mockScreens,
                                     std::string& message);

} // namespace plorix::assetgen
