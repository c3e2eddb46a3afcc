#include "engine/assets/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace VoZerada {
namespace {

ZuFileWriteFunction writeFunction = nullptr;

ssize_t writeBytes(int fd, const void* data, std::size_t sizeBytes) {
    return writeFunction != nullptr ? writeFunction(fd, data, sizeBytes)
                                    : ::write(fd, data, sizeBytes);
}

/// Creates a fresh, exclusively opened temporary file beside `path`.
/// Returns its descriptor (or -1) and its name in `tempPath`.
int createTemporaryBeside(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp." + std::to_string(::getpid()) + "." +
                   std::to_string(counter.fetch_add(1));
        // 0666 filtered by the umask: the same mode a plain create gives.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool writeAll(int fd, const void* data, std::size_t sizeBytes) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t written = 0;
    while (written < sizeBytes) {
        const ssize_t result = writeBytes(fd, bytes + written, sizeBytes - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

/// Makes the rename itself durable; a failure here loses nothing, so it is
/// not reported.
void syncParentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void setFileWriteFunction(ZuFileWriteFunction function) {
    writeFunction = function;
}

bool replaceFileAtomically(const std::string& path, const void* data, std::size_t sizeBytes) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    std::string tempPath;
    const int fd = createTemporaryBeside(path, tempPath);
    if (fd < 0) {
        return false;
    }
    const bool complete = writeAll(fd, data, sizeBytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!complete || !closed || std::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    syncParentFolder(path);
    return true;
}

} // namespace VoZerada
