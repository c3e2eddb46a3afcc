#pragma once
// The card that ends a game, drawn over the kept well: its body on the end
// card sheet ("endcard_en.png") with the captions of its rows and its two
// buttons, and the cells the game adds at run time (the title of the way
// the game ended, the mode's name, the count's caption, the line under the
// rows, the words for no place, the name field, the lit buttons). The game
// writes the numbers in the bitmap font; every word comes from the sheet,
// which exists in each language.
// Positions inside the card are relative to its top-left corner; `...Hit`
// rectangles are inclusive screen areas, `...Source` cells exclusive.

#include "game/layout/layout_rect.h"

#include <array>

namespace plorix::layout::end_card {

/// The card: its size, and where its top-left corner lies on the screen
/// (centred on the well, whose rim it covers a little).
inline constexpr LayoutSize kCardSize{340, 392};
inline constexpr LayoutPoint kCardAt{230, 104};
inline constexpr LayoutRect kBodySource{0, 0, kCardSize.width, kCardSize.height};

/// A point of the card on the screen.
[[nodiscard]] constexpr LayoutPoint onScreen(LayoutPoint inCard) {
    return {kCardAt.x + inCard.x, kCardAt.y + inCard.y};
}

// --- What the card says ------------------------------------------------------

/// How the game ended: the title cell the card shows.
enum class Ending { lost, timeUp, won, left };
inline constexpr int kEndingCount = 4;
inline constexpr LayoutSize kTitleSize{340, 44};
/// The title's place on the card, and its cell for each ending.
inline constexpr LayoutPoint kTitleAt{0, 12};
[[nodiscard]] constexpr LayoutRect titleSource(Ending ending) {
    return rectAt({350, 44 * static_cast<int>(ending)}, kTitleSize);
}

/// The mode's name under the title, in the values' gold: a cell per mode,
/// the name centred in it, drawn at kModeNameAt.
inline constexpr int kModeNameY = 58;
inline constexpr LayoutSize kModeNameSize{300, 26};
inline constexpr LayoutPoint kModeNameAt{(kCardSize.width - kModeNameSize.width) / 2, kModeNameY};
[[nodiscard]] constexpr LayoutRect modeNameSource(int mode) {
    return rectAt({0, 400 + 28 * mode}, kModeNameSize);
}
/// Where the bitmap font's capitals and digits stand in a line whose top is
/// at a value's y: cells that sit beside or in place of the font's values
/// put their baseline there.
inline constexpr double kValueBaselinePx = 16.5;

/// Five rows: score, count (rows, or matches in the mode that counts
/// them), level reached, time played and place. The card carries every
/// caption but the count's, which the game picks from two cells. Captions
/// start at kCaptionX; values end at kValueRightX.
inline constexpr int kStatRows = 5;
inline constexpr int kFirstStatY = 102;
inline constexpr int kStatStepPx = 30;
inline constexpr int kCaptionX = 30;
inline constexpr int kValueRightX = 310;
[[nodiscard]] constexpr int statY(int row) {
    return kFirstStatY + kStatStepPx * row;
}
enum class StatRow { score = 0, count = 1, level = 2, time = 3, place = 4 };
/// The place row's value when the score earned none ("not in the table"),
/// its words ending at kValueRightX.
inline constexpr LayoutSize kNoPlaceSize{140, 26};
inline constexpr LayoutRect kNoPlaceSource = rectAt({310, 400}, kNoPlaceSize);
[[nodiscard]] constexpr LayoutPoint noPlaceAt() {
    return {kValueRightX - kNoPlaceSize.width, statY(static_cast<int>(StatRow::place))};
}
inline constexpr LayoutSize kCountCaptionSize{140, 24};
inline constexpr LayoutRect kRowsCaptionSource = rectAt({350, 180}, kCountCaptionSize);
inline constexpr LayoutRect kMatchesCaptionSource = rectAt({500, 180}, kCountCaptionSize);
[[nodiscard]] constexpr LayoutPoint countCaptionAt() {
    return {kCaptionX, statY(static_cast<int>(StatRow::count)) - 1};
}

/// The line under the rows: what the place asks of the player.
enum class Hint { typeName = 0, nameSaved = 1, noPlace = 2 };
inline constexpr LayoutSize kHintSize{340, 24};
inline constexpr LayoutPoint kHintAt{0, 262};
[[nodiscard]] constexpr LayoutRect hintSource(Hint hint) {
    return rectAt({350, 210 + 26 * static_cast<int>(hint)}, kHintSize);
}

/// The name field, drawn while a place is earned; the name is written in
/// it from kNameTextAt, with the cursor after it while it can grow.
inline constexpr LayoutSize kNameFieldSize{272, 38};
inline constexpr LayoutPoint kNameFieldAt{34, 290};
inline constexpr LayoutRect kNameFieldSource = rectAt({350, 290}, kNameFieldSize);
inline constexpr LayoutPoint kNameTextAt{48, 298};
/// The widest name drawn in the field: its margin kept on the right too.
inline constexpr int kNameTextWidthPx = kNameFieldSize.width - 2 * (kNameTextAt.x - kNameFieldAt.x);
inline constexpr LayoutRect kCursorSource{630, 290, 633, 314};
inline constexpr int kCursorGapPx = 2;

// --- The buttons ---------------------------------------------------------------

/// "Play again" and "Menu": their places on the card and their lit cells.
inline constexpr LayoutSize kPlayAgainSize{150, 46};
inline constexpr LayoutSize kMenuSize{130, 46};
inline constexpr LayoutPoint kPlayAgainAt{20, 336};
inline constexpr LayoutPoint kMenuAt{190, 336};
inline constexpr LayoutRect kPlayAgainLitSource = rectAt({350, 332}, kPlayAgainSize);
inline constexpr LayoutRect kMenuLitSource = rectAt({510, 332}, kMenuSize);

/// The screen areas that light and take a press (inclusive edges).
[[nodiscard]] constexpr LayoutRect buttonHit(LayoutPoint inCard, LayoutSize size) {
    const LayoutPoint at = onScreen(inCard);
    return {at.x, at.y, at.x + size.width - 1, at.y + size.height - 1};
}
inline constexpr LayoutRect kPlayAgainHit = buttonHit(kPlayAgainAt, kPlayAgainSize);
inline constexpr LayoutRect kMenuHit = buttonHit(kMenuAt, kMenuSize);

/// The sheet holds the body and, to its right, every run-time cell.
inline constexpr std::array<LayoutRect, 18> kSheetCells{kBodySource,
                                                        titleSource(Ending::lost),
                                                        titleSource(Ending::timeUp),
                                                        titleSource(Ending::won),
                                                        titleSource(Ending::left),
                                                        kRowsCaptionSource,
                                                        kMatchesCaptionSource,
                                                        hintSource(Hint::noPlace),
                                                        kNameFieldSource,
                                                        kCursorSource,
                                                        kPlayAgainLitSource,
                                                        kMenuLitSource,
                                                        modeNameSource(0),
                                                        modeNameSource(1),
                                                        modeNameSource(2),
                                                        modeNameSource(3),
                                                        modeNameSource(4),
                                                        kNoPlaceSource};
inline constexpr LayoutSize kSheetSize = extentOf(kSheetCells);

} // namespace plorix::layout::end_card
