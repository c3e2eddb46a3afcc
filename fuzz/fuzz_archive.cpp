// Any bytes as "data.gob": opening, looking names up and reading every
// entry the table names must never crash, read past the file or hand out
// more bytes than the file holds.

#include "engine/assets/archive_reader.h"
#include "engine/assets/asset_manager.h"
#include "fuzz/scratch_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using plorix::fuzz::storeInput;

/// The names the table claims to hold, at most `limit` of them, each read
/// within its field.
std::vector<std::string> tableNames(const std::uint8_t* data, std::size_t size, std::size_t limit) {
    namespace archive = VoZerada::archive;
    std::vector<std::string> names;
    if (size < archive::kHeaderBytes) {
        return names;
    }
    const std::uint32_t count = archive::readLittleEndian32(data + 4);
    for (std::size_t i = 0; i < count && names.size() < limit; ++i) {
        const std::size_t record = archive::kHeaderBytes + i * archive::kEntryBytes;
        if (record + archive::kEntryBytes > size) {
            break;
        }
        const auto* field = reinterpret_cast<const char*>(data + record + 8);
        names.emplace_back(field, strnlen(field, archive::kNameBytes));
    }
    return names;
}

void readWhole(VoZerada::ZuAssetManager& assets, const std::string& name, std::size_t fileSize) {
    SDL_RWops* stream = assets.openRW(name);
    if (stream == nullptr) {
        return;
    }
    const Sint64 length = SDL_RWsize(stream);
    if (length <= 0 || static_cast<std::uint64_t>(length) > fileSize) {
        std::abort(); // an entry can be neither empty nor larger than the archive
    }
    std::vector<char> bytes(static_cast<std::size_t>(length));
    if (SDL_RWread(stream, bytes.data(), 1, bytes.size()) != bytes.size()) {
        std::abort();
    }
    SDL_RWclose(stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static VoZerada::ZuAssetManager assets;
    const std::string& path = plorix::fuzz::scratchPath("fuzz_archive");
    if (!storeInput(path, data, size) || assets.openArchive(path) == nullptr) {
        return 0;
    }
    for (const char* name : {"textures.yaml", "sounds/klick.ogg", "SOUNDS\\KLICK.OGG", "a", ""}) {
        readWhole(assets, name, size);
    }
    // Each lookup scans the table from the start: a bounded number keeps
    // an input fast.
    for (const std::string& name : tableNames(data, size, 64)) {
        readWhole(assets, name, size);
        std::string text;
        assets.readAssetToString(name, text, 16);
        std::vector<std::uint8_t> buffer;
        assets.readAssetToBuffer(name, buffer);
        (void)assets.assetExists(name);
    }
    return 0;
}
