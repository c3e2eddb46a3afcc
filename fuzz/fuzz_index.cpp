// Any bytes as "assets.aif": reading the index, listing its folders and
// asking for directories must never crash or read out of bounds.

#include "engine/assets/asset_index.h"
#include "engine/assets/asset_manager.h"
#include "fuzz/scratch_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using plorix::fuzz::storeInput;

/// The first line of the input, used as a listing filter.
std::string firstLine(const std::uint8_t* data, std::size_t size) {
    std::string line;
    for (std::size_t i = 0; i < size && data[i] != '\n' && line.size() < 64; ++i) {
        line += static_cast<char>(data[i]);
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static VoZerada::ZuAssetManager assets;
    const std::string& path = plorix::fuzz::scratchPath("fuzz_index");
    if (!storeInput(path, data, size) || !assets.readIndex(path)) {
        return 0;
    }
    // List the fixed folders and the first few the index names itself.
    std::vector<std::string> directories = {"", "/", "textures", "textures/", "sounds"};
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    const VoZerada::ZuAssetIndex index = VoZerada::parseAssetIndex(text);
    for (std::size_t i = 0; i < index.directories.size() && i < 8; ++i) {
        directories.push_back(index.directories[i]);
    }
    const std::string filters[] = {"", "*.png,*.jpg,*.jpeg", firstLine(data, size)};
    for (const std::string& directory : directories) {
        for (const std::string& filter : filters) {
            for (const bool recursive : {false, true}) {
                std::vector<std::string> files;
                assets.listFiles(files, directory, recursive, filter);
                if (files.size() > index.files.size()) {
                    std::abort(); // a listing only ever names index files
                }
            }
        }
        (void)assets.isDirectory(directory);
        (void)assets.isDirectory(directory + "/");
    }
    return 0;
}
