/*
 * Constructor and destructor are defined here, where the catalogue's type is complete, as its
 * unique_ptr needs.
 */
#include "engine/render/texture_holder.h"

#include "engine/render/texture_catalogue.h"

namespace VoZerada {

ZuTextureHolder::ZuTextureHolder(SDL_Renderer* renderer)
    : renderer_(renderer),
      catalogue_(std::make_unique<ZuTextureCatalogue>(nullptr, renderer, "", "")) {}

ZuTextureHolder::~ZuTextureHolder() = default;

} // namespace VoZerada
