#pragma once
// The names of the pictures the front end loads into its texture slots, in
// the game's two languages, and the choices made by theme and level. The
// English names are those of the game's picture table (picture_names.h),
// which the data generator draws with their German names.

#include "game/layout/picture_names.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plorix {

using layout::Language;
using layout::LocalisedPicture;

namespace game_pictures {

namespace names = layout::pictures;

/// True when `name` is in `table`: the fixed names below must be pictures
/// of the game's picture table.
template <typename Table>
[[nodiscard]] constexpr bool listed(const Table& table, std::string_view name) {
    for (const std::string_view entry : table) {
        if (entry == name) {
            return true;
        }
    }
    return false;
}

inline constexpr LocalisedPicture kTitle = names::localised(names::kTitle);
/// The main-menu highlights: the German variant carries the suffix.
inline constexpr LocalisedPicture kMenuHighlights = names::localised(names::kMenuHighlights);
inline constexpr LocalisedPicture kPegBoard = names::localised(names::kPegBoard);
/// The options page, the way back from the key-binding page.
inline constexpr LocalisedPicture kOptionsPage = names::localised(names::kOptionsPage);
inline constexpr LocalisedPicture kInterfaceSheet = names::localised(names::kInterfaceSheet);
inline constexpr LocalisedPicture kSymbolSheet = names::localised(names::kSymbolSheet);
/// The help card shown with the options page's pictures at start-up.
inline constexpr LocalisedPicture kHelp = names::localised("hb10_en.png");
static_assert(listed(names::kHelpPictures, kHelp.english));
/// The instructions' first page with the game's name.
inline constexpr LocalisedPicture kHelpContent = names::localised(names::kInstructionPages.front());
inline constexpr LocalisedPicture kStoneSheet = names::localised(names::kStoneSheet);
/// The keys and handling page, and its sheet (also the options page's lit
/// "Keys and handling" control, its switches and value digits).
inline constexpr LocalisedPicture kKeysPage = names::localised(names::kKeysPage);
inline constexpr LocalisedPicture kKeysSheet = names::localised(names::kKeysSheet);
/// The key names: a German sheet holds the same cells with German names.
inline constexpr LocalisedPicture kKeyLabels = names::localised(names::kKeyLabels);
inline constexpr LocalisedPicture kHighscoreModes = names::localised(names::kHighscoreModes);
inline constexpr LocalisedPicture kModeGoals = names::localised(names::kModeGoals);
inline constexpr LocalisedPicture kEndCard = names::localised(names::kEndCard);
inline constexpr LocalisedPicture kQuestionCards = names::localised(names::kQuestionCards);
/// The words of the play screen's frames and banners.
inline constexpr LocalisedPicture kPlayWords = names::localised(names::kPlayWords);
/// Stone picture `index` (0 to 6).
[[nodiscard]] constexpr LocalisedPicture stonePicture(std::size_t index) {
    return names::localised(names::kStonePictures[index]);
}

/// Tutorial card of `page` (1 to 4), or nothing for another page.
[[nodiscard]] constexpr std::optional<LocalisedPicture> tutorialPicture(int page) {
    if (page < 1 || page > static_cast<int>(names::kTutorialPages.size())) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(page - 1);
    return names::localised(names::kTutorialPages[index]);
}

/// The pause banner: one picture for theme 0, another for the other themes.
[[nodiscard]] constexpr std::string_view pausePicture(std::int32_t theme) {
    return theme == 0 ? names::kPause : names::kPauseOtherThemes;
}

/// The burst and mini-tile sheet of `theme` (0 to 4), or nothing for
/// another theme.
[[nodiscard]] constexpr std::optional<std::string_view> bonusPicture(std::int32_t theme) {
    if (theme < 0 || theme >= static_cast<std::int32_t>(names::kBonusPictures.size())) {
        return std::nullopt;
    }
    return names::kBonusPictures[static_cast<std::size_t>(theme)];
}

/// The stage of the background pictures for `level`: 0 and 1 have their
/// own, every other level shows stage 2.
[[nodiscard]] constexpr std::int32_t backgroundStage(std::int32_t level) {
    return level == 0 || level == 1 ? level : names::kStages - 1;
}

/// The background picture of `theme` (0 to 5) and `level` on `layer`
/// (names::kBackdropLayer or names::kFrameLayer), or nothing for a theme
/// that has none.
[[nodiscard]] constexpr std::optional<std::string_view>
backgroundPicture(std::int32_t theme, std::int32_t level, int layer) {
    if (theme < 0 || theme >= names::kThemes) {
        return std::nullopt;
    }
    return names::kBackgrounds[static_cast<std::size_t>(theme)][static_cast<std::size_t>(layer)]
                              [static_cast<std::size_t>(backgroundStage(level))];
}

} // namespace game_pictures
} // namespace plorix
