// Whole frames of the real game on the generated data with the software
// renderer at 800 × 600: the title screen, a paused game, the busiest play
// screen (theme 0 at level 2 with its ambient animations and stars, a full
// well, animated tiles, two live bursts), the start-up from constructing
// the application to its first game frame, and the step from the title to
// the first frame of a game.

#include "bench/game_harness.h"
#include "game/media/game_resources.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using plorix::GameState;
using plorix::GameWorld;
using plorix::bench::HeadlessGame;
using plorix::bench::kFrameMs;

struct Prepared {
    Prepared() { plorix::bench::prepareHeadlessGame(); }
};

void prepareOnce() {
    static Prepared prepared;
}

void BM_StartUpToFirstGameFrame(benchmark::State& bench) {
    prepareOnce();
    for (auto _ : bench) {
        auto world = std::make_unique<GameWorld>();
        auto game = std::make_unique<HeadlessGame>(*world);
        game->start();
        game->skipBranding();
        game->frameAfter(kFrameMs);
        benchmark::DoNotOptimize(world->state.screenMode);
        bench.PauseTiming(); // tearing down is not start-up
        game.reset();
        world.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstGameFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

/// From the title to the first frame of a game: the game's own loads and
/// the pictures the play screen decodes when it first draws them.
void BM_BeginGameToFirstPlayFrame(benchmark::State& bench) {
    prepareOnce();
    for (auto _ : bench) {
        bench.PauseTiming();
        auto world = std::make_unique<GameWorld>();
        auto game = std::make_unique<HeadlessGame>(*world);
        game->start();
        game->skipBranding();
        bench.ResumeTiming();
        plorix::bench::beginGame(*world);
        game->frameAfter(kFrameMs);
        benchmark::DoNotOptimize(world->state.screenMode);
        bench.PauseTiming();
        game.reset();
        world.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_BeginGameToFirstPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TitleFrame(benchmark::State& bench) {
    prepareOnce();
    auto world = std::make_unique<GameWorld>();
    HeadlessGame game(*world);
    game.start();
    game.skipBranding();
    for (auto _ : bench) {
        game.frameAfter(kFrameMs);
    }
    if (world->state.screenMode != plorix::kScreenModeTitle) {
        bench.SkipWithError("the title screen was left");
    }
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

/// A paused game: the banner's pulse moves every 250 ms, nothing else.
void BM_PausedFrame(benchmark::State& bench) {
    prepareOnce();
    auto world = std::make_unique<GameWorld>();
    HeadlessGame game(*world);
    game.start();
    game.skipBranding();
    plorix::bench::beginGame(*world);
    for (int frame = 0; frame < 10; ++frame) {
        game.frameAfter(kFrameMs);
    }
    world->state.paused = 1;
    for (auto _ : bench) {
        game.frameAfter(kFrameMs);
    }
    if (world->state.paused == 0) {
        bench.SkipWithError("the pause ended");
    }
}
BENCHMARK(BM_PausedFrame)->Unit(benchmark::kMicrosecond);

/// Rows 2 to 21 full but for one hole each, of changing kinds, so nothing
/// clears and the piece keeps the top rows.
void fillWell(GameState& s) {
    constexpr int kPlayColumns = plorix::kLastPlayColumn - plorix::kFirstPlayColumn + 1;
    for (int row = 2; row <= plorix::kLastPlayRow; ++row) {
        for (int column = plorix::kFirstPlayColumn; column <= plorix::kLastPlayColumn; ++column) {
            const bool hole = column == plorix::kFirstPlayColumn + row % kPlayColumns;
            s.well.at(row, column) = hole ? plorix::kEmptyCell : 'A' + (row * 3 + column) % 10;
        }
    }
}

/// One second of frames: the animated tiles cycle in under half of it.
constexpr int kWarmUpFrames = 60;

void keepTwoBursts(GameWorld& world) {
    plorix::ParticleSystem* particles = world.resources.particles.get();
    while (particles != nullptr && particles->spawners().size() < 2) {
        const std::size_t before = particles->spawners().size();
        world.resources.pieceEffects.pieceStamping(world.state);
        if (particles->spawners().size() == before) {
            break; // the landing made no burst: nothing more to add
        }
    }
}

void BM_BusiestPlayFrame(benchmark::State& bench) {
    prepareOnce();
    auto world = std::make_unique<GameWorld>();
    HeadlessGame game(*world);
    game.start();
    game.skipBranding();
    GameState& s = world->state;
    plorix::bench::beginGame(*world);
    s.backgroundTheme = 0;
    s.level = 2;
    s.ambientAnimationsOption = 1;
    s.animatedTilesOption = 1;
    if (!plorix::loadBackground(world->resources, 0, 2)) {
        bench.SkipWithError("the level 2 background is missing");
        return;
    }
    fillWell(s);
    s.pieceY = 0;
    s.fallInterval = 1'000'000; // the piece hangs at the top
    s.baseInterval = s.fallInterval;
    const auto startAmbientAnimations = [&world] {
        for (auto& animation : world->playScreen.ambient) {
            animation.countdownTicks = 1'000'000;
            animation.active = 1;
            animation.frame = 1;
        }
    };
    // A second of frames first, two cycles of the animated tiles: the play
    // screen's pictures are decoded when first drawn, a one-off cost (see
    // BM_BeginGameToFirstPlayFrame), not the cost of a frame.
    startAmbientAnimations();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        keepTwoBursts(*world);
        game.frameAfter(kFrameMs);
    }
    startAmbientAnimations();
    for (auto _ : bench) {
        keepTwoBursts(*world);
        game.frameAfter(kFrameMs);
    }
    if (s.screenMode != plorix::kScreenModeGame || s.gameOver != 0) {
        bench.SkipWithError("the game ended during the benchmark");
    }
}
BENCHMARK(BM_BusiestPlayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
