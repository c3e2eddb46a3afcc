#pragma once
// The read-only game data in one archive ("data.gob") with its directory
// index ("assets.aif"), and the per-user save folder with plain disk files.

#include "engine/assets/archive_reader.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace VoZerada {

/// What a file on disk is, as the path names it (a link counts by what it
/// points to).
enum class ZuFileKind { regular, folder, namedPipe, characterDevice, blockDevice, socket, other };

/// How a bounded read of a disk file ended.
enum class ZuBoundedReadStatus {
    /// `text` holds the whole file.
    read,
    /// Nothing is there (a link to nothing included).
    missing,
    /// Not a regular file (`kind` tells what it is); nothing was read.
    notRegularFile,
    /// Larger than the limit; at most the limit and one byte were read.
    tooLarge,
    /// The file could not be opened or read (`error` tells why).
    failed,
};

/// The result of ZuAssetManager::readRegularFile.
struct ZuBoundedRead {
    ZuBoundedReadStatus status = ZuBoundedReadStatus::missing;
    ZuFileKind kind = ZuFileKind::other;
    std::string text;
    std::error_code error;
};

/// Archive entries, index queries and save-folder files. Nothing throws:
/// failures give false, a null stream, an empty listing or an untouched
/// output. Main thread only: every lookup moves the archive's file position.
class ZuAssetManager {
public:
    /// Reads the index "assets.aif" from the working directory (a missing
    /// index leaves it empty); no archive is open.
    ZuAssetManager();
    /// Closes the archive.
    ~ZuAssetManager();
    ZuAssetManager(const ZuAssetManager&) = delete;
    ZuAssetManager& operator=(const ZuAssetManager&) = delete;

    /// Replaces the index by the one in `indexPath` (tests and tools use
    /// other paths). False, with both lists left empty, if it cannot be read.
    bool readIndex(const std::string& indexPath);

    /// Names the save folder; an empty name is ignored.
    void setAppName(const std::string& name);
    [[nodiscard]] const std::string& appName() const { return appName_; }

    /// Opens and validates the archive at `path` (magic and a count of at
    /// least 1), closing any previous one. The open handle, owned by the
    /// manager, or null when the file is missing or invalid. A lookup that
    /// later finds the header broken closes the archive for good.
    std::FILE* openArchive(const std::string& path);
    [[nodiscard]] bool hasArchive() const { return archive_ != nullptr; }
    [[nodiscard]] const std::string& archivePath() const { return archivePath_; }
    /// The first entry of the open archive whose data is not wholly inside
    /// the file; empty when every entry is whole or no archive is open.
    [[nodiscard]] std::optional<archive::ZuDamagedEntry> firstDamagedEntry();

    /// A new read stream over a private copy of the entry `name` ('/' or
    /// '\\' separators, ASCII case ignored; the first of equal names wins),
    /// or null for a missing, empty or damaged entry (one whose data does
    /// not lie inside the file). The caller owns the stream; closing it frees
    /// the copy. The stream does not depend on the archive staying open.
    /// With `maxBytes` zero or more, only the entry's first `maxBytes` bytes
    /// (at least one) are read and copied: a header costs no more than
    /// itself.
    [[nodiscard]] SDL_RWops* openRW(const std::string& name, std::int64_t maxBytes = -1);
    /// Replaces `out` by the entry's first `maxLength` bytes (-1, or any
    /// negative value: all). `out` is untouched when the entry cannot be
    /// opened.
    void readAssetToBuffer(const std::string& name, std::vector<std::uint8_t>& out,
                           std::int64_t maxLength = -1);
    void readAssetToString(const std::string& name, std::string& out, std::int64_t maxLength = -1);
    /// True for an openable entry or a directory.
    [[nodiscard]] bool assetExists(const std::string& name);
    /// True for an index directory (one trailing '/' ignored), else for an
    /// existing directory on disk.
    [[nodiscard]] bool isDirectory(const std::string& path) const;
    /// Appends the index files below `directory`, relative to it: direct
    /// children only unless `recursive`; `extensionFilter` like
    /// "*.png,*.jpg" (empty or "*.*" for all; extensions case-sensitive).
    void listFiles(std::vector<std::string>& out, const std::string& directory, bool recursive,
                   const std::string& extensionFilter);

    // Save folder and disk files.

    /// The save folder for appName, ending in '/': $XDG_DATA_HOME/appName/,
    /// else <home>/.local/share/appName/ (the home folder from $HOME or the
    /// password database); always absolute. Empty when there is no home
    /// folder: then there is no save folder. Not created here.
    [[nodiscard]] std::string saveDirectory() const;
    [[nodiscard]] bool fileExists(const std::string& path) const;
    [[nodiscard]] bool isDirectoryOnDisk(const std::string& path) const;
    [[nodiscard]] bool isRegularFile(const std::string& path) const;
    /// Creates `path` and its missing parents. False if it already exists
    /// (as a folder or a file) or cannot be created.
    bool createDirectory(const std::string& path) const;
    /// Replaces `out` by the whole file; `out` is untouched when the file
    /// cannot be read.
    void readTextFile(const std::string& path, std::string& out) const;
    /// Reads a regular file of at most `limitBytes` bytes whole. Special
    /// files are refused before they are opened, and the file is opened
    /// without blocking and checked again on its descriptor, so a named pipe
    /// or a device never stalls or floods the read; no more than the limit
    /// and one byte are ever read.
    [[nodiscard]] ZuBoundedRead readRegularFile(const std::string& path,
                                                std::size_t limitBytes) const;
    /// Atomic whole-file writes: a temporary file in the same folder, flushed
    /// and renamed over the old one. On failure the old file is intact and
    /// false is returned; `why`, when given, then holds the reason.
    bool writeTextFile(const std::string& path, const std::string& text,
                       std::error_code* why = nullptr) const;
    bool writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::error_code* why = nullptr) const;
    /// The working directory followed by '/'.
    [[nodiscard]] std::string currentDirectoryPrefix() const;
    /// Appends names found on disk below `directory`, relative to it with
    /// '/' separators: folders if `includeDirectories`, files accepted by
    /// `extensionFilter` (as in listFiles) if `includeFiles`; folders below
    /// only if `recursive`. Links to folders are listed, not entered.
    void listDiskFiles(std::vector<std::string>& out, const std::string& directory, bool recursive,
                       bool includeDirectories, bool includeFiles,
                       const std::string& extensionFilter) const;

private:
    std::vector<std::string> indexDirectories_;
    std::vector<std::string> indexFiles_;
    std::vector<std::string> extensionFilter_;
    std::string appName_ = "VoZeradaApp";
    std::string archivePath_;
    std::FILE* archive_ = nullptr;
};

} // namespace VoZerada
