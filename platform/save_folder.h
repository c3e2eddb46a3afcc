#pragma once
// Where the player's settings and highscores live:
// $XDG_DATA_HOME/<app>/, else <home>/.local/share/<app>/, where the home
// folder is $HOME, else the one the password database gives the user.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plorix::platform {

/// The per-user data directory, always absolute: $XDG_DATA_HOME when it is
/// set to an absolute path, else <home>/.local/share with the home folder
/// from $HOME when that is absolute, else from the password database.
/// Nothing when none of them gives an absolute folder: then nothing is
/// saved (a relative folder would land wherever the program happens to be).
[[nodiscard]] std::optional<std::filesystem::path> userDataDirectory();

/// The save folder of `appName` inside userDataDirectory(), as a string
/// ending in '/'. Not created here. Empty when there is no data directory.
[[nodiscard]] std::string saveFolderPath(std::string_view appName);

/// Creates `folder` with every missing parent. True when it exists as a
/// directory afterwards; false (nothing thrown) on any error.
[[nodiscard]] bool createFolderWithParents(const std::filesystem::path& folder);

/// The call that gives the user's home folder from the password database,
/// or nothing when it has none.
using HomeFolderLookup = std::optional<std::string> (*)();

/// Test seam: replaces that call. Null restores the password database.
void setHomeFolderLookup(HomeFolderLookup lookup);

} // namespace plorix::platform
