#pragma once
// PNG files damaged on purpose, for the tests of what the game does with
// them.

#include "engine/render/image_header.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plorix_test {

/// `png` with the pixel data of its first IDAT chunk overwritten, but with
/// that chunk's checksum made to match: every chunk reads whole, yet the
/// picture does not decode.
inline std::vector<std::uint8_t> withUndecodablePixels(std::vector<std::uint8_t> png) {
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[at]} << 24U) |
                                   (std::size_t{png[at + 1]} << 16U) |
                                   (std::size_t{png[at + 2]} << 8U) | png[at + 3];
        if (std::equal(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       png.begin() + static_cast<std::ptrdiff_t>(at + 8), "IDAT")) {
            std::fill_n(png.begin() + static_cast<std::ptrdiff_t>(at + 8), length, 0xFF);
            const std::uint32_t crc = VoZerada::pngChunkCrc(
                std::span<const std::uint8_t>(png).subspan(at + 4, 4 + length));
            for (int i = 0; i < 4; ++i) {
                png[at + 8 + length + static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(crc >> (24 - 8 * i));
            }
            return png;
        }
        at += 12 + length;
    }
    return png;
}

} // namespace plorix_test
