#pragma once
// The cells of cleared rows that fly off the top of the play screen. Each
// cleared cell takes a slot numbered by its row and column; the play clock
// moves the active slots until they leave the screen.

#include <array>
#include <cstdint>

namespace plorix {

/// One flying cell: its top-left corner in logical pixels, whether the slot
/// is in use, and its kind as 0 ('A') to 9 ('J').
struct FlyAwaySlot {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t active = 0;
    std::int32_t kind = 0;
};

inline constexpr int kFlyAwaySlotCount = 500;

using FlyAwaySlots = std::array<FlyAwaySlot, kFlyAwaySlotCount>;

/// Frees every slot, as at the start of a game.
void freeAllFlyAwaySlots(FlyAwaySlots& slots);

/// Starts a flying cell in slot `slot` at (xPx, yPx) with `kind` (0 to 9).
/// A busy slot, or a number outside the slots, leaves everything as it was
/// and the cell does not fly. Returns true when the cell flies.
bool launchFlyAwayCell(FlyAwaySlots& slots, int slot, std::int32_t xPx, std::int32_t yPx,
                       std::int32_t kind);

/// One step of the flight (the play clock's 1 ms tick): each active slot 0
/// to 498 above y = -30 rises by 3 to 5 pixels and drifts 1 to 3 pixels
/// away from the middle of the screen; one at -30 or above the top is freed.
/// Draws from the game's random numbers: y first, then x.
void moveFlyAwayCells(FlyAwaySlots& slots);

} // namespace plorix
