/*
 * Finds the folder with the game data and words what the player is told about it.
 * dataFolderCandidates lists the places in order, findDataFolder takes the first that passes its
 * test, and lookForGameData is the test on disk behind holdsGameData. The message functions return
 * text and print nothing; an empty string means there is nothing to say. Folders the player named
 * go through namedFolders, which must keep the order of the candidates, because passedOverMessage
 * stops at the folder that was found.
 */
#include "game/app/data_folder.h"

#include "engine/assets/archive_reader.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace plorix {
namespace {

/// The folders the player named, each with what named it.
std::vector<std::pair<std::filesystem::path, const char*>>
namedFolders(const std::optional<std::string>& dataDirOption, const char* environmentValue) {
    std::vector<std::pair<std::filesystem::path, const char*>> named;
    if (dataDirOption.has_value()) {
        named.emplace_back(*dataDirOption, "--data-dir");
    }
    if (environmentValue != nullptr && *environmentValue != '\0') {
        named.emplace_back(environmentValue, "PLORIX_DATA_DIR");
    }
    return named;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

/// The file opened for reading, or null with the reason in `why`.
OpenFile openForReading(const std::filesystem::path& path, std::string& why) {
    OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        // errno is read straight after the failed fopen, before another library call can overwrite
        // it.
        why = std::error_code(errno, std::generic_category()).message();
    }
    return file;
}

} // namespace

std::vector<std::filesystem::path>
dataFolderCandidates(const std::optional<std::string>& dataDirOption, const char* environmentValue,
                     const std::filesystem::path& executableFolder,
                     const std::filesystem::path& workingFolder) {
    std::vector<std::filesystem::path> candidates;
    if (dataDirOption.has_value() && !dataDirOption->empty()) {
        candidates.emplace_back(*dataDirOption);
    }
    if (environmentValue != nullptr && *environmentValue != '\0') {
        candidates.emplace_back(environmentValue);
    }
    if (!executableFolder.empty()) {
        // The path is tidied as text, without touching the disk: /opt/plorix/bin gives
        // /opt/plorix/share/plorix-blocks. Symbolic links are not followed here.
        candidates.push_back(
            (executableFolder / ".." / "share" / "plorix-blocks").lexically_normal());
        candidates.push_back((executableFolder / ".." / "gamedata").lexically_normal());
    }
    // Added without a condition, so the list always has at least one entry.
    candidates.push_back(workingFolder);
    return candidates;
}

std::optional<std::filesystem::path>
findDataFolder(const std::vector<std::filesystem::path>& candidates,
               const std::function<bool(const std::filesystem::path&)>& holdsData) {
    // The test runs in list order and stops at the first success, so later folders are not
    // touched. An empty list gives no folder.
    for (const std::filesystem::path& folder : candidates) {
        if (holdsData(folder)) {
            return folder;
        }
    }
    return std::nullopt;
}

FolderLook lookForGameData(const std::filesystem::path& folder) {
    std::error_code error;
    // status() follows links, so a link to a regular file counts as data, while a directory called
    // data.gob ends as noData.
    const std::filesystem::file_status status = std::filesystem::status(folder / "data.gob", error);
    if (!error) {
        return {std::filesystem::is_regular_file(status) ? FolderLook::Result::holdsData
                                                         : FolderLook::Result::noData,
                {}};
    }
    // A file in the middle of the path counts as absence too: --data-dir /x/data.gob looks for
    // /x/data.gob/data.gob and gives noData.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {FolderLook::Result::noData, {}};
    }
    return {FolderLook::Result::unreadable, error.message()};
}

bool holdsGameData(const std::filesystem::path& folder) {
    // An unreadable folder is plain false here, so the search passes over it. Stopping for an
    // unreadable named folder is the work of unreadableNamedFolderMessage, which main calls before
    // the search.
    return lookForGameData(folder).result == FolderLook::Result::holdsData;
}

std::string
unreadableNamedFolderMessage(const std::optional<std::string>& dataDirOption,
                             const char* environmentValue,
                             const std::function<FolderLook(const std::filesystem::path&)>& look) {
    // The loop goes on after a folder that holds data, so an unreadable PLORIX_DATA_DIR is
    // reported even when --data-dir is good. A folder without data is no reason to stop here.
    for (const auto& [folder, namedBy] : namedFolders(dataDirOption, environmentValue)) {
        const FolderLook found = look(folder);
        if (found.result == FolderLook::Result::unreadable) {
            return "Plorix Blocks cannot look in the folder " + folder.string() + " (named by " +
                   namedBy + ") for its game data: " + found.why + ".\n";
        }
    }
    return {};
}

std::string gameDataProblem(const std::filesystem::path& folder) {
    std::string why;
    const std::filesystem::path index = folder / "assets.aif";
    // Tests just that the index opens; the temporary handle is closed again at once and the
    // contents are not read.
    if (!openForReading(index, why)) {
        return "Plorix Blocks cannot read the index of its game data, " + index.string() + ": " +
               why + ".\n";
    }
    const std::filesystem::path archive = folder / "data.gob";
    const OpenFile file = openForReading(archive, why);
    if (!file) {
        return "Plorix Blocks cannot read its game data, " + archive.string() + ": " + why + ".\n";
    }
    std::uint32_t count = 0;
    if (!VoZerada::archive::readHeader(file.get(), count)) {
        return "Plorix Blocks cannot use " + archive.string() +
               ": it is no game archive (its header is wrong or it holds nothing).\n";
    }
    return {};
}

std::string passedOverMessage(const std::optional<std::string>& dataDirOption,
                              const char* environmentValue, const std::filesystem::path& found) {
    std::string message;
    for (const auto& [folder, namedBy] : namedFolders(dataDirOption, environmentValue)) {
        // Paths are compared as text, which works because `found` is a copy of a candidate made
        // from the same strings. With --data-dir /a empty and PLORIX_DATA_DIR /b holding the data,
        // /a gets a line and the loop ends at /b.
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
