/*
 * Advances the play screen's counters from two independent ticks. stepAnimationTick works only on
 * the animation, while stepFramesTick also changes the game state, because the sweep's position is
 * kept in one and its on/off flag in the other. startSweep therefore sets both, and stepFramesTick
 * clears the flag at the end.
 */
#include "game/world/play_screen_animation.h"

#include "game/play/pieces.h"

namespace plorix {

namespace {

void stepAmbient(AmbientAnimation& animation, std::int32_t maxFrame) {
    if (animation.active == 0) {
        // A countdown still at its initial 0 drops to -1 and starts the run at once. A rest of 30
        // ends on the 30th tick, which already shows frame 1.
        --animation.countdownTicks;
        if (animation.countdownTicks > 0) {
            return;
        }
        animation.active = 1;
        animation.frame = 0;
    }
    ++animation.frame;
    if (animation.frame > maxFrame) {
        animation.countdownTicks = randomInRange(kAmbientRestMinTicks, kAmbientRestMaxTicks);
        animation.active = 0;
        animation.frame = 0;
    }
}

} // namespace

void stepAnimationTick(PlayScreenAnimation& animation, const GameState& state) {
    for (int n = 0; n < kAmbientAnimations; ++n) {
        stepAmbient(animation.ambient[static_cast<std::size_t>(n)],
                    kAmbientMaxFrames[static_cast<std::size_t>(n)]);
    }
    animation.tileFrame =
        state.animatedTilesOption != 0 ? (animation.tileFrame + 1) % kAnimatedTileFrames : 0;
    animation.starsMayMove = true;
}

void stepFramesTick(PlayScreenAnimation& animation, GameState& state) {
    animation.starFrame = (animation.starFrame + 1) % kStarPictureFrames;
    animation.framesCounter = (animation.framesCounter + 1) % kSweepPictureFrames;
    if (state.sweepActive != 0) {
        // After 121 ticks the position is 847 and the sweep goes on; the 122nd gives 854, past
        // 849, and ends it.
        animation.sweepXPx += kSweepStepPx;
        if (animation.sweepXPx > kSweepEndPx) {
            state.sweepActive = 0;
        }
    }
}

void startSweep(PlayScreenAnimation& animation, GameState& state) {
    animation.sweepXPx = 0;
    animation.framesCounter = 0;
    state.sweepActive = 1;
}

} // namespace plorix
