/*
 * Derives the save path from environment variables and touches the disk only when asked to create
 * a folder. An empty path means no base was found, so it is checked before being used.
 */
#include "platform/save_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace plorix::platform {
namespace {

std::optional<std::filesystem::path> absoluteFromEnv(const char* name) {
    // An unset variable and an empty one count the same, so the caller moves on to its next
    // choice.
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    // The XDG rules say relative values are invalid and must be ignored.
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

} // namespace

std::optional<std::filesystem::path> userDataDirectory() {
    if (auto xdg = absoluteFromEnv("XDG_DATA_HOME")) {
        return xdg;
    }
    if (auto home = absoluteFromEnv("HOME")) {
        return *home / ".local" / "share";
    }
    return std::nullopt;
}

std::string saveFolderPath(std::string_view appName) {
    const auto base = userDataDirectory();
    if (!base) {
        return {};
    }
    std::string folder = (*base / std::string(appName)).string();
    folder += '/';
    return folder;
}

bool createFolderWithParents(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Asks for the final state because create_directories returns false for a folder that already
    // existed.
    return std::filesystem::is_directory(folder, error);
}

} // namespace plorix::platform
