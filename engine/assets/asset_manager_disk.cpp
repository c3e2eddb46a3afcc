// The save folder and the plain files on disk. Every file-system error
// becomes the failure result; nothing throws.
#include "engine/assets/asset_index.h"
#include "engine/assets/asset_manager.h"
#include "engine/assets/atomic_file.h"
#include "platform/save_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace VoZerada {
namespace {

namespace fs = std::filesystem;

// Answers questions about paths on disk, reads files whole or up to a limit, lists folders and
// hands every write to replaceFileAtomically. The yes-or-no queries all go through one type lookup
// that follows links and treats an empty path or a failed lookup as nothing there. The bounded
// read checks the path, opens it, checks the descriptor again and only then reads, and the helpers
// turn each early exit into a result with its status. No state is kept here: apart from the save
// folder's use of the app name, results depend only on the arguments and the disk.
fs::file_type fileTypeAt(const std::string& path) {
    if (path.empty()) {
        return fs::file_type::not_found;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return error ? fs::file_type::not_found : status.type();
}

// Links have no case here: the modes come from stat and fstat, which report what a link points to.
ZuFileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return ZuFileKind::regular;
    }
    if (S_ISDIR(mode)) {
        return ZuFileKind::folder;
    }
    if (S_ISFIFO(mode)) {
        return ZuFileKind::namedPipe;
    }
    if (S_ISCHR(mode)) {
        return ZuFileKind::characterDevice;
    }
    if (S_ISBLK(mode)) {
        return ZuFileKind::blockDevice;
    }
    return S_ISSOCK(mode) ? ZuFileKind::socket : ZuFileKind::other;
}

/// Owns one open descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // A failed open leaves -1 here, which the caller sees through get() and which must not be
        // closed.
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

ZuBoundedRead failedRead(int errorNumber) {
    ZuBoundedRead result;
    // ENOTDIR means that a parent in the path is not a folder, as in "a.txt/b" where "a.txt" is a
    // file, so nothing can exist at that path either.
    result.status = errorNumber == ENOENT || errorNumber == ENOTDIR ? ZuBoundedReadStatus::missing
                                                                    : ZuBoundedReadStatus::failed;
    result.error = std::error_code(errorNumber, std::generic_category());
    return result;
}

// What `fd` (already checked to be a regular file) holds, up to the limit
// and one byte, so that a file that grows while it is read is still caught.
ZuBoundedRead readDescriptor(int fd, std::size_t limitBytes) {
    ZuBoundedRead result;
    result.kind = ZuFileKind::regular;
    char chunk[65536];
    // With a limit of 10, the first pass asks for 11 bytes. A 10-byte file then leaves room for 1
    // more, the next read gives 0 and the status is read; an 11th byte ends the loop as tooLarge.
    while (result.text.size() <= limitBytes) {
        const std::size_t want = std::min(sizeof chunk, limitBytes + 1 - result.text.size());
        const ssize_t got = ::read(fd, chunk, want);
        // A signal interrupted the call before any byte arrived, so the same read is simply
        // repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Drops the text gathered so far, so a failed read never hands out part of a file.
            return failedRead(errno);
        }
        if (got == 0) {
            break;
        }
        result.text.append(chunk, static_cast<std::size_t>(got));
    }
    // When tooLarge is set here, the text still holds the limit and one byte, so callers must look
    // at the status before using it.
    result.status =
        result.text.size() > limitBytes ? ZuBoundedReadStatus::tooLarge : ZuBoundedReadStatus::read;
    return result;
}

ZuBoundedRead refusedKind(ZuFileKind kind, ZuBoundedReadStatus status) {
    ZuBoundedRead result;
    result.status = status;
    result.kind = kind;
    return result;
}

struct FileCloser {
    // Needs no null check, because unique_ptr calls its deleter only for a non-null pointer.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::string ZuAssetManager::saveDirectory() const {
    // Empty without a per-user data directory: a folder relative to the
    // working directory would land inside the game's data.
    return plorix::platform::saveFolderPath(appName_);
}

bool ZuAssetManager::fileExists(const std::string& path) const {
    // A folder or a device counts as existing too; a link whose target is gone does not.
    const fs::file_type type = fileTypeAt(path);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool ZuAssetManager::isDirectoryOnDisk(const std::string& path) const {
    return fileTypeAt(path) == fs::file_type::directory;
}

bool ZuAssetManager::isRegularFile(const std::string& path) const {
    return fileTypeAt(path) == fs::file_type::regular;
}

bool ZuAssetManager::createDirectory(const std::string& path) const {
    if (path.empty() || isDirectoryOnDisk(path) || isRegularFile(path)) {
        return false;
    }
    return plorix::platform::createFolderWithParents(path);
}

void ZuAssetManager::readTextFile(const std::string& path, std::string& out) const {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return;
    }
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    // fread gives 0 both at the end and on an error, so ferror has to tell them apart after the
    // loop.
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        text.append(chunk, got);
    }
    // A folder opens but cannot be read: that is a failed read, too.
    if (std::ferror(file.get()) != 0) {
        return;
    }
    // Assigned only after the whole file was read, which keeps the caller's old text on every
    // failure.
    out = std::move(text);
}

ZuBoundedRead ZuAssetManager::readRegularFile(const std::string& path,
                                              std::size_t limitBytes) const {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return failedRead(errno);
    }
    if (!S_ISREG(named.st_mode)) {
        return refusedKind(kindOfMode(named.st_mode), ZuBoundedReadStatus::notRegularFile);
    }
    // Without blocking: the path may have been swapped for a pipe since.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return failedRead(errno);
    }
    // Looks at the file that was really opened, whatever the path names by now.
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        return failedRead(errno);
    }
    if (!S_ISREG(opened.st_mode)) {
        return refusedKind(kindOfMode(opened.st_mode), ZuBoundedReadStatus::notRegularFile);
    }
    // Refuses by size before reading anything, with empty text. The size can still grow
    // afterwards, so readDescriptor counts the bytes again.
    if (static_cast<std::uintmax_t>(opened.st_size) > limitBytes) {
        return refusedKind(ZuFileKind::regular, ZuBoundedReadStatus::tooLarge);
    }
    return readDescriptor(fd.get(), limitBytes);
}

bool ZuAssetManager::writeTextFile(const std::string& path, const std::string& text,
                                   std::error_code* why) const {
    return replaceFileAtomically(path, text.data(), text.size(), why);
}

bool ZuAssetManager::writeBinaryFile(const std::string& path,
                                     const std::vector<std::uint8_t>& bytes,
                                     std::error_code* why) const {
    // An empty vector may give a null pointer, but with size 0 it is never read and the result is
    // an empty file.
    return replaceFileAtomically(path, bytes.data(), bytes.size(), why);
}

std::string ZuAssetManager::currentDirectoryPrefix() const {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) {
        return {};
    }
    std::string prefix = current.string();
    // "/home/game" becomes "/home/game/", while the root "/" already ends in a slash and stays as
    // it is.
    if (prefix.empty() || prefix.back() != '/') {
        prefix += '/';
    }
    return prefix;
}

void ZuAssetManager::listDiskFiles(std::vector<std::string>& out, const std::string& directory,
                                   bool recursive, bool includeDirectories, bool includeFiles,
                                   const std::string& extensionFilter) const {
    if (!isDirectoryOnDisk(directory)) {
        return;
    }
    const std::vector<std::string> extensions = parseExtensionFilter(extensionFilter);
    const fs::path base(directory);
    std::error_code error;
    // Symbolic links to folders are listed but not entered, so a link
    // cycle cannot make the walk endless.
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, error);
    // An error while advancing ends the walk quietly; the names appended before it stay in the
    // list.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::directory_entry& entry = *it;
        const std::string relative = entry.path().lexically_relative(base).generic_string();
        std::error_code typeError;
        // Follows links, so a link to a folder is listed as a folder. Whatever is not a folder, or
        // cannot be examined, goes to the file branch.
        if (entry.is_directory(typeError)) {
            if (includeDirectories) {
                out.push_back(relative);
            }
            if (!recursive) {
                // Cancels the descent into this one folder only, so it has to be called for each
                // folder met.
                it.disable_recursion_pending();
            }
        } else if (includeFiles && extensionAccepted(relative, extensions)) {
            out.push_back(relative);
        }
    }
}

} // namespace VoZerada
