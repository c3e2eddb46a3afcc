#include "windows_layer/texture.h"

#include "engine/render/texture.h"
#include "engine/render/texture_catalogue.h"
#include "windows_layer/facade_context.h"

#include <string>
#include <utility>

namespace WindowsLayer {
namespace {

/// The catalogue name of a file: without the base directory at its start,
/// in lower case (ASCII).
std::string catalogueName(const char* fileName) {
    std::string name(fileName);
    const std::string& base = GetBaseDirectory();
    if (!base.empty() && name.starts_with(base)) {
        name.erase(0, base.size());
    }
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

} // namespace

IVoZeradaDirect3DTexture9::IVoZeradaDirect3DTexture9(VoZerada::ZuTexture* texture,
                                                     VoZerada::ZuTextureCatalogue* catalogue)
    : texture_(texture), catalogue_(catalogue) {}

IVoZeradaDirect3DTexture9::~IVoZeradaDirect3DTexture9() {
    if (texture_ != nullptr && catalogue_ != nullptr) {
        const std::string name = texture_->name();
        VoZerada::ZuTexture* registered = catalogue_->find(name);
        if (registered != nullptr && registered->isLoaded()) {
            registered->unload();
        }
        if (removeOnRelease_) {
            catalogue_->remove(name);
        }
    }
    texture_ = nullptr;
}

void IVoZeradaDirect3DTexture9::deferLoad(std::function<void()> onFailure) {
    loadDeferred_ = true;
    onDeferredFailure_ = std::move(onFailure);
}

void IVoZeradaDirect3DTexture9::loadIfDeferred() {
    if (!loadDeferred_) {
        return;
    }
    loadDeferred_ = false;
    if (texture_ == nullptr || catalogue_ == nullptr || texture_->isLoaded()) {
        return;
    }
    catalogue_->load(texture_->name());
    if (!texture_->isDrawable()) {
        catalogue_->unload(texture_->name());
        if (onDeferredFailure_) {
            onDeferredFailure_();
        }
    }
    onDeferredFailure_ = nullptr;
}

std::int32_t CreateTextureFromFile(LPDIRECT3DDEVICE9 device, const char* fileName,
                                   D3DCOLOR colorKey, std::int32_t reserved,
                                   IDirect3DTexture9** outTexture, bool releaseFirst) {
    (void)device;
    (void)colorKey;
    (void)reserved;
    VoZerada::ZuTextureCatalogue* catalogue = GetTextureCatalogue();
    if (outTexture == nullptr || fileName == nullptr || catalogue == nullptr) {
        return 0;
    }
    if (releaseFirst && *outTexture != nullptr) {
        (*outTexture)->Release();
        *outTexture = nullptr;
    }
    const std::string name = catalogueName(fileName);
    VoZerada::ZuTexture* texture = catalogue->find(name);
    if (texture == nullptr) {
        return 0;
    }
    catalogue->load(name);
    if (!texture->isDrawable()) {
        // Listed but unreadable (a damaged archive entry or image): a
        // handle to it would draw nothing, so the load has failed.
        catalogue->unload(name);
        return 0;
    }
    *outTexture = new IVoZeradaDirect3DTexture9(texture, catalogue);
    return 1;
}

std::int32_t CreateDeferredTextureFromFile(const char* fileName, IDirect3DTexture9** outTexture,
                                           std::function<void()> onFailure) {
    VoZerada::ZuTextureCatalogue* catalogue = GetTextureCatalogue();
    if (outTexture == nullptr || fileName == nullptr || catalogue == nullptr) {
        return 0;
    }
    if (*outTexture != nullptr) {
        (*outTexture)->Release();
        *outTexture = nullptr;
    }
    VoZerada::ZuTexture* texture = catalogue->find(catalogueName(fileName));
    // The size comes from the file's header, read when the catalogue was
    // made: a file without one would never decode. A damaged file fails
    // now, as a picture decoded at once would, not in the middle of a game.
    if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0 ||
        texture->bitsPerPixel() < 0 || !texture->fileLooksWhole()) {
        return 0;
    }
    auto* handle = new IVoZeradaDirect3DTexture9(texture, catalogue);
    handle->deferLoad(std::move(onFailure));
    *outTexture = handle;
    return 1;
}

} // namespace WindowsLayer
