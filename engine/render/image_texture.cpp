#include "engine/render/image_texture.h"

#include "engine/assets/asset_manager.h"
#include "engine/render/image_header.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace VoZerada {
namespace {

/// Reads up to `maxBytes` (all when negative) from the stream, then closes it.
std::vector<std::uint8_t> readAndClose(SDL_RWops* stream, Sint64 maxBytes) {
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(stream);
    if (size > 0) {
        const Sint64 wanted = maxBytes < 0 ? size : std::min(size, maxBytes);
        bytes.resize(static_cast<std::size_t>(wanted));
        const std::size_t got = SDL_RWread(stream, bytes.data(), 1, bytes.size());
        bytes.resize(got);
    }
    SDL_RWclose(stream);
    return bytes;
}

/// The 32-bit RGBA layout textures are uploaded in: bytes R, G, B, A.
Uint32 rgbaFormat() {
    return SDL_MasksToPixelFormatEnum(32, 0x000000FFU, 0x0000FF00U, 0x00FF0000U, 0xFF000000U);
}

} // namespace

ZuImageTexture::ZuImageTexture(ZuTextureCatalogue* owner, ZuAssetManager* assets,
                               SDL_Renderer* renderer, std::string name, std::string path,
                               std::string alias)
    : ZuTexture(owner, renderer, std::move(name), std::move(alias)), assets_(assets),
      path_(std::move(path)) {
    if (!path_.empty()) {
        readHeader();
    }
}

SDL_RWops* ZuImageTexture::openStream(Sint64 maxBytes) const {
    if (assets_ != nullptr) {
        if (SDL_RWops* stream = assets_->openRW(path_, maxBytes)) {
            return stream;
        }
    }
    return SDL_RWFromFile(path_.c_str(), "rb");
}

bool ZuImageTexture::fileLooksWhole() const {
    SDL_RWops* stream = openStream(-1);
    if (stream == nullptr) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = readAndClose(stream, -1);
    return !bytes.empty() && pngChunksWhole(bytes);
}

void ZuImageTexture::readHeader() {
    // A JPEG's frame header follows segments of any length, so JPEG files
    // are read whole; the other formats need only their first bytes.
    const bool tryJpeg = hasJpegExtension(path_);
    const Sint64 headerBytes = tryJpeg ? -1 : static_cast<Sint64>(kImageHeaderPrefixBytes);
    SDL_RWops* stream = openStream(headerBytes);
    if (stream == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> bytes = readAndClose(stream, headerBytes);
    const ZuImageInfo info = readImageHeader(bytes, tryJpeg);
    setSize(info.widthPx, info.heightPx, info.bitsPerPixel);
}

SDL_Surface* ZuImageTexture::decode() const {
    if (assets_ != nullptr) {
        if (SDL_RWops* stream = assets_->openRW(path_)) {
            return IMG_Load_RW(stream, 1);
        }
    }
    return IMG_Load(path_.c_str());
}

namespace {

/// Whether every ARGB8888 pixel has full alpha.
bool allOpaque(const void* pixels, int widthPx, int heightPx, int pitchBytes) {
    for (int y = 0; y < heightPx; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitchBytes);
        for (int x = 0; x < widthPx; ++x) {
            if ((row[x] & 0xFF000000U) != 0xFF000000U) {
                return false;
            }
        }
    }
    return true;
}

/// A texture in the byte order of the picture it is drawn into, so that
/// drawing it copies or blends pixels without reordering their bytes on
/// every frame. The pixels are reordered once, straight into the texture,
/// which keeps its own copy of them. `opaque` tells whether every pixel has
/// full alpha.
SDL_Texture* createTextureInPictureOrder(SDL_Renderer* renderer, SDL_Surface* surface,
                                         bool& opaque) {
    opaque = false;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        opaque = allOpaque(surface->pixels, surface->w, surface->h, surface->pitch);
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    const int converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    opaque = converted == 0 && allOpaque(pixels, surface->w, surface->h, pitch);
    SDL_UnlockTexture(texture);
    if (converted != 0) {
        SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    (void)SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace

void ZuImageTexture::load(bool requireKnownSize) {
    if (isLoaded() || (requireKnownSize && !hasKnownSize())) {
        return;
    }
    SDL_Surface* surface = decode();
    if (surface == nullptr) {
        return;
    }
    // A file that changed since its header was read is refused.
    if (surface->w != width() || surface->h != height()) {
        SDL_FreeSurface(surface);
        return;
    }
    setBitsPerPixel(surface->format->BitsPerPixel);
    if (surface->format->BitsPerPixel != 32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, rgbaFormat(), 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (surface == nullptr) {
            return;
        }
    }
    bool opaque = false;
    SDL_Texture* texture = createTextureInPictureOrder(renderer(), surface, opaque);
    if (texture == nullptr) {
        SDL_FreeSurface(surface);
        return;
    }
    adopt(texture, surface);
    setOpaque(opaque);
}

} // namespace VoZerada
