// The game's sound and film made from source: the 24 sound effects, the two
// pieces of music and the intro film, each on one thread, and all three side
// by side as the generator runs them. Reports the bytes made as counters
// (total and per file kind). Speech is made once per process, so only the
// first run of the effects includes espeak-ng.

#include "tools/assetgen/audio/audio_assets.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

namespace audio = plorix::assetgen::audio;

double totalBytes(const std::vector<audio::AudioEntry>& entries) {
    double bytes = 0.0;
    for (const audio::AudioEntry& entry : entries) {
        bytes += static_cast<double>(entry.bytes.size());
    }
    return bytes;
}

void makeSoundEffects(benchmark::State& state) {
    std::vector<audio::AudioEntry> entries;
    for (auto _ : state) {
        entries.clear();
        std::string message;
        if (!audio::makeSoundEffects(entries, message)) {
            state.SkipWithError(message.c_str());
            return;
        }
    }
    state.counters["bytes"] = totalBytes(entries);
    state.counters["files"] = static_cast<double>(entries.size());
}
BENCHMARK(makeSoundEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void makeMusic(benchmark::State& state) {
    std::vector<audio::AudioEntry> entries;
    for (auto _ : state) {
        entries.clear();
        std::string message;
        if (!audio::makeMusic(entries, message)) {
            state.SkipWithError(message.c_str());
            return;
        }
    }
    state.counters["bytes"] = totalBytes(entries);
    for (const audio::AudioEntry& entry : entries) {
        state.counters[entry.name.substr(entry.name.find('/') + 1)] =
            static_cast<double>(entry.bytes.size());
    }
}
BENCHMARK(makeMusic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void makeIntroFilm(benchmark::State& state) {
    audio::Bytes film;
    for (auto _ : state) {
        std::string message;
        if (!audio::makeIntroFilm(film, message)) {
            state.SkipWithError(message.c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(film.size());
}
BENCHMARK(makeIntroFilm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// The generator's way: the three makers on their own threads at once.
void makeAudioAssets(benchmark::State& state) {
    double bytes = 0.0;
    for (auto _ : state) {
        std::vector<audio::AudioEntry> entries;
        audio::Bytes film;
        std::string message;
        if (!audio::makeAudioAssets(entries, film, message)) {
            state.SkipWithError(message.c_str());
            return;
        }
        bytes = totalBytes(entries) + static_cast<double>(film.size());
    }
    state.counters["bytes"] = bytes;
}
BENCHMARK(makeAudioAssets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
