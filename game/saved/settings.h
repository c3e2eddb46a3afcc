#pragma once
// The player's settings file: one flat YAML mapping of key to scalar in the
// save folder. There is no cached copy: every read parses the file anew and
// every write rewrites it whole, keeping the keys this program does not know.
// Until the save folder holds the file, the archive's first-start copy is
// read in its place. A file damaged by hand still gives every `Key: value`
// line that reads on its own.

#include "game/saved/save_store.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plorix {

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

/// One integer setting to store.
struct SettingEntry {
    std::string_view key;
    std::int32_t value = 0;
};

/// The whole text the settings file gets when `entries` are stored: every
/// entry it holds now (the first-start copy's when the save folder has no
/// file) with these set as decimal texts. A file that does not read as a
/// mapping gives the entries its lines still give; the damaged file is
/// first kept beside it as "P4.ini.yaml.damaged" (never replacing an
/// earlier one), and the player is told once what was kept. Nothing (and
/// the player told why) when the store cannot write, when a file is there
/// that cannot be read, or when the damaged copy cannot be kept.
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

} // namespace plorix
