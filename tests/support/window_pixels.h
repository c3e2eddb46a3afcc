#pragma once
// What a window shows: its surface read back, one pixel or a checksum of a
// rectangle, for tests of what reaches the window.

#include <SDL.h>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace plorix_test {

/// Red, green, blue and alpha of the window's pixel (x, y); alpha is 255.
/// All zero, with a test failure, when the window has no surface.
inline std::array<Uint8, 4> windowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        ADD_FAILURE() << "(" << x << ", " << y << ") is not in the window";
        return {0, 0, 0, 0};
    }
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    std::array<Uint8, 4> rgba{0, 0, 0, 255};
    SDL_GetRGB(pixel, surface->format, &rgba[0], &rgba[1], &rgba[2]);
    return rgba;
}

/// A checksum (FNV-1a) of the window's pixels in the rectangle, cut to the
/// window.
inline std::uint64_t windowChecksum(SDL_Window* window, SDL_Rect rect) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    std::uint64_t hash = 14695981039346656037ULL;
    if (surface == nullptr) {
        ADD_FAILURE() << SDL_GetError();
        return hash;
    }
    const int bytesPerPixel = surface->format->BytesPerPixel;
    for (int y = SDL_max(rect.y, 0); y < SDL_min(rect.y + rect.h, surface->h); ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = SDL_max(rect.x, 0) * bytesPerPixel;
             x < SDL_min(rect.x + rect.w, surface->w) * bytesPerPixel; ++x) {
            hash = (hash ^ row[x]) * 1099511628211ULL;
        }
    }
    return hash;
}

} // namespace plorix_test
