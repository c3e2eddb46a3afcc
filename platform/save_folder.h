#pragma once
// Where the player's settings and highscores live:
// $XDG_DATA_HOME/<app>/, else $HOME/.local/share/<app>/.

#include <filesystem>
#include <optional>
#include <string_view>

namespace plorix::platform {

/// The per-user data directory: $XDG_DATA_HOME when it is set to an absolute
/// path, else $HOME/.local/share. Empty when neither can be determined.
[[nodiscard]] std::optional<std::filesystem::path> userDataDirectory();

/// The save folder of `appName` inside userDataDirectory(), as a string
/// ending in '/'. Not created here. Empty when there is no data directory.
[[nodiscard]] std::string saveFolderPath(std::string_view appName);

/// Creates `folder` with every missing parent. True when it exists as a
/// directory afterwards; false (nothing thrown) on any error.
[[nodiscard]] bool createFolderWithParents(const std::filesystem::path& folder);

} // namespace plorix::platform
