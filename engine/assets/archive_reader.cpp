/*
 * Looks up entries in an archive by reading its header and then its records one after another,
 * without keeping any table in memory. Both the lookup and the full check start with readHeader,
 * which leaves the file at the first record, and both measure each entry's end against the file's
 * real length. All state is in the caller's FILE, whose position moves with each call, so calls on
 * one file must not overlap.
 */
#include "engine/assets/archive_reader.h"

#include <array>
#include <cstring>
#include <sys/stat.h>

namespace VoZerada::archive {
namespace {

// Changes only A to Z, independent of the locale; other bytes, including those of non-ASCII names,
// must match exactly.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The file's length in bytes, or -1 when it cannot be determined.
long long fileLengthBytes(std::FILE* file) {
    struct stat info {};
    // Only a regular file has a length that offsets can be checked against, so pipes and devices
    // are turned away.
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return static_cast<long long>(info.st_size);
}

} // namespace

std::uint32_t readLittleEndian32(const unsigned char* bytes) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would
    // overflow. The bytes 0C 01 00 00 give 0x10C, which is 268.
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// `count` is left untouched when the header is rejected.
bool parseHeader(const unsigned char* header, std::uint32_t& count) {
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        return false;
    }
    const std::uint32_t value = readLittleEndian32(header + 4);
    if (value < 1) {
        return false;
    }
    count = value;
    return true;
}

bool readHeader(std::FILE* file, std::uint32_t& count) {
    std::array<unsigned char, kHeaderBytes> header{};
    // Drop what the stream has buffered, so the header is read from the file
    // as it is now and not as it was at the last lookup.
    std::fflush(file);
    if (std::fseek(file, 0, SEEK_SET) != 0 ||
        std::fread(header.data(), 1, header.size(), file) != header.size()) {
        return false;
    }
    return parseHeader(header.data(), count);
}

bool recordNameMatches(const unsigned char* nameField, std::string_view wanted) {
    const void* terminator = std::memchr(nameField, '\0', kNameBytes);
    if (terminator == nullptr) {
        return false;
    }
    const auto length =
        static_cast<std::size_t>(static_cast<const unsigned char*>(terminator) - nameField);
    // Equal lengths are required first, which also keeps wanted[i] in range in the loop below.
    if (length != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (asciiLower(static_cast<char>(nameField[i])) != asciiLower(wanted[i])) {
            return false;
        }
    }
    return true;
}

ZuLookupResult findEntry(std::FILE* file, std::string_view name) {
    if (file == nullptr || name.empty()) {
        return {};
    }
    std::uint32_t count = 0;
    if (!readHeader(file, count)) {
        return {ZuLookupStatus::BadHeader, 0};
    }
    const long long fileLength = fileLengthBytes(file);
    // Without a length no entry can be shown to be whole, so the result is NotFound, not
    // BadHeader.
    if (fileLength < 0) {
        return {};
    }
    // The file is positioned just after the header: the records follow.
    std::array<unsigned char, kEntryBytes> record{};
    for (std::uint32_t i = 0; i < count; ++i) {
        if (std::fread(record.data(), 1, record.size(), file) != record.size()) {
            return {}; // the table ends before the count says
        }
        if (!recordNameMatches(record.data() + 8, name)) {
            continue;
        }
        const std::uint32_t offset = readLittleEndian32(record.data());
        const std::uint32_t size = readLittleEndian32(record.data() + 4);
        // Added in 64 bits, because two 32-bit values can exceed 32 bits and a wrapped sum would
        // look like a small, valid end.
        const long long end = static_cast<long long>(offset) + static_cast<long long>(size);
        // An entry may end exactly at the end of the file: in a file of 1024 bytes, offset 1000
        // with size 24 passes and size 25 is Damaged. The search stops here even if a later record
        // has the same name.
        if (end > fileLength || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
            return {ZuLookupStatus::Damaged, 0};
        }
        return {ZuLookupStatus::Found, size};
    }
    return {};
}

// The report is filled in as the scan goes, so an early return hands back what is known so far;
// with a null file or a bad header that is still the default, entry 0 of 0.
std::optional<ZuDamagedEntry> findFirstDamagedEntry(std::FILE* file) {
    ZuDamagedEntry damaged;
    if (file == nullptr || !readHeader(file, damaged.count)) {
        return damaged;
    }
    damaged.fileLengthBytes = fileLengthBytes(file);
    if (damaged.fileLengthBytes < 0) {
        return damaged;
    }
    std::array<unsigned char, kEntryBytes> record{};
    for (std::uint32_t i = 0; i < damaged.count; ++i) {
        damaged.index = i;
        if (std::fread(record.data(), 1, record.size(), file) != record.size()) {
            damaged.insideTable = true;
            // Offset and size still hold the previous record's values at this point and would be
            // reported for the wrong entry.
            damaged.offset = 0;
            damaged.sizeBytes = 0;
            return damaged;
        }
        damaged.offset = readLittleEndian32(record.data());
        damaged.sizeBytes = readLittleEndian32(record.data() + 4);
        const long long end = static_cast<long long>(damaged.offset) + damaged.sizeBytes;
        if (end > damaged.fileLengthBytes) {
            const auto* field = reinterpret_cast<const char*>(record.data() + 8);
            // strnlen stops at the end of the field, so a name without a terminator is copied as
            // its full 260 bytes.
            damaged.name.assign(field, strnlen(field, kNameBytes));
            return damaged;
        }
    }
    return std::nullopt;
}

} // namespace VoZerada::archive
