#pragma once
// A blank texture that the renderer can draw into.

#include "engine/render/texture.h"

namespace VoZerada {

/// A render-target texture of a given size and depth (24 or 32 bits).
class ZuRenderTargetTexture final : public ZuTexture {
public:
    /// Not loaded yet; `load` creates the SDL texture.
    ZuRenderTargetTexture(ZuTextureCatalogue* owner, SDL_Renderer* renderer, std::string name,
                          std::string alias, int width, int height, int bitsPerPixel = 24);

    /// Creates the SDL texture (RGB888 at 24 bits, ARGB8888 at 32) and, when
    /// the surface is kept, a blank surface of the same size and depth. With
    /// `requireKnownSize`, nothing happens unless the size is positive and
    /// the depth 24 or 32.
    void load(bool requireKnownSize) override;

    /// Takes a new size; the caller unloads and loads to apply it.
    void setTargetSize(int width, int height) { setSize(width, height, bitsPerPixel()); }

    /// The renderer is about to draw into the texture: drawings of it made
    /// before count as drawings of other pixels.
    void noteDrawnInto() { renewContentStamp(); }
};

} // namespace VoZerada
