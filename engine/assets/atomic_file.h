#pragma once
// Whole-file replacement that never leaves a truncated file behind.

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <system_error>
#include <vector>

namespace VoZerada {

/// Writes `sizeBytes` bytes to `path` through a temporary file in the same
/// folder, flushed to the disk and then renamed over `path`. Afterwards the
/// path holds either its old content or all of the new one; no temporary
/// file is left. False on any failure (the old file, if any, is intact);
/// `why`, when given, then holds the reason.
[[nodiscard]] bool replaceFileAtomically(const std::string& path, const void* data,
                                         std::size_t sizeBytes, std::error_code* why = nullptr);

/// One file of a set that is replaced together.
struct ZuFileReplacement {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

/// What replaceFilesTogether did: nothing on success; otherwise the file
/// that could not be written and why.
struct ZuReplaceResult {
    std::error_code error;
    std::string failedPath;
    [[nodiscard]] bool ok() const { return !error; }
};

/// Replaces every file of `files` so that afterwards either all of them
/// hold their new content, or all of them their old one (a file that did
/// not exist is absent again). Every new content is written to the disk
/// before the first file is replaced, so a full disk or a failing write
/// changes nothing; the files are then replaced in their order, and a
/// replacement that fails puts the ones before it back.
[[nodiscard]] ZuReplaceResult replaceFilesTogether(const std::vector<ZuFileReplacement>& files);

/// The call that moves bytes into the temporary file; it behaves like
/// POSIX write(2).
using ZuFileWriteFunction = ssize_t (*)(int fd, const void* data, std::size_t sizeBytes);

/// Test seam: replaces that call, so a test can make a write fail part-way.
/// Null restores write(2).
void setFileWriteFunction(ZuFileWriteFunction function);

/// The call that puts a temporary file in place; it behaves like rename(2).
using ZuFileRenameFunction = int (*)(const char* from, const char* to);

/// Test seam: replaces that call. Null restores rename(2).
void setFileRenameFunction(ZuFileRenameFunction function);

} // namespace VoZerada
