#pragma once
// The player's settings file: one flat YAML mapping of key to scalar in the
// save folder. A read parses the file anew unless a SettingsHold keeps it
// (start-up and every page that reads several keys hold it, so the file is
// read once, not once per key); every write reads it once and rewrites it
// whole, keeping the keys this program does not know. Until the save folder
// holds the file, the archive's first-start copy is read in its place.
//
// Only a regular file of at most kSettingsFileLimitBytes is read. A larger
// one, or a named pipe, device or folder in its place (a link counts by
// what it points to), is refused: it is moved aside as a damaged copy and
// the settings start as on a first start. A file damaged by hand still
// gives every `Key: value` line that reads on its own and every
// `Key: integer` pair found anywhere in its text (H1 to H5 inside a broken
// flow mapping among them); its text is kept beside it. Either is told to
// the player once, when it is first read.

#include "game/saved/save_store.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plorix {

/// The largest settings file that is read: far above any the game writes.
inline constexpr std::size_t kSettingsFileLimitBytes = std::size_t{1} << 20;

/// While one lives, reads of the settings through its store (or any copy)
/// take the file as it was read and parsed once, at the first of them; a
/// write drops the held copy, so the next read takes what was written.
/// Holds nest; the copy goes when the last one ends.
class SettingsHold {
public:
    explicit SettingsHold(const SaveStore& store);
    ~SettingsHold();
    SettingsHold(const SettingsHold&) = delete;
    SettingsHold& operator=(const SettingsHold&) = delete;

private:
    SaveStore store_;
};

/// How many times a settings text has been parsed in this process (a test
/// and benchmark seam: reads that should share one parse can be counted).
[[nodiscard]] std::uint64_t settingsParseCount();

/// The integer under `key`, or `defaultValue` when there is no service, no
/// file, the file cannot be read, neither it nor its lines give a mapping,
/// the key is missing or holds no scalar, or the scalar is not an integer
/// that fits in 32 bits.
[[nodiscard]] std::int32_t readSettingInt(const SaveStore& store, std::string_view key,
                                          std::int32_t defaultValue);

/// The text under `key`, or `defaultText` in every case where
/// readSettingInt gives its default. The caller sets aside `bufferSizeBytes`
/// bytes for the text and its terminator: a text of `bufferSizeBytes` bytes
/// or more does not fit and also gives `defaultText` (returned as given).
[[nodiscard]] std::string readSettingText(const SaveStore& store, std::string_view key,
                                          std::string_view defaultText,
                                          std::size_t bufferSizeBytes);

/// One setting to store: an integer, or a word.
struct SettingEntry {
    std::string_view key;
    std::int32_t value = 0;
    /// When not empty, stored in place of `value`, as it stands: a plain
    /// word of letters, digits and `_` (a YAML scalar that reads back as
    /// written).
    std::string_view word{};
};

/// The whole text the settings file gets when `entries` are stored: every
/// entry it holds now (the first-start copy's when the save folder has no
/// file) with these set as decimal texts (or their words), in time linear in its size. A
/// file that does not read as a mapping gives the entries it still gives;
/// its text is first kept beside it as "P4.ini.yaml.damaged", or
/// ".damaged-2", ".damaged-3" and so on when an earlier copy holds another
/// text (a copy is never replaced), and the player is told once what was
/// kept. A refused file is moved aside under the same names first. Nothing
/// (and the player told why) when the store cannot write, when a file is
/// there that cannot be read, or when the damaged copy cannot be kept.
[[nodiscard]] std::optional<std::string> settingsTextWith(const SaveStore& store,
                                                          std::span<const SettingEntry> entries);

/// Stores `value` as the decimal text under `key`, keeping every other
/// entry of the file, as settingsTextWith describes. The file is replaced
/// whole or not at all. False when nothing was written; a failed write is
/// told to the player once per run.
bool writeSettingInt(const SaveStore& store, std::string_view key, std::int32_t value);

/// Stores every entry in one replacement of the file, as writeSettingInt
/// stores one.
bool writeSettingInts(const SaveStore& store, std::span<const SettingEntry> entries);

/// Stores the plain word `word` (see SettingEntry) under `key`, as
/// writeSettingInt stores an integer.
bool writeSettingWord(const SaveStore& store, std::string_view key, std::string_view word);

} // namespace plorix
