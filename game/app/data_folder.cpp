/*
 * Chooses the folder the game data is read from and words the messages about that choice.
 * dataFolderCandidates lists the places in order of preference, findDataFolder returns the first
 * one its predicate accepts, and holdsGameData is such a predicate, asking the disk. Of the two
 * message functions, one serves a successful search and the other a failed one.
 */
#include "game/app/data_folder.h"

#include <system_error>
#include <utility>

namespace plorix {

std::vector<std::filesystem::path>
dataFolderCandidates(const std::optional<std::string>& dataDirOption, const char* environmentValue,
                     const std::filesystem::path& executableFolder,
                     const std::filesystem::path& workingFolder) {
    std::vector<std::filesystem::path> candidates;
    if (dataDirOption.has_value() && !dataDirOption->empty()) {
        candidates.emplace_back(*dataDirOption);
    }
    // Null and an empty string both count as not set and add no candidate.
    if (environmentValue != nullptr && *environmentValue != '\0') {
        candidates.emplace_back(environmentValue);
    }
    if (!executableFolder.empty()) {
        // lexically_normal folds the ".." without touching the disk: /opt/bin gives
        // /opt/share/plorix-blocks, then /opt/gamedata.
        candidates.push_back(
            (executableFolder / ".." / "share" / "plorix-blocks").lexically_normal());
        candidates.push_back((executableFolder / ".." / "gamedata").lexically_normal());
    }
    // Added without a check, so the list is never empty.
    candidates.push_back(workingFolder);
    return candidates;
}

std::optional<std::filesystem::path>
findDataFolder(const std::vector<std::filesystem::path>& candidates,
               const std::function<bool(const std::filesystem::path&)>& holdsData) {
    for (const std::filesystem::path& folder : candidates) {
        if (holdsData(folder)) {
            return folder;
        }
    }
    return std::nullopt;
}

bool holdsGameData(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload, a missing or unreadable folder gives false instead of an
    // exception, and the search goes on.
    return std::filesystem::is_regular_file(folder / "data.gob", error);
}

std::string passedOverMessage(const std::optional<std::string>& dataDirOption,
                              const char* environmentValue, const std::filesystem::path& found) {
    std::vector<std::pair<std::filesystem::path, const char*>> named;
    if (dataDirOption.has_value()) {
        named.emplace_back(*dataDirOption, "--data-dir");
    }
    if (environmentValue != nullptr && *environmentValue != '\0') {
        named.emplace_back(environmentValue, "PLORIX_DATA_DIR");
    }
    std::string message;
    for (const auto& [folder, namedBy] : named) {
        // Stops at the folder in use: if --data-dir named it, the message stays empty; if the
        // variable did, only the --data-dir folder is reported.
        if (folder == found) {
            break;
        }
        message += "Plorix Blocks found no data.gob in " + folder.string() + " (named by " +
                   namedBy + ").\n";
    }
    if (!message.empty()) {
        message += "It uses the game data in " + found.string() + ".\n";
    }
    return message;
}

std::string dataNotFoundMessage(const std::vector<std::filesystem::path>& candidates) {
    std::string message = "Plorix Blocks could not find its game data (data.gob). It looked in:\n";
    for (const std::filesystem::path& folder : candidates) {
        message += "  " + folder.string() + "\n";
    }
    message += "Name the folder that holds it with --data-dir or PLORIX_DATA_DIR.\n";
    return message;
}

} // namespace plorix
