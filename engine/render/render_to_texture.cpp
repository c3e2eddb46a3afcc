#include "engine/render/render_to_texture.h"

namespace VoZerada {

ZuSDLRenderToTexture::ZuSDLRenderToTexture(SDL_Renderer* renderer, int widthPx, int heightPx)
    : renderer_(renderer), widthPx_(widthPx), heightPx_(heightPx) {
    createTexture();
}

ZuSDLRenderToTexture::~ZuSDLRenderToTexture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

void ZuSDLRenderToTexture::createTexture() {
    if (renderer_ == nullptr || widthPx_ < 1 || heightPx_ < 1) {
        return;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 widthPx_, heightPx_);
}

void ZuSDLRenderToTexture::beginCapture() {
    if (capturing_ || texture_ == nullptr) {
        return;
    }
    previousTarget_ = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) == 0) {
        capturing_ = true;
    }
}

void ZuSDLRenderToTexture::endCapture() {
    if (!capturing_) {
        return;
    }
    if (SDL_SetRenderTarget(renderer_, previousTarget_) == 0) {
        capturing_ = false;
        previousTarget_ = nullptr;
    }
}

void ZuSDLRenderToTexture::resize(int widthPx, int heightPx) {
    if (widthPx == widthPx_ && heightPx == heightPx_ && texture_ != nullptr) {
        return;
    }
    endCapture();
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    widthPx_ = widthPx;
    heightPx_ = heightPx;
    createTexture();
}

void ZuSDLRenderToTexture::stretchOverCurrentTarget() {
    if (texture_ != nullptr) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
}

} // namespace VoZerada
