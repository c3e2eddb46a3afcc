#pragma once
// The player's settings file: one flat YAML mapping of key to scalar in the
// save folder. There is no cached copy: every read parses the file anew and
// every write rewrites it whole, keeping the keys this program does not know.

#include "game/frontend/save_store.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plorix {

/// The integer under `key`, or `defaultValue` when there is no service, no
/// file, the file cannot be read or parsed, its root is not a mapping, the
/// key is missing or holds no scalar, or the scalar is not an integer that
/// fits in 32 bits.
[[nodiscard]] std::int32_t readSettingInt(const SaveStore& store, std::string_view key,
                                          std::int32_t defaultValue);

/// The text under `key`, or `defaultText` in every case where
/// readSettingInt gives its default. The caller sets aside `bufferSizeBytes`
/// bytes for the text and its terminator: a text of `bufferSizeBytes` bytes
/// or more does not fit and also gives `defaultText` (returned as given).
[[nodiscard]] std::string readSettingText(const SaveStore& store, std::string_view key,
                                          std::string_view defaultText,
                                          std::size_t bufferSizeBytes);

/// Stores `value` as the decimal text under `key`, keeping every other
/// entry of the file. A missing file, or one that is not a mapping, is
/// replaced by a mapping that holds the entries read (none in that case)
/// and this one. The file is replaced whole or not at all. False when there
/// is no service, when a file exists that cannot be read (it is left as it
/// is), or when the write fails.
bool writeSettingInt(const SaveStore& store, std::string_view key, std::int32_t value);

} // namespace plorix
