#include "engine/render/image_header.h"

#include <algorithm>
#include <array>
#include <limits>

namespace VoZerada {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 16> kPngSignatureAndIhdr = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};

bool matchesAt(Bytes bytes, std::size_t offset, std::string_view text) {
    if (offset > bytes.size() || bytes.size() - offset < text.size()) {
        return false;
    }
    return std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// Callers check that the bytes exist before reading them.
std::uint32_t bigEndian16(Bytes bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | bytes[at + 1];
}
std::uint32_t bigEndian32(Bytes bytes, std::size_t at) {
    return (bigEndian16(bytes, at) << 16) | bigEndian16(bytes, at + 2);
}
std::uint32_t littleEndian16(Bytes bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8);
}
std::uint32_t littleEndian24(Bytes bytes, std::size_t at) {
    return littleEndian16(bytes, at) | (std::uint32_t{bytes[at + 2]} << 16);
}
std::uint32_t littleEndian32(Bytes bytes, std::size_t at) {
    return littleEndian24(bytes, at) | (std::uint32_t{bytes[at + 3]} << 24);
}

int saturatingInt(std::uint32_t value) {
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    return static_cast<int>(std::min(value, kMax));
}

// Start-of-frame markers: C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length field: TEM and RST0 to RST7.
bool isStandalone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

bool isValid(const ZuImageInfo& info) {
    return info.widthPx >= 1 && info.widthPx <= kMaxImageSidePx && info.heightPx >= 1 &&
           info.heightPx <= kMaxImageSidePx && info.bitsPerPixel >= 1 &&
           info.bitsPerPixel <= kMaxImageBitsPerPixel;
}

} // namespace

std::optional<ZuImageInfo> readPngHeader(Bytes bytes) {
    constexpr std::size_t kNeeded = 25;
    if (bytes.size() < kNeeded ||
        !std::equal(kPngSignatureAndIhdr.begin(), kPngSignatureAndIhdr.end(), bytes.begin())) {
        return std::nullopt;
    }
    // The full 32-bit sizes, so that an image too wide for a texture is
    // refused here rather than decoded first.
    return ZuImageInfo{saturatingInt(bigEndian32(bytes, 16)), saturatingInt(bigEndian32(bytes, 20)),
                       4 * static_cast<int>(bytes[24])};
}

std::optional<ZuImageInfo> readJpegHeader(Bytes bytes) {
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t pos = 2;
    while (pos < bytes.size()) {
        if (bytes[pos] != 0xFF) {
            return std::nullopt; // segments must follow one another
        }
        while (pos < bytes.size() && bytes[pos] == 0xFF) {
            ++pos; // fill bytes before the marker
        }
        if (pos >= bytes.size()) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[pos++];
        if (isStandalone(marker)) {
            continue;
        }
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA) {
            return std::nullopt; // no frame header before the image data
        }
        if (bytes.size() - pos < 2) {
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian16(bytes, pos);
        if (length < 2 || bytes.size() - pos < length) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // length(2) precision(1) height(2) width(2) components(1)
            if (length < 8) {
                return std::nullopt;
            }
            const int precision = bytes[pos + 2];
            const int components = bytes[pos + 7];
            return ZuImageInfo{static_cast<int>(bigEndian16(bytes, pos + 5)),
                               static_cast<int>(bigEndian16(bytes, pos + 3)),
                               precision * components};
        }
        pos += length;
    }
    return std::nullopt;
}

std::optional<ZuImageInfo> readWebpHeader(Bytes bytes) {
    if (!matchesAt(bytes, 0, "RIFF") || !matchesAt(bytes, 8, "WEBPVP8") || bytes.size() < 16) {
        return std::nullopt;
    }
    switch (bytes[15]) {
    case 'X': // extended: canvas width and height minus one, 24 bits each
        if (bytes.size() < 30) {
            return std::nullopt;
        }
        return ZuImageInfo{1 + static_cast<int>(littleEndian24(bytes, 24)),
                           1 + static_cast<int>(littleEndian24(bytes, 27)), 32};
    case 'L': { // lossless: signature 0x2F, then width and height minus one, 14 bits each
        if (bytes.size() < 25 || bytes[20] != 0x2F) {
            return std::nullopt;
        }
        const std::uint32_t bits = littleEndian32(bytes, 21);
        return ZuImageInfo{1 + static_cast<int>(bits & 0x3FFFU),
                           1 + static_cast<int>((bits >> 14) & 0x3FFFU), 24};
    }
    default: // lossy: 14-bit frame width and height; the top two bits are a scale hint
        if (bytes.size() < 30) {
            return std::nullopt;
        }
        return ZuImageInfo{static_cast<int>(littleEndian16(bytes, 26) & 0x3FFFU),
                           static_cast<int>(littleEndian16(bytes, 28) & 0x3FFFU), 24};
    }
}

bool hasJpegExtension(std::string_view path) {
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

ZuImageInfo readImageHeader(Bytes bytes, bool tryJpeg) {
    std::optional<ZuImageInfo> info = readPngHeader(bytes);
    if (!info && tryJpeg) {
        info = readJpegHeader(bytes);
    }
    if (!info) {
        info = readWebpHeader(bytes);
    }
    if (!info || !isValid(*info)) {
        return ZuImageInfo{};
    }
    return *info;
}

// The reflected polynomial 0xEDB88320, one byte at a time.
std::uint32_t pngChunkCrc(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes) {
        crc = table[(crc ^ byte) & 0xFFU] ^ (crc >> 8U);
    }
    return crc ^ 0xFFFFFFFFU;
}

bool pngChunksWhole(std::span<const std::uint8_t> bytes) {
    // The signature is the first eight bytes of the one a header starts with.
    constexpr std::size_t kSignatureBytes = 8;
    if (bytes.size() < kSignatureBytes ||
        !std::equal(kPngSignatureAndIhdr.begin(), kPngSignatureAndIhdr.begin() + kSignatureBytes,
                    bytes.begin())) {
        return true;
    }
    // Each chunk: length, type, data, CRC of type and data.
    for (std::size_t at = kSignatureBytes;;) {
        if (bytes.size() - at < 12) {
            return false;
        }
        const std::size_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) {
            return false;
        }
        const std::span<const std::uint8_t> typeAndData = bytes.subspan(at + 4, 4 + length);
        if (pngChunkCrc(typeAndData) != bigEndian32(bytes, at + 8 + length)) {
            return false;
        }
        if (matchesAt(bytes, at + 4, "IEND")) {
            return true;
        }
        at += 12 + length;
    }
}

} // namespace VoZerada
