#pragma once
// The film's window: borderless over the whole primary display, black bars
// around the picture, which is scaled to fit with its aspect kept.

#include <SDL.h>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace plorix::platform {

class FilmScreen {
public:
    FilmScreen() = default;
    /// Destroys the texture, renderer and window.
    ~FilmScreen();
    FilmScreen(const FilmScreen&) = delete;
    FilmScreen& operator=(const FilmScreen&) = delete;

    /// Creates the window and its renderer. SDL's video subsystem must be up.
    [[nodiscard]] bool open();

    /// Draws `frame` (any FFmpeg picture format) with the pixel aspect
    /// `pixelAspect` and presents it. False if it cannot be shown.
    bool show(const AVFrame& frame, double pixelAspect);

private:
    [[nodiscard]] bool prepareTexture(const AVFrame& frame);
    [[nodiscard]] bool upload(const AVFrame& frame);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SwsContext* converter_ = nullptr; ///< for pictures not in YUV 4:2:0
    AVFrame* converted_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int sourceFormat_ = -1;
};

} // namespace plorix::platform
