#pragma once
// Builds "data.gob" and its index "assets.aif" from files, the exact
// layout the asset manager reads. The same inputs always give the same
// bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VoZerada {

/// One file to pack: its path relative to the archive's top ('/' or '\\'
/// separators; stored with '\\') and its content.
struct ZuPackEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

struct ZuPackResult {
    bool ok = false;
    std::string message;        ///< why it failed; empty on success
    std::size_t entryCount = 0; ///< entries written
    std::uint64_t archiveBytes = 0;
};

/// The archive bytes for `entries`, in the order given: header, entry
/// table, then the data of each entry in table order. Fails (leaving `out`
/// untouched) for no entries, an empty name, a name of 260 bytes or more
/// or with a NUL, or an archive past 4 GiB.
[[nodiscard]] ZuPackResult buildArchive(const std::vector<ZuPackEntry>& entries,
                                        std::vector<std::uint8_t>& out);

/// The index text: one "]dir" line per directory, then one line per file,
/// each group sorted, '/' separators, LF line ends.
[[nodiscard]] std::string buildIndexText(const std::vector<std::string>& directories,
                                         const std::vector<std::string>& files);

/// Every folder that holds one of `files` (with its own parents), '/'
/// separated, sorted, each once. The top level is not a folder.
[[nodiscard]] std::vector<std::string> parentDirectories(const std::vector<std::string>& files);

/// Writes "data.gob" (the entries sorted by name) and "assets.aif" into
/// `outDir`, created with its parents. `directories` adds folders without
/// files; the parents of every entry are listed anyway. Each file is
/// replaced whole or not at all.
[[nodiscard]] ZuPackResult writeArchiveFiles(const std::filesystem::path& outDir,
                                             std::vector<ZuPackEntry> entries,
                                             const std::vector<std::string>& directories = {});

/// Packs every regular file below `sourceDir` (names relative to it) and
/// lists every folder below it, as writeArchiveFiles does. Fails on an
/// unreadable file, a name with '\\', or two names that differ only in
/// letter case (the reader could never reach the second).
[[nodiscard]] ZuPackResult packFolder(const std::filesystem::path& sourceDir,
                                      const std::filesystem::path& outDir);

} // namespace VoZerada
