#pragma once
// The play clock: turns the passing of time into fall requests, animation
// ticks, the minutes of a timed game and the end of removal
// flashes. Each tick keeps a millisecond stamp in GameState::timerStamps and
// fires when more than its period has passed since it last fired; the
// differences are taken modulo 2^32, so the wrap of the clock is harmless.
// A stamp up to 2^31 ms ahead of the time given (restarted by a later
// clock read within the same frame) counts as just restarted. A tick fires
// at most once per call and never catches up.

#include "game/play/game_state.h"

#include <cstdint>

namespace plorix {

/// The ticks in the order they are taken; each value is also the index of
/// the tick's stamp in GameState::timerStamps.
enum class PlayClockTick : int {
    flyAway = 0,   ///< 1 ms: the flying cells move
    fall = 1,      ///< fallInterval: a fall step is requested
    animation = 2, ///< 80 ms: play-screen animations, pulse gate
    frames = 3,    ///< 100 ms: star frame, sweep
    minute = 4,    ///< 60 000 ms: a minute of a timed game
    fortyMs = 5,   ///< 40 ms: removal flash
};

/// How many of the timer stamps the play clock uses (the first ones).
inline constexpr int kPlayClockTickCount = 6;

inline constexpr std::uint32_t kFlyAwayPeriodMs = 1;
inline constexpr std::uint32_t kAnimationPeriodMs = 80;
inline constexpr std::uint32_t kFramesPeriodMs = 100;
inline constexpr std::uint32_t kMinutePeriodMs = 60'000;
inline constexpr std::uint32_t kFortyMsPeriodMs = 40;

/// The stamp of `tick`.
[[nodiscard]] std::uint32_t& tickStamp(GameState& state, PlayClockTick tick);

/// Restarts `tick` at `nowMs`: its next firing is a full period later.
void restartTick(GameState& state, PlayClockTick tick, std::uint32_t nowMs);

/// Notes that the running game stands still at `nowMs` (paused, the
/// tutorial card up, the window in the background); the first call of a
/// standstill counts. The time until advancePlayClock next runs does not
/// count toward a timed game's minute.
void holdPlayClock(GameState& state, std::uint32_t nowMs);

/// One call per frame while a game runs unpaused and the tutorial is not
/// showing. A standstill noted by holdPlayClock ends here: the minute's
/// stamp moves on by its length, and it does not count as time played.
/// The time played (playTimeMs) counts until the game is over. In order: the flying cells move (1
/// ms); a fall is requested (fallInterval); the play screen animates and the pulse gate re-arms (80
/// ms); the star frame and sweep advance (100 ms); a minute of a timed game passes (60 s of play,
/// counted from the start of the game); the removal flash advances (40 ms).
void advancePlayClock(GameState& state, std::uint32_t nowMs);

} // namespace plorix
