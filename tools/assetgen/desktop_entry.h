#pragma once
// What the desktop needs to show the game: its icon at every size of the
// hicolor theme, its desktop file and its AppStream metainfo, all under one
// application id.

#include "tools/assetgen/canvas.h"

#include <array>
#include <filesystem>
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

/// The desktop file's text.
[[nodiscard]] std::string desktopFileText();
/// The metainfo's text for the game at `version`.
[[nodiscard]] std::string metainfoText(std::string_view version);

/// Writes `dir`/icons/hicolor/<N>x<N>/apps/<id>.png for every size,
/// `dir`/<id>.desktop and `dir`/<id>.metainfo.xml. False, with the reason in `message`, when one
/// cannot be written.
[[nodiscard]] bool writeDesktopFiles(const std::filesystem::path& dir, std::string_view version,
                                     std::string& message);

} // namespace plorix::assetgen
