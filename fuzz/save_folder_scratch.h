#pragma once
// A private save folder for fuzz targets that read the player's files.

#include "engine/assets/asset_manager.h"
#include "game/saved/save_store.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace plorix::fuzz {

/// A save store over a folder made once per process under /tmp, removed at
/// exit. Aborts if the folder cannot be made.
inline const SaveStore& scratchSaveStore(const char* stem) {
    static VoZerada::ZuAssetManager assets;
    static const std::string folder = [stem] {
        std::string name = std::string("/tmp/") + stem + "-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        return name + "/";
    }();
    static const int removeAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    (void)removeAtExit;
    static const SaveStore store(&assets, folder);
    return store;
}

} // namespace plorix::fuzz
