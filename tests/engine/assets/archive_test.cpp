// The archive reader against archives from the writer: lookups by name,
// invalid headers, size limits, and damaged files that must fail cleanly.

#include "engine/assets/archive_reader.h"
#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "tests/support/scratch_folder.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

using plorix_test::bytesOf;
using plorix_test::ScratchFolder;

// The entry table follows the header directly, so damage aimed at a record is always counted from
// here.
constexpr std::size_t kTableStart = archive::kHeaderBytes;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the writer
// fails, its message is reported and the test goes on with whatever bytes it left.
std::vector<std::uint8_t> archiveOf(const std::vector<ZuPackEntry>& entries) {
    std::vector<std::uint8_t> bytes;
    const ZuPackResult result = buildArchive(entries, bytes);
    EXPECT_TRUE(result.ok) << result.message;
    return bytes;
}

// Overwrites four bytes in place, lowest first: 1000 (0x3E8) becomes E8 03 00 00. The caller must
// keep at + 3 inside the vector, since nothing here grows it or checks the index.
void putLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Start of the record with this zero-based index. The tests below rely on its layout: the offset
// at +0, the size at +4 and the name field of kNameBytes at +8, with both numbers little-endian.
std::size_t recordAt(std::size_t index) {
    return kTableStart + index * archive::kEntryBytes;
}

/// The whole content of an entry as the asset manager hands it out, or
/// nothing when openRW refuses it.
std::optional<std::string> entryText(ZuAssetManager& assets, const std::string& name) {
    SDL_RWops* stream = assets.openRW(name);
    if (stream == nullptr) {
        return std::nullopt;
    }
    // The text is sized from what the stream reports, so a stream that claims more bytes than it
    // can deliver fails the comparison after the read.
    const Sint64 size = SDL_RWsize(stream);
    std::string text(static_cast<std::size_t>(size), '\0');
    const std::size_t got = SDL_RWread(stream, text.data(), 1, text.size());
    EXPECT_EQ(got, text.size());
    EXPECT_EQ(SDL_RWclose(stream), 0);
    return text;
}

class ArchiveTest : public ::testing::Test {
protected:
    // Declared before the manager, so it is destroyed after it.
    ScratchFolder folder;
    ZuAssetManager assets;

    // Writes the bytes under the given name and returns the full path. Using the default name
    // again targets the same file, which some tests do on purpose to change an archive behind the
    // manager's back.
    std::string store(const std::vector<std::uint8_t>& bytes, const char* file = "data.gob") {
        plorix_test::writeFile(folder.path() / file, std::string(bytes.begin(), bytes.end()));
        return folder.at(file);
    }
    // The ASSERT leaves only this helper when opening fails; the calling test carries on and fails
    // at its own checks.
    void openArchiveOf(const std::vector<std::uint8_t>& bytes) {
        ASSERT_NE(assets.openArchive(store(bytes)), nullptr);
    }
};

// The font entry passes its length of 7 explicitly, because a plain C string would end at the
// embedded zero after OTTO. The empty entry is there for the tests that expect it to be refused.
const std::vector<ZuPackEntry> kSample = {
    {"sounds/klick.ogg", bytesOf("KLICK-DATA")},
    {"textures.yaml", bytesOf("textures: []\n")},
    {"fonts/Cabin-Medium.otf", bytesOf(std::string("OTTO\0\x01\x02", 7))},
    {"empty.bin", {}},
};

TEST_F(ArchiveTest, EveryWrittenEntryReadsBackByteForByte) {
    openArchiveOf(archiveOf(kSample));
    for (const ZuPackEntry& entry : kSample) {
        // openRW refuses entries without content, so they cannot be read back;
        // EmptyEntryCannotBeOpened covers them.
        if (entry.bytes.empty()) {
            continue;
        }
        const auto text = entryText(assets, entry.name);
        ASSERT_TRUE(text.has_value()) << entry.name;
        EXPECT_EQ(*text, std::string(entry.bytes.begin(), entry.bytes.end())) << entry.name;
    }
}

TEST_F(ArchiveTest, NamesMatchWithEitherSeparatorAndAnyAsciiCase) {
    openArchiveOf(archiveOf(kSample));
    struct Case {
        const char* name;
        bool found;
    };
    // Only the separator and the case may differ. A missing extension, a missing folder or a
    // trailing space makes it another name, so there is no partial match.
    const Case cases[] = {
        {"sounds/klick.ogg", true},   {"sounds\\klick.ogg", true}, {"SOUNDS/KLICK.OGG", true},
        {"Sounds\\Klick.Ogg", true},  {"sounds/klick", false},     {"klick.ogg", false},
        {"sounds/klick.ogg ", false}, {"sounds", false},           {"", false},
    };
    for (const Case& c : cases) {
        const auto text = entryText(assets, c.name);
        EXPECT_EQ(text.has_value(), c.found) << c.name;
        // The failed expectation above does not stop the loop, so text must be tested before it is
        // dereferenced.
        if (c.found && text) {
            EXPECT_EQ(*text, "KLICK-DATA") << c.name;
        }
    }
    EXPECT_TRUE(assets.hasArchive()) << "misses keep the archive open";
}

TEST_F(ArchiveTest, FirstOfTwoEqualNamesWins) {
    // The names differ only in case and so count as equal for a lookup. The writer still accepts
    // both, and table order decides which one is found, whatever the case asked for.
    openArchiveOf(archiveOf({{"a.txt", bytesOf("first")}, {"A.TXT", bytesOf("second")}}));
    EXPECT_EQ(entryText(assets, "a.txt"), "first");
    EXPECT_EQ(entryText(assets, "A.txt"), "first");
}

TEST_F(ArchiveTest, EmptyEntryCannotBeOpened) {
    openArchiveOf(archiveOf(kSample));
    EXPECT_EQ(assets.openRW("empty.bin"), nullptr);
    EXPECT_FALSE(assets.assetExists("empty.bin"));
    EXPECT_TRUE(assets.assetExists("TEXTURES.YAML"));
}

TEST_F(ArchiveTest, InvalidHeadersAreRejectedAtOpen) {
    const std::vector<std::uint8_t> valid = archiveOf(kSample);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> change;
    };
    // Byte 3 follows the three letters of the magic, and the entry count starts at byte 4. Cutting
    // the file to 4 bytes therefore keeps a valid magic but leaves no count to read.
    const Case cases[] = {
        {"GOB followed by a non-zero byte", [](auto& b) { b[3] = 'X'; }},
        {"lower-case magic", [](auto& b) { b[0] = 'g'; }},
        {"count 0", [](auto& b) { putLittleEndian32(b, 4, 0); }},
        {"only the magic", [](auto& b) { b.resize(4); }},
        {"empty file", [](auto& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so that one change cannot hide behind an earlier
        // one.
        std::vector<std::uint8_t> bytes = valid;
        c.change(bytes);
        EXPECT_EQ(assets.openArchive(store(bytes)), nullptr) << c.what;
        EXPECT_FALSE(assets.hasArchive()) << c.what;
        EXPECT_EQ(assets.openRW("textures.yaml"), nullptr) << c.what;
    }
    EXPECT_EQ(assets.openArchive(folder.at("missing.gob")), nullptr);
    EXPECT_EQ(assets.openArchive(folder.path().string()), nullptr) << "a folder";
}

TEST_F(ArchiveTest, OpeningAnotherArchiveReplacesTheFirst) {
    openArchiveOf(archiveOf({{"one.txt", bytesOf("1")}}));
    // Stored under a second file name, so data.gob still holds one.txt. The miss below therefore
    // shows that the manager changed archives, not that the file was overwritten.
    ASSERT_NE(assets.openArchive(store(archiveOf({{"two.txt", bytesOf("2")}}), "b.gob")), nullptr);
    EXPECT_FALSE(entryText(assets, "one.txt").has_value());
    EXPECT_EQ(entryText(assets, "two.txt"), "2");
}

TEST_F(ArchiveTest, HeaderBrokenAfterOpeningClosesTheArchiveForGood) {
    const std::vector<std::uint8_t> bytes = archiveOf(kSample);
    const std::string path = store(bytes);
    ASSERT_NE(assets.openArchive(path), nullptr);

    std::vector<std::uint8_t> broken = bytes;
    broken[3] = '!';
    // Replaces the file without calling openArchive. The next openRW must notice the bad header by
    // itself, which means the check at opening time is not enough.
    store(broken);
    EXPECT_EQ(assets.openRW("textures.yaml"), nullptr);
    EXPECT_FALSE(assets.hasArchive());

    // With the good bytes back at the same path, the lookup must still fail, since only another
    // openArchive call may bring an archive back.
    store(bytes); // repaired on disk, but the manager has let go of it
    EXPECT_EQ(assets.openRW("textures.yaml"), nullptr);
}

TEST_F(ArchiveTest, StreamsOutliveLaterLookupsAndTheArchive) {
    openArchiveOf(archiveOf(kSample));
    SDL_RWops* first = assets.openRW("sounds/klick.ogg");
    ASSERT_NE(first, nullptr);
    SDL_RWops* second = assets.openRW("textures.yaml");
    ASSERT_NE(second, nullptr);
    // This failed open happens while both streams are alive, so neither may depend on the archive
    // the manager currently holds.
    EXPECT_EQ(assets.openArchive(folder.at("missing.gob")), nullptr);

    char buffer[16] = {};
    // The buffer is larger than the entry, so a count of 10 also shows that the read stops at the
    // end of the entry.
    EXPECT_EQ(SDL_RWread(first, buffer, 1, sizeof buffer), 10u);
    EXPECT_EQ(std::string(buffer, 10), "KLICK-DATA");
    EXPECT_EQ(SDL_RWclose(first), 0);
    EXPECT_EQ(SDL_RWsize(second), 13);
    EXPECT_EQ(SDL_RWclose(second), 0);
}

TEST_F(ArchiveTest, ReadingToStringAndBufferHonoursTheMaximum) {
    openArchiveOf(archiveOf({{"four.bin", bytesOf("ABCD")}, {"hello.txt", bytesOf("hello")}}));
    struct Case {
        std::int64_t maxLength;
        std::string expected;
    };
    // A maximum above the entry's 4 bytes returns all of it, 0 returns nothing, and any negative
    // value means no limit.
    const Case cases[] = {{10, "ABCD"}, {-1, "ABCD"}, {2, "AB"}, {0, ""}, {-7, "ABCD"}};
    for (const Case& c : cases) {
        // The old content shows that a maximum of 0 empties the output, which differs from a
        // missing entry, where the output stays as it was.
        std::string text = "previous content";
        assets.readAssetToString("four.bin", text, c.maxLength);
        EXPECT_EQ(text, c.expected) << c.maxLength;

        // Starts longer than any result, so the comparison fails if the buffer is not cut down to
        // the bytes read.
        std::vector<std::uint8_t> buffer(32, 0xEE);
        assets.readAssetToBuffer("FOUR.BIN", buffer, c.maxLength);
        EXPECT_EQ(buffer, bytesOf(c.expected)) << c.maxLength;
    }
}

TEST_F(ArchiveTest, AStreamOverTheFirstBytesCopiesOnlyThose) {
    openArchiveOf(archiveOf({{"four.bin", bytesOf("ABCD")}, {"after.bin", bytesOf("XY")}}));
    struct Case {
        std::int64_t maxBytes;
        std::string expected;
    };
    // A stream holds at least one byte; a negative maximum means all.
    const Case cases[] = {{2, "AB"}, {0, "A"}, {4, "ABCD"}, {99, "ABCD"}, {-1, "ABCD"}};
    // Unlike the read functions above, a maximum of 0 still yields one byte here. A maximum of 99
    // is capped at the entry's 4 bytes, which the reported size confirms.
    for (const Case& c : cases) {
        SDL_RWops* stream = assets.openRW("four.bin", c.maxBytes);
        ASSERT_NE(stream, nullptr) << c.maxBytes;
        EXPECT_EQ(SDL_RWsize(stream), static_cast<Sint64>(c.expected.size())) << c.maxBytes;
        std::string read(8, '\0');
        read.resize(SDL_RWread(stream, read.data(), 1, read.size()));
        EXPECT_EQ(read, c.expected) << c.maxBytes;
        EXPECT_EQ(SDL_RWclose(stream), 0);
    }
    // The next entry reads whole after a partial one.
    SDL_RWops* after = assets.openRW("after.bin");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(SDL_RWsize(after), 2);
    EXPECT_EQ(SDL_RWclose(after), 0);
}

TEST_F(ArchiveTest, ReadingAMissingEntryLeavesTheOutputAlone) {
    openArchiveOf(archiveOf(kSample));
    std::string text = "marker";
    std::vector<std::uint8_t> buffer = {1, 2, 3};
    // An entry without content is treated like a missing one: both leave the output untouched.
    for (const char* name : {"missing.txt", "empty.bin", ""}) {
        assets.readAssetToString(name, text);
        assets.readAssetToBuffer(name, buffer);
        EXPECT_EQ(text, "marker") << name;
        EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3})) << name;
    }
}

TEST_F(ArchiveTest, NoArchiveMeansNoEntries) {
    EXPECT_FALSE(assets.hasArchive());
    EXPECT_EQ(assets.openRW("textures.yaml"), nullptr);
    EXPECT_FALSE(assets.assetExists("textures.yaml"));
}

/// Hand-damaged archives: every lookup fails cleanly (no crash, no read
/// past the end, no allocation beyond the file), intact entries stay
/// reachable and the archive stays open.
TEST_F(ArchiveTest, DamagedArchivesFailCleanly) {
    const std::vector<ZuPackEntry> entries = {
        {"first.txt", bytesOf("first entry")},
        {"second.txt", bytesOf("second entry")},
        {"third.txt", bytesOf("third entry")},
    };
    const std::vector<std::uint8_t> valid = archiveOf(entries);
    // Used as an offset, this points just past the last byte; used as a size, it runs past the end
    // from any entry, since content starts after the header and table.
    const auto fileLength = static_cast<std::uint32_t>(valid.size());
    using archive::ZuLookupStatus;
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        // Damaged means that the name was found but its bytes do not fit in the file; NotFound
        // means that no usable record carries the name.
        ZuLookupStatus lookup; // what the table scan reports for the broken name
        const char* broken;    // must now fail
        const char* survivor;  // must still read, if any
    };
    // An inflated count must not hide the real records, so third.txt still reads when the count
    // says 1000, while a search for an absent name has to stop where the file ends. Cutting the
    // table inside the third record leaves no survivor to check.
    const Case cases[] = {
        {"offset past the end", [&](auto& b) { putLittleEndian32(b, recordAt(1), fileLength); },
         ZuLookupStatus::Damaged, "second.txt", "first.txt"},
        {"offset far past the end",
         [&](auto& b) { putLittleEndian32(b, recordAt(1), 0xFFFFFFF0u); }, ZuLookupStatus::Damaged,
         "second.txt", "third.txt"},
        {"size past the end", [&](auto& b) { putLittleEndian32(b, recordAt(0) + 4, fileLength); },
         ZuLookupStatus::Damaged, "first.txt", "second.txt"},
        {"size of 4 GiB - 1", [&](auto& b) { putLittleEndian32(b, recordAt(2) + 4, 0xFFFFFFFFu); },
         ZuLookupStatus::Damaged, "third.txt", "first.txt"},
        {"offset plus size wraps past 32 bits",
         [&](auto& b) {
             // 0xFFFFFFFF + 2 is 0x100000001, which 32-bit arithmetic would shorten to 1 and
             // accept as inside the file. The range check must not wrap.
             putLittleEndian32(b, recordAt(0), 0xFFFFFFFFu);
             putLittleEndian32(b, recordAt(0) + 4, 2);
         },
         ZuLookupStatus::Damaged, "first.txt", "third.txt"},
        {"count larger than the table", [&](auto& b) { putLittleEndian32(b, 4, 1000); },
         ZuLookupStatus::NotFound, "fourth.txt", "third.txt"},
        {"count of 2^32 - 1", [&](auto& b) { putLittleEndian32(b, 4, 0xFFFFFFFFu); },
         ZuLookupStatus::NotFound, "missing.txt", "second.txt"},
        {"table cut short", [&](auto& b) { b.resize(recordAt(2) + 100); }, ZuLookupStatus::NotFound,
         "third.txt", nullptr},
        {"data cut short", [&](auto& b) { b.resize(b.size() - 3); }, ZuLookupStatus::Damaged,
         "third.txt", "second.txt"},
        {"name with no terminator",
         [&](auto& b) { std::memset(b.data() + recordAt(0) + 8, 'a', archive::kNameBytes); },
         ZuLookupStatus::NotFound, "first.txt", "second.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = valid;
        c.damage(bytes);
        openArchiveOf(bytes);
        // openRW reports every failure as null, so the exact status is read by calling findEntry
        // on a separate handle. It must be opened after openArchiveOf, which writes the damaged
        // file.
        std::FILE* file = std::fopen(folder.at("data.gob").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(archive::findEntry(file, c.broken).status, c.lookup);
        std::fclose(file);

        EXPECT_FALSE(entryText(assets, c.broken).has_value());
        std::string text = "untouched";
        assets.readAssetToString(c.broken, text);
        EXPECT_EQ(text, "untouched");
        if (c.survivor != nullptr) {
            EXPECT_TRUE(entryText(assets, c.survivor).has_value());
        }
        // A damaged entry costs only that entry, whereas a broken header makes the manager drop
        // the archive.
        EXPECT_TRUE(assets.hasArchive());
    }
}

TEST_F(ArchiveTest, TableCheckNamesTheFirstEntryPastTheEnd) {
    const std::vector<std::uint8_t> valid = archiveOf({
        {"first.txt", bytesOf("first entry")},
        {"second.txt", bytesOf("second entry")},
        {"third.txt", bytesOf("third entry")},
    });
    const auto fileLength = static_cast<std::uint32_t>(valid.size());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        // Zero-based, so cutting one byte from the end reports 2: the content of third.txt is
        // stored last.
        std::optional<std::uint32_t> index; // the first bad entry, if any
        const char* name;
    };
    // With a count of 1000, records 0 to 2 are sound and the record at index 3 no longer fits in
    // the file. It has no name to report, so the expected name is empty.
    const Case cases[] = {
        {"whole", [](auto&) {}, std::nullopt, ""},
        {"cut to a third", [](auto& b) { b.resize(b.size() / 3); }, 0, "first.txt"},
        {"last bytes missing", [](auto& b) { b.resize(b.size() - 1); }, 2, "third.txt"},
        {"size past the end", [&](auto& b) { putLittleEndian32(b, recordAt(1) + 4, fileLength); },
         1, "second.txt"},
        {"offset plus size wraps past 32 bits",
         [&](auto& b) {
             putLittleEndian32(b, recordAt(0), 0xFFFFFFFFu);
             putLittleEndian32(b, recordAt(0) + 4, 2);
         },
         0, "first.txt"},
        {"count larger than the table", [&](auto& b) { putLittleEndian32(b, 4, 1000); }, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = valid;
        c.damage(bytes);
        openArchiveOf(bytes);
        const std::optional<archive::ZuDamagedEntry> damaged = assets.firstDamagedEntry();
        // Has to be an ASSERT: the block below dereferences c.index, which is only valid once both
        // are known to hold a value or both to be empty.
        ASSERT_EQ(damaged.has_value(), c.index.has_value());
        if (damaged) {
            EXPECT_EQ(damaged->index, *c.index);
            EXPECT_EQ(damaged->name, c.name);
            // The length reported is that of the damaged file, not of the valid archive it was
            // made from.
            EXPECT_EQ(damaged->fileLengthBytes, static_cast<long long>(bytes.size()));
            // insideTable is set exactly when the table itself runs out, and then there is no
            // name; otherwise a named entry's content is out of range.
            EXPECT_EQ(damaged->insideTable, damaged->name.empty());
        }
        // When the first entry is the damaged one, nothing is asked of it. An empty index never
        // equals 0, so the undamaged case does require the read.
        EXPECT_TRUE(entryText(assets, "first.txt").has_value() || c.index == 0u)
            << "whole entries before the damage still read";
    }
    ZuAssetManager none;
    EXPECT_FALSE(none.firstDamagedEntry().has_value()) << "no archive, nothing to check";
}

TEST_F(ArchiveTest, UnterminatedNameMatchesNothingNotEvenItsOwnBytes) {
    std::vector<std::uint8_t> bytes = archiveOf({{"x", bytesOf("data")}, {"y", bytesOf("why")}});
    // Fills the whole name field of the first record, leaving no room for the terminating zero.
    std::memset(bytes.data() + recordAt(0) + 8, 'a', archive::kNameBytes);
    openArchiveOf(bytes);
    EXPECT_FALSE(entryText(assets, std::string(archive::kNameBytes, 'a')).has_value());
    // One character shorter would match if the reader forced a zero into the last byte of the
    // field, so this must miss as well.
    EXPECT_FALSE(entryText(assets, std::string(archive::kNameBytes - 1, 'a')).has_value());
    // The scan has to pass over the unusable record to reach the one after it.
    EXPECT_EQ(entryText(assets, "y"), "why");
}

TEST_F(ArchiveTest, LongestStorableNameIsFound) {
    // The name field also holds the terminating zero, so one byte less than its size is the most a
    // name can use.
    const std::string longest(archive::kNameBytes - 1, 'n');
    openArchiveOf(archiveOf({{longest, bytesOf("long")}}));
    EXPECT_EQ(entryText(assets, longest), "long");
    // The name asked for must not be shortened to fit the field, or this one would find the stored
    // entry.
    EXPECT_FALSE(entryText(assets, longest + "n").has_value());
}

} // namespace
} // namespace VoZerada
