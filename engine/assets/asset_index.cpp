/*
 * Turns the index text into two lists of names and answers listing queries on them by plain string
 * comparison, without touching the disk. appendIndexFilesBelow joins the two tests, the folder
 * test of relativeTo and the extension test of extensionAccepted, whose list comes from
 * parseExtensionFilter. No state is kept between calls.
 */
#include "engine/assets/asset_index.h"

namespace VoZerada {
namespace {

std::string_view withoutTrailingSlash(std::string_view path) {
    if (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    return path;
}

/// The part of `file` after "`directory`/", or nothing when the file does
/// not lie below the directory. Every file lies below the top level ("").
bool relativeTo(std::string_view file, std::string_view directory, std::string_view& relative) {
    if (directory.empty()) {
        relative = file;
        return !file.empty();
    }
    // The length test comes first: it keeps the index in the last test within range and guarantees
    // a non-empty remainder. The '/' test stops "maps" from claiming "mapsold/a"; "maps/a" gives
    // "a".
    if (file.size() <= directory.size() + 1 || file.substr(0, directory.size()) != directory ||
        file[directory.size()] != '/') {
        return false;
    }
    relative = file.substr(directory.size() + 1);
    return true;
}

} // namespace

ZuAssetIndex parseAssetIndex(std::istream& input) {
    ZuAssetIndex index;
    std::string line;
    while (std::getline(input, line)) {
        // getline removes only the LF. Dropping the CR before the empty test lets a blank CR LF
        // line be skipped as well.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() == ']') {
            index.directories.push_back(line.substr(1));
        } else {
            index.files.push_back(line);
        }
    }
    return index;
}

std::vector<std::string> parseExtensionFilter(std::string_view filter) {
    std::vector<std::string> extensions;
    if (filter.empty() || filter == "*.*") {
        return extensions;
    }
    // "*.png,foo" gives just "png". A filter with no usable part, such as "foo", gives an empty
    // list, which extensionAccepted takes as no filtering.
    while (true) {
        const std::size_t comma = filter.find(',');
        const std::string_view part = filter.substr(0, comma);
        if (part.size() >= 2 && part.substr(0, 2) == "*.") {
            extensions.emplace_back(part.substr(2));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        filter.remove_prefix(comma + 1);
    }
    return extensions;
}

bool extensionAccepted(std::string_view name, const std::vector<std::string>& extensions) {
    if (extensions.empty()) {
        return true;
    }
    const std::size_t dot = name.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    for (const std::string& wanted : extensions) {
        if (extension == wanted) {
            return true;
        }
    }
    return false;
}

void appendIndexFilesBelow(std::vector<std::string>& out, const std::vector<std::string>& files,
                           std::string_view directory, bool recursive,
                           const std::vector<std::string>& extensions) {
    const std::string_view dir = withoutTrailingSlash(directory);
    for (const std::string& file : files) {
        std::string_view relative;
        if (!relativeTo(file, dir, relative) || !extensionAccepted(relative, extensions)) {
            continue;
        }
        // A remainder without '/' is a direct child of the directory.
        if (recursive || relative.find('/') == std::string_view::npos) {
            out.emplace_back(relative);
        }
    }
}

} // namespace VoZerada
