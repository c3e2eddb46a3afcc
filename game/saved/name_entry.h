#pragma once
// Typing a name for a new highscore on the title screen: letters are added,
// Backspace removes the last one, Return (in highscores.h) confirms.

#include "game/input/game_keys.h"
#include "game/layout/game_texts.h"
#include "game/layout/title_layout.h"

#include <array>
#include <cstdint>

namespace plorix {

/// Characters a name can hold: as many as the entry panel shows, so none is
/// typed blind (the stored name keeps its 27 bytes, blank after these).
/// Each takes 16 pixels of the cursor.
inline constexpr std::int32_t kNameEntryMaxLength = layout::title::kEntryShownCharacters;
inline constexpr std::int32_t kNameEntryCursorStepPx = 16;
inline constexpr std::int32_t kNameEntryCursorEndPx = kNameEntryMaxLength * kNameEntryCursorStepPx;

/// The name being typed and the Return latch. One lives for the whole run
/// of the program; confirmation blanks it for the next name.
struct NameEntry {
    /// The typed characters in the highscore character code; untyped places,
    /// and places emptied by Backspace, hold 32 (blank).
    std::array<std::uint8_t, 29> entryName = blankEntryName();
    /// Characters typed, 0 to kNameEntryMaxLength.
    std::int32_t entryLength = 0;
    /// Cursor position in pixels, 16 per character: 0 to kNameEntryCursorEndPx.
    std::int32_t entryCursorX = 0;
    /// 1 when Return has been up since it last confirmed (1 at start).
    std::int32_t returnLatch = 1;
    /// True while the last character is being picked with Up and Down (a
    /// pad's d-pad): the next pick changes it rather than adding one.
    bool pickingLetter = false;

    [[nodiscard]] static constexpr std::array<std::uint8_t, 29> blankEntryName() {
        std::array<std::uint8_t, 29> blank{};
        blank.fill(32);
        return blank;
    }
};

/// Applies `currentKeyCode` to the entry, then sets it to no key. Codes 0
/// to 30 (the letters, and the few signs of the glyph strip), the digits
/// and Space (not as the first character) are added while fewer than
/// kNameEntryMaxLength characters are typed; Backspace removes the last character; every other code
/// is dropped.
void enterNameKey(NameEntry& entry, std::int32_t& currentKeyCode);

/// Up (`step` 1) or Down (-1) without a keyboard's letters: the character
/// being picked moves to the next or previous letter, A after Z and Z
/// before A; with none being picked, a new one is added (A going up, Z
/// going down) while the name has room.
void pickNameLetter(NameEntry& entry, int step);

/// Right: the picked character stays, and the next pick adds another.
void moveOnFromLetter(NameEntry& entry);

/// Empties the typed name (all 32) and puts the cursor at the start; the
/// Return latch is kept.
void resetNameEntry(NameEntry& entry);

/// The Return latch, once per frame: true when Return is down and had been
/// up since its last press was taken (the press is taken now).
[[nodiscard]] bool takeReturnPress(NameEntry& entry, bool returnDown);

} // namespace plorix
