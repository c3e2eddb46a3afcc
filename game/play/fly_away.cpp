#include "game/play/fly_away.h"

#include "game/play/pieces.h"

#include <cstddef>

namespace plorix {
namespace {

// A cell this far above the screen's top edge has left it.
constexpr std::int32_t kGoneAbovePx = -30;
// Cells left of this x drift left, the others right.
constexpr std::int32_t kDriftSplitPx = 360;
// The flight moves the slots below this one only, so the last slot, should
// it ever be launched, stays where it started until the next game.
constexpr int kMovedSlotCount = kFlyAwaySlotCount - 1;

} // namespace

void freeAllFlyAwaySlots(FlyAwaySlots& slots) {
    for (FlyAwaySlot& slot : slots) {
        slot.active = 0;
    }
}

bool launchFlyAwayCell(FlyAwaySlots& slots, int slot, std::int32_t xPx, std::int32_t yPx,
                       std::int32_t kind) {
    if (slot < 0 || slot >= kFlyAwaySlotCount) {
        return false;
    }
    FlyAwaySlot& cell = slots[static_cast<std::size_t>(slot)];
    if (cell.active != 0) {
        return false;
    }
    cell = FlyAwaySlot{xPx, yPx, 1, kind};
    return true;
}

void moveFlyAwayCells(FlyAwaySlots& slots) {
    for (int k = 0; k < kMovedSlotCount; ++k) {
        FlyAwaySlot& cell = slots[static_cast<std::size_t>(k)];
        if (cell.active == 0) {
            continue;
        }
        if (cell.y > kGoneAbovePx) {
            cell.y -= randomInRange(3, 6);
            if (cell.x < kDriftSplitPx) {
                cell.x -= randomInRange(1, 4);
            } else {
                cell.x += randomInRange(1, 4);
            }
        } else {
            cell.active = 0;
        }
    }
}

} // namespace plorix
