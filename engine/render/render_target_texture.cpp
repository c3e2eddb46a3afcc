/*
 * Creates an SDL texture that can be drawn into and, if surfaces are kept, a blank surface to
 * match. The constructor only records size and depth; load creates both objects and hands them to
 * adopt as its last step, so a failure on the way adopts nothing.
 */
#include "engine/render/render_target_texture.h"

#include <utility>

namespace VoZerada {
namespace {

// The caller owns the returned surface. Depths other than 32 get a zero alpha mask, meaning no
// alpha channel.
SDL_Surface* createBlankSurface(int width, int height, int bitsPerPixel) {
    const Uint32 alphaMask = bitsPerPixel == 32 ? 0xFF000000U : 0U;
    SDL_Surface* surface = SDL_CreateRGBSurface(0, width, height, bitsPerPixel, 0x000000FFU,
                                                0x0000FF00U, 0x00FF0000U, alphaMask);
    if (surface != nullptr && (surface->w != width || surface->h != height ||
                               surface->format->BitsPerPixel != bitsPerPixel)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

} // namespace

ZuRenderTargetTexture::ZuRenderTargetTexture(ZuTextureCatalogue* owner, SDL_Renderer* renderer,
                                             std::string name, std::string alias, int width,
                                             int height, int bitsPerPixel)
    : ZuTexture(owner, renderer, std::move(name), std::move(alias)) {
    setSize(width, height, bitsPerPixel);
}

void ZuRenderTargetTexture::load(bool requireKnownSize) {
    if (isLoaded()) {
        return;
    }
    const bool knownDepth = bitsPerPixel() == 24 || bitsPerPixel() == 32;
    if (requireKnownSize && !(width() > 0 && height() > 0 && knownDepth)) {
        return;
    }
    // Reached with a bad depth only when requireKnownSize is false; a size below 1 is then left
    // for SDL to refuse.
    if (!knownDepth) {
        return; // no pixel format for other depths
    }
    // The surface comes first, so if it fails there is no texture to destroy.
    SDL_Surface* surface = nullptr;
    if (keepsSurface()) {
        surface = createBlankSurface(width(), height(), bitsPerPixel());
        if (surface == nullptr) {
            return;
        }
    }
    // The byte order of most windows, so a finished picture is read out as it is.
    const Uint32 format = bitsPerPixel() == 24 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer(), format, SDL_TEXTUREACCESS_TARGET, width(), height());
    if (texture == nullptr) {
        // Until adopt is called the surface still belongs to this function and must be freed here.
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        return;
    }
    adopt(texture, surface);
}

} // namespace VoZerada
