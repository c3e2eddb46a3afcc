/*
 * Names the files of the save folder and fills it from the archive on first start. A store pairs
 * the asset service with a path prefix, and seeding uses both: the bare file name finds the
 * archive entry, the full path the target.
 */
#include "game/frontend/save_store.h"

#include "engine/assets/asset_manager.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace plorix {
namespace {

// Copies one archive file into the save folder unless something is there.
bool seedFile(const SaveStore& store, std::string_view fileName, bool asText) {
    // Needs a store with a service; seedSaveFolder checks that before calling.
    VoZerada::ZuAssetManager& assets = *store.service();
    const std::string target = store.fullPath(fileName);
    if (assets.fileExists(target)) {
        return false;
    }
    const std::string entry(fileName);
    if (asText) {
        std::string text;
        assets.readAssetToString(entry, text);
        // An empty string means there is nothing to copy, so no empty file is left behind to block
        // a later seeding.
        return !text.empty() && assets.writeTextFile(target, text);
    }
    std::vector<std::uint8_t> bytes;
    assets.readAssetToBuffer(entry, bytes);
    return !bytes.empty() && assets.writeBinaryFile(target, bytes);
}

} // namespace

SaveStore::SaveStore(VoZerada::ZuAssetManager* assets)
    : assets_(assets), folderPrefix_(assets != nullptr ? assets->saveDirectory() : std::string()) {}

SaveStore::SaveStore(VoZerada::ZuAssetManager* assets, std::string folderPrefix)
    : assets_(assets), folderPrefix_(std::move(folderPrefix)) {}

std::string SaveStore::fullPath(std::string_view fileName) const {
    // Nothing is put between the parts, so the prefix must bring its own slash: "saves/" and
    // "hs.dat" give "saves/hs.dat".
    std::string path = folderPrefix_;
    path.append(fileName);
    return path;
}

int seedSaveFolder(const SaveStore& store) {
    if (!store.hasService()) {
        return 0;
    }
    struct SeedFile {
        std::string_view name;
        bool asText;
    };
    constexpr std::array<SeedFile, 3> kSeedFiles{{{kSettingsFileName, true},
                                                  {kHighscoreNamesFileName, false},
                                                  {kHighscoreLabelsFileName, false}}};
    int copied = 0;
    for (const SeedFile& file : kSeedFiles) {
        // A file that was already there and one that could not be copied both count 0.
        copied += seedFile(store, file.name, file.asText) ? 1 : 0;
    }
    return copied;
}

} // namespace plorix
