// Any bytes as a texture catalogue's YAML description, read against a small
// archive of images, include files and sub-directories: reading must never
// crash or throw, and the catalogue it leaves must answer consistently.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/image_header.h"
#include "engine/render/render_target_texture.h"
#include "engine/render/texture_catalogue.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace {

namespace fs = std::filesystem;
using VoZerada::ZuPackEntry;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

/// Signature and IHDR chunk of a PNG of `width` × `height`: all the
/// catalogue reads of an image.
std::vector<std::uint8_t> pngHeader(std::uint8_t width, std::uint8_t height) {
    return {0x89, 0x50, 0x4E,  0x47, 0x0D, 0x0A, 0x1A,   0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R', 0,
            0,    0,    width, 0,    0,    0,    height, 8,    6, 0, 0, 0,    1,   2,   3,   4};
}

std::vector<ZuPackEntry> archiveEntries() {
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10,
                                            0x00, 0x20, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9};
    return {
        {"textures/title.png", pngHeader(32, 16)},
        {"textures/other.png", pngHeader(8, 8)},
        {"textures/photo.jpg", jpeg},
        {"textures/broken.png", bytesOf("no image")},
        {"textures/readme.txt", bytesOf("not listed")},
        {"textures/sub/b.png", pngHeader(4, 4)},
        {"textures/sub/deeper/c.jpeg", jpeg},
        {"branding/splash.png", pngHeader(80, 60)},
        {"inc/aliases.yaml", bytesOf("TextureAliases:\n  logo: title.png\n  pic: photo.jpg\n")},
        {"inc/groups.yaml", bytesOf("TextureGroups:\n  menu: [logo, other.png]\n")},
        {"inc/atlas.yaml", bytesOf("TextureAtlases:\n  cells:\n    Texture: other.png\n    Rects:\n"
                                   "      a: [0, 0, 4, 4]\n")},
        {"inc/broken.yaml", bytesOf("TextureAliases: {x: [\n")},
    };
}

/// The archive, written once into a private folder; the working directory
/// becomes an empty folder so that relative paths find nothing on disk.
VoZerada::ZuAssetManager& assets() {
    static VoZerada::ZuAssetManager* manager = [] {
        std::string folder = (fs::temp_directory_path() / "fuzz_catalogue-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        const fs::path archiveDir = fs::path(folder) / "archive";
        const fs::path emptyDir = fs::path(folder) / "cwd";
        fs::create_directories(emptyDir);
        if (!VoZerada::writeArchiveFiles(archiveDir, archiveEntries()).ok) {
            std::abort();
        }
        fs::current_path(emptyDir);
        auto* made = new VoZerada::ZuAssetManager();
        if (!made->readIndex((archiveDir / "assets.aif").string()) ||
            made->openArchive((archiveDir / "data.gob").string()) == nullptr) {
            std::abort();
        }
        static const std::string removeMe = folder;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(removeMe, ignored);
        });
        return made;
    }();
    return *manager;
}

/// True when the description names a texture directory that exists on this
/// machine's disk outside the archive: scanning it (recursively, perhaps
/// from "/") would measure the machine, not the reader.
bool namesDiskDirectory(const std::string& text) {
    try {
        const YAML::Node root = YAML::Load(text);
        if (!root.IsMap() || !root["TextureDirectory"].IsDefined() ||
            !root["TextureDirectory"].IsScalar()) {
            return false;
        }
        std::string path = root["TextureDirectory"].Scalar();
        while (!path.empty() && path.back() == '/') {
            path.pop_back();
        }
        for (const char* archived :
             {"textures", "textures/sub", "textures/sub/deeper", "branding", "inc"}) {
            if (path == archived) {
                return false;
            }
        }
        std::error_code error;
        return fs::is_directory(path.empty() ? fs::path("/") : fs::path(path), error) ||
               fs::is_directory(path + "/", error);
    } catch (const std::exception&) {
        return false; // the catalogue meets the same error and must survive it
    }
}

void checkConsistent(VoZerada::ZuTextureCatalogue& catalogue) {
    for (std::size_t i = 0; i < catalogue.textureCount(); ++i) {
        VoZerada::ZuTexture* texture = catalogue.textureAt(i);
        if (texture == nullptr || catalogue.find(texture->name()) != texture ||
            catalogue.isNameFree(texture->name(), "")) {
            std::abort();
        }
        if (texture->width() != -1 &&
            (texture->width() < 1 || texture->width() > VoZerada::kMaxImageSidePx)) {
            std::abort();
        }
    }
    if (catalogue.textureAt(catalogue.textureCount()) != nullptr) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (namesDiskDirectory(text)) {
        return 0;
    }
    VoZerada::ZuTextureCatalogue catalogue(&assets(), nullptr, "", text);
    checkConsistent(catalogue);
    for (const char* name : {"title.png", "logo", "sub/b.png", "menu", "a", "ICON", ""}) {
        catalogue.unload(name); // loading would only exercise the image decoders
    }
    const std::string generated = catalogue.generateName("fuzz");
    if (!generated.empty() && !catalogue.isNameFree(generated, "")) {
        std::abort();
    }
    if (auto* target = catalogue.createRenderTarget(generated, "", 4, 4)) {
        if (catalogue.find(generated) != target) {
            std::abort();
        }
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < catalogue.textureCount(); ++i) {
        names.push_back(catalogue.textureAt(i)->name());
    }
    for (const std::string& name : names) {
        if (!catalogue.remove(name) || catalogue.find(name) != nullptr) {
            std::abort();
        }
    }
    checkConsistent(catalogue);
    return 0;
}
