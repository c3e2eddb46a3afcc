// Particles drawn through the facade's sprite, read back from the software
// renderer: centred on their position, offset, scaled, rotated, tinted, in
// order, and a real burst drawn from the particle sheet.

#include "game/particles/draw/particle_drawing.h"
#include "game/particles/particle_system.h"
#include "platform/random.h"
#include "tests/support/software_window.h"
#include "tests/windows_layer/facade_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace plorix {
namespace {

namespace fs = std::filesystem;
using WindowsLayer::testing::kBlack;
using WindowsLayer::testing::kBlue;
using WindowsLayer::testing::kGreen;
using WindowsLayer::testing::kRed;
using WindowsLayer::testing::kWhite;
using WindowsLayer::testing::makePng;
using WindowsLayer::testing::near;
using WindowsLayer::testing::Rgb;

// Cells of the test sheet: red, green and blue 4 × 4 squares at the top
// left; the two white spark cells and the green bubble where the game's
// sheet has them.
constexpr SheetRect kRedCell{0, 0, 4, 4};
// Rects run left, top, right, bottom, the last two exclusive: {4, 0, 8, 4} takes x 4 to 7 and y 0
// to 3, the pixels sheetColour paints green.
constexpr SheetRect kGreenCell{4, 0, 8, 4};
constexpr SheetRect kBlueCell{0, 4, 4, 8};
constexpr SheetRect kWhiteCell{0, 249, 8, 257};
// Longer than it is high, so a quarter turn changes which pixels it covers; a square cell would
// look the same either way.
constexpr SheetRect kWhiteBar{0, 249, 8, 251}; // 8 × 2

// Pixel callback for makePng, asked for the colour at (x, y). The white block spans both spark
// cells, so a burst samples white whichever of the two it picks.
Rgb sheetColour(int x, int y) {
    if (x < 8 && y < 4) {
        return x < 4 ? kRed : kGreen;
    }
    if (x < 4 && y < 8) {
        return kBlue;
    }
    if (x < 90 && y >= 249 && y < 284) {
        return kWhite;
    }
    if (x >= 234 && x < 264 && y >= 251 && y < 281) {
        return kGreen;
    }
    return kBlack;
}

/// A 96 × 96 hidden window on the software renderer, the facade's sprite
/// on it between Begin and End, and "zusatz.png" loaded as the sheet.
class ParticleDrawTest : public ::testing::Test {
protected:
    static constexpr int kSizePx = 96;

    void SetUp() override {
        // A fixed seed makes the random burst give the same sparks on each run.
        platform::seedRandom(5);
        ASSERT_TRUE(screen_.open("particles", kSizePx, kSizePx)) << SDL_GetError();
        window_ = screen_.window();
        renderer_ = screen_.renderer();
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);

        const char* home = std::getenv("XDG_DATA_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep test processes running side by side out of each other's
        // folder; the removal below clears leftovers from an earlier run that had the same id.
        folder_ = fs::path(home != nullptr ? home : "/tmp") /
                  ("particles-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        const VoZerada::ZuPackResult packed = VoZerada::writeArchiveFiles(
            folder_, {{"gfx/zusatz.png", makePng(300, 290, sheetColour)}});
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets_.readIndex((folder_ / "assets.aif").string()));
        ASSERT_NE(assets_.openArchive((folder_ / "data.gob").string()), nullptr);
        // The sheet is packed as gfx/zusatz.png but requested as zusatz.png; the TextureDirectory
        // line supplies the folder. The catalogue keeps working on assets_, so the index and
        // archive are opened first.
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        // Has to come before CreateTextureFromFile, which gets only a file name and no catalogue
        // to look it up in.
        WindowsLayer::SetTextureCatalogue(catalogue_.get());
        ASSERT_EQ(WindowsLayer::D3DXCreateSprite(spriteRenderer_.get(), &sprite_),
                  WindowsLayer::S_OK);
        ASSERT_EQ(WindowsLayer::CreateTextureFromFile(spriteRenderer_.get(), "zusatz.png", 0, 0,
                                                      &sheet_, true),
                  1);
        // The checks count any pixel that isn't black as painted, so the target starts out fully
        // black.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        ASSERT_EQ(sprite_->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND), WindowsLayer::S_OK);
    }

    // GoogleTest runs this even when an ASSERT in SetUp failed, so the sprite and sheet may still
    // be null here.
    void TearDown() override {
        if (sprite_ != nullptr) {
            sprite_->End();
        }
        if (sheet_ != nullptr) {
            sheet_->Release();
        }
        if (sprite_ != nullptr) {
            sprite_->Release();
        }
        // The facade holds these pointers outside the fixture; they are cleared before the
        // catalogue is destroyed, so the next test doesn't inherit a dangling one.
        WindowsLayer::SetCurrentSprite(nullptr);
        WindowsLayer::SetTextureCatalogue(nullptr);
        // Teardown runs against the order of creation: the catalogue and sprite renderer were
        // built on renderer_, which comes from screen_, so the window closes last.
        catalogue_.reset();
        spriteRenderer_.reset();
        screen_.close();
        std::error_code ignored;
        // The error_code overload reports a failed delete without throwing, so cleanup can't fail
        // a test.
        fs::remove_all(folder_, ignored);
    }

    /// Adds a particle drawn from `cell` of the sheet at `position`.
    Particle& addParticle(SheetRect cell, Vec2f position) {
        auto p = std::make_unique<Particle>();
        p->texture = sheet_;
        p->sourceRect = cell;
        p->position = position;
        // Taken before the move empties p. The particle itself stays at the same address, so
        // callers can still set scale, angle or colour after it has joined the system.
        Particle& added = *p;
        EXPECT_TRUE(system_.add(std::move(p)));
        return added;
    }

    void draw() { drawParticles(system_, *sprite_); }

    [[nodiscard]] Rgb pixel(int x, int y) const { return screen_.pixel(x, y); }

    /// Whether the square [left, right] × [top, bottom] is all `inside` and
    /// the ring of pixels just outside it is all black.
    void expectSquare(int left, int top, int right, int bottom, Rgb inside) const {
        // Bounds are inclusive and the loops go one pixel further on each side: for 18 to 21 they
        // read 17 to 22, 16 pixels inside and 20 in the ring. A square that is shifted, too large
        // or too small fails.
        for (int y = top - 1; y <= bottom + 1; ++y) {
            for (int x = left - 1; x <= right + 1; ++x) {
                const bool in = x >= left && x <= right && y >= top && y <= bottom;
                EXPECT_EQ(pixel(x, y), in ? inside : kBlack) << "at (" << x << ", " << y << ")";
            }
        }
    }

    plorix_test::SoftwareWindow screen_;
    // Borrowed from screen_, which owns both; they are not destroyed separately.
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    fs::path folder_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    WindowsLayer::LPD3DXSPRITE sprite_ = nullptr;
    WindowsLayer::IDirect3DTexture9* sheet_ = nullptr;
    ParticleSystem system_;
};

TEST_F(ParticleDrawTest, ParticleIsDrawnCentredOnItsPosition) {
    addParticle(kRedCell, {20.0F, 20.0F});
    draw();
    // A 4 × 4 cell centred on 20 starts at 20 - 2 = 18 and ends before 22.
    expectSquare(18, 18, 21, 21, kRed);
}

TEST_F(ParticleDrawTest, DrawOffsetMovesEveryParticle) {
    addParticle(kRedCell, {20.0F, 20.0F});
    addParticle(kBlueCell, {50.0F, 20.0F});
    // Set after both particles were added, yet it moves them, as it applies at drawing time: red
    // is centred on (20 + 10, 20 + 30) = (30, 50) and so covers 28 to 31 by 48 to 51.
    system_.setDrawOffset({10.0F, 30.0F});
    draw();
    expectSquare(28, 48, 31, 51, kRed);
    expectSquare(58, 48, 61, 51, kBlue);
}

TEST_F(ParticleDrawTest, ScaleGrowsTheCellAboutItsCentre) {
    addParticle(kGreenCell, {40.0F, 40.0F}).scale = {2.0F, 2.0F};
    addParticle(kRedCell, {70.0F, 70.0F}).scale = {0.5F, 0.5F};
    draw();
    // Doubled, 4 pixels become 8, so 40 ± 4 gives 36 to 43; halved, they become 2, so 70 ± 1 gives
    // 69 and 70.
    expectSquare(36, 36, 43, 43, kGreen);
    expectSquare(69, 69, 70, 70, kRed);
}

TEST_F(ParticleDrawTest, AngleTurnsTheCellAboutItsCentre) {
    addParticle(kWhiteBar, {48.0F, 48.0F}).angle = 90.0;
    // Upright, the bar covers x 47 to 48 and y 44 to 51; unturned it would cover x 44 to 51 and y
    // 47 to 48. The first two probes lie only in the upright shape, the last two only in the flat
    // one.
    draw();
    // The 8 × 2 bar stands upright, 2 wide and 8 high, on the same centre.
    EXPECT_EQ(pixel(47, 45), kWhite);
    EXPECT_EQ(pixel(48, 50), kWhite);
    EXPECT_EQ(pixel(45, 47), kBlack);
    EXPECT_EQ(pixel(50, 48), kBlack);
}

TEST_F(ParticleDrawTest, ColourTintsAndFadesTheCell) {
    addParticle(kWhiteCell, {20.0F, 20.0F}).color = {1.0F, 0.0F, 0.0F, 0.5F};
    addParticle(kWhiteCell, {60.0F, 20.0F}).color = {0.0F, 1.0F, 1.0F, 1.0F};
    draw();
    // White tinted red at alpha 0.5 over black gives 255 × 0.5 = 127.5, so rounding needs a
    // tolerance. The opaque second cell has no blending to round and is compared exactly.
    EXPECT_TRUE(near(pixel(20, 20), {127, 0, 0})) << pixel(20, 20);
    EXPECT_EQ(pixel(60, 20), (Rgb{0, 255, 255}));
}

TEST_F(ParticleDrawTest, ParticlesAreDrawnInOrderAndOnlyWithATexture) {
    addParticle(kRedCell, {20.0F, 20.0F});
    addParticle(kGreenCell, {20.0F, 20.0F});
    // The particle remains in the system without a texture; drawing must skip it and leave its
    // square black.
    addParticle(kBlueCell, {60.0F, 60.0F}).texture = nullptr;
    draw();
    // Both cells cover the same pixels, so green shows only if the later particle is painted over
    // the earlier one.
    expectSquare(18, 18, 21, 21, kGreen);
    expectSquare(58, 58, 61, 61, kBlack);
}

TEST_F(ParticleDrawTest, BurstDrawsFaintWhiteSparksAroundItsPoint) {
    system_.setSheet(sheet_);
    // Distance 30 at speed 150 gives a life of about 0.2 s. The four updates below take 0.067 s,
    // so the sparks are in flight and not yet expired when drawn.
    ASSERT_TRUE(system_.spawnBurst({48.0F, 48.0F}, 30.0, 0.0, 360.0, 2, 150.0, 1.0, 0.5));
    for (int frame = 0; frame < 4; ++frame) {
        system_.update(1.0 / 60.0);
    }
    ASSERT_GT(system_.particles().size(), 1U);
    draw();

    int painted = 0;
    for (int y = 0; y < kSizePx; ++y) {
        for (int x = 0; x < kSizePx; ++x) {
            const Rgb c = pixel(x, y);
            if (c == kBlack) {
                continue;
            }
            ++painted;
            EXPECT_TRUE(c.r == c.g && c.g == c.b)
                << "white sparks give grey, at " << x << ", " << y;
            EXPECT_LT(c.r, 255) << "faint, at " << x << ", " << y;
            // A spark is at most 30 pixels out plus half a 0.6-scaled cell.
            EXPECT_LT(std::abs(x - 48) + std::abs(y - 48), 2 * (30 + 14 + 5));
        }
    }
    // Without this the loop above would also pass on an empty window, since black pixels are
    // skipped.
    EXPECT_GT(painted, 50);
}

} // namespace
} // namespace plorix
