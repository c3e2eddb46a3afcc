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

/// What looking in a folder for data.gob found.
struct FolderLook {
    enum class Result {
        holdsData,  ///< data.gob is there (a file, or a link to one)
        noData,     ///< the folder, or data.gob in it, is not there
        unreadable, ///< the folder cannot be looked in (no permission, a read error)
    };
    Result result = Result::noData;
    /// For `unreadable`: the system's reason, as "Permission denied".
    std::string why;
};

/// Looks for data.gob in `folder`.
[[nodiscard]] FolderLook lookForGameData(const std::filesystem::path& folder);

/// Whether `folder` holds data.gob (a file, or a link to one).
[[nodiscard]] bool holdsGameData(const std::filesystem::path& folder);

/// The line to say when a folder the player named (`dataDirOption`, then
/// `environmentValue`) cannot be looked in, as `look` finds it; the
/// program then ends rather than guess. Empty when each named folder can
/// be looked in.
[[nodiscard]] std::string
unreadableNamedFolderMessage(const std::optional<std::string>& dataDirOption,
                             const char* environmentValue,
                             const std::function<FolderLook(const std::filesystem::path&)>& look);

/// What is wrong with the game data in `folder`, which holds data.gob: the
/// index (assets.aif) missing or unreadable, or the archive unreadable or
/// no game archive, one line naming the file. Empty when both can be read.
[[nodiscard]] std::string gameDataProblem(const std::filesystem::path& folder);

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
