// Building a texture catalogue over 150 images, about the game's own count:
// the directory listing, one header read per image (each a lookup in the
// archive's table) and the description's sections. Nothing is decoded.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/texture_catalogue.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kImages = 150;

std::string imageName(int i) {
    return "tile_" + std::to_string(i) + ".png";
}

/// A PNG signature and IHDR of 24 × 24 pixels, padded to `size` bytes.
std::vector<std::uint8_t> pngOf(std::size_t size) {
    std::vector<std::uint8_t> bytes = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0,  0, 0,
                                       0x0D, 'I',  'H',  'D',  'R',  0,    0,    0,    24, 0, 0,
                                       0,    24,   8,    6,    0,    0,    0,    1,    2,  3, 4};
    if (bytes.size() < size) {
        bytes.resize(size, 0x5A);
    }
    return bytes;
}

/// The description: the directory, an alias and a group for every tenth
/// image, and an atlas.
std::string description() {
    std::string text = "TextureDirectory: textures\nTextureAliases:\n";
    for (int i = 0; i < kImages; i += 10) {
        text += "  alias_" + std::to_string(i) + ": " + imageName(i) + "\n";
    }
    text += "TextureGroups:\n  tiles: [";
    for (int i = 0; i < kImages; i += 10) {
        text += (i == 0 ? "" : ", ") + imageName(i);
    }
    text += "]\nPickableTextures: [alias_0]\nTextureAtlases:\n  sheet:\n    Texture: alias_10\n"
            "    Rects:\n      a: [0, 0, 12, 12]\n      b: [12, 12, 24, 24]\n";
    return text;
}

/// An archive of 150 images of `imageBytes` each, written once into a
/// private folder that is removed at exit.
class BenchArchive {
public:
    explicit BenchArchive(std::size_t imageBytes) {
        folder_ = fs::temp_directory_path() /
                  ("bench_render-" + std::to_string(::getpid()) + "-" + std::to_string(imageBytes));
        std::vector<VoZerada::ZuPackEntry> entries;
        for (int i = 0; i < kImages; ++i) {
            entries.push_back({"textures/" + imageName(i), pngOf(imageBytes)});
        }
        const VoZerada::ZuPackResult result = VoZerada::writeArchiveFiles(folder_, entries);
        if (!result.ok || !assets_.readIndex((folder_ / "assets.aif").string()) ||
            assets_.openArchive((folder_ / "data.gob").string()) == nullptr) {
            std::fprintf(stderr, "bench_render: cannot build the archive: %s\n",
                         result.message.c_str());
            std::abort();
        }
    }
    ~BenchArchive() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    BenchArchive(const BenchArchive&) = delete;
    BenchArchive& operator=(const BenchArchive&) = delete;

    VoZerada::ZuAssetManager& assets() { return assets_; }

private:
    fs::path folder_;
    VoZerada::ZuAssetManager assets_;
};

/// Construction and destruction of the catalogue; the argument is the size
/// of each image entry in bytes (the archive copies an entry whole to read
/// its header).
void BM_CatalogueConstruction(benchmark::State& state) {
    BenchArchive archive(static_cast<std::size_t>(state.range(0)));
    const std::string text = description();
    for (auto _ : state) {
        VoZerada::ZuTextureCatalogue catalogue(&archive.assets(), nullptr, "", text);
        if (catalogue.textureCount() != kImages) {
            state.SkipWithError("not every image became a texture");
            break;
        }
        benchmark::DoNotOptimize(catalogue.find("alias_10"));
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(BM_CatalogueConstruction)->Arg(33)->Arg(16 * 1024)->Unit(benchmark::kMillisecond);

} // namespace
