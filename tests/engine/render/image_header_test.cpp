// Image sizes from the first bytes of PNG, JPEG and WebP files, including
// truncated and lying headers.

#include "engine/render/image_header.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds PNG, JPEG and WebP headers byte by byte and checks the width, height and bits per pixel
// that readImageHeader finds in them, or that it returns an unset result for a header it refuses.
// Small helpers append numbers in the byte order of each format, and one builder per format joins
// them into a header. Damaged inputs are made from these by cutting them short or overwriting
// bytes at fixed offsets, so a change to a builder's layout also moves the places those cases aim
// at.
void append(Bytes& bytes, std::initializer_list<int> values) {
    for (int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
}

void appendText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void appendBigEndian32(Bytes& bytes, std::uint32_t v) {
    append(bytes, {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
                   static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)});
}

/// Signature and IHDR of a PNG, then a few bytes of the chunk's rest.
Bytes pngHeader(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType = 6) {
    Bytes bytes;
    append(bytes, {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D});
    appendText(bytes, "IHDR");
    appendBigEndian32(bytes, width);
    appendBigEndian32(bytes, height);
    // The depth is the byte at offset 24, after 12 bytes of signature and length, 4 of chunk name
    // and 8 of size. A file of 25 bytes is therefore the shortest that can be sized.
    append(bytes, {bitDepth, colourType, 0, 0, 0, 0x12, 0x34, 0x56, 0x78});
    return bytes;
}

/// A JPEG segment: marker, length (covering itself) and payload.
void appendSegment(Bytes& bytes, int marker, const Bytes& payload) {
    // The length counts its own two bytes but not the marker: a payload of 300 bytes is written as
    // 302, or 0x01 0x2E.
    const std::size_t length = payload.size() + 2;
    append(bytes, {0xFF, marker, static_cast<int>(length >> 8), static_cast<int>(length & 0xFF)});
    bytes.insert(bytes.end(), payload.begin(), payload.end());
}

// Height comes before width, as JPEG stores them, while jpegHeader takes width first. Both are
// 16-bit, high byte first.
Bytes frameHeader(int precision, int height, int width, int components) {
    Bytes payload;
    append(payload, {precision, height >> 8, height & 0xFF, width >> 8, width & 0xFF, components});
    // Three bytes for each component: its id, sampling factors of 1 by 1 and table 0. Three
    // components make a payload of 15 bytes.
    for (int c = 0; c < components; ++c) {
        append(payload, {c + 1, 0x11, 0});
    }
    return payload;
}

/// Start of image, an APP0 (JFIF) and an APP1 segment, a quantisation
/// table, then the frame header `sofMarker`.
Bytes jpegHeader(int sofMarker, int width, int height, int components = 3) {
    Bytes bytes;
    append(bytes, {0xFF, 0xD8});
    Bytes jfif;
    appendText(jfif, "JFIF");
    append(jfif, {0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    appendSegment(bytes, 0xE0, jfif);
    Bytes exif(300, 0xC0); // payload full of bytes that look like markers
    appendSegment(bytes, 0xE1, exif);
    appendSegment(bytes, 0xDB, Bytes(65, 1));
    appendSegment(bytes, sofMarker, frameHeader(8, height, width, components));
    // A segment after the frame header, so that the size is not simply the last thing in the data.
    appendSegment(bytes, 0xC4, Bytes(20, 0));
    return bytes;
}

// Writes the lowest `count` bytes of `v`, least significant first: 16384 in 3 bytes becomes 0x00
// 0x40 0x00.
void appendLittleEndian(Bytes& bytes, std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    }
}

// The common 20 bytes of a WebP file, so a chunk's own data starts at offset 20. The two sizes are
// larger than the data that follows, and the reader is expected to size such a file all the same.
Bytes riffWebp(const std::string& chunk) {
    Bytes bytes;
    appendText(bytes, "RIFF");
    appendLittleEndian(bytes, 1000, 4);
    appendText(bytes, "WEBP");
    appendText(bytes, chunk);
    appendLittleEndian(bytes, 100, 4); // chunk size
    return bytes;
}

/// Extended format: flags, reserved, canvas width - 1 and height - 1.
Bytes webpExtended(std::uint32_t widthMinusOne, std::uint32_t heightMinusOne) {
    Bytes bytes = riffWebp("VP8X");
    // With these four bytes and two 3-byte sizes the header is 30 bytes long; a cut at 29 loses
    // the last byte of the height.
    append(bytes, {0x10, 0, 0, 0});
    appendLittleEndian(bytes, widthMinusOne, 3);
    appendLittleEndian(bytes, heightMinusOne, 3);
    return bytes;
}

/// Lossy format: frame tag, start code, 16-bit width and height fields.
Bytes webpLossy(std::uint32_t widthField, std::uint32_t heightField) {
    Bytes bytes = riffWebp("VP8 ");
    // The size fields follow at offsets 26 and 28. Only their low 14 bits are the size; the top
    // two are a scale.
    append(bytes, {0x30, 0x01, 0x00, 0x9D, 0x01, 0x2A});
    appendLittleEndian(bytes, widthField, 2);
    appendLittleEndian(bytes, heightField, 2);
    return bytes;
}

/// Lossless format: signature 0x2F, then 14-bit width - 1 and height - 1.
Bytes webpLossless(std::uint32_t width, std::uint32_t height, bool alpha = false) {
    Bytes bytes = riffWebp("VP8L");
    bytes.push_back(0x2F);
    // Width - 1 fills bits 0 to 13, height - 1 bits 14 to 27 and alpha bit 28, so a side may be 1
    // to 16384. These four bytes end at offset 24, which is why a cut to 24 bytes is too short.
    const std::uint32_t bits = (width - 1) | ((height - 1) << 14) | (alpha ? 1U << 28 : 0U);
    appendLittleEndian(bytes, bits, 4);
    appendLittleEndian(bytes, 0, 4);
    return bytes;
}

// Also lengthens: a size beyond the end fills up with zeros. The "WAVE" case grows from 20 to 30
// bytes this way, so it is refused for its chunk name and not for being short.
Bytes truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A default ZuImageInfo, which is what readImageHeader gives for data it cannot size.
const ZuImageInfo kUnset{};

// `tryJpeg` is passed on as the reader's second argument; `expected` holds width, height and bits
// per pixel.
struct HeaderCase {
    std::string what;
    Bytes bytes;
    bool tryJpeg;
    ZuImageInfo expected;
};

TEST(ImageHeader, SizesEachFormatAndRefusesDamagedHeaders) {
    Bytes lyingSegment = jpegHeader(0xC0, 64, 48);
    // Start of image takes 2 bytes and the APP0 segment 18, so the APP1 marker is at 20 and its
    // length at 22. The new length is 0xFFF0, or 65520.
    lyingSegment[22] = 0xFF; // APP1 length now points far past the end
    lyingSegment[23] = 0xF0;
    Bytes scanFirst;
    append(scanFirst, {0xFF, 0xD8});
    appendSegment(scanFirst, 0xDA, Bytes(10, 0));
    // A valid 10x10 frame header, yet the case expects no size: the search has to end at the scan
    // marker 0xDA.
    appendSegment(scanFirst, 0xC0, frameHeader(8, 10, 10, 3));
    Bytes fillBytes;
    // Together with the 0xFF of the segment itself, four of these bytes stand before 0xC0; JPEG
    // allows such filling.
    append(fillBytes, {0xFF, 0xD8, 0xFF, 0xFF, 0xFF});
    appendSegment(fillBytes, 0xC0, frameHeader(8, 7, 9, 3));
    Bytes shortFrame;
    append(shortFrame, {0xFF, 0xD8});
    // Ends after the precision and the height, before any width.
    appendSegment(shortFrame, 0xC0, Bytes{8, 0, 10});
    Bytes badLossless = webpLossless(10, 10);
    // Offset 20 is the first byte of the chunk's data, where the signature 0x2F belongs.
    badLossless[20] = 0x2E;

    // PNG counts four channels whatever its colour type, so 8 bits give 32 and 16 give 64. JPEG
    // multiplies its 8 bits by the components, and WebP gives 32 when extended, otherwise 24. A
    // side of 16384 passes and 16385 does not; 65636 would turn into a valid 100 if it were cut to
    // 16 bits. The JPEG cuts fall inside APP1 at 100 and between height and width at 400.
    const std::vector<HeaderCase> cases = {
        {"png rgba 8 bit", pngHeader(300, 200, 8), false, {300, 200, 32}},
        {"png palette 8 bit counts four channels",
         pngHeader(300, 200, 8, 3),
         false,
         {300, 200, 32}},
        {"png 16 bit", pngHeader(16384, 1, 16), false, {16384, 1, 64}},
        {"png exactly 25 bytes", truncated(pngHeader(5, 6, 8), 25), false, {5, 6, 32}},
        {"png cut inside IHDR", truncated(pngHeader(5, 6, 8), 24), false, kUnset},
        {"png 20000 wide", pngHeader(20000, 10, 8), false, kUnset},
        {"png wider than 65535 is refused, not cut to 16 bits", pngHeader(65536 + 100, 10, 8),
         false, kUnset},
        {"png 4 GiB wide", pngHeader(0xFFFFFFFFU, 10, 8), false, kUnset},
        {"png of width 0", pngHeader(0, 10, 8), false, kUnset},
        {"png of depth 0", pngHeader(10, 10, 0), false, kUnset},
        {"png of depth 64 (256 bits)", pngHeader(10, 10, 64), false, kUnset},
        {"jpeg baseline after APPn", jpegHeader(0xC0, 640, 480), true, {640, 480, 24}},
        {"jpeg progressive", jpegHeader(0xC2, 33, 17), true, {33, 17, 24}},
        {"jpeg grey", jpegHeader(0xC0, 12, 8, 1), true, {12, 8, 8}},
        {"jpeg only tried for jpeg names", jpegHeader(0xC0, 640, 480), false, kUnset},
        {"jpeg fill bytes before a marker", fillBytes, true, {9, 7, 24}},
        {"jpeg cut inside the frame header", truncated(jpegHeader(0xC0, 64, 48), 400), true,
         kUnset},
        {"jpeg cut before any frame", truncated(jpegHeader(0xC0, 64, 48), 100), true, kUnset},
        {"jpeg segment longer than the file", lyingSegment, true, kUnset},
        {"jpeg scan before the frame header", scanFirst, true, kUnset},
        {"jpeg frame header too short", shortFrame, true, kUnset},
        {"jpeg height 0 (defined later in the scan)", jpegHeader(0xC0, 64, 0), true, kUnset},
        {"jpeg start of image only", Bytes{0xFF, 0xD8}, true, kUnset},
        {"webp extended 0x80 wide", webpExtended(0x80, 99), false, {129, 100, 32}},
        {"webp extended past 16384", webpExtended(16384, 0), false, kUnset},
        {"webp extended cut at 29 bytes", truncated(webpExtended(10, 10), 29), false, kUnset},
        {"webp lossy", webpLossy(320, 240), false, {320, 240, 24}},
        {"webp lossy scale bits are not size",
         webpLossy(320 | 0xC000, 240 | 0x4000),
         false,
         {320, 240, 24}},
        {"webp lossy cut at 29 bytes", truncated(webpLossy(10, 10), 29), false, kUnset},
        {"webp lossless", webpLossless(1000, 16384, true), false, {1000, 16384, 24}},
        {"webp lossless without signature", badLossless, false, kUnset},
        {"webp lossless cut at 24 bytes", truncated(webpLossless(10, 10), 24), false, kUnset},
        {"webp found also for a jpeg name", webpLossy(50, 60), true, {50, 60, 24}},
        {"riff of another kind", truncated(riffWebp("WAVE"), 30), false, kUnset},
        {"empty", Bytes{}, true, kUnset},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, true, kUnset},
    };
    for (const HeaderCase& c : cases) {
        EXPECT_EQ(readImageHeader(c.bytes, c.tryJpeg), c.expected) << c.what;
    }
}

TEST(ImageHeader, EveryPrefixOfAValidHeaderIsHandled) {
    // A short read must fail cleanly at every length, never read past it.
    for (const Bytes& whole : {pngHeader(30, 20, 8), jpegHeader(0xC2, 30, 20), webpExtended(29, 19),
                               webpLossy(30, 20), webpLossless(30, 20)}) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            // A copy that ends exactly at `size`, so the bytes that follow in the whole header are
            // not there to be read.
            const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            const ZuImageInfo info = readImageHeader(prefix, true);
            // A prefix may already be long enough, such as 25 of the PNG's 33 bytes, but then the
            // size has to be the right one. The depth is left out because it differs between the
            // formats.
            EXPECT_TRUE(info == kUnset || (info.widthPx == 30 && info.heightPx == 20))
                << "prefix of " << size << " bytes";
        }
    }
}

TEST(ImageHeader, JpegExtensionIsCaseSensitive) {
    EXPECT_TRUE(hasJpegExtension("textures/a.jpg"));
    EXPECT_TRUE(hasJpegExtension("a.jpeg"));
    EXPECT_FALSE(hasJpegExtension("a.JPG"));
    EXPECT_FALSE(hasJpegExtension("a.png"));
    // The dot is part of the extension, so a bare "jpg" does not count.
    EXPECT_FALSE(hasJpegExtension("jpg"));
}

} // namespace
} // namespace VoZerada
