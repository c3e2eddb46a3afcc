/*
 * Moves the handling values between the settings file, the play state and the page that steps
 * through them. Reading starts from the shipped values, lets stored ones replace them and then
 * forces the result into range, so readHandling hands out values play can use. Stepping changes a
 * copy by searching ordered tables, and the caller has to apply the result to the play state and
 * store it. Neither storing nor applying checks the ranges again.
 */
#include "game/saved/handling_settings.h"

#include "game/play/game_state.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"

#include <algorithm>
#include <array>
#include <span>

namespace plorix {
namespace {

namespace key = settings_key;

// Whole frames at 60 a second, rounded to the millisecond: the delay from
// 3 to 18 frames, the rate from 0 to 6.
constexpr std::array<std::int32_t, 16> kDelayStepsMs{50,  67,  83,  100, 117, 133, 150, 167,
                                                     183, 200, 217, 233, 250, 267, 283, 300};
// An entry for n frames is n * 1000 / 60, so 2 frames are 33.3 ms, kept as 33, the shipped rate.
// The first and last entries equal the limits usableHandling clamps to, so the two must change
// together.
constexpr std::array<std::int32_t, 7> kRateStepsMs{0, 17, 33, 50, 67, 83, 100};
// The soft drop's steps in the order they are stepped through: straight
// down is the fastest, after 60.
constexpr std::array<std::int32_t, 7> kSoftDropSteps{10, 20, 30, 40, 50, 60, kSoftDropInstant};

// Where a soft-drop speed stands in the stepping order.
[[nodiscard]] std::int32_t softDropRank(std::int32_t rowsPerSecond) {
    // Straight down is stored as 0 yet has to count as the fastest, so it ranks 61, just above 60.
    return rowsPerSecond == kSoftDropInstant ? kSoftDropRateMax + 1 : rowsPerSecond;
}

// Compares ranks, so the value need not be a step itself: a rate of 40 goes up to 50 and down to
// 33. The steps must not be empty and must ascend in rank, because the first match is taken as the
// nearest.
[[nodiscard]] std::int32_t stepped(std::span<const std::int32_t> steps, std::int32_t value,
                                   int direction, bool wrapRound, bool softDrop) {
    const auto rank = [softDrop](std::int32_t v) { return softDrop ? softDropRank(v) : v; };
    const std::int32_t at = rank(value);
    if (direction > 0) {
        const auto next = std::find_if(steps.begin(), steps.end(),
                                       [&](std::int32_t step) { return rank(step) > at; });
        if (next != steps.end()) {
            return *next;
        }
        // No step ranks higher. A soft drop of 0 has rank 61, so a wrapping step up from it gives
        // 10.
        return wrapRound ? steps.front() : steps.back();
    }
    const auto previous = std::find_if(steps.rbegin(), steps.rend(),
                                       [&](std::int32_t step) { return rank(step) < at; });
    // Searching from the back meets the largest smaller step first. There is no wrapping
    // downwards: at or below the first step the result is the first step, whatever wrapRound says.
    return previous != steps.rend() ? *previous : steps.front();
}

} // namespace

Handling usableHandling(const Handling& handling) {
    Handling h = handling;
    h.autoShiftDelayMs = std::clamp(h.autoShiftDelayMs, kAutoShiftDelayMinMs, kAutoShiftDelayMaxMs);
    h.autoShiftRateMs = std::clamp(h.autoShiftRateMs, 0, kAutoShiftRateMaxMs);
    // 0 lies outside 10 to 60, so without this test the clamp would turn straight down into 10
    // rows a second.
    if (h.softDropRowsPerSecond != kSoftDropInstant) {
        h.softDropRowsPerSecond =
            std::clamp(h.softDropRowsPerSecond, kSoftDropRateMin, kSoftDropRateMax);
    }
    h.ghostPiece = h.ghostPiece != 0 ? 1 : 0;
    h.classicHold = h.classicHold != 0 ? 1 : 0;
    return h;
}

Handling readHandling(const SaveStore& store) {
    const SettingsHold readOnce(store);
    Handling h;
    // The field still holds its shipped value when it is passed along as the fallback.
    const auto read = [&store](std::string_view name, std::int32_t& field) {
        field = readSettingInt(store, name, field);
    };
    read(key::kAutoShiftDelay, h.autoShiftDelayMs);
    read(key::kAutoShiftRate, h.autoShiftRateMs);
    read(key::kSoftDropRate, h.softDropRowsPerSecond);
    read(key::kGhostPiece, h.ghostPiece);
    read(key::kClassicHold, h.classicHold);
    return usableHandling(h);
}

bool storeHandling(const SaveStore& store, const Handling& handling) {
    const std::array<SettingEntry, 5> entries{{
        {key::kAutoShiftDelay, handling.autoShiftDelayMs},
        {key::kAutoShiftRate, handling.autoShiftRateMs},
        {key::kSoftDropRate, handling.softDropRowsPerSecond},
        {key::kGhostPiece, handling.ghostPiece},
        {key::kClassicHold, handling.classicHold},
    }};
    return writeSettingInts(store, entries);
}

Handling handlingOf(const GameState& state) {
    // The initialisers must follow the field order of Handling; the fields share one type, so a
    // swapped pair would still compile.
    return {static_cast<std::int32_t>(state.autoShiftDelayMs),
            static_cast<std::int32_t>(state.autoShiftRateMs), state.softDropRowsPerSecond,
            state.ghostPieceOption, state.classicHoldOption};
}

// The delay and rate become unsigned here, and -1 would turn into 4294967295, so the values must
// have been through usableHandling first.
void applyHandling(const Handling& handling, GameState& state) {
    state.autoShiftDelayMs = static_cast<std::uint32_t>(handling.autoShiftDelayMs);
    state.autoShiftRateMs = static_cast<std::uint32_t>(handling.autoShiftRateMs);
    state.softDropRowsPerSecond = handling.softDropRowsPerSecond;
    state.ghostPieceOption = handling.ghostPiece;
    state.classicHoldOption = handling.classicHold;
}

Handling steppedHandling(Handling handling, HandlingSetting setting, int direction,
                         bool wrapRound) {
    // Tested before the switch because the two on/off settings flip without looking at the
    // direction.
    if (direction == 0) {
        return handling;
    }
    switch (setting) {
    case HandlingSetting::autoShiftDelay:
        handling.autoShiftDelayMs =
            stepped(kDelayStepsMs, handling.autoShiftDelayMs, direction, wrapRound, false);
        break;
    case HandlingSetting::autoShiftRate:
        handling.autoShiftRateMs =
            stepped(kRateStepsMs, handling.autoShiftRateMs, direction, wrapRound, false);
        break;
    case HandlingSetting::softDrop:
        handling.softDropRowsPerSecond =
            stepped(kSoftDropSteps, handling.softDropRowsPerSecond, direction, wrapRound, true);
        break;
    case HandlingSetting::ghostPiece:
        handling.ghostPiece = handling.ghostPiece != 0 ? 0 : 1;
        break;
    case HandlingSetting::classicHold:
        handling.classicHold = handling.classicHold != 0 ? 0 : 1;
        break;
    }
    return handling;
}

} // namespace plorix
