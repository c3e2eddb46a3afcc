#pragma once
// Where the game data (data.gob, assets.aif, intro.wmv) is looked for.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plorix {

/// The folders to look in, in order: `dataDirOption` (--data-dir), then
/// `environmentValue` ($PLORIX_DATA_DIR; null or empty: not set), then
/// `executableFolder`/../share/plorix-blocks (an installed game, wherever
/// its prefix was moved), then `executableFolder`/../gamedata (the build
/// tree), then `workingFolder`. An empty executable folder adds neither of
/// its two places.
[[nodiscard]] std::vector<std::filesystem::path>
dataFolderCandidates(const std::optional<std::string>& dataDirOption, const char* environmentValue,
                     const std::filesystem::path& executableFolder,
                     const std::filesystem::path& workingFolder);

/// The first candidate for which `holdsData` is true, or none.
[[nodiscard]] std::optional<std::filesystem::path>
findDataFolder(const std::vector<std::filesystem::path>& candidates,
               const std::function<bool(const std::filesystem::path&)>& holdsData);

/// Whether `folder` holds data.gob (a file, or a link to one).
[[nodiscard]] bool holdsGameData(const std::filesystem::path& folder);

/// What to say when a folder the player named (`dataDirOption`, then
/// `environmentValue`) does not hold the data and a later place's `found`
/// is used instead: a line for each such folder and one naming `found`.
/// Empty when no named folder was passed over.
[[nodiscard]] std::string passedOverMessage(const std::optional<std::string>& dataDirOption,
                                            const char* environmentValue,
                                            const std::filesystem::path& found);

/// What to say when no candidate holds the data: one line, then each place
/// looked in on a line of its own.
[[nodiscard]] std::string dataNotFoundMessage(const std::vector<std::filesystem::path>& candidates);

} // namespace plorix
