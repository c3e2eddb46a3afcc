#include "game/saved/name_entry.h"

#include <cstddef>

namespace plorix {
namespace {

constexpr std::int32_t kHighestEntryCode = 30;
constexpr std::int32_t kLetterA = 0;
constexpr std::int32_t kLetterZ = 25;
constexpr int kDigitCount = 10;

/// The character code a game key types into a name: letters and the signs
/// 0 to 30 their own, a digit 33 to 42, Space a blank (32); -1 for none.
[[nodiscard]] int nameCodeOf(std::int32_t key) {
    if (key >= 0 && key <= kHighestEntryCode) {
        return key;
    }
    if (key >= game_key::kDigit0 && key < game_key::kDigit0 + kDigitCount) {
        return layout::texts::kCodeDigit0 + (key - game_key::kDigit0);
    }
    return key == game_key::kSpace ? layout::texts::kCodeEntryBlank : -1;
}

} // namespace

void enterNameKey(NameEntry& entry, std::int32_t& currentKeyCode) {
    const std::int32_t code = currentKeyCode;
    // Space is the shipped hard drop: presses that go on past the end of
    // the game must not fill the name with blanks before it begins.
    const bool leadingSpace = code == game_key::kSpace && entry.entryLength == 0;
    const int nameCode = leadingSpace ? -1 : nameCodeOf(code);
    if (entry.entryCursorX < kNameEntryCursorEndPx && entry.entryLength < kNameEntryMaxLength &&
        nameCode >= 0) {
        entry.entryName[static_cast<std::size_t>(entry.entryLength)] =
            static_cast<std::uint8_t>(nameCode);
        entry.entryCursorX += kNameEntryCursorStepPx;
        ++entry.entryLength;
    }
    if (code == kBackspaceKeyCode && entry.entryLength > 0) {
        entry.entryCursorX -= kNameEntryCursorStepPx;
        --entry.entryLength;
        // Blank again, as an untyped place: the panel shows its underscore
        // and the table stores a blank.
        entry.entryName[static_cast<std::size_t>(entry.entryLength)] = 32;
    }
    if (code != kNoKeyCode) {
        entry.pickingLetter = false;
    }
    currentKeyCode = kNoKeyCode;
}

void pickNameLetter(NameEntry& entry, int step) {
    if (entry.pickingLetter && entry.entryLength > 0) {
        std::uint8_t& letter = entry.entryName[static_cast<std::size_t>(entry.entryLength - 1)];
        // The sum is an int, so A minus 1 is -1 and wraps to Z; in a byte it would be 255 and give
        // A.
        const int next = letter + step;
        letter = static_cast<std::uint8_t>(next > kLetterZ   ? kLetterA
                                           : next < kLetterA ? kLetterZ
                                                             : next);
        return;
    }
    std::int32_t code = step > 0 ? kLetterA : kLetterZ;
    const std::int32_t lengthBefore = entry.entryLength;
    enterNameKey(entry, code);
    // Set after the call, because enterNameKey clears the flag. A full name does not grow, so
    // picking stays off.
    entry.pickingLetter = entry.entryLength > lengthBefore;
}

void moveOnFromLetter(NameEntry& entry) {
    entry.pickingLetter = false;
}

void resetNameEntry(NameEntry& entry) {
    entry.entryName = NameEntry::blankEntryName();
    entry.entryLength = 0;
    entry.entryCursorX = 0;
    entry.pickingLetter = false;
}

bool takeReturnPress(NameEntry& entry, bool returnDown) {
    if (!returnDown) {
        entry.returnLatch = 1;
        return false;
    }
    // A held Return counts in its first frame only: the latch drops to 0 and stays there until a
    // call sees the key up.
    if (entry.returnLatch == 1) {
        entry.returnLatch = 0;
        return true;
    }
    return false;
}

} // namespace plorix
