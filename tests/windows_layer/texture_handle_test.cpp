// Texture handles: reference counts, creation from catalogue names, and the
// load state they drive in the catalogue.

#include "engine/render/texture.h"
#include "facade_fixture.h"
#include "tests/support/damaged_png.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace WindowsLayer {
namespace {

using testing::FacadeTest;

// Follows a texture handle from creation to its last release and checks what that does to the
// engine texture in the catalogue. A handle is a counted object that refers to a texture the
// catalogue owns: creating it loads the texture, or with deferred creation the first draw does,
// and the last release unloads it. Several handles can share one texture, but the loaded state is
// not counted per handle. Tests that install a catalogue of their own put the fixture's back at
// the end.
VoZerada::ZuTexture* engineTextureOf(IDirect3DTexture9* handle) {
    const auto* concrete = dynamic_cast<IVoZeradaDirect3DTexture9*>(handle);
    return concrete != nullptr ? concrete->engineTexture() : nullptr;
}

using TextureHandleTest = FacadeTest;

TEST_F(TextureHandleTest, CreatedHandleHasCountOneAndLoadsItsTexture) {
    // The catalogue knows the texture before any handle exists; the lookup alone does not load it.
    VoZerada::ZuTexture* tile = catalogue_->find("tile.png");
    ASSERT_FALSE(tile->isLoaded());

    IDirect3DTexture9* handle = load("tile.png");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->referenceCount(), 1);
    EXPECT_EQ(engineTextureOf(handle), tile);
    EXPECT_TRUE(tile->isLoaded());
    EXPECT_EQ(handle->Release(), 0);
}

TEST_F(TextureHandleTest, ReleaseFreesOnlyWhenTheLastReferenceGoes) {
    IDirect3DTexture9* handle = load("tile.png");
    ASSERT_NE(handle, nullptr);
    // The count runs 1, 2, 3, 2, 1 before the last release, and the texture has to stay loaded all
    // that time.
    EXPECT_EQ(handle->AddRef(), 2);
    EXPECT_EQ(handle->AddRef(), 3);
    EXPECT_EQ(handle->Release(), 2);
    EXPECT_EQ(handle->Release(), 1);
    EXPECT_TRUE(catalogue_->find("tile.png")->isLoaded());
    // The last release destroys the handle and unloads the texture; the
    // catalogue keeps it.
    EXPECT_EQ(handle->Release(), 0);
    ASSERT_NE(catalogue_->find("tile.png"), nullptr);
    EXPECT_FALSE(catalogue_->find("tile.png")->isLoaded());
}

TEST_F(TextureHandleTest, NamesAreLowerCasedAndLoseTheBaseDirectoryAtTheirStart) {
    // The base ends in a slash, so cutting it off leaves a bare catalogue name.
    const std::string base = "/home/player/.local/share/PlorixBlocks/";
    SetBaseDirectory(base);
    // The prefix is compared before the name is lower-cased: the base has capitals, so the second
    // case could not match the other way round. Lower-casing comes before the lookup, which is how
    // "LOGO" reaches its alias. With the base given twice, one copy remains after the cut and no
    // catalogue name matches.
    struct Case {
        std::string fileName;
        const char* expected; // catalogue name, or null for "not found"
    };
    const Case cases[] = {
        {"Tile.PNG", "tile.png"},
        {base + "Tile.PNG", "tile.png"},
        {"LOGO", "tile.png"},                                         // aliases resolve
        {"x" + base + "tile.png", nullptr},                           // the base elsewhere is kept
        {base + base + "tile.png", nullptr},                          // stripped once only
        {"/HOME/player/.local/share/PlorixBlocks/tile.png", nullptr}, // case-sensitive prefix
        {"missing.png", nullptr},
    };
    for (const Case& c : cases) {
        // Starting from null gives releaseFirst nothing to release, and makes a handle left by a
        // failed call visible.
        IDirect3DTexture9* handle = nullptr;
        // The result is 1 for success and 0 for failure, unlike the sprite calls, where S_OK is 0.
        const std::int32_t result =
            CreateTextureFromFile(nullptr, c.fileName.c_str(), 0, 0, &handle, true);
        if (c.expected == nullptr) {
            EXPECT_EQ(result, 0) << c.fileName;
            EXPECT_EQ(handle, nullptr) << c.fileName;
            continue;
        }
        EXPECT_EQ(result, 1) << c.fileName;
        ASSERT_NE(handle, nullptr) << c.fileName;
        EXPECT_EQ(engineTextureOf(handle), catalogue_->find(c.expected)) << c.fileName;
        handle->Release();
    }
}

TEST_F(TextureHandleTest, ReleaseFirstDropsTheOldHandleEvenWhenTheNewNameIsMissing) {
    IDirect3DTexture9* previous = load("tile.png");
    ASSERT_NE(previous, nullptr);
    previous->AddRef(); // keep it alive to observe the release

    IDirect3DTexture9* slot = previous;
    EXPECT_EQ(CreateTextureFromFile(nullptr, "missing.png", 0, 0, &slot, true), 0);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(previous->referenceCount(), 1);

    // Without releaseFirst a failed lookup leaves the slot as it was.
    slot = previous;
    EXPECT_EQ(CreateTextureFromFile(nullptr, "missing.png", 0, 0, &slot, false), 0);
    EXPECT_EQ(slot, previous);
    EXPECT_EQ(previous->referenceCount(), 1);

    // Reloading the same picture into its slot: the slot's handle is
    // released, then the picture loaded again for a new handle. The test
    // keeps the old handle alive, so that the new one cannot take its
    // freed place and look like it.
    previous->AddRef();
    EXPECT_EQ(CreateTextureFromFile(nullptr, "tile.png", 0, 0, &slot, true), 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot, previous);
    EXPECT_EQ(previous->referenceCount(), 1) << "the slot's hold was released";
    EXPECT_TRUE(catalogue_->find("tile.png")->isLoaded());
    EXPECT_EQ(slot->Release(), 0);
    EXPECT_EQ(previous->Release(), 0);
}

TEST_F(TextureHandleTest, APictureListedButUnreadableCreatesNothing) {
    // The index lists a picture the archive does not hold: the catalogue
    // knows the name, but there is nothing to draw.
    const std::filesystem::path indexFile = folder_ / "ghost.aif";
    std::ofstream(indexFile) << "]gfx\ngfx/tile.png\ngfx/ghost.png\n";
    ASSERT_TRUE(assets_.readIndex(indexFile.string()));
    VoZerada::ZuTextureCatalogue catalogue(&assets_, renderer_, "", "TextureDirectory: gfx\n");
    ASSERT_NE(catalogue.find("ghost.png"), nullptr);
    // CreateTextureFromFile looks names up in the catalogue set here, so the calls below see the
    // new index.
    SetTextureCatalogue(&catalogue);

    IDirect3DTexture9* slot = nullptr;
    EXPECT_EQ(CreateTextureFromFile(nullptr, "ghost.png", 0, 0, &slot, true), 0);
    EXPECT_EQ(slot, nullptr);
    // The failed attempt leaves the texture unloaded but still listed, and the slot can be used
    // for the next name.
    EXPECT_FALSE(catalogue.find("ghost.png")->isLoaded());
    EXPECT_EQ(CreateTextureFromFile(nullptr, "tile.png", 0, 0, &slot, true), 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Release(), 0);
    // The fixture's catalogue goes back before the local one is destroyed at the end of the test,
    // so later lookups do not reach a dead object.
    SetTextureCatalogue(catalogue_.get());
}

TEST_F(TextureHandleTest, InvalidArgumentsCreateNothing) {
    IDirect3DTexture9* handle = nullptr;
    EXPECT_EQ(CreateTextureFromFile(nullptr, nullptr, 0, 0, &handle, true), 0);
    // With nowhere to store the handle nobody could release it, so the texture must not be loaded
    // either; the last check of the test covers that.
    EXPECT_EQ(CreateTextureFromFile(nullptr, "tile.png", 0, 0, nullptr, true), 0);
    // With no catalogue set even a known name fails, and the handle stays null.
    SetTextureCatalogue(nullptr);
    EXPECT_EQ(CreateTextureFromFile(nullptr, "tile.png", 0, 0, &handle, true), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(catalogue_->find("tile.png")->isLoaded());
}

TEST_F(TextureHandleTest, ReleasingOneOfTwoHandlesUnloadsTheSharedTexture) {
    IDirect3DTexture9* first = load("tile.png");
    // "logo" is an alias of tile.png, so two separate handles refer to one engine texture.
    IDirect3DTexture9* second = load("logo");
    ASSERT_EQ(engineTextureOf(first), engineTextureOf(second));
    // The count belongs to the handle, not to the texture: it reaches 0 here and unloads the
    // texture although the second handle still refers to it.
    EXPECT_EQ(first->Release(), 0);
    EXPECT_FALSE(catalogue_->find("tile.png")->isLoaded());

    // The other handle still exists and draws nothing until reloaded.
    ASSERT_EQ(sprite_->Begin(D3DXSPRITE_ALPHABLEND), S_OK);
    // An unloaded texture is no error for Draw, which returns S_OK and paints nothing; E_FAIL is
    // kept for a texture that is not a facade handle.
    EXPECT_EQ(sprite_->Draw(second, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(paintedWidth(0), 0);
    // Loading through a third handle brings the shared texture back, so the second handle draws
    // again without having been touched.
    IDirect3DTexture9* third = load("tile.png");
    EXPECT_EQ(sprite_->Draw(second, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(paintedWidth(0), 10);
    sprite_->End();
    second->Release();
    third->Release();
}

TEST_F(TextureHandleTest, ADeferredHandleDecodesItsPictureAtItsFirstDraw) {
    int failures = 0;
    const auto countFailure = [&failures] { ++failures; };
    // The slot starts with a live handle to show that deferred creation releases the old one; it
    // has no releaseFirst argument to choose otherwise.
    IDirect3DTexture9* slot = load("quad.png");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(CreateDeferredTextureFromFile("Tile.PNG", &slot, countFailure), 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(catalogue_->find("quad.png")->isLoaded()) << "the slot's old handle went";
    VoZerada::ZuTexture* tile = catalogue_->find("tile.png");
    EXPECT_EQ(engineTextureOf(slot), tile);
    EXPECT_FALSE(tile->isLoaded()) << "nothing is decoded before the first draw";
    EXPECT_EQ(tile->width(), 10) << "the size is known from the header";

    ASSERT_EQ(sprite_->Begin(D3DXSPRITE_ALPHABLEND), S_OK);
    // The decoding happens inside this call, and the picture already shows in the same draw.
    EXPECT_EQ(sprite_->Draw(slot, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    sprite_->End();
    EXPECT_EQ(paintedWidth(0), 10) << "the first draw shows the picture";
    EXPECT_TRUE(tile->isLoaded());
    EXPECT_EQ(failures, 0);

    // A name the catalogue lacks empties the slot and defers nothing.
    EXPECT_EQ(CreateDeferredTextureFromFile("missing.png", &slot, countFailure), 0);
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(tile->isLoaded());
    EXPECT_EQ(CreateDeferredTextureFromFile(nullptr, &slot, countFailure), 0);
    EXPECT_EQ(failures, 0);
}

TEST_F(TextureHandleTest, ADeferredPictureThatDoesNotDecodeIsReportedOnceAndDrawsNothing) {
    // "cut.png" keeps its header (the size is known) but lost its pixels, and
    // "noise.png" has no header at all: both fail at once, as a picture
    // decoded at once would. "undecodable.png" reads whole, but its pixels
    // do not decode: that shows only at the first draw.
    const std::vector<std::uint8_t> whole =
        testing::makePng(8, 8, [](int, int) { return testing::kWhite; });
    std::vector<std::uint8_t> cut = whole;
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so 40 bytes keep the size and end 7
    // bytes into the next chunk.
    cut.resize(40);
    const testing::fs::path archive = folder_ / "damaged";
    const VoZerada::ZuPackResult packed = VoZerada::writeArchiveFiles(
        archive, {{"gfx/cut.png", cut},
                  {"gfx/noise.png", std::vector<std::uint8_t>(64, 'x')},
                  {"gfx/undecodable.png", plorix_test::withUndecodablePixels(whole)}});
    ASSERT_TRUE(packed.ok) << packed.message;
    // Declared before the catalogue that points to it, so it is destroyed after it.
    VoZerada::ZuAssetManager assets;
    ASSERT_TRUE(assets.readIndex((archive / "assets.aif").string()));
    ASSERT_NE(assets.openArchive((archive / "data.gob").string()), nullptr);
    VoZerada::ZuTextureCatalogue catalogue(&assets, renderer_, "", "TextureDirectory: gfx\n");
    SetTextureCatalogue(&catalogue);

    int failures = 0;
    IDirect3DTexture9* slot = nullptr;
    // These two are refused at creation: the call returns 0, the slot stays null and the callback
    // is not called, as the count of 0 below shows.
    for (const char* refused : {"noise.png", "cut.png"}) {
        EXPECT_EQ(CreateDeferredTextureFromFile(refused, &slot, [&failures] { ++failures; }), 0)
            << refused;
        EXPECT_EQ(slot, nullptr) << refused;
    }
    ASSERT_EQ(CreateDeferredTextureFromFile("undecodable.png", &slot, [&failures] { ++failures; }),
              1);
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(sprite_->Begin(D3DXSPRITE_ALPHABLEND), S_OK);
    // Drawing three times shows that the failure is remembered: each call returns S_OK, but the
    // callback runs only for the first.
    for (int draw = 0; draw < 3; ++draw) {
        EXPECT_EQ(sprite_->Draw(slot, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    }
    sprite_->End();
    EXPECT_EQ(failures, 1) << "reported at the first draw only";
    EXPECT_EQ(paintedWidth(0), 0);
    EXPECT_FALSE(catalogue.find("undecodable.png")->isLoaded());
    EXPECT_EQ(slot->Release(), 0);
    SetTextureCatalogue(catalogue_.get());
}

TEST_F(TextureHandleTest, RemoveOnReleaseTakesTheTextureOutOfTheCatalogue) {
    IDirect3DTexture9* handle = load("quad.png");
    ASSERT_NE(handle, nullptr);
    // Without this flag the last release only unloads the texture and its name stays in the
    // catalogue.
    dynamic_cast<IVoZeradaDirect3DTexture9*>(handle)->setRemoveOnRelease(true);
    EXPECT_EQ(handle->Release(), 0);
    EXPECT_EQ(catalogue_->find("quad.png"), nullptr);
    EXPECT_NE(catalogue_->find("tile.png"), nullptr);
}

} // namespace
} // namespace WindowsLayer
