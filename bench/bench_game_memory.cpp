// The peak memory of the game over a 60-second headless run on the
// generated data: the title for five seconds, then games played by a
// simple bot (moves, turns and drops from a fixed pattern), a new game
// after each game over, all at 60 frames a second on a driven clock. In
// its own program, so the peak is the game's alone.

#include "bench/game_harness.h"
#include "game/input/input_mapping.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using plorix::GameWorld;
using plorix::bench::HeadlessGame;
using plorix::bench::kFrameMs;

constexpr int kRunFrames = 60'000 / static_cast<int>(kFrameMs);
constexpr int kTitleFrames = 5'000 / static_cast<int>(kFrameMs);

/// The bot's key for frame `frame`: a move, a turn or a drop every few
/// frames, none in between.
std::int32_t botKey(int frame) {
    static constexpr std::int32_t kPattern[] = {plorix::game_key::kLeft, plorix::game_key::kUp,
                                                plorix::game_key::kRight, plorix::game_key::kRight,
                                                plorix::game_key::kDown};
    if (frame % 6 != 0) {
        return plorix::game_key::kNone;
    }
    return kPattern[(frame / 6) % 5];
}

void BM_SixtySecondRun(benchmark::State& bench) {
    plorix::bench::prepareHeadlessGame();
    int games = 0;
    for (auto _ : bench) {
        auto world = std::make_unique<GameWorld>();
        HeadlessGame game(*world);
        game.start();
        game.skipBranding();
        for (int frame = 0; frame < kRunFrames; ++frame) {
            if (frame >= kTitleFrames && world->state.screenMode == plorix::kScreenModeTitle) {
                plorix::bench::beginGame(*world);
                ++games;
            }
            if (world->state.screenMode == plorix::kScreenModeGame) {
                world->state.currentKeyCode = botKey(frame);
            }
            game.frameAfter(kFrameMs);
        }
    }
    bench.counters["peak_rss_MiB"] = plorix::bench::peakResidentMiB();
    bench.counters["games"] = games;
}
BENCHMARK(BM_SixtySecondRun)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
