// The SDL sprite renderer drawing into a render target, checked by reading
// the target's pixels back: rectangle fitting, modulation, mirroring,
// rotation and clipping.

#include "engine/render/image_texture.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "render_fixture.h"

#include <fstream>

namespace VoZerada {
namespace {

using testing::Rgba;

// Alpha is 255 throughout because equality compares all four channels of a pixel read back.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

/// Every column and row of the 100 × 50 gradient has its own colour.
Rgba gradientAt(int x, int y) {
    // The largest values are 99 * 2 = 198 and 49 * 4 = 196, so neither channel wraps round in a
    // byte.
    return {static_cast<Uint8>(x * 2), static_cast<Uint8>(y * 4), 200, 255};
}

// The capture begun in set-up stays open for the whole test, so all drawing lands in the
// off-screen target and pixels are read back from there.
class SpriteRendererTest : public testing::SdlRendererTest {
protected:
    static constexpr int kTargetWidth = 100;
    static constexpr int kTargetHeight = 60;

    void SetUp() override {
        SdlRendererTest::SetUp();
        target_ = std::make_unique<ZuSDLRenderToTexture>(renderer_, kTargetWidth, kTargetHeight);
        sprites_ = std::make_unique<ZuSDLSpriteRenderer>(renderer_);
        target_->beginCapture();
        ASSERT_TRUE(target_->isCapturing());
        // The target starts black, so a pixel that is still black tells that nothing was drawn on
        // it.
        fill(kBlack);
    }

    // The base destroys the SDL renderer, and SDL frees a renderer's textures with it. Everything
    // that holds such a texture therefore has to go first.
    void TearDown() override {
        textures_.clear();
        sprites_.reset();
        target_.reset();
        SdlRendererTest::TearDown();
    }

    /// A loaded texture of `width` × `height` with the given colours.
    const ZuTexture* texture(int width, int height, const std::function<Rgba(int, int)>& colourAt) {
        // The count of textures made so far keeps file names apart within one test.
        const auto path = folder_.path() / ("t" + std::to_string(textures_.size()) + ".png");
        const testing::Bytes png = testing::makePng(width, height, colourAt);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before it is loaded.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        auto made = std::make_unique<ZuImageTexture>(nullptr, nullptr, renderer_, path.string(),
                                                     path.string(), "");
        made->load(true);
        // A failed load is reported here, not later as puzzling pixels.
        EXPECT_TRUE(made->isDrawable());
        textures_.push_back(std::move(made));
        // The vector owns pointers, so the textures stay where they are when it grows and earlier
        // results remain valid until tear-down.
        return textures_.back().get();
    }

    const ZuTexture* solid(int width, int height, Rgba colour) {
        return texture(width, height, [colour](int, int) { return colour; });
    }

    testing::TempFolder folder_;
    std::unique_ptr<ZuSDLRenderToTexture> target_;
    std::unique_ptr<ZuSDLSpriteRenderer> sprites_;
    std::vector<std::unique_ptr<ZuTexture>> textures_;
};

TEST_F(SpriteRendererTest, ClampingCutsTheSourceAndShrinksTheDestinationUnscaled) {
    const ZuTexture* gradient = texture(100, 50, gradientAt);
    // The source starts 10 columns left of the texture, so only columns 0 to 90 of it exist.
    const ZuRect src(-10, 0, 90, 50);
    const ZuRect dst(0, 0, 100, 50);

    sprites_->setClampSourceToTexture(true);
    const auto fitted = sprites_->fitRectangles(*gradient, &dst, &src);
    EXPECT_EQ(fitted.src, ZuRect(0, 0, 90, 50));
    // The destination loses the same 10 columns, but at its right edge: the width goes from 100 to
    // 90 and the corner stays at 0. The picture keeps its scale.
    EXPECT_EQ(fitted.dst, ZuRect(0, 0, 90, 50));

    sprites_->draw(gradient, &dst, &src);
    for (int x : {0, 45, 89}) {
        EXPECT_EQ(pixelAt(x, 20), gradientAt(x, 20)) << "x " << x;
    }
    EXPECT_EQ(pixelAt(90, 20), kBlack);
    EXPECT_EQ(pixelAt(99, 20), kBlack);
}

TEST_F(SpriteRendererTest, WithoutClampingTheSourceGoesToSdlUnchanged) {
    const ZuTexture* gradient = texture(100, 50, gradientAt);
    const ZuRect src(-10, 0, 90, 50);
    const ZuRect dst(0, 0, 100, 50);
    const auto fitted = sprites_->fitRectangles(*gradient, &dst, &src);
    EXPECT_EQ(fitted.src, src);
    EXPECT_EQ(fitted.dst, dst);

    // SDL cuts the source itself but stretches what is left over the whole
    // destination.
    sprites_->draw(gradient, &dst, &src);
    EXPECT_NE(pixelAt(95, 20), kBlack);
    // The remaining 90 columns are spread over 100, so column 99 shows 99.5 * 0.9 = 89.55, which
    // is source column 89. Red changes by 2 for each column, so the tolerance allows for two
    // columns.
    EXPECT_TRUE(testing::near(pixelAt(99, 20), gradientAt(89, 20), 4)) << pixelAt(99, 20);
}

TEST_F(SpriteRendererTest, ClampingKeepsTheDestinationCornerAndDropsSourcesOutside) {
    const ZuTexture* gradient = texture(100, 50, gradientAt);
    sprites_->setClampSourceToTexture(true);

    // Five of the 55 source rows lie above the texture. The destination's bottom moves up from 65
    // to 60, while its top stays at 10.
    const ZuRect topCut(0, -5, 100, 50);
    const ZuRect placed(10, 10, 110, 65);
    const auto fitted = sprites_->fitRectangles(*gradient, &placed, &topCut);
    EXPECT_EQ(fitted.src, ZuRect(0, 0, 100, 50));
    EXPECT_EQ(fitted.dst, ZuRect(10, 10, 110, 60));

    // The source begins at 200 in a texture 100 wide, so no part of it is left.
    const ZuRect outside(200, 0, 300, 50);
    const ZuRect dst(0, 0, 100, 50);
    const auto gone = sprites_->fitRectangles(*gradient, &dst, &outside);
    EXPECT_EQ(gone.src.width(), 0.0F);
    EXPECT_EQ(gone.dst.width(), 0.0F);
    // An empty fitted rectangle must mean no drawing; it must not be taken for a missing one,
    // which stands for the whole target.
    sprites_->draw(gradient, &dst, &outside);
    for (int x : {0, 50, 99}) {
        EXPECT_EQ(pixelAt(x, 25), kBlack);
    }
}

TEST_F(SpriteRendererTest, BothRectanglesNullStretchTheWholeTextureOverTheTarget) {
    // The outer index is the row, so the table reads as the picture looks.
    const ZuTexture* quadrants = texture(2, 2, [](int x, int y) {
        const Rgba colours[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        return colours[y][x];
    });
    // Each texel covers 50 by 30 pixels. The points read lie near the corners, far from where the
    // colours meet.
    sprites_->draw(quadrants, nullptr, nullptr);
    EXPECT_EQ(pixelAt(1, 1), kRed);
    EXPECT_EQ(pixelAt(98, 1), kGreen);
    EXPECT_EQ(pixelAt(1, 58), kBlue);
    EXPECT_EQ(pixelAt(98, 58), kWhite);
}

TEST_F(SpriteRendererTest, ColourIsClampedAndModulatesTheTexture) {
    const ZuTexture* white = solid(10, 10, kWhite);
    sprites_->setColor(0.5, 1.2, -1);
    EXPECT_EQ(sprites_->red(), 0.5);
    EXPECT_EQ(sprites_->green(), 1.0);
    EXPECT_EQ(sprites_->blue(), 0.0);

    const ZuRect dst(0, 0, 10, 10);
    sprites_->draw(white, &dst, nullptr);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    // SDL keeps the colour factors in the texture, so they can be read back after the draw. 0.5 *
    // 255 = 127.5 is cut to 127.
    SDL_GetTextureColorMod(white->sdlTexture(), &r, &g, &b);
    EXPECT_EQ(r, 127);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(testing::near(pixelAt(5, 5), {127, 255, 0, 255}, 1)) << pixelAt(5, 5);
}

TEST_F(SpriteRendererTest, AlphaBlendsOnlyWithTheBlendMode) {
    const ZuTexture* white = solid(10, 10, kWhite);
    sprites_->setAlpha(0.5);
    sprites_->setBlendMode(SDL_BLENDMODE_BLEND);
    const ZuRect left(0, 0, 10, 10);
    sprites_->draw(white, &left, nullptr);
    // White at half alpha over black gives about 127 in each colour channel.
    EXPECT_TRUE(testing::near(pixelAt(5, 5), {127, 127, 127, 255}, 2)) << pixelAt(5, 5);

    // Alpha is still 0.5, but without blending the source colour replaces the target's, so the
    // square is fully white.
    sprites_->setBlendMode(SDL_BLENDMODE_NONE);
    const ZuRect right(20, 0, 30, 10);
    sprites_->draw(white, &right, nullptr);
    EXPECT_EQ(pixelAt(25, 5), kWhite);

    sprites_->begin(); // back to opaque, white, no blending
    EXPECT_EQ(sprites_->alpha(), 1.0);
    EXPECT_EQ(sprites_->blendMode(), SDL_BLENDMODE_NONE);
}

TEST_F(SpriteRendererTest, MirrorBitsFlipEachWay) {
    // Each texture has one colour per half, and each destination has the texture's own size, so a
    // swap of the two colours proves a flip.
    const ZuTexture* leftRed = texture(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    const ZuTexture* topRed = texture(10, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });

    const ZuRect a(0, 0, 20, 10);
    sprites_->drawEx(leftRed, &a, nullptr, 0, 0, ZuMirrorHorizontal, 0.0);
    EXPECT_EQ(pixelAt(2, 5), kBlue);
    EXPECT_EQ(pixelAt(17, 5), kRed);

    const ZuRect b(30, 0, 40, 20);
    sprites_->drawEx(topRed, &b, nullptr, 0, 0, ZuMirrorVertical, 0.0);
    EXPECT_EQ(pixelAt(35, 2), kBlue);
    EXPECT_EQ(pixelAt(35, 17), kRed);

    const ZuRect c(50, 0, 70, 10);
    // The bits are joined with or, and the horizontal flip must still take place when both are
    // set.
    sprites_->drawEx(leftRed, &c, nullptr, 0, 0, ZuMirrorHorizontal | ZuMirrorVertical, 0.0);
    EXPECT_EQ(pixelAt(52, 5), kBlue);

    const ZuRect d(80, 0, 100, 10);
    sprites_->drawEx(leftRed, &d, nullptr, 0, 0, ZuMirrorNone, 0.0);
    EXPECT_EQ(pixelAt(82, 5), kRed);
}

TEST_F(SpriteRendererTest, RotationTurnsClockwiseAroundTheCentre) {
    const ZuTexture* topRed = texture(20, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });
    const ZuRect dst(20, 20, 40, 40);
    // The pivot counts from the destination's corner, so 10, 10 is its centre at 30, 30 on the
    // target. The square turns in place and still covers the same pixels.
    sprites_->drawEx(topRed, &dst, nullptr, 10, 10, ZuMirrorNone, 90.0);
    // The top half turns to the right.
    EXPECT_EQ(pixelAt(24, 30), kBlue);
    EXPECT_EQ(pixelAt(36, 30), kRed);

    const ZuRect other(60, 20, 80, 40);
    sprites_->drawEx(topRed, &other, nullptr, 10, 10, ZuMirrorNone, 180.0);
    // Half a turn swaps top and bottom, so blue is now above.
    EXPECT_EQ(pixelAt(70, 24), kBlue);
    EXPECT_EQ(pixelAt(70, 36), kRed);
}

TEST_F(SpriteRendererTest, ClipRectLimitsDrawingUntilBeginClearsIt) {
    const ZuTexture* white = solid(20, 20, kWhite);
    // The right edge of 10.5 is rounded up to 11, so columns 0 to 10 and rows 0 to 9 can be drawn
    // on.
    sprites_->setClipRect(ZuRect(0, 0, 10.5F, 10));
    ASSERT_NE(sprites_->clipRect(), nullptr);
    // SDL's own state is checked too, because the remembered rectangle alone limits nothing.
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer_));
    // The draw would cover the whole target, so black outside the rectangle comes from the clip.
    sprites_->draw(white, nullptr, nullptr);
    EXPECT_EQ(pixelAt(10, 5), kWhite); // the pixel rule covers the half pixel
    EXPECT_EQ(pixelAt(11, 5), kBlack);
    EXPECT_EQ(pixelAt(50, 30), kBlack);

    // Beginning a new pass drops the clip both here and in SDL; otherwise it would cut the next
    // draw as well.
    sprites_->begin();
    EXPECT_EQ(sprites_->clipRect(), nullptr);
    EXPECT_FALSE(SDL_RenderIsClipEnabled(renderer_));
    sprites_->draw(white, nullptr, nullptr);
    EXPECT_EQ(pixelAt(50, 30), kWhite);

    // An empty rectangle is remembered but does not clip.
    sprites_->setClipRect(ZuRect(5, 5, 5, 50));
    ASSERT_NE(sprites_->clipRect(), nullptr);
    EXPECT_FALSE(SDL_RenderIsClipEnabled(renderer_));
    // Ending also forgets the rectangle, even one that was never handed to SDL as a clip.
    sprites_->end();
    EXPECT_EQ(sprites_->clipRect(), nullptr);
}

TEST_F(SpriteRendererTest, ClearFillsTheTargetWithOpaqueColour) {
    sprites_->clear(0.0, 1.0, 0.5);
    // 0.5 * 255 is cut to 127 here as well; the tolerance allows for rounding.
    EXPECT_TRUE(testing::near(pixelAt(50, 30), {0, 255, 127, 255}, 1)) << pixelAt(50, 30);
    sprites_->clear(2.0, -1.0, 0.0); // out of range: clamped, never wrapped
    EXPECT_EQ(pixelAt(50, 30), kRed);
}

TEST_F(SpriteRendererTest, TexturesThatAreNotDrawableDrawNothing) {
    // Never loaded, so it has no picture to draw. Such textures and null ones are skipped without
    // an error, and the target stays black.
    ZuImageTexture unloaded(nullptr, nullptr, renderer_, "x", "", "");
    sprites_->draw(&unloaded, nullptr, nullptr);
    sprites_->draw(nullptr, nullptr, nullptr);
    sprites_->drawEx(nullptr, nullptr, nullptr, 0, 0, ZuMirrorHorizontal, 45.0);
    EXPECT_EQ(pixelAt(50, 30), kBlack);
}

} // namespace
} // namespace VoZerada
