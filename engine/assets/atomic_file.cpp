#include "engine/assets/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace VoZerada {
namespace {

ZuFileWriteFunction writeFunction = nullptr;
ZuFileRenameFunction renameFunction = nullptr;
ZuReplaceStepFunction stepFunction = nullptr;

constexpr std::string_view kTemporaryMark = ".tmp.";
constexpr std::string_view kRecordFirstLine = "VoZerada replace-together 1\n";
constexpr std::string_view kRecordLastWord = "end ";

class ReplaceErrorCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "file replacement"; }
    [[nodiscard]] std::string message(int code) const override {
        switch (static_cast<ZuReplaceError>(code)) {
        case ZuReplaceError::readOnlyFile:
            return "it is read-only, so changes are not saved";
        case ZuReplaceError::filesInSeveralFolders:
            return "the files to be replaced together lie in different folders";
        }
        return "unknown replacement error";
    }
};

ssize_t writeBytes(int fd, const void* data, std::size_t sizeBytes) {
    return writeFunction != nullptr ? writeFunction(fd, data, sizeBytes)
                                    : ::write(fd, data, sizeBytes);
}

int renameFile(const char* from, const char* to) {
    return renameFunction != nullptr ? renameFunction(from, to) : std::rename(from, to);
}

void reachedStep() {
    if (stepFunction != nullptr) {
        stepFunction();
    }
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// What stands at a path about to be replaced.
struct Existing {
    /// The permission bits the new file takes over; nothing when no file.
    std::optional<mode_t> mode;
    bool readOnly = false;
    std::optional<ZuReplacedLink> link;
};

std::string linkTarget(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error || target.is_absolute()) {
        return target.string();
    }
    const std::filesystem::path base = std::filesystem::absolute(folderOf(path), error);
    return (base / target).lexically_normal().string();
}

Existing inspect(const std::string& path) {
    Existing existing;
    struct stat own {};
    if (::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
        existing.link = ZuReplacedLink{path, linkTarget(path)};
    }
    // Through a link: the file the player sees under that name.
    struct stat seen {};
    if (::stat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode)) {
        existing.mode = seen.st_mode & 07777;
        existing.readOnly = (seen.st_mode & S_IWUSR) == 0;
    }
    return existing;
}

/// Creates a fresh, exclusively opened temporary file beside `path`.
/// Returns its descriptor (or -1) and its name in `tempPath`.
int createTemporaryBeside(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "." +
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

/// Makes renames and removals in `folder` durable; a failure here loses
/// nothing, so it is not reported.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

/// Writes `sizeBytes` bytes to the fresh file `fd`, flushed to the disk,
/// with `mode` when given; closes it.
std::error_code fillAndClose(int fd, const void* data, std::size_t sizeBytes,
                             std::optional<mode_t> mode) {
    std::error_code error;
    if (mode && ::fchmod(fd, *mode) != 0) {
        error = lastError();
    }
    if (!error) {
        error = writeAll(fd, data, sizeBytes);
    }
    if (!error && ::fsync(fd) != 0) {
        error = lastError();
    }
    if (::close(fd) != 0 && !error) {
        error = lastError();
    }
    return error;
}

/// Writes the new content of `path` to a temporary file beside it, flushed
/// to the disk, with the permission bits of the file it replaces;
/// `tempPath` names it. Nothing is left behind on failure.
std::error_code stage(const std::string& path, const void* data, std::size_t sizeBytes,
                      const Existing& existing, std::string& tempPath) {
    if (path.empty() || path.back() == '/') {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (existing.readOnly) {
        return make_error_code(ZuReplaceError::readOnlyFile);
    }
    const int fd = createTemporaryBeside(path, tempPath);
    if (fd < 0) {
        return lastError();
    }
    const std::error_code error = fillAndClose(fd, data, sizeBytes, existing.mode);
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

// The record: a first line, the count, one "temporary<TAB>target" line per
// file (names inside the record's folder), and "end " with a checksum of
// everything before it. Anything else is no record.

std::uint64_t checksumOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a, 64 bits
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

struct RecordEntry {
    std::string temporary;
    std::string target;
};

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\t\n") == std::string_view::npos;
}

/// True for a name this file gives its temporary files: the target's
/// name, the mark, then two numbers separated by a dot.
bool isTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) {
        return false;
    }
    const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
    const std::size_t dot = numbers.find('.');
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dot != std::string_view::npos && allDigits(numbers.substr(0, dot)) &&
           allDigits(numbers.substr(dot + 1));
}

std::string recordText(const std::vector<RecordEntry>& entries) {
    std::string text(kRecordFirstLine);
    text += std::to_string(entries.size()) + "\n";
    for (const RecordEntry& entry : entries) {
        text += entry.temporary + "\t" + entry.target + "\n";
    }
    const std::uint64_t checksum = checksumOf(text);
    text += std::string(kRecordLastWord) + std::to_string(checksum) + "\n";
    return text;
}

std::optional<RecordEntry> parseRecordLine(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return std::nullopt;
    }
    RecordEntry entry{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    const bool named = isPlainName(entry.temporary) && isPlainName(entry.target) &&
                       isTemporaryName(entry.temporary) &&
                       entry.temporary.starts_with(entry.target + std::string(kTemporaryMark));
    return named ? std::optional<RecordEntry>(entry) : std::nullopt;
}

/// The entries of a whole, valid record; nothing for any other text.
std::optional<std::vector<RecordEntry>> parseRecord(std::string_view text) {
    const std::size_t end = text.rfind(kRecordLastWord);
    if (!text.starts_with(kRecordFirstLine) || end == std::string_view::npos ||
        (end > 0 && text[end - 1] != '\n') || !text.ends_with('\n')) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(0, end);
    const std::string_view sum =
        text.substr(end + kRecordLastWord.size(), text.size() - end - kRecordLastWord.size() - 1);
    if (std::to_string(checksumOf(body)) != sum) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    for (std::size_t at = kRecordFirstLine.size(); at < body.size();) {
        const std::size_t next = body.find('\n', at);
        lines.push_back(body.substr(at, next - at));
        at = next + 1;
    }
    if (lines.empty() || lines.front() != std::to_string(lines.size() - 1)) {
        return std::nullopt;
    }
    std::vector<RecordEntry> entries;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::optional<RecordEntry> entry = parseRecordLine(lines[i]);
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    return entries;
}

/// Writes the record of `entries` into `folder`, flushed to the disk, and
/// flushes the folder: from then on the new set counts as complete.
std::error_code writeRecord(const std::string& folder, const std::vector<RecordEntry>& entries) {
    const std::string path = folder + std::string(kReplaceRecordName);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return lastError();
    }
    const std::string text = recordText(entries);
    const std::error_code error = fillAndClose(fd, text.data(), text.size(), std::nullopt);
    if (error) {
        ::unlink(path.c_str());
        return error;
    }
    reachedStep();
    syncFolder(folder);
    reachedStep();
    return {};
}

void removeRecord(const std::string& folder) {
    ::unlink((folder + std::string(kReplaceRecordName)).c_str());
    reachedStep();
    syncFolder(folder);
    reachedStep();
}

std::optional<std::string> readSmallFile(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::error_code error;
    if (!readPrevious(path, bytes, error) || !bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> temporaryFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (isTemporaryName(entry->d_name)) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    return names;
}

/// Everything a set needs before its first byte is written: one folder,
/// each file's previous content and what stands at its name.
std::error_code prepare(const std::vector<ZuFileReplacement>& files, ZuReplaceResult& result,
                        std::vector<std::optional<std::vector<std::uint8_t>>>& previous,
                        std::vector<Existing>& existing) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        result.failedPath = files[i].path;
        if (folderOf(files[i].path) != folderOf(files.front().path)) {
            return make_error_code(ZuReplaceError::filesInSeveralFolders);
        }
        existing[i] = inspect(files[i].path);
        if (existing[i].readOnly) {
            return make_error_code(ZuReplaceError::readOnlyFile);
        }
        std::error_code error;
        if (!readPrevious(files[i].path, previous[i], error)) {
            return error;
        }
    }
    result.failedPath.clear();
    return {};
}

} // namespace

const std::error_category& replaceErrorCategory() {
    static const ReplaceErrorCategory category;
    return category;
}

std::error_code make_error_code(ZuReplaceError error) {
    return {static_cast<int>(error), replaceErrorCategory()};
}

void setFileWriteFunction(ZuFileWriteFunction function) {
    writeFunction = function;
}

void setFileRenameFunction(ZuFileRenameFunction function) {
    renameFunction = function;
}

void setReplaceStepFunction(ZuReplaceStepFunction function) {
    stepFunction = function;
}

bool replaceFileAtomically(const std::string& path, const void* data, std::size_t sizeBytes,
                           std::error_code* why) {
    std::string tempPath;
    std::error_code error = stage(path, data, sizeBytes, inspect(path), tempPath);
    if (!error) {
        error = commit(tempPath, path);
    }
    if (error) {
        if (why != nullptr) {
            *why = error;
        }
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

ZuReplaceResult replaceFilesTogether(const std::vector<ZuFileReplacement>& files) {
    ZuReplaceResult result;
    if (files.empty()) {
        return result;
    }
    const std::string folder = folderOf(files.front().path);
    std::vector<std::optional<std::vector<std::uint8_t>>> previous(files.size());
    std::vector<Existing> existing(files.size());
    result.error = prepare(files, result, previous, existing);
    if (result.error) {
        return result;
    }
    std::vector<std::string> temps(files.size());
    std::vector<RecordEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        result.error = stage(files[i].path, files[i].bytes.data(), files[i].bytes.size(),
                             existing[i], temps[i]);
        if (result.error) {
            result.failedPath = files[i].path;
            for (std::size_t j = 0; j < i; ++j) {
                ::unlink(temps[j].c_str());
            }
            return result;
        }
        entries.push_back({fileNameOf(temps[i]), fileNameOf(files[i].path)});
        reachedStep();
    }
    result.error = writeRecord(folder, entries);
    if (result.error) {
        result.failedPath = folder + std::string(kReplaceRecordName);
        for (const std::string& temp : temps) {
            ::unlink(temp.c_str());
        }
        return result;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        result.error = commit(temps[i], files[i].path);
        if (result.error) {
            // The set is not complete any more: the record goes first, so
            // that no later start finishes it.
            removeRecord(folder);
            result.failedPath = files[i].path;
            for (std::size_t j = i + 1; j < files.size(); ++j) {
                ::unlink(temps[j].c_str());
            }
            for (std::size_t j = 0; j < i; ++j) {
                putBack(files[j].path, previous[j]);
            }
            return result;
        }
        reachedStep();
    }
    removeRecord(folder);
    for (const Existing& file : existing) {
        if (file.link) {
            result.replacedLinks.push_back(*file.link);
        }
    }
    return result;
}

ZuRecoveryResult finishInterruptedReplace(const std::string& folder) {
    ZuRecoveryResult recovery;
    if (folder.empty()) {
        return recovery;
    }
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    const std::string recordPath = prefix + std::string(kReplaceRecordName);
    const std::optional<std::string> text = readSmallFile(recordPath);
    const std::optional<std::vector<RecordEntry>> entries =
        text ? parseRecord(*text) : std::nullopt;
    if (entries) {
        recovery.rolledForward = true;
        for (const RecordEntry& entry : *entries) {
            // A temporary file already gone was renamed before the kill.
            const std::string temporary = prefix + entry.temporary;
            if (::access(temporary.c_str(), F_OK) == 0 &&
                ::rename(temporary.c_str(), (prefix + entry.target).c_str()) == 0) {
                ++recovery.filesPutInPlace;
            }
        }
        syncFolder(prefix);
    }
    for (const std::string& name : temporaryFilesIn(prefix)) {
        if (::unlink((prefix + name).c_str()) == 0) {
            ++recovery.temporariesRemoved;
        }
    }
    ::unlink(recordPath.c_str());
    syncFolder(prefix);
    return recovery;
}

} // namespace VoZerada
