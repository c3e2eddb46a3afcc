/*
 * Shows decoded film frames, one per call, in a borderless window covering the first display.
 * open() must succeed before show(), because textures are made on its renderer. Each frame then
 * passes through prepareTexture(), which fits the texture and converter to its size and format,
 * and upload(), which fills the texture, before being scaled and presented. A non-null converted_
 * tells upload() that the frame needs conversion.
 */
#include "platform/intro/film_screen.h"

#include "platform/intro/fit_rect.h"
#include "platform/video_driver.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace plorix::platform {
namespace {

// Both formats store separate Y, U and V planes with halved chroma, the layout of an IYUV texture,
// so their planes can be uploaded without conversion.
bool isPlanarYuv420(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

} // namespace

// SDL objects go in reverse order of creation, since the texture belongs to the renderer and the
// renderer to the window. This also cleans up after an open() that failed halfway.
FilmScreen::~FilmScreen() {
    av_frame_free(&converted_);
    sws_freeContext(converter_);
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

bool FilmScreen::open() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(0, &display) != 0) {
        return false;
    }
    window_ = SDL_CreateWindow("Plorix Blocks", display.x, display.y, display.w, display.h,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        return false;
    }
    // Software, as the game's own picture: scaling one film frame in memory
    // costs less than a graphics-card renderer does without a card, and it
    // keeps a software graphics library from taking tens of megabytes.
    // A display whose pixel format SDL does not know (10-bit colour) takes
    // them through SDL's default window surface.
    if (windowTakesPixelsDirectly(SDL_GetCurrentVideoDriver(),
                                  SDL_GetWindowPixelFormat(window_) != SDL_PIXELFORMAT_UNKNOWN)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) { // the window has no surface: whatever renderer it has
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ == nullptr) {
        return false;
    }
    SDL_RaiseWindow(window_); // so that Escape reaches it
    // Presents black at once, so the window has defined content until the first picture is due.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
}

bool FilmScreen::prepareTexture(const AVFrame& frame) {
    // The format is compared too, although the texture is always IYUV: it decides whether upload()
    // must convert.
    if (texture_ != nullptr && frame.width == textureWidth_ && frame.height == textureHeight_ &&
        frame.format == sourceFormat_) {
        return true;
    }
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING,
                                 frame.width, frame.height);
    if (texture_ == nullptr) {
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    textureWidth_ = frame.width;
    textureHeight_ = frame.height;
    sourceFormat_ = frame.format;

    // Also resets the pointer to null, so after a change to a directly usable format upload()
    // reads the frame's own planes.
    av_frame_free(&converted_);
    if (isPlanarYuv420(frame.format)) {
        return true;
    }
    // May reuse or free the context passed in, so the result must replace the old pointer. Source
    // and destination sizes match: only the pixel format changes here.
    converter_ = sws_getCachedContext(
        converter_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    converted_ = av_frame_alloc();
    if (converter_ == nullptr || converted_ == nullptr) {
        return false;
    }
    converted_->format = AV_PIX_FMT_YUV420P;
    converted_->width = frame.width;
    converted_->height = frame.height;
    return av_frame_get_buffer(converted_, 0) >= 0;
}

bool FilmScreen::upload(const AVFrame& frame) {
    const AVFrame* planes = &frame;
    if (converted_ != nullptr) {
        sws_scale(converter_, frame.data, frame.linesize, 0, frame.height, converted_->data,
                  converted_->linesize);
        planes = converted_;
    }
    // Line sizes are passed along because rows can be padded beyond the picture's width.
    return SDL_UpdateYUVTexture(texture_, nullptr, planes->data[0], planes->linesize[0],
                                planes->data[1], planes->linesize[1], planes->data[2],
                                planes->linesize[2]) == 0;
}

bool FilmScreen::show(const AVFrame& frame, double pixelAspect) {
    if (frame.width <= 0 || frame.height <= 0 || !prepareTexture(frame) || !upload(frame)) {
        return false;
    }
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
        return false;
    }
    // Pixel aspect stretches the width only: 720 by 576 at 16/15 counts as 768 by 576, which on a
    // 1920 by 1080 output becomes 1440 by 1080 with 240-pixel bars left and right.
    const FitRect fit =
        fitPicture(frame.width * pixelAspect, frame.height, outputWidth, outputHeight);
    const SDL_Rect target{fit.x, fit.y, fit.w, fit.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    return true;
}

} // namespace plorix::platform
