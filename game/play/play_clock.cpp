#include "game/play/play_clock.h"

#include "game/play/fly_away.h"
#include "game/play/play_services.h"
#include "game/play/removal_flash.h"

#include <cstddef>

namespace plorix {
namespace {

static_assert(kPlayClockTickCount <= kTimerStampCount);

// True, and the tick restarted, when more than `periodMs` has passed. A
// stamp ahead of `nowMs` was restarted by a clock read later in the same
// frame (a turn, a landing): no time has passed for it yet.
bool fires(GameState& state, PlayClockTick tick, std::uint32_t periodMs, std::uint32_t nowMs) {
    std::uint32_t& stamp = tickStamp(state, tick);
    // Stamp 4294967290 and nowMs 10 give 16 across the wrap; a stamp 5 ms ahead gives -5, not a
    // huge unsigned value that would fire at once.
    const auto elapsedMs = static_cast<std::int32_t>(nowMs - stamp);
    if (elapsedMs <= 0 || static_cast<std::uint32_t>(elapsedMs) <= periodMs) {
        return false;
    }
    stamp = nowMs;
    return true;
}

void countDown(std::int32_t& counter) {
    if (counter > 0) {
        --counter;
    }
}

/// Played time counts while the game is not over, up to now or, when a
/// standstill ends now, up to its start.
void countPlayTime(GameState& state, std::uint32_t nowMs, bool afterStandstill) {
    const std::uint32_t untilMs = afterStandstill ? state.playClockHeldAtMs : nowMs;
    const auto playedMs = static_cast<std::int32_t>(untilMs - state.playTimeCountedToMs);
    if (state.gameOver == 0 && playedMs > 0) {
        state.playTimeMs += static_cast<std::uint32_t>(playedMs);
    }
    state.playTimeCountedToMs = nowMs;
}

} // namespace

std::uint32_t& tickStamp(GameState& state, PlayClockTick tick) {
    return state.timerStamps[static_cast<std::size_t>(tick)];
}

void restartTick(GameState& state, PlayClockTick tick, std::uint32_t nowMs) {
    tickStamp(state, tick) = nowMs;
}

void holdPlayClock(GameState& state, std::uint32_t nowMs) {
    if (state.playClockHeld == 0) {
        state.playClockHeld = 1;
        state.playClockHeldAtMs = nowMs;
    }
}

void advancePlayClock(GameState& state, std::uint32_t nowMs) {
    const bool afterStandstill = state.playClockHeld != 0;
    countPlayTime(state, nowMs, afterStandstill);
    if (afterStandstill) {
        tickStamp(state, PlayClockTick::minute) += nowMs - state.playClockHeldAtMs;
        state.playClockHeld = 0;
    }
    PlayServices& services = playServices(state);
    if (fires(state, PlayClockTick::flyAway, kFlyAwayPeriodMs, nowMs)) {
        moveFlyAwayCells(state.flyAwaySlots);
    }
    if (fires(state, PlayClockTick::fall, static_cast<std::uint32_t>(state.fallInterval), nowMs)) {
        state.fallRequest = 1;
    }
    if (fires(state, PlayClockTick::animation, kAnimationPeriodMs, nowMs)) {
        services.animationTick(state);
        countDown(state.pulseStepReady);
    }
    if (fires(state, PlayClockTick::frames, kFramesPeriodMs, nowMs)) {
        services.framesTick(state);
    }
    if (fires(state, PlayClockTick::minute, kMinutePeriodMs, nowMs)) {
        --state.minutesLeft;
    }
    if (fires(state, PlayClockTick::fortyMs, kFortyMsPeriodMs, nowMs)) {
        advanceFlash(state);
    }
}

} // namespace plorix
