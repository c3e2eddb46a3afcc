// Image textures sized from their headers and loaded from the archive or the
// disk; render-target textures.

#include "engine/render/image_header.h"
#include "engine/render/image_texture.h"
#include "engine/render/render_target_texture.h"
#include "render_fixture.h"
#include "tests/support/damaged_png.h"

#include <fstream>

namespace VoZerada {
namespace {

using testing::Bytes;
using testing::Rgba;
using testing::TestArchive;

// Truncates what was there, so a second call replaces the file. The stream closes when the
// function returns, so a texture made right afterwards reads the complete bytes.
void writeFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class TextureTest : public testing::SdlRendererTest {};

TEST_F(TextureTest, PngFromTheArchiveIsSizedBeforeAndUploadedAtLoad) {
    TestArchive archive({{"textures/a.png", testing::makeSolidPng(30, 20, {255, 0, 0, 255})}});
    ZuImageTexture texture(nullptr, &archive.assets(), renderer_, "a.png", "textures/a.png", "");
    // The constructor has already read the header: size and depth are known while nothing is
    // drawable yet.
    EXPECT_EQ(texture.width(), 30);
    EXPECT_EQ(texture.height(), 20);
    // Four channels of 8 bits each, as the header states them.
    EXPECT_EQ(texture.bitsPerPixel(), 32);
    EXPECT_FALSE(texture.isDrawable());
    EXPECT_EQ(texture.bounds(), ZuRect(0, 0, 30, 20));

    texture.load(true);
    ASSERT_TRUE(texture.isDrawable());
    int w = 0;
    int h = 0;
    // Asks SDL itself for the size, so the check covers the uploaded texture and not just the
    // numbers taken from the header.
    SDL_QueryTexture(texture.sdlTexture(), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    // Without setKeepSurface(true) the decoded pixels are dropped after the upload, and reading
    // them back gives null.
    EXPECT_EQ(texture.getSurface(), nullptr); // not kept
    EXPECT_FALSE(texture.isPixelAccessible());

    texture.unload();
    EXPECT_FALSE(texture.isLoaded());
    EXPECT_EQ(texture.sdlTexture(), nullptr);
    texture.load(true); // a later load starts again
    EXPECT_TRUE(texture.isDrawable());
}

// A picture without a single see-through pixel is known as opaque, so that
// blending it can be a plain copy; one such pixel, or unloading, says not.
TEST_F(TextureTest, OpaquePicturesAreKnownAsSuch) {
    TestArchive archive(
        {{"opaque.png", testing::makeSolidPng(9, 5, {10, 20, 30, 255})},
         {"hole.png",
          testing::makePng(
              9, 5,
              [](int x, int y) {
                  // Of the 45 pixels only the very last, at (8, 4), is see-through, and by the
                  // smallest step there is: 254 instead of 255. A check that stops early or allows
                  // for nearly opaque pixels would miss it.
                  return Rgba{10, 20, 30, static_cast<Uint8>(x == 8 && y == 4 ? 254 : 255)};
              })},
         {"palette.png", testing::makePalettePng(4, 4)}});
    struct Case {
        const char* path;
        bool opaque;
    };
    for (const Case c :
         {Case{"opaque.png", true}, Case{"hole.png", false}, Case{"palette.png", true}}) {
        ZuImageTexture texture(nullptr, &archive.assets(), renderer_, c.path, c.path, "");
        // Opacity is only known from decoded pixels, so the answer is false until then, even for a
        // picture that will turn out opaque. False is the careful answer: it costs a blend but
        // cannot draw wrongly.
        EXPECT_FALSE(texture.isOpaque()) << c.path << " before loading";
        texture.load(true);
        ASSERT_TRUE(texture.isDrawable()) << c.path;
        EXPECT_EQ(texture.isOpaque(), c.opaque) << c.path;
        texture.unload();
        EXPECT_FALSE(texture.isOpaque()) << c.path << " after unloading";
    }
}

// Whether a file reads whole is found without decoding it: any damage to a
// PNG's chunks shows; what the checksums cannot see is left to the decoder.
TEST_F(TextureTest, DamagedPngFilesAreFoundWithoutDecoding) {
    // The colours vary from pixel to pixel and stay within a byte: at most 11 * 20 = 220 and 8 *
    // 25 = 200.
    const Bytes whole = testing::makePng(12, 9, [](int x, int y) {
        return Rgba{static_cast<Uint8>(x * 20), static_cast<Uint8>(y * 25), 7, 255};
    });
    Bytes flipped = whole;
    // Flips a single bit in the middle of the file. The length stays the same, so only the chunk
    // structure or a checksum can give it away.
    flipped[flipped.size() / 2] ^= 0x10U;
    Bytes cut = whole;
    // The end chunk takes 12 bytes; 7 of them are left, so the file stops inside a chunk.
    cut.resize(whole.size() - 5);
    // Here the cut falls exactly between two chunks. What is left is well formed, so the missing
    // end has to be noticed for itself.
    const Bytes noEnd(whole.begin(), whole.end() - 12); // all but the IEND chunk
    // Without PNG chunks there is nothing to check, so the answer is true and the decoder has the
    // last word. True therefore does not mean that the file can be decoded.
    const Bytes notPng{'G', 'I', 'F', '8', '9', 'a', 0, 0};
    struct Case {
        const char* what;
        // Refers to the byte vectors above instead of copying them, so a Case must not outlive
        // them.
        const Bytes& bytes;
        bool whole;
    };
    for (const Case c : {Case{"whole", whole, true}, Case{"one bit flipped", flipped, false},
                         Case{"cut", cut, false}, Case{"no end chunk", noEnd, false},
                         Case{"not a PNG", notPng, true}}) {
        EXPECT_EQ(pngChunksWhole(c.bytes), c.whole) << c.what;
    }

    TestArchive archive({{"whole.png", whole},
                         {"cut.png", cut},
                         {"undecodable.png", plorix_test::withUndecodablePixels(whole)}});
    ZuImageTexture wholeTexture(nullptr, &archive.assets(), renderer_, "w", "whole.png", "");
    ZuImageTexture cutTexture(nullptr, &archive.assets(), renderer_, "c", "cut.png", "");
    ZuImageTexture missing(nullptr, &archive.assets(), renderer_, "m", "missing.png", "");
    ZuImageTexture undecodable(nullptr, &archive.assets(), renderer_, "u", "undecodable.png", "");
    EXPECT_TRUE(wholeTexture.fileLooksWhole());
    EXPECT_FALSE(cutTexture.fileLooksWhole());
    // A file that cannot be found counts as not whole, unlike one in another format.
    EXPECT_FALSE(missing.fileLooksWhole());
    EXPECT_TRUE(undecodable.fileLooksWhole());
    // Such damage passes the check and shows only here, where the load fails and leaves the
    // texture unloaded.
    undecodable.load(true);
    EXPECT_FALSE(undecodable.isLoaded()) << "its chunks are whole, its pixels are not";
}

TEST_F(TextureTest, PaletteImageKeepsItsDecodedDepthButIsConvertedToRgba) {
    TestArchive archive({{"p.png", testing::makePalettePng(300, 200)}});
    ZuImageTexture texture(nullptr, &archive.assets(), renderer_, "p.png", "p.png", "");
    EXPECT_EQ(texture.bitsPerPixel(), 32); // four channels of the 8-bit header depth
    // Has to come before load(), which otherwise lets go of the surface once the texture is
    // uploaded.
    texture.setKeepSurface(true);
    texture.load(true);
    ASSERT_TRUE(texture.isPixelAccessible());
    // The depth changes with loading: 32 was worked out from the header, 8 is that of the decoded
    // palette picture. The surface handed out below has 32 bits all the same, so its layout must
    // be taken from the surface's own format.
    EXPECT_EQ(texture.bitsPerPixel(), 8);
    SDL_Surface* surface = texture.getSurface();
    ASSERT_NE(surface, nullptr);
    // The lowest byte of a pixel is red and the highest alpha. Pixels are four bytes apart, which
    // is why the red of the second pixel is read at index 4 below.
    EXPECT_EQ(surface->format->format,
              SDL_MasksToPixelFormatEnum(32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000));
    const auto* first = static_cast<const Uint8*>(surface->pixels);
    EXPECT_EQ(first[0], 10);  // palette entry 0 at (0, 0)
    EXPECT_EQ(first[4], 200); // palette entry 1 at (1, 0)

    texture.unload();
    EXPECT_EQ(texture.getSurface(), nullptr);
}

TEST_F(TextureTest, DiskIsTheFallbackForPathsOutsideTheArchive) {
    // The archive holds a different name, so the lookup there fails and the path has to be tried
    // on the disk.
    TestArchive archive({{"other.png", testing::makeSolidPng(2, 2, {})}});
    const auto path = archive.folder() / "on-disk.png";
    writeFileBytes(path, testing::makeSolidPng(7, 5, {0, 255, 0, 255}));
    ZuImageTexture fromDisk(nullptr, &archive.assets(), renderer_, "d", path.string(), "");
    EXPECT_EQ(fromDisk.width(), 7);
    fromDisk.load(true);
    EXPECT_TRUE(fromDisk.isDrawable());

    // With no assets at all the path goes straight to the disk.
    ZuImageTexture withoutAssets(nullptr, nullptr, renderer_, "d", path.string(), "");
    EXPECT_EQ(withoutAssets.height(), 5);
}

TEST_F(TextureTest, UnknownOrMissingFilesNeverLoad) {
    Bytes header(40, 0);
    header[0] = 0xFF; // neither PNG, JPEG nor WebP
    // "short.png" ends before a PNG signature is complete, so the header reader has to check the
    // length before it compares.
    TestArchive archive({{"junk.png", header}, {"short.png", Bytes{0x89, 0x50, 0x4E}}});
    for (const char* path : {"junk.png", "short.png", "missing.png", ""}) {
        ZuImageTexture texture(nullptr, &archive.assets(), renderer_, path, path, "");
        // -1 stands for "not set", in the size as well as in the depth. load() then has no effect,
        // and bounds() is the default rectangle instead of one built from -1.
        EXPECT_EQ(texture.width(), -1) << path;
        EXPECT_EQ(texture.bitsPerPixel(), -1) << path;
        texture.load(true);
        EXPECT_FALSE(texture.isLoaded()) << path;
        EXPECT_EQ(texture.bounds(), ZuRect()) << path;
    }
}

TEST_F(TextureTest, FileChangedSinceItsHeaderWasReadIsRefused) {
    testing::TempFolder folder;
    const auto path = folder.path() / "changing.png";
    // The order matters: the texture reads the header of the 8x4 picture when it is constructed,
    // and only then is the file replaced by one of 6x6.
    writeFileBytes(path, testing::makeSolidPng(8, 4, {}));
    ZuImageTexture texture(nullptr, nullptr, renderer_, "c", path.string(), "");
    writeFileBytes(path, testing::makeSolidPng(6, 6, {}));
    texture.load(true);
    // The picture decodes, but its size is not the one announced. Callers may already have used
    // 8x4, so the load is refused and the announced size stays.
    EXPECT_FALSE(texture.isLoaded());
    EXPECT_EQ(texture.width(), 8);

    // The refusal is not remembered: once the file fits its announced size again, the same object
    // loads.
    writeFileBytes(path, testing::makeSolidPng(8, 4, {}));
    texture.load(true);
    EXPECT_TRUE(texture.isLoaded());
}

TEST_F(TextureTest, JpegSizedFromItsHeaderButUndecodableStaysUnloaded) {
    // A frame header without any image data: sized, but never decodes.
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x30, 0x00, 0x40, 0x03,
                        0x01, 0x11, 0x00, 0x02, 0x11, 0x00, 0x03, 0x11, 0x00, 0xFF, 0xD9};
    TestArchive archive({{"t/a.jpg", jpeg}, {"t/b.JPG", jpeg}});
    ZuImageTexture named(nullptr, &archive.assets(), renderer_, "a.jpg", "t/a.jpg", "");
    // Width and height differ, so a mix-up of the two would show.
    EXPECT_EQ(named.width(), 64);
    EXPECT_EQ(named.height(), 48);
    // Three colour channels of 8 bits; a JPEG has no alpha.
    EXPECT_EQ(named.bitsPerPixel(), 24);
    named.load(true);
    EXPECT_FALSE(named.isLoaded());

    // The extension decides whether the JPEG header is looked for at all.
    ZuImageTexture upperCase(nullptr, &archive.assets(), renderer_, "b.JPG", "t/b.JPG", "");
    EXPECT_EQ(upperCase.width(), -1);
}

TEST_F(TextureTest, RenderTargetLoadsOnlyWithAUsableSizeAndDepth) {
    // No depth is given, so the default of 24 bits applies.
    ZuRenderTargetTexture target(nullptr, renderer_, "rt", "", 40, 30);
    EXPECT_EQ(target.bitsPerPixel(), 24);
    EXPECT_FALSE(target.isLoaded());
    target.load(true);
    ASSERT_TRUE(target.isDrawable());
    int access = 0;
    Uint32 format = 0;
    SDL_QueryTexture(target.sdlTexture(), &format, &access, nullptr, nullptr);
    // SDL can draw only into textures created with this access, so a plain static texture would
    // not do as a target.
    EXPECT_EQ(access, SDL_TEXTUREACCESS_TARGET);
    // The depth chooses the format: 24 bits give one without alpha, 32 bits below give ARGB8888
    // with alpha.
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGB888);

    ZuRenderTargetTexture withSurface(nullptr, renderer_, "s", "", 16, 8, 32);
    // As with image textures, the request must come before load(), which then makes a surface of
    // the same size and depth beside the SDL texture.
    withSurface.setKeepSurface(true);
    withSurface.load(true);
    ASSERT_TRUE(withSurface.isPixelAccessible());
    EXPECT_EQ(withSurface.getSurface()->w, 16);
    EXPECT_EQ(withSurface.getSurface()->format->BitsPerPixel, 32);
    SDL_QueryTexture(withSurface.sdlTexture(), &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);

    // The size is usable, so it must be the depth of 16 that is refused. In the next case the
    // depth is the default and the width of 0 is what stops the load.
    ZuRenderTargetTexture oddDepth(nullptr, renderer_, "o", "", 16, 8, 16);
    oddDepth.load(true);
    EXPECT_FALSE(oddDepth.isLoaded());
    ZuRenderTargetTexture empty(nullptr, renderer_, "e", "", 0, 8);
    empty.load(true);
    EXPECT_FALSE(empty.isLoaded());
}

TEST_F(TextureTest, RestoreRecreatesALoadedTexture) {
    ZuRenderTargetTexture target(nullptr, renderer_, "rt", "", 4, 4);
    target.restore(); // not loaded: nothing
    EXPECT_FALSE(target.isLoaded());
    target.load(true);
    // Called on a loaded target it makes the SDL texture anew, while on an unloaded one it must
    // not load anything, so restoring a whole set of textures does not load those that were not in
    // use.
    target.restore();
    EXPECT_TRUE(target.isDrawable());
}

} // namespace
} // namespace VoZerada
