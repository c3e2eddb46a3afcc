/*
 * Serves entries of one open archive file as independent memory streams, and answers directory
 * queries from an index held in memory. openArchive has to succeed before an entry can be read;
 * openRW then finds the entry, copies its bytes and wraps them in a stream, and the buffer, string
 * and existence calls all go through it. archive_ is null while no archive is open, and a lookup
 * may itself set it back to null. Index and archive are loaded separately and not compared with
 * each other.
 */
#include "engine/assets/asset_manager.h"

#include "engine/assets/archive_reader.h"
#include "engine/assets/asset_index.h"

#include <algorithm>
#include <climits>
#include <fstream>

namespace VoZerada {
namespace {

/// Close operation of the streams openRW hands out: frees the private copy
/// of the entry together with the stream.
int SDLCALL closeEntryStream(SDL_RWops* stream) {
    if (stream == nullptr) {
        return -1;
    }
    // The close operation SDL gives a memory stream does not free the memory below it, so this one
    // does. The copy goes first because its address is stored in the stream that SDL_FreeRW
    // releases.
    SDL_free(stream->hidden.mem.base);
    stream->hidden.mem.base = nullptr;
    stream->hidden.mem.here = nullptr;
    stream->hidden.mem.stop = nullptr;
    SDL_FreeRW(stream);
    return 0;
}

/// Opens the entry and copies at most `maxLength` bytes (negative: all)
/// into `out`, which is replaced; untouched if the entry cannot be opened.
template <typename Bytes>
void readEntryInto(ZuAssetManager& assets, const std::string& name, Bytes& out,
                   std::int64_t maxLength) {
    SDL_RWops* stream = assets.openRW(name, maxLength);
    if (stream == nullptr) {
        return;
    }
    // Seeking to the end returns the stream's length; the position has to be put back before the
    // read.
    Sint64 length = SDL_RWseek(stream, 0, RW_SEEK_END);
    if (length < 0) {
        SDL_RWclose(stream);
        return;
    }
    // Any negative maximum means "no limit", not a negative length.
    if (maxLength >= 0) {
        // openRW copies at least one byte even for a maximum of 0. This cut then brings the length
        // from 1 down to 0, and `out` becomes empty as asked.
        length = std::min<Sint64>(length, maxLength);
    }
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    out.assign(static_cast<std::size_t>(length), 0);
    if (length > 0) {
        SDL_RWread(stream, out.data(), static_cast<std::size_t>(length), 1);
    }
    SDL_RWclose(stream);
}

} // namespace

ZuAssetManager::ZuAssetManager() {
    readIndex("assets.aif");
}

ZuAssetManager::~ZuAssetManager() {
    if (archive_ != nullptr) {
        std::fclose(archive_);
    }
}

bool ZuAssetManager::readIndex(const std::string& indexPath) {
    indexDirectories_.clear();
    indexFiles_.clear();
    std::ifstream input(indexPath, std::ios::binary);
    if (!input) {
        return false;
    }
    ZuAssetIndex index = parseAssetIndex(input);
    // The line loop stops at the end of the input and at a read error alike; this tells them
    // apart, so a partly read index is not taken over.
    if (input.bad()) {
        return false;
    }
    indexDirectories_ = std::move(index.directories);
    indexFiles_ = std::move(index.files);
    return true;
}

void ZuAssetManager::setAppName(const std::string& name) {
    if (!name.empty()) {
        appName_ = name;
    }
}

std::FILE* ZuAssetManager::openArchive(const std::string& path) {
    if (archive_ != nullptr) {
        std::fclose(archive_);
        archive_ = nullptr;
    }
    // Set before the file is tried, so archivePath() gives the path of the latest attempt even if
    // it failed. The previous archive is closed by then in either case.
    archivePath_ = path;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    std::uint32_t count = 0;
    if (!archive::readHeader(file, count)) {
        std::fclose(file);
        return nullptr;
    }
    archive_ = file;
    return archive_;
}

std::optional<archive::ZuDamagedEntry> ZuAssetManager::firstDamagedEntry() {
    if (archive_ == nullptr) {
        return std::nullopt;
    }
    return archive::findFirstDamagedEntry(archive_);
}

SDL_RWops* ZuAssetManager::openRW(const std::string& name, std::int64_t maxBytes) {
    if (archive_ == nullptr) {
        return nullptr;
    }
    std::string archiveName = name;
    // The archive stores its names with '\\'.
    std::replace(archiveName.begin(), archiveName.end(), '/', '\\');
    const archive::ZuLookupResult found = archive::findEntry(archive_, archiveName);
    if (found.status == archive::ZuLookupStatus::BadHeader) {
        // The file changed under us into something that is no archive.
        std::fclose(archive_);
        archive_ = nullptr;
        return nullptr;
    }
    if (found.status != archive::ZuLookupStatus::Found || found.sizeBytes == 0) {
        return nullptr;
    }
    // findEntry has checked the size against the file's length; memory
    // streams count in int.
    if (found.sizeBytes > static_cast<std::uint32_t>(INT_MAX)) {
        return nullptr;
    }
    // At least one byte: a memory stream cannot be empty.
    const std::uint32_t copyBytes =
        maxBytes >= 0 ? static_cast<std::uint32_t>(
                            std::clamp<std::int64_t>(maxBytes, 1, std::int64_t{found.sizeBytes}))
                      : found.sizeBytes;
    // For a 1000-byte entry copyBytes is 1000 with a negative maximum, 16 with 16, 1 with 0 and
    // 1000 with 5000. The memory must come from SDL_malloc because closeEntryStream releases it
    // with SDL_free.
    void* copy = SDL_malloc(copyBytes);
    if (copy == nullptr) {
        return nullptr;
    }
    // There is no seek here: the read relies on findEntry having left the file position at the
    // entry's data, so nothing may move it in between.
    if (std::fread(copy, 1, copyBytes, archive_) != copyBytes) {
        SDL_free(copy);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromMem(copy, static_cast<int>(copyBytes));
    if (stream == nullptr) {
        SDL_free(copy);
        return nullptr;
    }
    // From here on the copy belongs to the stream; the failing paths above had to free it
    // themselves.
    stream->close = closeEntryStream;
    return stream;
}

void ZuAssetManager::readAssetToBuffer(const std::string& name, std::vector<std::uint8_t>& out,
                                       std::int64_t maxLength) {
    readEntryInto(*this, name, out, maxLength);
}

void ZuAssetManager::readAssetToString(const std::string& name, std::string& out,
                                       std::int64_t maxLength) {
    readEntryInto(*this, name, out, maxLength);
}

bool ZuAssetManager::assetExists(const std::string& name) {
    // This is a full open that reads and copies the whole entry, so true for an entry means that
    // its data could be read.
    if (SDL_RWops* stream = openRW(name)) {
        SDL_RWclose(stream);
        return true;
    }
    return isDirectory(name);
}

bool ZuAssetManager::isDirectory(const std::string& path) const {
    std::string_view wanted = path;
    if (!wanted.empty() && wanted.back() == '/') {
        wanted.remove_suffix(1);
    }
    // An exact comparison: unlike entry names, index directories match only with the same letter
    // case and '/' separators.
    if (std::find(indexDirectories_.begin(), indexDirectories_.end(), wanted) !=
        indexDirectories_.end()) {
        return true;
    }
    return isDirectoryOnDisk(path);
}

void ZuAssetManager::listFiles(std::vector<std::string>& out, const std::string& directory,
                               bool recursive, const std::string& extensionFilter) {
    // Replaced on each call, so no extension carries over from an earlier listing.
    extensionFilter_ = parseExtensionFilter(extensionFilter);
    appendIndexFilesBelow(out, indexFiles_, directory, recursive, extensionFilter_);
}

} // namespace VoZerada
