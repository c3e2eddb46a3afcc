/*
 * Keeps the catalogue pointer and base directory in one function-local static, built on first use,
 * so every setter and getter here works on the same instance.
 */
#include "windows_layer/facade_context.h"

#include <utility>

namespace WindowsLayer {
namespace {

struct FacadeContext {
    VoZerada::ZuTextureCatalogue* catalogue = nullptr;
    std::string baseDirectory;
};

FacadeContext& context() {
    static FacadeContext instance;
    return instance;
}

} // namespace

void SetTextureCatalogue(VoZerada::ZuTextureCatalogue* catalogue) {
    context().catalogue = catalogue;
}

VoZerada::ZuTextureCatalogue* GetTextureCatalogue() {
    return context().catalogue;
}

void SetBaseDirectory(std::string path) {
    context().baseDirectory = std::move(path);
}

const std::string& GetBaseDirectory() {
    return context().baseDirectory;
}

// Inserts no separator: "save/" and "a.txt" give "save/a.txt", but "save" gives "savea.txt".
std::string MakeFullPath(std::string_view fileName) {
    std::string path = context().baseDirectory;
    path.append(fileName);
    return path;
}

} // namespace WindowsLayer
