/*
 * Settles the start language from the player's stored word and, without one, from the desktop's
 * locale variables. readChosenLanguage yields an empty optional for no choice, which startLanguage
 * turns into the desktop's language.
 */
#include "game/saved/language_setting.h"

#include "game/saved/settings.h"

#include <array>
#include <string>

namespace plorix {
namespace {

using layout::Language;

/// The stored words of the two languages.
constexpr std::string_view kEnglishWord = "en";
constexpr std::string_view kGermanWord = "de";
/// Room for a stored word: longer values are no choice anyway.
constexpr std::size_t kWordBufferBytes = 8;

/// The first entry of a LANGUAGE list ("de:en" gives "de").
std::string_view firstOfList(std::string_view list) {
    // Without a colon, find gives npos and substr returns the whole text. A list such as ":de"
    // gives an empty first entry, so LC_ALL is looked at next.
    return list.substr(0, list.find(':'));
}

} // namespace

Language desktopLanguage(const platform::LocaleVariables& locale) {
    const std::array<std::string_view, 4> inOrder{firstOfList(locale.language), locale.lcAll,
                                                  locale.lcMessages, locale.lang};
    for (const std::string_view value : inOrder) {
        if (!value.empty()) {
            // The first value that is set decides alone: "de_AT.UTF-8" gives German, while "fr"
            // gives English even if a later variable says "de".
            return value.starts_with(kGermanWord) ? Language::German : Language::English;
        }
    }
    return Language::English;
}

Language startLanguage(std::optional<Language> chosen, const platform::LocaleVariables& locale) {
    return chosen.value_or(desktopLanguage(locale));
}

std::optional<Language> readChosenLanguage(const SaveStore& store) {
    const std::string word = readSettingText(store, settings_key::kLanguage, "", kWordBufferBytes);
    if (word == kEnglishWord) {
        return Language::English;
    }
    if (word == kGermanWord) {
        return Language::German;
    }
    return std::nullopt;
}

bool storeChosenLanguage(const SaveStore& store, Language language) {
    return writeSettingWord(store, settings_key::kLanguage,
                            language == Language::German ? kGermanWord : kEnglishWord);
}

} // namespace plorix
