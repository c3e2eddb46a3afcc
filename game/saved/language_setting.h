#pragma once
// The language the game speaks: the player's choice on the options page,
// kept in the settings file, or until there is one the desktop's, which
// its locale variables name.

#include "game/layout/picture_language.h"
#include "game/saved/save_store.h"
#include "platform/locale_variables.h"

#include <optional>
#include <string_view>

namespace plorix {

namespace settings_key {
/// "en" or "de"; any other value, or none, is no choice.
inline constexpr std::string_view kLanguage = "Language";
} // namespace settings_key

/// The desktop's language: German when the first of LANGUAGE, LC_ALL,
/// LC_MESSAGES and LANG that is set (not empty) starts with "de", English
/// otherwise and when none is set. LANGUAGE is a list ("de:en"): its first
/// entry counts.
[[nodiscard]] layout::Language desktopLanguage(const platform::LocaleVariables& locale);

/// The language the game starts in: the player's `chosen` one, else the
/// desktop's.
[[nodiscard]] layout::Language startLanguage(std::optional<layout::Language> chosen,
                                             const platform::LocaleVariables& locale);

/// The choice stored in the settings file; nothing when there is none or
/// its value is neither "en" nor "de".
[[nodiscard]] std::optional<layout::Language> readChosenLanguage(const SaveStore& store);

/// Stores `language` as the player's choice, keeping the file's other
/// keys. False when nothing was written.
bool storeChosenLanguage(const SaveStore& store, layout::Language language);

} // namespace plorix
