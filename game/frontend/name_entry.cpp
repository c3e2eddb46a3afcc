/*
 * Edits the highscore name one key at a time, keeping the length and the cursor's pixel position
 * in step, and turns a held Return into single presses.
 */
#include "game/frontend/name_entry.h"

#include <cstddef>

namespace plorix {
namespace {

constexpr std::int32_t kHighestEntryCode = 30;

} // namespace

void enterNameKey(NameEntry& entry, std::int32_t& currentKeyCode) {
    const std::int32_t code = currentKeyCode;
    // The length check keeps the write inside the name's buffer.
    if (entry.entryCursorX < kNameEntryCursorEndPx && entry.entryLength < kNameEntryMaxLength &&
        code >= 0 && code <= kHighestEntryCode) {
        entry.entryName[static_cast<std::size_t>(entry.entryLength)] =
            static_cast<std::uint8_t>(code);
        entry.entryCursorX += kNameEntryCursorStepPx;
        ++entry.entryLength;
    }
    if (code == kBackspaceKeyCode && entry.entryLength > 0) {
        entry.entryCursorX -= kNameEntryCursorStepPx;
        --entry.entryLength;
        entry.entryName[static_cast<std::size_t>(entry.entryLength)] = 255;
    }
    // Cleared whether or not it was used, so one key press enters one letter.
    currentKeyCode = kNoKeyCode;
}

void resetNameEntry(NameEntry& entry) {
    entry.entryName = NameEntry::blankEntryName();
    entry.entryLength = 0;
    entry.entryCursorX = 0;
}

bool takeReturnPress(NameEntry& entry, bool returnDown) {
    if (!returnDown) {
        entry.returnLatch = 1;
        return false;
    }
    // The latch is armed by a frame with Return up. Down, down, up, down from an armed latch gives
    // true, false, false, true.
    if (entry.returnLatch == 1) {
        entry.returnLatch = 0;
        return true;
    }
    return false;
}

} // namespace plorix
