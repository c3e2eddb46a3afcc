#pragma once
// The game's two picture languages, and a picture's name in each. Pictures
// that carry text are drawn once per language; the rest have one name.

#include "game/layout/marked_text.h"

#include <cstdint>
#include <string_view>

namespace plorix::layout {

/// The language of the pictures that exist in two languages. The values are
/// those the game has always stored for the language flag.
enum class Language : std::int32_t { German = 0, English = 1 };

/// A picture's name in both languages (the same name where a picture has
/// only one).
struct LocalisedPicture {
    std::string_view english;
    std::string_view german;

    [[nodiscard]] constexpr std::string_view in(Language language) const {
        return language == Language::English ? english : german;
    }
};

} // namespace plorix::layout
