// The sprite's Draw read back from the picture: placement, source
// rectangles, scaling, mirroring, rotation, colour and alpha; and Begin,
// End and the current-sprite rules.

#include "facade_fixture.h"

#include <gtest/gtest.h>
#include <numbers>

namespace WindowsLayer {
namespace {

using testing::FacadeTest;
using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::near;
using testing::Rgb;

// Draws small pictures through the sprite and reads the pixels back to check where and how they
// landed. The fixture loads three textures and calls Begin with alpha blending before each test,
// so a test can go straight to Draw. Tests that loop over cases clear to black first, because the
// painted counts take every non-black pixel as drawn. The later tests look at the renderer state
// that Begin and End change, and at the rule that operations act on the current sprite, whichever
// sprite they are called on.
class SpriteDrawTest : public FacadeTest {
protected:
    void SetUp() override {
        // The base part runs first, since load and sprite_ are inherited from it. If Begin fails,
        // the assertion keeps the test body from running, but TearDown still runs.
        FacadeTest::SetUp();
        tile_ = load("tile.png");
        quad_ = load("quad.png");
        tan_ = load("tan.png");
        ASSERT_EQ(sprite_->Begin(D3DXSPRITE_ALPHABLEND), S_OK);
    }
    void TearDown() override {
        // The handles go before the base is torn down. The null check matters after a failed load,
        // which leaves its member null.
        for (IDirect3DTexture9* handle : {tile_, quad_, tan_}) {
            if (handle != nullptr) {
                handle->Release();
            }
        }
        FacadeTest::TearDown();
    }

    /// Rows of column `x` that are not black.
    [[nodiscard]] int paintedHeight(int x) const {
        int count = 0;
        for (int y = 0; y < kSizePx; ++y) {
            // Pixels are counted wherever they lie in the column, so a gap in the image lowers the
            // count instead of ending it.
            count += pixel(x, y) == kBlack ? 0 : 1;
        }
        return count;
    }

    /// The colours at the inner points of the four 4 × 4 quadrants of an
    /// 8 × 8 picture at (x, y): top left, top right, bottom left, bottom right.
    [[nodiscard]] std::array<Rgb, 4> quadrantsAt(int x, int y) const {
        // Offsets 1 and 6 lie one pixel inside the outer edges of the 8 × 8 area, so a rounding
        // difference at an edge does not change the answer.
        return {pixel(x + 1, y + 1), pixel(x + 6, y + 1), pixel(x + 1, y + 6), pixel(x + 6, y + 6)};
    }

    // Each handle holds one reference, which TearDown gives back; a test that releases one itself
    // would unbalance the count.
    IDirect3DTexture9* tile_ = nullptr;
    IDirect3DTexture9* quad_ = nullptr;
    IDirect3DTexture9* tan_ = nullptr;
};

TEST_F(SpriteDrawTest, WithoutOptionsTheWholeImageLandsAtTheOriginAtItsSize) {
    // The null arguments stand for the whole texture, unchanged size, a pivot at the top left
    // corner and a position at the origin.
    ASSERT_EQ(sprite_->Draw(tile_, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(pixel(0, 0), kWhite);
    EXPECT_EQ(pixel(9, 3), kWhite);
    // The tile is 10 × 4, covering columns 0 to 9 and rows 0 to 3, so these two points are the
    // first ones past its right and bottom edges.
    EXPECT_EQ(pixel(10, 0), kBlack);
    EXPECT_EQ(pixel(0, 4), kBlack);
    EXPECT_EQ(paintedWidth(0), 10);
    EXPECT_EQ(paintedHeight(0), 4);
}

TEST_F(SpriteDrawTest, SourceRectangleIsDrawnAtTheTranslation) {
    // Right and bottom are exclusive: the rectangle takes columns 4 to 7 and rows 0 to 3, the
    // green quadrant, which then lands on columns 20 to 23 and rows 30 to 33.
    const RECT greenQuarter{4, 0, 8, 4};
    const D3DXVECTOR2 at(20.0F, 30.0F);
    ASSERT_EQ(sprite_->Draw(quad_, &greenQuarter, nullptr, nullptr, 0.0F, &at, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(pixel(20, 30), kGreen);
    EXPECT_EQ(pixel(23, 33), kGreen);
    EXPECT_EQ(pixel(24, 30), kBlack);
    EXPECT_EQ(pixel(20, 34), kBlack);
    EXPECT_EQ(pixel(19, 30), kBlack);
    EXPECT_EQ(paintedWidth(30), 4);
}

TEST_F(SpriteDrawTest, ScalingSetsTheDestinationSizeByThePixelRule) {
    // Sizes follow from the tile's 10 × 4 pixels. With scaling 0.25 at x = 5 the image spans 5 to
    // 7.5, which touches columns 5, 6 and 7 and so gives a width of 3.
    struct Case {
        D3DXVECTOR2 scaling;
        int widthPx;
        int heightPx;
    };
    // The 10 × 4 tile; a fractional right edge covers its whole pixel.
    const Case cases[] = {
        {{1.5F, 1.0F}, 15, 4},
        {{0.25F, 1.0F}, 3, 4},
        {{2.0F, 0.5F}, 20, 2},
        {{-1.5F, 1.0F}, 15, 4}, // mirrored, same size
    };
    for (const Case& c : cases) {
        // Without clearing, the 15 columns of the first case would still be counted in the second,
        // which expects 3.
        clear(kBlack);
        const D3DXVECTOR2 at(5.0F, 8.0F);
        ASSERT_EQ(sprite_->Draw(tile_, nullptr, &c.scaling, nullptr, 0.0F, &at, 0xFFFFFFFF), S_OK);
        EXPECT_EQ(paintedWidth(8), c.widthPx) << c.scaling.x << " x " << c.scaling.y;
        EXPECT_EQ(paintedHeight(5), c.heightPx) << c.scaling.x << " x " << c.scaling.y;
        // The top left corner stays at the translation for negative scaling as well.
        EXPECT_EQ(pixel(5, 8), kWhite);
    }
}

TEST_F(SpriteDrawTest, NegativeScalingMirrorsInPlace) {
    struct Case {
        D3DXVECTOR2 scaling;
        std::array<Rgb, 4> quadrants;
    };
    // Negative x swaps the left and right entries of each row, negative y swaps the two rows, and
    // both together reverse the list.
    const Case cases[] = {
        {{1.0F, 1.0F}, {kRed, kGreen, kBlue, kWhite}},
        {{-1.0F, 1.0F}, {kGreen, kRed, kWhite, kBlue}},
        {{1.0F, -1.0F}, {kBlue, kWhite, kRed, kGreen}},
        {{-1.0F, -1.0F}, {kWhite, kBlue, kGreen, kRed}},
    };
    for (const Case& c : cases) {
        clear(kBlack);
        const D3DXVECTOR2 at(30.0F, 20.0F);
        ASSERT_EQ(sprite_->Draw(quad_, nullptr, &c.scaling, nullptr, 0.0F, &at, 0xFFFFFFFF), S_OK);
        EXPECT_EQ(quadrantsAt(30, 20), c.quadrants) << c.scaling.x << " x " << c.scaling.y;
        EXPECT_EQ(paintedWidth(21), 8);
        // Columns 29 and 38 border the image's 30 to 37. Mirroring around the translation point
        // instead of in place would paint columns 22 to 29.
        EXPECT_EQ(pixel(29, 21), kBlack);
        EXPECT_EQ(pixel(38, 21), kBlack);
    }
}

TEST_F(SpriteDrawTest, RotationTurnsClockwiseAroundTheCentre) {
    const D3DXVECTOR2 at(20.0F, 20.0F);
    // The centre is measured from the image's top left corner: with the translation it puts the
    // pivot at (24, 24), the middle of the 8 × 8 picture, so each turn covers the same square.
    const D3DXVECTOR2 centre(4.0F, 4.0F);
    struct Case {
        float radians;
        std::array<Rgb, 4> quadrants;
    };
    // In a clockwise quarter turn the bottom left colour moves to the top left: blue takes red's
    // place, red takes green's, green takes white's and white takes blue's.
    const Case cases[] = {
        {std::numbers::pi_v<float> / 2.0F, {kBlue, kRed, kWhite, kGreen}},
        {std::numbers::pi_v<float>, {kWhite, kBlue, kGreen, kRed}},
        {-std::numbers::pi_v<float> / 2.0F, {kGreen, kWhite, kRed, kBlue}},
    };
    for (const Case& c : cases) {
        clear(kBlack);
        ASSERT_EQ(sprite_->Draw(quad_, nullptr, nullptr, &centre, c.radians, &at, 0xFFFFFFFF),
                  S_OK);
        EXPECT_EQ(quadrantsAt(20, 20), c.quadrants) << c.radians;
    }
}

TEST_F(SpriteDrawTest, RotationAroundTheTopLeftCornerSwingsTheImageOver) {
    // A quarter turn around (0, 0) puts the tile below-left of that corner.
    const D3DXVECTOR2 at(30.0F, 10.0F);
    const float quarter = std::numbers::pi_v<float> / 2.0F;
    ASSERT_EQ(sprite_->Draw(tile_, nullptr, nullptr, nullptr, quarter, &at, 0xFFFFFFFF), S_OK);
    // The 10 × 4 tile becomes 4 wide and 10 high and covers columns 26 to 29 and rows 10 to 19.
    // Unrotated it would have covered (31, 11).
    EXPECT_EQ(pixel(28, 15), kWhite);
    EXPECT_EQ(pixel(31, 11), kBlack);
    EXPECT_EQ(paintedHeight(28), 10);
}

TEST_F(SpriteDrawTest, ColourModulatesChannelsAndAlphaBlends) {
    clear(kBlue);
    // Alpha 128, pure red: the image's green and blue go, half of it shows.
    ASSERT_EQ(sprite_->Draw(tan_, nullptr, nullptr, nullptr, 0.0F, nullptr, 0x80FF0000), S_OK);
    // The picture's colour is (200, 150, 100). Red gives 200 * 128 / 255 = 100, green is
    // multiplied by zero, and the blue background keeps 127 of its 255.
    const Rgb blended = pixel(1, 1);
    EXPECT_TRUE(near(blended, {200 * 128 / 255, 0, 255 * 127 / 255})) << blended;
    EXPECT_EQ(pixel(4, 1), kBlue);

    // Opaque grey halves every channel.
    const D3DXVECTOR2 at(10.0F, 0.0F);
    // The three channels become 100, 75 and 50. The blue background adds nothing because the alpha
    // is full.
    ASSERT_EQ(sprite_->Draw(tan_, nullptr, nullptr, nullptr, 0.0F, &at, 0xFF808080), S_OK);
    EXPECT_TRUE(near(pixel(11, 1), {200 * 128 / 255, 150 * 128 / 255, 100 * 128 / 255}))
        << pixel(11, 1);
}

TEST_F(SpriteDrawTest, WithoutTheBlendFlagAlphaIsIgnored) {
    // A second Begin without an End in between is accepted and replaces the blend mode chosen in
    // SetUp.
    ASSERT_EQ(sprite_->Begin(0), S_OK);
    clear(kBlue);
    ASSERT_EQ(sprite_->Draw(tan_, nullptr, nullptr, nullptr, 0.0F, nullptr, 0x10FF0000), S_OK);
    // Red stays at its full 200; blending with alpha 16 would have left only about 12.
    EXPECT_TRUE(near(pixel(1, 1), {200, 0, 0})) << pixel(1, 1);
}

TEST_F(SpriteDrawTest, SourceReachingOutsideTheTextureIsCutWithoutMovingTheImage) {
    // Two columns left of the tile: with the sprite's source clamping the
    // destination keeps its left edge and loses two columns.
    const RECT wider{-2, 0, 10, 4};
    ASSERT_EQ(sprite_->Draw(tile_, &wider, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(pixel(0, 0), kWhite);
    EXPECT_EQ(paintedWidth(0), 10);
}

// Adds nothing to the interface, so it is a valid counted object that has no engine texture behind
// it.
class ForeignTexture final : public IDirect3DTexture9 {};

TEST_F(SpriteDrawTest, TexturesThatAreNotFacadeHandlesFail) {
    EXPECT_EQ(sprite_->Draw(nullptr, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), E_FAIL);
    auto* foreign = new ForeignTexture();
    EXPECT_EQ(sprite_->Draw(foreign, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), E_FAIL);
    // A result of 0 shows that the failed Draw kept no reference. It is also the last release, so
    // no delete may follow.
    EXPECT_EQ(foreign->Release(), 0);
    EXPECT_EQ(paintedWidth(0), 0);
}

TEST_F(SpriteDrawTest, BeginResetsTheRendererAndSelectsTheBlendMode) {
    // All three settings are moved away from their defaults first; otherwise the checks below
    // would pass even if Begin reset nothing.
    spriteRenderer_->setAlpha(0.25);
    spriteRenderer_->setColor(0.5, 0.5, 0.5);
    spriteRenderer_->setClipRect(VoZerada::ZuRect(0, 0, 4, 4));
    ASSERT_EQ(sprite_->Begin(D3DXSPRITE_ALPHABLEND), S_OK);
    EXPECT_DOUBLE_EQ(spriteRenderer_->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(spriteRenderer_->green(), 1.0);
    EXPECT_EQ(spriteRenderer_->clipRect(), nullptr);
    EXPECT_EQ(spriteRenderer_->blendMode(), SDL_BLENDMODE_BLEND);

    ASSERT_EQ(sprite_->Begin(0x10), S_OK);
    EXPECT_EQ(spriteRenderer_->blendMode(), SDL_BLENDMODE_NONE);

    // The clip is set again because Begin has cleared the earlier one, and this time End has to
    // remove it.
    spriteRenderer_->setClipRect(VoZerada::ZuRect(0, 0, 4, 4));
    ASSERT_EQ(sprite_->End(), S_OK);
    EXPECT_EQ(spriteRenderer_->clipRect(), nullptr);
}

TEST_F(SpriteDrawTest, OperationsActOnTheCurrentSprite) {
    // Creating a sprite directly does not make it current, so sprite_ stays current until
    // SetCurrentSprite below. The test owns the single reference.
    LPD3DXSPRITE other = new _D3DXSPRITE();
    // Called on a sprite without a device, they use the current one.
    EXPECT_EQ(other->device(), nullptr);
    EXPECT_EQ(other->Begin(D3DXSPRITE_ALPHABLEND), S_OK);
    EXPECT_EQ(other->Draw(tile_, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(paintedWidth(0), 10);
    EXPECT_EQ(other->End(), S_OK);

    // Made current without a device, every operation fails and draws nothing.
    SetCurrentSprite(other);
    clear(kBlack);
    spriteRenderer_->setAlpha(0.5);
    // sprite_ still has its own device here, so these failures show that only the current sprite's
    // device counts.
    EXPECT_EQ(sprite_->Begin(D3DXSPRITE_ALPHABLEND), E_FAIL);
    EXPECT_EQ(sprite_->Draw(tile_, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), E_FAIL);
    EXPECT_EQ(sprite_->End(), E_FAIL);
    EXPECT_EQ(paintedWidth(0), 0);
    // An alpha still at 0.5 means that the failed Begin returned before resetting the renderer,
    // which would have set it to 1.
    EXPECT_DOUBLE_EQ(spriteRenderer_->alpha(), 0.5);

    // SetDevice, too, goes to the current sprite.
    sprite_->SetDevice(spriteRenderer_.get());
    EXPECT_EQ(other->device(), spriteRenderer_.get());
    EXPECT_EQ(sprite_->Begin(0), S_OK);

    // A destroyed sprite stops being current.
    EXPECT_EQ(other->Release(), 0);
    // The pointer is cleared and does not fall back to sprite_, so Draw fails although sprite_
    // still exists.
    EXPECT_EQ(GetCurrentSprite(), nullptr);
    EXPECT_EQ(sprite_->Draw(tile_, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF), E_FAIL);
}

// Runs on the plain fixture, without the Begin call of SpriteDrawTest, so it sees the sprite as
// creation left it.
TEST_F(FacadeTest, CreatedSpriteIsCurrentWithItsDeviceAndClampsSources) {
    EXPECT_EQ(GetCurrentSprite(), sprite_);
    EXPECT_EQ(sprite_->device(), spriteRenderer_.get());
    EXPECT_EQ(sprite_->referenceCount(), 1);
    EXPECT_TRUE(spriteRenderer_->clampSourceToTexture());
    LPD3DXSPRITE none = nullptr;
    // A null device and a null output pointer are both refused, and neither attempt replaces the
    // current sprite, as the last check confirms.
    EXPECT_EQ(D3DXCreateSprite(nullptr, &none), E_FAIL);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(D3DXCreateSprite(spriteRenderer_.get(), nullptr), E_FAIL);
    EXPECT_EQ(GetCurrentSprite(), sprite_);
}

} // namespace
} // namespace WindowsLayer
