/*
 * Draws the card shown after a game and answers which of its buttons lies under the pointer.
 * Drawing only reads the world: the figures come from the game state, while the ending, the place,
 * the saved name and the lit button come from the flow's end-card record, which must be filled in
 * beforehand. Card parts are placed in card coordinates and shifted to the screen at the last
 * moment. The name area has three forms: typing, saved, or no place earned.
 */
#include "game/screens/end_card.h"

#include "game/layout/game_texts.h"
#include "game/layout/play_screen_layout.h"
#include "game/media/bitmap_font.h"
#include "game/media/highscore_drawing.h"
#include "game/media/sheet_drawing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace plorix {
namespace {

namespace card = layout::end_card;
using layout::LayoutPoint;

// Colours are alpha, red, green, blue from the top byte down, so this is fully opaque white.
constexpr WindowsLayer::D3DCOLOR kValueInk = 0xFFFFFFFF;
constexpr std::uint32_t kMsPerSecond = 1000;
constexpr std::uint32_t kSecondsPerMinute = 60;

/// The mode whose name and table the card shows: a mode outside the range
/// uses Classic's table.
[[nodiscard]] int shownMode(GameMode mode) {
    return mode >= 0 && mode < kGameModeCount ? mode : 0;
}

// `inCard` counts from the card's top left corner; the shift to the screen happens here, so
// callers must not apply onScreen first.
void drawAt(const GameWorld& world, const layout::LayoutRect& source, LayoutPoint inCard) {
    drawCell(world.resources.sprite, world.resources.textures.endCard, source,
             card::onScreen(inCard));
}

/// `text` in the bitmap font, ending at the card's value edge on `row`.
void drawValue(const GameWorld& world, card::StatRow row, const std::string& text) {
    // Right-aligned by measuring first: the text starts its own width to the left of the value
    // edge, so longer numbers grow leftwards.
    const LayoutPoint at =
        card::onScreen({card::kValueRightX - textWidth(text), card::statY(static_cast<int>(row))});
    drawText(world.resources.sprite, world.resources.textures.fontPicture, at.x, at.y, text,
             kValueInk);
}

void drawValues(const GameWorld& world) {
    const GameState& s = world.state;
    // One answer picks both the caption and the number below, so the two cannot disagree.
    const bool matches = countsMatches(s);
    drawAt(world, matches ? card::kMatchesCaptionSource : card::kRowsCaptionSource,
           card::countCaptionAt());
    drawValue(world, card::StatRow::score, std::to_string(s.gameScore));
    drawValue(world, card::StatRow::count,
              std::to_string(matches ? s.matchesInGame : s.rowsInGame));
    drawValue(world, card::StatRow::level, std::to_string(layout::play::shownLevel(s.level)));
    drawValue(world, card::StatRow::time, playTimeText(s.playTimeMs));
    // Tested for presence, not for zero: place index 0 is the top of the table.
    if (world.flow.endCard.place) {
        drawValue(world, card::StatRow::place, placeText(*world.flow.endCard.place));
    } else {
        drawAt(world, card::kNoPlaceSource, card::noPlaceAt());
    }
}

void drawModeName(const GameWorld& world) {
    drawAt(world, card::modeNameSource(shownMode(world.state.gameMode)), card::kModeNameAt);
}

/// The name typed so far, as the table will show it.
[[nodiscard]] std::string typedName(const NameEntry& entry) {
    NameCode code{};
    std::copy_n(entry.entryName.begin(), code.size(), code.begin());
    // Whatever the entry buffer holds past the typed length is blanked, so leftover letters do not
    // show. A negative length counts as 0 and blanks the whole code; cast unclamped, it would
    // become a huge index and skip the loop.
    for (std::size_t i = static_cast<std::size_t>(std::max(entry.entryLength, 0)); i < code.size();
         ++i) {
        code[i] = layout::texts::kCodeEntryBlank;
    }
    return highscoreText(code);
}

/// The hint under the rows and, with a place, the name field: the name
/// being typed with its cursor, or the name it went in under.
void drawNamePart(const GameWorld& world) {
    const GameState& s = world.state;
    const EndCard& endCard = world.flow.endCard;
    const bool typing = s.newHighscore != 0;
    // Typing wins over a saved name, so a name still held in the record does not hide the entry in
    // progress.
    const card::Hint hint = typing                          ? card::Hint::typeName
                            : endCard.savedName.has_value() ? card::Hint::nameSaved
                                                            : card::Hint::noPlace;
    drawAt(world, card::hintSource(hint), card::kHintAt);
    if (!typing && !endCard.savedName) {
        return;
    }
    drawAt(world, card::kNameFieldSource, card::kNameFieldAt);
    // The cut name is also what the cursor is measured from below, which keeps the cursor next to
    // the last visible letter.
    const std::string name = textCutToWidth(
        typing ? typedName(world.nameEntry) : *endCard.savedName, card::kNameTextWidthPx);
    const LayoutPoint at = card::onScreen(card::kNameTextAt);
    drawText(world.resources.sprite, world.resources.textures.fontPicture, at.x, at.y, name,
             kValueInk);
    // At full length the cursor goes away, as no further letter fits.
    if (typing && world.nameEntry.entryLength < kNameEntryMaxLength) {
        drawAt(world, card::kCursorSource,
               {card::kNameTextAt.x + textWidth(name) + card::kCursorGapPx, card::kNameTextAt.y});
    }
}

void drawLitButton(const GameWorld& world) {
    switch (world.flow.endCard.hover) {
    case kEndCardPlayAgainHover:
        drawAt(world, card::kPlayAgainLitSource, card::kPlayAgainAt);
        break;
    case kEndCardMenuHover:
        drawAt(world, card::kMenuLitSource, card::kMenuAt);
        break;
    default:
        break;
    }
}

} // namespace

std::string playTimeText(std::uint32_t playTimeMs) {
    // Division drops the fraction: 59999 ms shows "59 s". 245000 ms is 245 seconds, which splits
    // into 4 minutes and a rest of 5, padded to "4 min 05 s".
    const std::uint32_t seconds = playTimeMs / kMsPerSecond;
    if (seconds < kSecondsPerMinute) {
        return std::to_string(seconds) + " s";
    }
    const std::uint32_t rest = seconds % kSecondsPerMinute;
    return std::to_string(seconds / kSecondsPerMinute) + " min " + (rest < 10 ? "0" : "") +
           std::to_string(rest) + " s";
}

std::string placeText(int place) {
    return std::to_string(place + 1);
}

// The order decides: a won game counts as won even if its time has also run out. minutesLeft
// matters only with a time limit set, so a 0 there in an untimed game is still a loss.
layout::end_card::Ending endingOf(const GameState& state) {
    if (state.gameWon != 0) {
        return card::Ending::won;
    }
    if (state.timeLimit != 0 && state.minutesLeft <= 0) {
        return card::Ending::timeUp;
    }
    return card::Ending::lost;
}

// Edges count as part of a button. Should the two areas ever overlap, "Play again" is tested first
// and wins.
std::int32_t endCardButtonAt(const GameState& state) {
    if (card::kPlayAgainHit.containsInclusive(state.mouseX, state.mouseY)) {
        return kEndCardPlayAgainHover;
    }
    if (card::kMenuHit.containsInclusive(state.mouseX, state.mouseY)) {
        return kEndCardMenuHover;
    }
    return 0;
}

void drawEndCard(const GameWorld& world) {
    if (world.state.gameOverCard == 0 || world.resources.sprite == nullptr) {
        return;
    }
    // The body goes first because every later part is drawn on top of it, the lit button last.
    drawAt(world, card::kBodySource, {0, 0});
    drawAt(world, card::titleSource(world.flow.endCard.ending), card::kTitleAt);
    drawModeName(world);
    drawValues(world);
    drawNamePart(world);
    drawLitButton(world);
}

} // namespace plorix
