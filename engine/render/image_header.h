#pragma once
// Image sizes read from the first bytes of PNG, JPEG and WebP files, without
// decoding the image. Pure functions over bytes: every read is bounds-checked,
// so a truncated or lying header gives "not recognised", never a fault.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace VoZerada {

/// What a header tells about an image before it is decoded.
struct ZuImageInfo {
    int widthPx = -1;
    int heightPx = -1;
    /// Pixel depth the header announces (not necessarily the decoded one).
    int bitsPerPixel = -1;

    /// True when all three values are set.
    [[nodiscard]] bool isKnown() const {
        return widthPx != -1 && heightPx != -1 && bitsPerPixel != -1;
    }
    friend bool operator==(const ZuImageInfo&, const ZuImageInfo&) = default;
};

/// Largest width or height a texture may have, in pixels.
inline constexpr int kMaxImageSidePx = 16384;
/// Largest pixel depth accepted, in bits.
inline constexpr int kMaxImageBitsPerPixel = 128;
/// Bytes a PNG or WebP header needs; JPEG headers need the segments up to
/// the start-of-frame marker, which can lie anywhere in the file.
inline constexpr std::size_t kImageHeaderPrefixBytes = 30;

/// PNG signature followed by the IHDR chunk: width and height from IHDR,
/// depth = 4 × the IHDR bit depth (four channels, whatever the colour type).
[[nodiscard]] std::optional<ZuImageInfo> readPngHeader(std::span<const std::uint8_t> bytes);

/// JPEG start of image, then segments up to the first start-of-frame marker
/// (baseline, progressive and the other SOF kinds): its width and height,
/// depth = sample precision × component count.
[[nodiscard]] std::optional<ZuImageInfo> readJpegHeader(std::span<const std::uint8_t> bytes);

/// RIFF/WEBP with a VP8X (extended: canvas size, depth 32), VP8L (lossless:
/// 14-bit sizes, depth 24) or VP8 (lossy: 14-bit frame sizes, depth 24)
/// first chunk.
[[nodiscard]] std::optional<ZuImageInfo> readWebpHeader(std::span<const std::uint8_t> bytes);

/// The checksum a PNG chunk carries over its type and data (CRC-32).
[[nodiscard]] std::uint32_t pngChunkCrc(std::span<const std::uint8_t> typeAndData);

/// False when `bytes` begin like a PNG file but its chunks are not whole up
/// to the end chunk: one runs past the end, or its checksum does not match.
/// True for anything else, which this does not judge. Reads every byte, so
/// it finds a damaged picture without decoding it.
[[nodiscard]] bool pngChunksWhole(std::span<const std::uint8_t> bytes);

/// True when `path` ends in ".jpg" or ".jpeg" (case-sensitive): only such
/// files are tried as JPEG.
[[nodiscard]] bool hasJpegExtension(std::string_view path);

/// The size of the image whose first bytes are `bytes`: PNG, then JPEG when
/// `tryJpeg`, then WebP; the result stands only if width and height are 1 to
/// kMaxImageSidePx and the depth 1 to kMaxImageBitsPerPixel, otherwise all
/// three are -1.
[[nodiscard]] ZuImageInfo readImageHeader(std::span<const std::uint8_t> bytes, bool tryJpeg);

} // namespace VoZerada
