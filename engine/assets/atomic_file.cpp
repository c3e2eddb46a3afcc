#include "engine/assets/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace VoZerada {
namespace {

ZuFileWriteFunction writeFunction = nullptr;
ZuFileRenameFunction renameFunction = nullptr;

ssize_t writeBytes(int fd, const void* data, std::size_t sizeBytes) {
    return writeFunction != nullptr ? writeFunction(fd, data, sizeBytes)
                                    : ::write(fd, data, sizeBytes);
}

int renameFile(const char* from, const char* to) {
    return renameFunction != nullptr ? renameFunction(from, to) : std::rename(from, to);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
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

std::error_code writeAll(int fd, const void* data, std::size_t sizeBytes) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t written = 0;
    while (written < sizeBytes) {
        const ssize_t result = writeBytes(fd, bytes + written, sizeBytes - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            return lastError();
        }
        if (result == 0) {
            // No progress and no error: the device takes no more.
            return std::make_error_code(std::errc::no_space_on_device);
        }
        written += static_cast<std::size_t>(result);
    }
    return {};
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

/// Writes the new content of `path` to a temporary file beside it, flushed
/// to the disk; `tempPath` names it. Nothing is left behind on failure.
std::error_code stage(const std::string& path, const void* data, std::size_t sizeBytes,
                      std::string& tempPath) {
    if (path.empty() || path.back() == '/') {
        return std::make_error_code(std::errc::is_a_directory);
    }
    const int fd = createTemporaryBeside(path, tempPath);
    if (fd < 0) {
        return lastError();
    }
    std::error_code error = writeAll(fd, data, sizeBytes);
    if (!error && ::fsync(fd) != 0) {
        error = lastError();
    }
    if (::close(fd) != 0 && !error) {
        error = lastError();
    }
    if (error) {
        ::unlink(tempPath.c_str());
    }
    return error;
}

/// Puts a staged file in place; on failure the temporary file is removed.
std::error_code commit(const std::string& tempPath, const std::string& path) {
    if (renameFile(tempPath.c_str(), path.c_str()) == 0) {
        return {};
    }
    const std::error_code error = lastError();
    ::unlink(tempPath.c_str());
    return error;
}

/// What `path` holds now, or nothing when there is no file; false (and
/// `error`) when a file is there that cannot be read.
bool readPrevious(const std::string& path, std::optional<std::vector<std::uint8_t>>& previous,
                  std::error_code& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (errno == ENOENT) {
            previous.reset();
            return true;
        }
        error = lastError();
        return false;
    }
    std::vector<std::uint8_t> bytes;
    unsigned char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool failed = std::ferror(file) != 0;
    if (failed) {
        error = lastError();
    }
    std::fclose(file);
    if (failed) {
        return false;
    }
    previous = std::move(bytes);
    return true;
}

/// Gives `path` back what it held before (or removes it when it held
/// nothing). A failure here cannot be mended any further.
void putBack(const std::string& path, const std::optional<std::vector<std::uint8_t>>& previous) {
    if (!previous) {
        ::unlink(path.c_str());
        return;
    }
    (void)replaceFileAtomically(path, previous->data(), previous->size());
}

} // namespace

void setFileWriteFunction(ZuFileWriteFunction function) {
    writeFunction = function;
}

void setFileRenameFunction(ZuFileRenameFunction function) {
    renameFunction = function;
}

bool replaceFileAtomically(const std::string& path, const void* data, std::size_t sizeBytes,
                           std::error_code* why) {
    std::string tempPath;
    std::error_code error = stage(path, data, sizeBytes, tempPath);
    if (!error) {
        error = commit(tempPath, path);
    }
    if (error) {
        if (why != nullptr) {
            *why = error;
        }
        return false;
    }
    syncParentFolder(path);
    return true;
}

ZuReplaceResult replaceFilesTogether(const std::vector<ZuFileReplacement>& files) {
    ZuReplaceResult result;
    std::vector<std::optional<std::vector<std::uint8_t>>> previous(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!readPrevious(files[i].path, previous[i], result.error)) {
            result.failedPath = files[i].path;
            return result;
        }
    }
    std::vector<std::string> temps(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        result.error = stage(files[i].path, files[i].bytes.data(), files[i].bytes.size(), temps[i]);
        if (result.error) {
            result.failedPath = files[i].path;
            for (std::size_t j = 0; j < i; ++j) {
                ::unlink(temps[j].c_str());
            }
            return result;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        result.error = commit(temps[i], files[i].path);
        if (result.error) {
            result.failedPath = files[i].path;
            for (std::size_t j = i + 1; j < files.size(); ++j) {
                ::unlink(temps[j].c_str());
            }
            for (std::size_t j = 0; j < i; ++j) {
                putBack(files[j].path, previous[j]);
            }
            return result;
        }
    }
    for (const ZuFileReplacement& file : files) {
        syncParentFolder(file.path);
    }
    return result;
}

} // namespace VoZerada
