#pragma once
// Whole-file replacement that never leaves a truncated file behind, and
// sets of files replaced all together or not at all, even across a kill.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>
#include <vector>

namespace VoZerada {

/// Why a replacement was refused before anything was written.
enum class ZuReplaceError {
    /// The file has no write permission for its owner: the player made it
    /// read-only, so it is left as it is.
    readOnlyFile = 1,
    /// The files of one set lie in different folders.
    filesInSeveralFolders,
};

[[nodiscard]] const std::error_category& replaceErrorCategory();
[[nodiscard]] std::error_code make_error_code(ZuReplaceError error);

/// Writes `sizeBytes` bytes to `path` through a temporary file in the same
/// folder, flushed to the disk and then renamed over `path`. Afterwards the
/// path holds either its old content or all of the new one; no temporary
/// file is left. The new file keeps the old one's permission bits; a
/// symbolic link at `path` becomes a regular file (its target is left as
/// it was); a read-only file is not replaced. False on any failure (the
/// old file, if any, is intact); `why`, when given, then holds the reason.
[[nodiscard]] bool replaceFileAtomically(const std::string& path, const void* data,
                                         std::size_t sizeBytes, std::error_code* why = nullptr);

/// One file of a set that is replaced together.
struct ZuFileReplacement {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

/// A symbolic link that was replaced by a regular file, and where it
/// pointed (made absolute).
struct ZuReplacedLink {
    std::string path;
    std::string target;
};

/// What replaceFilesTogether did: no error on success; otherwise the file
/// that could not be written and why. The links it replaced either way.
struct ZuReplaceResult {
    std::error_code error;
    std::string failedPath;
    std::vector<ZuReplacedLink> replacedLinks;
    [[nodiscard]] bool ok() const { return !error; }
};

/// The record beside a set being replaced that says every new file is
/// complete on the disk, and which temporary file goes to which name.
inline constexpr std::string_view kReplaceRecordName = "replace-together.commit";

/// Replaces every file of `files` (all in one folder) so that afterwards
/// either all of them hold their new content, or all of them their old one
/// (a file that did not exist is absent again). Every new content is
/// written to the disk before the first file is replaced, so a full disk,
/// a read-only file or a failing write changes nothing. Then the record
/// naming the set is written to the disk and the files are renamed in
/// their order; a rename that fails puts the ones before it back. A kill
/// at any step leaves either the old set, or a record from which
/// finishInterruptedReplace completes the new one. Each file is replaced
/// as replaceFileAtomically replaces it (modes kept, links replaced).
[[nodiscard]] ZuReplaceResult replaceFilesTogether(const std::vector<ZuFileReplacement>& files);

/// What finishInterruptedReplace found and did.
struct ZuRecoveryResult {
    /// A whole, valid record was there: the set it names was completed.
    bool rolledForward = false;
    /// Files renamed into place from the record.
    int filesPutInPlace = 0;
    /// Temporary files removed (a write that never reached its record).
    int temporariesRemoved = 0;
};

/// Start-up, before `folder` is read: finishes what a killed write left in
/// it. A whole, valid record means the new set is complete: its remaining
/// renames are done and the record is removed. Every other temporary file
/// of a replacement (and a damaged or partial record) is removed, so the
/// old files stand.
ZuRecoveryResult finishInterruptedReplace(const std::string& folder);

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

/// Called by replaceFilesTogether after each step that reaches the disk
/// (a file flushed, the record flushed, the folder flushed, a rename, the
/// record removed).
using ZuReplaceStepFunction = void (*)();

/// Test seam: a test stops the writer there to see what a kill leaves.
/// Null: nothing is called.
void setReplaceStepFunction(ZuReplaceStepFunction function);

} // namespace VoZerada

template <> struct std::is_error_code_enum<VoZerada::ZuReplaceError> : std::true_type {};
