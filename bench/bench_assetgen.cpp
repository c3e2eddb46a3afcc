// The game data generator: every picture drawn and encoded on two threads,
// the data files added and the archive packed. Reports the size of
// "data.gob" as the counter archive_bytes.

#include "tools/assetgen/generator.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

void generateAllData(benchmark::State& state) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("plorix-bench-assetgen-" + std::to_string(getpid()));
    plorix::assetgen::GeneratorOptions options;
    options.outDir = out;
    options.threads = static_cast<int>(state.range(0));
    options.fontMedium = PLORIX_CABIN_MEDIUM;
    options.fontBold = PLORIX_CABIN_BOLD;
    options.fontLicence = PLORIX_CABIN_LICENCE;
    plorix::assetgen::GeneratorResult result;
    for (auto _ : state) {
        result = plorix::assetgen::generate(options);
        if (!result.ok) {
            state.SkipWithError(result.message.c_str());
            break;
        }
    }
    state.counters["archive_bytes"] = static_cast<double>(result.archiveBytes);
    state.counters["pictures"] = static_cast<double>(result.pictures);
    std::error_code ignored;
    std::filesystem::remove_all(out, ignored);
}
BENCHMARK(generateAllData)->Arg(2)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace
