#pragma once
// What moves on the play screen between frames: the three ambient
// animations of the backgrounds, the frame of the animated tiles, the frame
// of the falling stars with the gate that lets them move, and the sweep of
// the hidden sequences. The play clock steps it through its 80 ms and
// 100 ms ticks; the play screen's drawing only reads it (the star gate
// excepted). Pure logic: no window needed.

#include "game/play/game_state.h"

#include <array>
#include <cstdint>

namespace plorix {

/// One ambient animation of a background. While inactive it counts
/// `countdownTicks` down (80 ms ticks); at 0 or below it becomes active and
/// shows frames 1 to `kAmbientMaxFrames[n]`, then rests again.
struct AmbientAnimation {
    std::int32_t countdownTicks = 0;
    std::int32_t active = 0;
    std::int32_t frame = 0;
};

inline constexpr int kAmbientAnimations = 3;
/// Highest frame of animations 1, 2 and 3.
inline constexpr std::array<std::int32_t, kAmbientAnimations> kAmbientMaxFrames{6, 6, 13};
/// Rest between two runs of an ambient animation: randomInRange(30, 120)
/// ticks of 80 ms.
inline constexpr int kAmbientRestMinTicks = 30;
inline constexpr int kAmbientRestMaxTicks = 120;
/// Frames of the animated tiles (stone pictures 0 to 5).
inline constexpr std::int32_t kAnimatedTileFrames = 6;
/// Frames of a falling star (0 to 6) and of the sweep (0 to 9).
inline constexpr std::int32_t kStarPictureFrames = 7;
inline constexpr std::int32_t kSweepPictureFrames = 10;
/// The sweep moves this far per 100 ms tick and ends once past kSweepEndPx.
inline constexpr std::int32_t kSweepStepPx = 7;
inline constexpr std::int32_t kSweepEndPx = 849;

struct PlayScreenAnimation {
    std::array<AmbientAnimation, kAmbientAnimations> ambient{};
    /// 0 to 5 with the animated-tiles option, else 0.
    std::int32_t tileFrame = 0;
    /// 0 to 6: the picture of every star.
    std::int32_t starFrame = 0;
    /// Opened by each 80 ms tick, closed by each drawing of the stars.
    bool starsMayMove = false;
    /// 0 to 9: the 100 ms counter, the sweep's picture frame.
    std::int32_t framesCounter = 0;
    /// Left edge of the sweep in screen pixels (while `sweepActive`).
    std::int32_t sweepXPx = 0;
};

/// The play clock's 80 ms tick: the ambient animations, the animated tile
/// frame (with `state.animatedTilesOption`, else 0) and the star gate.
void stepAnimationTick(PlayScreenAnimation& animation, const GameState& state);

/// The play clock's 100 ms tick: the star frame, the frame counter and,
/// while `state.sweepActive`, the sweep (cleared once it has passed).
void stepFramesTick(PlayScreenAnimation& animation, GameState& state);

/// Starts the sweep from the left edge of the screen.
void startSweep(PlayScreenAnimation& animation, GameState& state);

} // namespace plorix
