// The settings file at start-up and at one write: no file against a file of
// 1 MB of valid keys. The start reads every setting the game reads when it
// starts, under the one hold the start keeps.

#include "engine/assets/asset_manager.h"
#include "game/saved/highscores.h"
#include "game/saved/play_choices.h"
#include "game/saved/save_store.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargeFileBytes = 1000 * 1000;

/// A save folder of its own, removed at the end; a large settings file in
/// it when asked.
class BenchFolder {
public:
    explicit BenchFolder(bool largeFile)
        : folder_(fs::temp_directory_path() /
                  ("bench_settings-" + std::to_string(::getpid()) + (largeFile ? "-l" : "-n"))) {
        fs::create_directories(folder_);
        if (largeFile) {
            std::string text = "FullScreen: 0\n";
            for (int i = 0; text.size() < kLargeFileBytes; ++i) {
                text += "Key" + std::to_string(i) + ": " + std::to_string(i * 7) + "\n";
            }
            std::ofstream(folder_ / "P4.ini.yaml", std::ios::binary) << text;
        }
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    [[nodiscard]] std::string prefix() const { return folder_.string() + "/"; }

private:
    fs::path folder_;
};

void readAtStart(const plorix::SaveStore& store) {
    const plorix::SettingsHold readOnce(store);
    benchmark::DoNotOptimize(plorix::readStartupSettings(store));
    benchmark::DoNotOptimize(plorix::readPlayChoices(store));
    benchmark::DoNotOptimize(plorix::loadHighscores(store));
    benchmark::DoNotOptimize(plorix::readMusicSettings(store));
}

// Argument: 0 no file, 1 a file of 1 MB.
void BM_SettingsReadAtStart(benchmark::State& state) {
    const BenchFolder folder(state.range(0) != 0);
    VoZerada::ZuAssetManager assets;
    const plorix::SaveStore store(&assets, folder.prefix());
    const std::uint64_t parsesBefore = plorix::settingsParseCount();
    for (auto _ : state) {
        readAtStart(store);
    }
    state.counters["parses_per_start"] =
        static_cast<double>(plorix::settingsParseCount() - parsesBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_SettingsReadAtStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One setting changed: the file read once and written whole.
void BM_SettingsWriteOne(benchmark::State& state) {
    const BenchFolder folder(state.range(0) != 0);
    VoZerada::ZuAssetManager assets;
    const plorix::SaveStore store(&assets, folder.prefix());
    std::int32_t value = 0;
    for (auto _ : state) {
        if (!plorix::writeSettingInt(store, "PlaySound", value ^= 1)) {
            state.SkipWithError("the write failed");
        }
    }
}
BENCHMARK(BM_SettingsWriteOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
