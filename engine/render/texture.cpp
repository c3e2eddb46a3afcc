/*
 * Manages the life of an SDL texture and its optional surface: a subclass's load hands both to
 * adopt, and unload announces the release, then frees them. Content stamps come from one
 * process-wide counter, so replaced pixels can be told apart even in the same ZuTexture.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <utility>

namespace VoZerada {
namespace {

ZuTexture::ReleaseObserver& releaseObserver() {
    static ZuTexture::ReleaseObserver observer;
    return observer;
}

std::uint64_t nextContentStamp() {
    static std::atomic<std::uint64_t> last{0};
    // Counts from 1, leaving 0 for textures never loaded.
    return ++last;
}

} // namespace

void ZuTexture::setReleaseObserver(ReleaseObserver observer) {
    releaseObserver() = std::move(observer);
}

ZuTexture::ZuTexture(ZuTextureCatalogue* owner, SDL_Renderer* renderer, std::string name,
                     std::string alias)
    : owner_(owner), renderer_(renderer), name_(std::move(name)), alias_(std::move(alias)) {}

ZuTexture::~ZuTexture() {
    // unload is not virtual and uses only this class's fields, so it still works once the derived
    // part is gone.
    unload();
}

void ZuTexture::restore() {
    if (!loaded_) {
        return;
    }
    // load skips a loaded texture, so it must be unloaded first.
    unload();
    load(true);
}

void ZuTexture::unload() {
    if (!loaded_) {
        return;
    }
    if (sdlTexture_ != nullptr) {
        if (releaseObserver()) {
            // Runs while sdlTexture_ is still valid, since the observer may draw with it.
            releaseObserver()(*this);
        }
        SDL_DestroyTexture(sdlTexture_);
        sdlTexture_ = nullptr;
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    // The size is kept, so restore can load again with a known size required.
    loaded_ = false;
    opaque_ = false;
}

bool ZuTexture::isDrawable() const {
    return loaded_ && sdlTexture_ != nullptr && width_ > 0 && height_ > 0;
}

ZuRect ZuTexture::bounds() const {
    return ZuRect(0.0F, 0.0F, static_cast<float>(width_), static_cast<float>(height_));
}

void ZuTexture::setSize(int width, int height, int bitsPerPixel) {
    width_ = width;
    height_ = height;
    bitsPerPixel_ = bitsPerPixel;
}

bool ZuTexture::hasKnownSize() const {
    return width_ != -1 && height_ != -1 && bitsPerPixel_ != -1;
}

void ZuTexture::renewContentStamp() {
    contentStamp_ = nextContentStamp();
}

// Overwrites the old pointers without freeing them, so a loaded texture must be unloaded first.
void ZuTexture::adopt(SDL_Texture* texture, SDL_Surface* surface) {
    sdlTexture_ = texture;
    contentStamp_ = nextContentStamp();
    if (surface != nullptr && !keepSurface_) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    surface_ = surface;
    loaded_ = true;
}

} // namespace VoZerada
