#pragma once
// A hidden window with SDL's software renderer for the drawing tests, and
// its picture read back. The window holds the video subsystem (and any
// other asked for) from open until close.

#include <SDL.h>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace plorix_test {

/// An opaque colour, 0 to 255 per channel.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class SoftwareWindow {
public:
    SoftwareWindow() = default;
    ~SoftwareWindow() { close(); }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    /// Starts the video subsystem and `extraSubsystems`, and opens a hidden
    /// window of `widthPx` × `heightPx` with a software renderer. False,
    /// with the reason in SDL_GetError, when a step fails.
    [[nodiscard]] bool open(const char* title, int widthPx, int heightPx,
                            Uint32 extraSubsystems = 0) {
        subsystems_ = SDL_INIT_VIDEO | extraSubsystems;
        if (SDL_InitSubSystem(subsystems_) != 0) {
            subsystems_ = 0;
            return false;
        }
        window_ = SDL_CreateWindow(title, 0, 0, widthPx, heightPx, SDL_WINDOW_HIDDEN);
        if (window_ != nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        return renderer_ != nullptr;
    }

    /// Destroys the renderer and the window and ends the subsystems; safe to
    /// call again. Whatever was made with the renderer must be gone.
    void close() {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (subsystems_ != 0) {
            SDL_QuitSubSystem(subsystems_);
            subsystems_ = 0;
        }
    }

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    void clear(Rgb colour) const {
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(colour.r),
                               static_cast<Uint8>(colour.g), static_cast<Uint8>(colour.b), 255);
        SDL_RenderClear(renderer_);
    }

    /// The ARGB pixels of `area` of the current render target, row after
    /// row (the test fails when they cannot be read).
    [[nodiscard]] std::vector<Uint32> argbPixels(const SDL_Rect& area) const {
        std::vector<Uint32> pixels(static_cast<std::size_t>(area.w * area.h));
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       area.w * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }

    /// The colour at (x, y) of the current render target.
    [[nodiscard]] Rgb pixel(int x, int y) const {
        const Uint32 value = argbPixels(SDL_Rect{x, y, 1, 1}).front();
        return {static_cast<int>((value >> 16) & 255U), static_cast<int>((value >> 8) & 255U),
                static_cast<int>(value & 255U)};
    }

private:
    Uint32 subsystems_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace plorix_test
