#include "game/play/fall_speed.h"

#include <array>
#include <cstddef>

namespace plorix {
namespace {

constexpr int kStageCount = 7;

struct Stage {
    std::int32_t fromRows;    // first count in modes 0, 1 and 3
    std::int32_t fromMatches; // first count in mode 2
    std::int32_t rowByRowMs;  // fallMode 0
    std::int32_t smoothMs;    // fallMode 1 or 2
};

constexpr std::array<Stage, kStageCount> kStages{{
    {0, 0, 450, 18},
    {10, 10, 400, 15},
    {20, 20, 300, 5},
    {30, 30, 200, 1},
    {40, 40, 200, 1},
    {50, 50, 200, 1},
    {58, 56, 200, 1},
}};

// The count that ends the last stage; beyond it no stage matches.
constexpr std::int32_t kLastCountedValue = 60;

// The stage of `count` in `mode`, or -1 when no stage holds it.
int stageOf(GameMode mode, std::int32_t count) {
    if (count < 0 || count > kLastCountedValue) {
        return -1;
    }
    for (int s = kStageCount - 1; s >= 0; --s) {
        const Stage& stage = kStages[static_cast<std::size_t>(s)];
        if (count >= (mode == 2 ? stage.fromMatches : stage.fromRows)) {
            return s;
        }
    }
    return -1;
}

} // namespace

void setFallSpeed(GameState& state) {
    state.speedStage = 0;
    if (state.fallMode == kFallModeRowByRow) {
        state.fallInterval = kStages[0].rowByRowMs;
    } else if (state.fallMode == kFallModeSmooth) {
        state.fallInterval = kStages[0].smoothMs;
        state.subRowOffsetPx = 0;
        state.stepPhase = 0;
    }
    if (state.gameMode != 4) {
        const std::int32_t count =
            countsMatches(state) ? state.matchesThisLevel : state.rowsThisLevel;
        const int stage = stageOf(state.gameMode, count);
        if (stage > 0) {
            state.speedStage = stage;
            const Stage& row = kStages[static_cast<std::size_t>(stage)];
            state.fallInterval =
                state.fallMode == kFallModeRowByRow ? row.rowByRowMs : row.smoothMs;
        }
    }
    state.baseInterval = state.fallInterval;
}

} // namespace plorix
