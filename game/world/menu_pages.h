#pragma once
// The pages of the title screen as the game state names them, the hover
// ids their shared buttons light, and what a press on a page did. Every
// screen and the flow between them speak of pages through these values, so
// no screen needs another to know where the player is.

#include <cstdint>

namespace plorix {

/// `menuPage` values of the title screen's pages (the main menu and the
/// running game are in game_state.h).
inline constexpr std::int32_t kMenuPageOptions = 10;
inline constexpr std::int32_t kMenuPageInstructions = 20;
/// Pages kMenuPageInstructions to this one all count as instructions.
inline constexpr std::int32_t kMenuPageInstructionsLast = 29;
inline constexpr std::int32_t kMenuPageHighscores = 30;
/// The key-binding page, opened from the options page.
inline constexpr std::int32_t kMenuPageKeys = 40;
inline constexpr std::int32_t kMenuPageCredits = 77;
inline constexpr std::int32_t kMenuPagePegBoard = 800;

/// `hoverId` of the pages' buttons (the main menu's ids are in
/// title_layout.h): the back button of the highscore, credits, keys and
/// peg-board pages, and the previous, next and back buttons of the
/// instructions.
inline constexpr std::int32_t kBackHoverId = 11;
inline constexpr std::int32_t kPreviousPageHoverId = 100;
inline constexpr std::int32_t kNextPageHoverId = 101;
inline constexpr std::int32_t kInstructionsBackHoverId = 102;
/// The highscore page's arrows to the previous and the next mode's table.
inline constexpr std::int32_t kPreviousModeHoverId = 31;
inline constexpr std::int32_t kNextModeHoverId = 32;

/// What a press did on the options page or on its keys page.
enum class OptionsPress {
    notHere,        ///< not the page, or no control under the press
    acted,          ///< a control took the press
    pictureMissing, ///< the page was left, but the title picture is missing
    keysPageAsked   ///< the "Keys and handling" control: the options are
                    ///< stored, the keys page is to open
};

} // namespace plorix
