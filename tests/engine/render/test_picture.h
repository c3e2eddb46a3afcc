/*
 * Holds a picture as one vector, row after row, and lends it to the scaler as views for reading
 * and writing. The views point into that vector, so the picture must outlive them and its pixels
 * must not be reallocated meanwhile.
 */
#pragma once
// A picture of four-byte pixels in memory for the scaling and comparison
// tests.

#include "engine/render/picture_scaler.h"

#include <cstdint>
#include <random>
#include <vector>

namespace VoZerada::testing {

struct TestPicture {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<std::uint32_t> pixels;

    TestPicture(int width, int height, std::uint32_t fill = 0)
        : widthPx(width), heightPx(height),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * widthPx + x)]; }
    // The width appears twice because rows follow each other without padding.
    [[nodiscard]] ZuConstPixels in() const { return {pixels.data(), widthPx, heightPx, widthPx}; }
    [[nodiscard]] ZuPixels out() { return {pixels.data(), widthPx, heightPx, widthPx}; }
};

/// Every byte random, from `seed`.
inline TestPicture noisePicture(int width, int height, unsigned seed) {
    TestPicture picture(width, height);
    // The standard fixes this generator's sequence, so a seed gives the same picture everywhere.
    std::mt19937 random(seed);
    for (std::uint32_t& pixel : picture.pixels) {
        pixel = static_cast<std::uint32_t>(random());
    }
    return picture;
}

} // namespace VoZerada::testing
