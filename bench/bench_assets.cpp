// Archive lookups and entry copies on an archive of 150 entries, about the
// size of the game's own: the cost of the linear table scan per name.

#include "engine/assets/archive_reader.h"
#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Table length and entry size set the two costs apart: a lookup depends on the number and position
// of names, a copy on the 16 KiB of contents.
constexpr int kEntries = 150;
constexpr std::size_t kEntryBytes = 16 * 1024;

std::string entryName(int i) {
    return "textures/blocks/tile_" + std::to_string(i) + ".png";
}

/// Writes the archive once into a private folder, removed at exit.
class BenchArchive {
public:
    BenchArchive() {
        // The process id keeps two runs at the same time from sharing, and deleting, one folder.
        folder_ = fs::temp_directory_path() / ("bench_assets-" + std::to_string(::getpid()));
        std::vector<VoZerada::ZuPackEntry> entries;
        for (int i = 0; i < kEntries; ++i) {
            // Each entry is filled with its own number, which fits a byte as `i` stays below 150.
            entries.push_back({entryName(i), std::vector<std::uint8_t>(
                                                 kEntryBytes, static_cast<std::uint8_t>(i))});
        }
        const VoZerada::ZuPackResult result = VoZerada::writeArchiveFiles(folder_, entries);
        if (!result.ok) {
            std::fprintf(stderr, "bench_assets: %s\n", result.message.c_str());
            std::abort();
        }
    }
    ~BenchArchive() {
        // The overload taking an error code does not throw when removal fails, as a destructor
        // must not.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    [[nodiscard]] std::string path() const { return (folder_ / "data.gob").string(); }

private:
    fs::path folder_;
};

const BenchArchive& archiveFile() {
    // Built on the first call, which each benchmark makes before its timed loop, then shared by
    // the later ones.
    static const BenchArchive archive;
    return archive;
}

/// The name of the entry the argument picks: 0 first, 1 middle, 2 last
/// in table order (the writer sorts by name).
std::string pickedName(std::int64_t which) {
    std::vector<std::string> names;
    for (int i = 0; i < kEntries; ++i) {
        names.push_back(entryName(i));
    }
    // The order is by character, not by number: `tile_10.png` comes before `tile_2.png`. Of the
    // 150 names, index 0 is `tile_0.png`, index 75 is `tile_31.png` and index 149 is
    // `tile_99.png`.
    std::sort(names.begin(), names.end());
    const std::size_t index = which == 0 ? 0 : which == 1 ? names.size() / 2 : names.size() - 1;
    return names[index];
}

void BM_ArchiveLookup(benchmark::State& state) {
    // Opened once outside the loop, so the timing covers the lookups on an open file, not the
    // opening.
    std::FILE* file = std::fopen(archiveFile().path().c_str(), "rb");
    std::string name = pickedName(state.range(0));
    std::replace(name.begin(), name.end(), '/', '\\'); // as stored in the table
    for (auto _ : state) {
        const auto found = VoZerada::archive::findEntry(file, name);
        if (found.status != VoZerada::archive::ZuLookupStatus::Found) {
            state.SkipWithError("entry not found");
            // SkipWithError does not leave the loop by itself; `break` rather than `return` still
            // reaches the fclose below.
            break;
        }
        benchmark::DoNotOptimize(found.sizeBytes);
    }
    std::fclose(file);
}
BENCHMARK(BM_ArchiveLookup)->Arg(0)->Arg(1)->Arg(2)->ArgName("first_middle_last");

void BM_ArchiveLookupMissing(benchmark::State& state) {
    std::FILE* file = std::fopen(archiveFile().path().c_str(), "rb");
    for (auto _ : state) {
        // Every entry lies under `textures\blocks\`, so this name matches none.
        const auto found = VoZerada::archive::findEntry(file, "textures\\missing.png");
        benchmark::DoNotOptimize(found.status);
    }
    std::fclose(file);
}
BENCHMARK(BM_ArchiveLookupMissing);

void BM_OpenRW(benchmark::State& state) {
    VoZerada::ZuAssetManager assets;
    if (assets.openArchive(archiveFile().path()) == nullptr) {
        state.SkipWithError("archive did not open");
        return;
    }
    // Keeps its forward slashes here, unlike the name passed to findEntry directly.
    const std::string name = pickedName(state.range(0));
    for (auto _ : state) {
        SDL_RWops* stream = assets.openRW(name);
        if (stream == nullptr) {
            state.SkipWithError("entry did not open");
            break;
        }
        benchmark::DoNotOptimize(stream);
        // Closing is part of the timed work and keeps streams from piling up over the iterations.
        SDL_RWclose(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kEntryBytes));
}
BENCHMARK(BM_OpenRW)->Arg(0)->Arg(1)->Arg(2)->ArgName("first_middle_last");

} // namespace
