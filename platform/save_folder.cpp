/*
 * Finds the per-user data folder by trying one source after another, each put through the same
 * absolute-path check, and builds the save path from the first that passes. Only the password
 * database step can be replaced, through a static pointer read when HOME gives no usable folder.
 * Finding a path creates nothing; making the folder is a separate call.
 */
#include "platform/save_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace plorix::platform {
namespace {

HomeFolderLookup homeLookup = nullptr;

std::optional<std::filesystem::path> absoluteOrNothing(const char* value) {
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

std::optional<std::string> homeFromPasswordDatabase() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr) {
        return std::nullopt;
    }
    // Copied out at once, because getpwuid() returns static storage that a later lookup may
    // overwrite.
    return std::string(entry->pw_dir);
}

std::optional<std::filesystem::path> homeFolder() {
    if (auto home = absoluteOrNothing(std::getenv("HOME"))) {
        return home;
    }
    const std::optional<std::string> listed =
        homeLookup != nullptr ? homeLookup() : homeFromPasswordDatabase();
    return listed ? absoluteOrNothing(listed->c_str()) : std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> userDataDirectory() {
    if (auto xdg = absoluteOrNothing(std::getenv("XDG_DATA_HOME"))) {
        return xdg;
    }
    if (auto home = homeFolder()) {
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
    // Judged by what exists now: create_directories() returns false for a folder that was already
    // there.
    return std::filesystem::is_directory(folder, error);
}

void setHomeFolderLookup(HomeFolderLookup lookup) {
    homeLookup = lookup;
}

} // namespace plorix::platform
