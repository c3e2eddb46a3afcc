// How fast the rules of play run: a bot plays whole games through the play
// loop (one input and one play-clock call per simulated 16 ms frame, no
// waiting) in each of the five modes. Every iteration plays the same game
// from a fixed seed; the rate counters give pieces and frames per second of
// real time.

#include "tests/game/play/autoplayer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeGame(benchmark::State& bench) {
    plorix::test::AutoplaySetup setup;
    setup.mode = static_cast<plorix::GameMode>(bench.range(0));
    setup.fallMode = 0;
    setup.seed = 7;
    setup.swapEvery = 0;
    setup.maxFrames = 10'000'000;
    plorix::test::Autoplayer bot(setup);

    std::int64_t pieces = 0;
    std::int64_t frames = 0;
    for (auto _ : bench) {
        const plorix::test::AutoplayResult result = bot.play();
        benchmark::DoNotOptimize(result.wellHash);
        pieces += result.pieces;
        frames += result.frames;
    }
    bench.counters["pieces/s"] =
        benchmark::Counter(static_cast<double>(pieces), benchmark::Counter::kIsRate);
    bench.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    bench.counters["pieces/game"] =
        benchmark::Counter(static_cast<double>(pieces), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_WholeGame)->ArgName("mode")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
