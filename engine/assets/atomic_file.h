#pragma once
// Whole-file replacement that never leaves a truncated file behind.

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace VoZerada {

/// Writes `sizeBytes` bytes to `path` through a temporary file in the same
/// folder, flushed to the disk and then renamed over `path`. Afterwards the
/// path holds either its old content or all of the new one; no temporary
/// file is left. False on any failure (the old file, if any, is intact).
[[nodiscard]] bool replaceFileAtomically(const std::string& path, const void* data,
                                         std::size_t sizeBytes);

/// The call that moves bytes into the temporary file; it behaves like
/// POSIX write(2).
using ZuFileWriteFunction = ssize_t (*)(int fd, const void* data, std::size_t sizeBytes);

/// Test seam: replaces that call, so a test can make a write fail part-way.
/// Null restores write(2).
void setFileWriteFunction(ZuFileWriteFunction function);

} // namespace VoZerada
