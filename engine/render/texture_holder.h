#pragma once
// A place for textures the engine generates at run time (render targets),
// apart from any catalogue read from a description.

#include <SDL.h>
#include <memory>

namespace VoZerada {

class ZuTextureCatalogue;

/// Owns an empty private catalogue (no asset manager) on one renderer. The
/// renderer is not owned and must outlive this object.
class ZuTextureHolder {
public:
    explicit ZuTextureHolder(SDL_Renderer* renderer);
    ~ZuTextureHolder();
    ZuTextureHolder(const ZuTextureHolder&) = delete;
    ZuTextureHolder& operator=(const ZuTextureHolder&) = delete;

    [[nodiscard]] ZuTextureCatalogue& catalogue() { return *catalogue_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<ZuTextureCatalogue> catalogue_;
};

} // namespace VoZerada
