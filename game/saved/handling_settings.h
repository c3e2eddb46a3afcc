#pragma once
// How the pieces answer the keys: the auto-shift delay and rate, the soft
// drop's speed, the ghost piece and the classic hold. Their settings, their
// ranges, the steps the keys and handling page takes through them, and the
// play fields they live in.

#include "game/saved/save_store.h"

#include <cstdint>

namespace plorix {

struct GameState;

/// The handling settings' ranges: the auto-shift delay and rate in
/// milliseconds, the soft drop in rows a second (kSoftDropInstant, 0, for
/// straight down).
inline constexpr std::int32_t kAutoShiftDelayMinMs = 50;
inline constexpr std::int32_t kAutoShiftDelayMaxMs = 300;
inline constexpr std::int32_t kAutoShiftRateMaxMs = 100;
inline constexpr std::int32_t kSoftDropRateMin = 10;
inline constexpr std::int32_t kSoftDropRateMax = 60;

/// One set of handling values; each field starts at its shipped value.
struct Handling {
    /// "AutoShiftDelayMs": a held move key waits this long before the
    /// piece slides, 50 to 300.
    std::int32_t autoShiftDelayMs = 167;
    /// "AutoShiftRateMs": then a cell every so many milliseconds, 0 to 100
    /// (0: straight to the wall).
    std::int32_t autoShiftRateMs = 33;
    /// "SoftDropRowsPerSecond": 10 to 60, or 0 for straight down.
    std::int32_t softDropRowsPerSecond = 20;
    /// "GhostPiece": 1 shows where the piece will land.
    std::int32_t ghostPiece = 1;
    /// "ClassicHold": 1 hold swaps the next piece (the first hold of the
    /// game), 0 it puts the falling piece aside.
    std::int32_t classicHold = 0;

    friend constexpr bool operator==(const Handling&, const Handling&) = default;
};

inline constexpr Handling kShippedHandling{};

/// The settings of the keys and handling page, in its order.
enum class HandlingSetting { autoShiftDelay, autoShiftRate, softDrop, ghostPiece, classicHold };

/// `handling` as play can use it: each value out of its range brought to
/// the nearest value in it (a soft drop below 10 but above 0 to 10), each
/// switch to 0 or 1.
[[nodiscard]] Handling usableHandling(const Handling& handling);

/// The handling stored in the settings file, made usable; a missing key
/// gives the shipped value.
[[nodiscard]] Handling readHandling(const SaveStore& store);

/// Writes all five handling settings. False when a write failed.
bool storeHandling(const SaveStore& store, const Handling& handling);

/// The handling play uses now, and hands `handling` to play.
[[nodiscard]] Handling handlingOf(const GameState& state);
void applyHandling(const Handling& handling, GameState& state);

/// One step of `setting`, up (`direction` > 0) or down (< 0), through its
/// steps: the delay and rate in whole frames of 60 a second (50, 67, 83 …
/// 300 ms; 0, 17, 33 … 100 ms), the soft drop 10 to 60 rows a second in
/// tens, then straight down. A value between two steps goes to the next
/// step its way. At either end it stays, unless `wrapRound`: then up from
/// the last step gives the first. A switch flips whatever the direction.
[[nodiscard]] Handling steppedHandling(Handling handling, HandlingSetting setting, int direction,
                                       bool wrapRound);

} // namespace plorix
