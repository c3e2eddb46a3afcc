#pragma once
// A private file each fuzz input is written to, for code that reads paths.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace plorix::fuzz {

/// A file made once per process under /tmp (named after `stem`) and removed
/// at exit. Aborts if it cannot be made: the fuzz run is meaningless then.
inline const std::string& scratchPath(const char* stem) {
    static const std::string path = [stem] {
        std::string name = std::string("/tmp/") + stem + "-XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        return name;
    }();
    static const int removeAtExit = std::atexit([] { unlink(path.c_str()); });
    (void)removeAtExit;
    return path;
}

/// Replaces the file at `path` by the input bytes; false if that failed.
inline bool storeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool complete = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && complete;
}

} // namespace plorix::fuzz
