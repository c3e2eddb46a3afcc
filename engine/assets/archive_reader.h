#pragma once
// The "data.gob" layout and the lookup of one entry in an open archive file.
//
// Layout (integers unsigned 32-bit little-endian): the magic 'G','O','B',0;
// the entry count (at least 1); that many 268-byte records of data offset,
// data size and a NUL-terminated 260-byte name with '\\' separators; the
// entry data anywhere after that. No compression, no checksum.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace VoZerada::archive {

inline constexpr std::size_t kHeaderBytes = 8;
inline constexpr std::size_t kEntryBytes = 268;
inline constexpr std::size_t kNameBytes = 260;
inline constexpr char kMagic[4] = {'G', 'O', 'B', '\0'};

/// Reads the little-endian 32-bit value at `bytes`.
[[nodiscard]] std::uint32_t readLittleEndian32(const unsigned char* bytes);

/// True for the 8 header bytes of a valid archive: the magic and a count of
/// at least 1. `count` receives the count when valid.
[[nodiscard]] bool parseHeader(const unsigned char* header, std::uint32_t& count);

/// Reads the header from offset 0 of `file` as the file is now (nothing
/// buffered is trusted) and validates it.
[[nodiscard]] bool readHeader(std::FILE* file, std::uint32_t& count);

/// True when the record name (at most kNameBytes bytes, which must hold its
/// NUL) equals `wanted` ignoring ASCII case. A name without a terminator
/// inside its field is damaged and matches nothing.
[[nodiscard]] bool recordNameMatches(const unsigned char* nameField, std::string_view wanted);

enum class ZuLookupStatus {
    Found,     ///< the file is positioned at the entry's data
    NotFound,  ///< no record carries the name (or the table ends early)
    Damaged,   ///< the first record with the name points outside the file
    BadHeader, ///< magic or count is wrong: the archive must be dropped
};

struct ZuLookupResult {
    ZuLookupStatus status = ZuLookupStatus::NotFound;
    std::uint32_t sizeBytes = 0; ///< entry size when Found
};

/// Finds the first record named `name` ('\\' separators, ASCII case
/// ignored) by a sequential scan of the table from the start, and seeks
/// `file` to its data. Entries whose data does not lie wholly inside the
/// file are reported Damaged, so a caller never reads or allocates past the
/// file's end. Moves the file position whatever the result.
[[nodiscard]] ZuLookupResult findEntry(std::FILE* file, std::string_view name);

/// The first record of an archive's table that cannot be read: one whose
/// data does not lie wholly inside the file, or a record the file ends
/// before (`insideTable`; no name, offset or size then).
struct ZuDamagedEntry {
    std::uint32_t index = 0; ///< position in the table, from 0
    std::uint32_t count = 0; ///< entries the header announces
    std::string name;        ///< as stored, read within its field
    std::uint32_t offset = 0;
    std::uint32_t sizeBytes = 0;
    long long fileLengthBytes = 0;
    bool insideTable = false; ///< the file ends inside the table itself
};

/// Checks every record of the table against the file's length, in table
/// order. Empty when the header is valid and every entry is whole; the
/// first damaged entry otherwise (a broken header or an unreadable file
/// counts as damaged at entry 0). Moves the file position.
[[nodiscard]] std::optional<ZuDamagedEntry> findFirstDamagedEntry(std::FILE* file);

} // namespace VoZerada::archive
