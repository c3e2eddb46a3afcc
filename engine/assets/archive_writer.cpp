/*
 * Packs named byte buffers into one archive and writes a text index of the same names beside it.
 * packFolder collects files and folders from disk and hands them to writeArchiveFiles, which
 * checks and sorts the names, then has buildArchive and buildIndexText produce both outputs in
 * memory before the disk is touched. Names travel with '/' and turn to '\\' only where
 * buildArchive stores them. A failing step returns a ZuPackResult with ok false and a message, and
 * the callers pass it up.
 */
#include "engine/assets/archive_writer.h"

#include "engine/assets/archive_reader.h"
#include "engine/assets/atomic_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string_view>
#include <system_error>

namespace VoZerada {
namespace {

namespace fs = std::filesystem;

ZuPackResult failure(std::string message) {
    ZuPackResult result;
    result.message = std::move(message);
    return result;
}

// Low byte first whatever the host's byte order: 0x01020304 is appended as 04 03 02 01.
void appendLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::string withSeparator(std::string name, char separator) {
    const char other = separator == '/' ? '\\' : '/';
    std::replace(name.begin(), name.end(), other, separator);
    return name;
}

// Changes A to Z alone, so the locale has no influence and bytes of multi-byte characters stay as
// they are. The result serves as a comparison key; the stored name keeps its case.
std::string asciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

/// Why `name` ('/' separated) cannot stand in both the archive and the
/// index, or empty when it can.
std::string nameProblem(const std::string& name) {
    if (name.empty()) {
        return "an entry has an empty name";
    }
    // The last byte of the fixed name field is kept for a terminating NUL, so kNameBytes - 1 is
    // the longest name.
    if (name.size() >= archive::kNameBytes) {
        return "name longer than " + std::to_string(archive::kNameBytes - 1) + " bytes: " + name;
    }
    // The explicit length 3 keeps the leading NUL in the set; without it the view would end at
    // once and match nothing. A line break would split the name over two index lines.
    if (name.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) {
        return "name with a NUL or line break: " + name;
    }
    if (name.front() == ']') {
        return "name starting with ']' reads as a folder in the index: " + name;
    }
    // Checks the name part by part. "/a", "a//b" and "a/" each produce an empty part and are
    // refused, as is "a/../b" for its "..". For the last part slash is npos, so substr takes all
    // that is left.
    std::string_view rest = name;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            return "name is not a plain relative path: " + name;
        }
        if (slash == std::string_view::npos) {
            return {};
        }
        rest.remove_prefix(slash + 1);
    }
}

bool readWholeFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        return false;
    }
    // Buffer iterators skip no whitespace, and the binary mode leaves line ends alone, so the
    // bytes arrive as stored.
    out.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    return !input.bad();
}

} // namespace

ZuPackResult buildArchive(const std::vector<ZuPackEntry>& entries, std::vector<std::uint8_t>& out) {
    if (entries.empty()) {
        return failure("nothing to pack: an archive needs at least one entry");
    }
    constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();
    // Where the next entry's data will start, beginning right behind the table. With a table
    // ending at T and entries of 10 and 5 bytes, the table records T and T + 10. The sum is kept
    // in 64 bits so that the limit check below sees the true value instead of a wrapped one.
    std::uint64_t offset =
        archive::kHeaderBytes + static_cast<std::uint64_t>(entries.size()) * archive::kEntryBytes;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(offset, kLimit)));
    bytes.insert(bytes.end(), std::begin(archive::kMagic), std::end(archive::kMagic));
    // A count too big for 32 bits never gets out in this narrowed form: it also puts offset past
    // kLimit, so the loop below fails on its first entry.
    appendLittleEndian32(bytes, static_cast<std::uint32_t>(entries.size()));
    for (const ZuPackEntry& entry : entries) {
        const std::string name = withSeparator(entry.name, '\\');
        // Checked here as well because buildArchive can be called directly, without the stricter
        // nameProblem.
        if (name.empty() || name.size() >= archive::kNameBytes ||
            name.find('\0') != std::string::npos) {
            return failure("entry name not storable: " + name);
        }
        // Tests the end of the data, which covers both numbers narrowed to 32 bits below.
        if (offset + entry.bytes.size() > kLimit) {
            return failure("archive larger than 4 GiB");
        }
        appendLittleEndian32(bytes, static_cast<std::uint32_t>(offset));
        appendLittleEndian32(bytes, static_cast<std::uint32_t>(entry.bytes.size()));
        const std::size_t nameAt = bytes.size();
        // Zero-fills the whole name field first, so the shorter name copied into it is followed by
        // at least one NUL.
        bytes.resize(nameAt + archive::kNameBytes, 0);
        std::memcpy(bytes.data() + nameAt, name.data(), name.size());
        offset += entry.bytes.size();
    }
    // Must run in the same order as the table loop, since the offsets were summed in that order.
    for (const ZuPackEntry& entry : entries) {
        bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
    }
    ZuPackResult result;
    result.ok = true;
    result.entryCount = entries.size();
    result.archiveBytes = bytes.size();
    // The caller's buffer is first touched here, after the last possible failure; the size had to
    // be taken before this move.
    out = std::move(bytes);
    return result;
}

// Directories "b" and "a" with the file "a/x" give the lines "]a", "]b" and "a/x".
std::string buildIndexText(const std::vector<std::string>& directories,
                           const std::vector<std::string>& files) {
    std::vector<std::string> sortedDirectories = directories;
    std::vector<std::string> sortedFiles = files;
    std::sort(sortedDirectories.begin(), sortedDirectories.end());
    std::sort(sortedFiles.begin(), sortedFiles.end());
    std::string text;
    for (const std::string& directory : sortedDirectories) {
        text += ']' + withSeparator(directory, '/') + '\n';
    }
    for (const std::string& file : sortedFiles) {
        text += withSeparator(file, '/') + '\n';
    }
    return text;
}

std::vector<std::string> parentDirectories(const std::vector<std::string>& files) {
    std::set<std::string> folders;
    for (const std::string& file : files) {
        const std::string path = withSeparator(file, '/');
        // Cuts the path at each '/' in turn: "a/b/c.png" adds "a" and then "a/b", while "c.png"
        // adds nothing. The set sorts the folders and drops repeats.
        for (std::size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            folders.insert(path.substr(0, slash));
        }
    }
    return {folders.begin(), folders.end()};
}

ZuPackResult writeArchiveFiles(const fs::path& outDir, std::vector<ZuPackEntry> entries,
                               const std::vector<std::string>& directories) {
    std::set<std::string> seen;
    std::vector<std::string> files;
    for (ZuPackEntry& entry : entries) {
        entry.name = withSeparator(entry.name, '/');
        if (std::string problem = nameProblem(entry.name); !problem.empty()) {
            return failure(problem);
        }
        // Entry lookup ignores ASCII case and stops at the first match, so a second such name
        // could not be reached. "Sub/A.png" and "sub\\a.png" share the key "sub/a.png" and clash;
        // exact duplicates end here too.
        if (!seen.insert(asciiLower(entry.name)).second) {
            return failure("two names differ only in letter case: " + entry.name);
        }
        files.push_back(entry.name);
    }
    // Makes the archive independent of the order in which the entries were gathered. The names are
    // unique by now, so the result is fully determined.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ZuPackEntry& a, const ZuPackEntry& b) { return a.name < b.name; });

    std::set<std::string> folderSet;
    for (const std::string& folder : parentDirectories(files)) {
        folderSet.insert(folder);
    }
    // Joins the given folders to the derived ones in one set, so a folder known from both is
    // listed once. They obey the rules for entry names, which means "maps/" is refused for its
    // empty last part.
    for (const std::string& folder : directories) {
        const std::string path = withSeparator(folder, '/');
        if (std::string problem = nameProblem(path); !problem.empty()) {
            return failure("folder " + problem);
        }
        folderSet.insert(path);
    }

    std::vector<std::uint8_t> archiveBytes;
    ZuPackResult result = buildArchive(entries, archiveBytes);
    if (!result.ok) {
        return result;
    }
    const std::string index = buildIndexText({folderSet.begin(), folderSet.end()}, files);

    std::error_code error;
    fs::create_directories(outDir, error);
    // This check decides, not the result of the creation: a folder that was already there passes,
    // and a file in its place fails.
    if (!fs::is_directory(outDir, error)) {
        return failure("cannot create the folder " + outDir.string());
    }
    const std::string archivePath = (outDir / "data.gob").string();
    const std::string indexPath = (outDir / "assets.aif").string();
    if (!replaceFileAtomically(archivePath, archiveBytes.data(), archiveBytes.size())) {
        return failure("cannot write " + archivePath);
    }
    // Reached only with the archive in place; a failure to write that returns before the index is
    // touched.
    if (!replaceFileAtomically(indexPath, index.data(), index.size())) {
        return failure("cannot write " + indexPath);
    }
    return result;
}

ZuPackResult packFolder(const fs::path& sourceDir, const fs::path& outDir) {
    std::error_code error;
    if (!fs::is_directory(sourceDir, error)) {
        return failure("not a folder: " + sourceDir.string());
    }
    std::vector<ZuPackEntry> entries;
    std::vector<std::string> folders;
    fs::recursive_directory_iterator it(sourceDir, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.lexically_relative(sourceDir).generic_string();
        // withSeparator would later turn the backslash into '/', so a file called "a\\b" would be
        // packed as "b" inside a folder "a".
        if (name.find('\\') != std::string::npos) {
            return failure("file name with a backslash: " + name);
        }
        std::error_code typeError;
        // Folders are recorded even when they hold no files, so that the index can list them. What
        // is neither a folder nor a regular file, such as a socket, is left out.
        if (it->is_directory(typeError)) {
            folders.push_back(name);
        } else if (it->is_regular_file(typeError)) {
            ZuPackEntry entry{name, {}};
            if (!readWholeFile(path, entry.bytes)) {
                return failure("cannot read " + path.string());
            }
            entries.push_back(std::move(entry));
        }
    }
    // A failed step also ends the loop, so the error has to be told apart from a finished walk
    // before anything is written.
    if (error) {
        return failure("cannot list " + sourceDir.string() + ": " + error.message());
    }
    return writeArchiveFiles(outDir, std::move(entries), folders);
}

} // namespace VoZerada
