#pragma once
// Texts that the game and its data share: the names of the five game modes
// (painted on the options page, stored as highscore labels) and the
// highscore character code.

#include "game/layout/marked_text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plorix::layout::texts {

/// Mode names by game mode 0 to 4, as the options page shows them.
inline constexpr std::array<std::string_view, 5> kModeNames{
    N_("Classic"), N_("Vanishing"), N_("Magic"), N_("Dig Out"), N_("Rising")};

/// The highscore character code: letters A to Z are 0 to 25.
inline constexpr std::uint8_t kCodeBlankInLabel = 28; ///< blank between words of a label
inline constexpr std::uint8_t kCodeLabelFiller = 30;  ///< after the end of a label
inline constexpr std::uint8_t kCodeEntryBlank = 32;   ///< untyped place, or space, of a name
inline constexpr std::uint8_t kCodeDigit0 = 33;       ///< digits 0 to 9 are 33 to 42
inline constexpr std::uint8_t kCodeEmpty = 255;       ///< nothing stored
inline constexpr std::size_t kNameBytes = 27;

using NameCode = std::array<std::uint8_t, kNameBytes>;

/// A text in the character code: letters (either case) to 0 to 25, digits
/// to 33 to 42, a space to `blank`, anything else dropped; the rest of the
/// 27 bytes is `filler`.
[[nodiscard]] constexpr NameCode encode(std::string_view text, std::uint8_t blank,
                                        std::uint8_t filler) {
    NameCode code{};
    code.fill(filler);
    std::size_t n = 0;
    for (const char c : text) {
        if (n == kNameBytes) {
            break;
        }
        if (c >= 'A' && c <= 'Z') {
            code[n++] = static_cast<std::uint8_t>(c - 'A');
        } else if (c >= 'a' && c <= 'z') {
            code[n++] = static_cast<std::uint8_t>(c - 'a');
        } else if (c >= '0' && c <= '9') {
            code[n++] = static_cast<std::uint8_t>(kCodeDigit0 + (c - '0'));
        } else if (c == ' ') {
            code[n++] = blank;
        }
    }
    return code;
}

/// The highscore label of game mode `mode` (0 to 4): its name, code 28
/// between words, code 30 to the end.
[[nodiscard]] constexpr NameCode modeLabel(std::size_t mode) {
    return encode(kModeNames[mode], kCodeBlankInLabel, kCodeLabelFiller);
}

/// A player's name as the entry stores it: letters, digits and spaces, then
/// untyped places.
[[nodiscard]] constexpr NameCode playerName(std::string_view name) {
    return encode(name, kCodeEntryBlank, kCodeEntryBlank);
}

} // namespace plorix::layout::texts
