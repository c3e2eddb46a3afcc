#pragma once
// One texture of the SDL renderer with what the engine knows about its
// image: name, size and depth before and after loading, load state and,
// optionally, the decoded pixels.

#include "engine/render/rect.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace VoZerada {

class ZuTextureCatalogue;

/// A texture owned by a catalogue. The size is known (or stays unset, -1)
/// from creation on; the SDL texture exists only between `load` and
/// `unload`. The renderer and the catalogue are not owned and must outlive
/// the texture.
class ZuTexture {
public:
    ZuTexture(ZuTextureCatalogue* owner, SDL_Renderer* renderer, std::string name,
              std::string alias);
    /// Unloads.
    virtual ~ZuTexture();
    ZuTexture(const ZuTexture&) = delete;
    ZuTexture& operator=(const ZuTexture&) = delete;

    /// Creates the SDL texture unless it is loaded already. With
    /// `requireKnownSize`, a texture whose size or depth is unset is left
    /// alone. A failure leaves the texture unloaded; a later call retries.
    virtual void load(bool requireKnownSize) = 0;
    /// Whether the picture's file reads whole to its end, checked without
    /// decoding it, for a picture decoded only later. True for textures not
    /// read from a file.
    [[nodiscard]] virtual bool fileLooksWhole() const { return true; }
    /// Recreates the SDL texture after the renderer lost it (unload, load).
    virtual void restore();
    /// Destroys the SDL texture and the kept surface, if loaded.
    void unload();

    /// Loaded, with a SDL texture and a positive size.
    [[nodiscard]] bool isDrawable() const;
    /// Drawable and keeping its decoded pixels.
    [[nodiscard]] bool isPixelAccessible() const { return isDrawable() && keepSurface_; }
    /// The kept pixel surface (owned by the texture) or null.
    [[nodiscard]] SDL_Surface* getSurface() const { return surface_; }
    /// (0, 0, width, height).
    [[nodiscard]] ZuRect bounds() const;

    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] SDL_Texture* sdlTexture() const { return sdlTexture_; }
    /// Image width and height in pixels, -1 while unset.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Pixel depth in bits, -1 while unset.
    [[nodiscard]] int bitsPerPixel() const { return bitsPerPixel_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    /// The alias the texture is registered under, empty if none.
    [[nodiscard]] const std::string& alias() const { return alias_; }
    void setAlias(std::string alias) { alias_ = std::move(alias); }
    /// Every pixel fully opaque, as far as loading found: drawn with blending
    /// at full alpha it is simply copied. False while unloaded.
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    [[nodiscard]] bool keepsSurface() const { return keepSurface_; }
    /// Keep the decoded pixels after the next upload.
    void setKeepSurface(bool keep) { keepSurface_ = keep; }
    [[nodiscard]] ZuTextureCatalogue* owner() const { return owner_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    /// Names the pixels the SDL texture holds: a new value, unique in the
    /// process, each time the texture is loaded, so that two drawings of
    /// equal stamps drew the same pixels. 0 before the first load.
    [[nodiscard]] std::uint64_t contentStamp() const { return contentStamp_; }

    /// Called with each texture about to destroy its SDL texture, before it
    /// does; one observer for the process (empty: none). Drawing that is
    /// still to be carried out with the texture must be done in it.
    using ReleaseObserver = std::function<void(const ZuTexture& texture)>;
    static void setReleaseObserver(ReleaseObserver observer);

protected:
    void setSize(int width, int height, int bitsPerPixel);
    void setBitsPerPixel(int bitsPerPixel) { bitsPerPixel_ = bitsPerPixel; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    [[nodiscard]] bool hasKnownSize() const;
    /// Takes ownership of the SDL texture and the (possibly null) surface and
    /// marks the texture loaded; the surface is freed unless it is kept.
    void adopt(SDL_Texture* texture, SDL_Surface* surface);
    /// The SDL texture's pixels are about to change in place.
    void renewContentStamp();

private:
    ZuTextureCatalogue* owner_;
    SDL_Renderer* renderer_;
    bool loaded_ = false;
    bool keepSurface_ = false;
    bool opaque_ = false;
    SDL_Texture* sdlTexture_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::uint64_t contentStamp_ = 0;
    int width_ = -1;
    int height_ = -1;
    int bitsPerPixel_ = -1;
    std::string name_;
    std::string alias_;
};

} // namespace VoZerada
