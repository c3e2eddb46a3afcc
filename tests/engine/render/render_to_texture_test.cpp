// The off-screen render target: capture bracketing, resizing and the final
// stretch over the window.

#include "engine/render/render_target_texture.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "render_fixture.h"

namespace VoZerada {
namespace {

using testing::Rgba;

// Adds nothing to the base fixture but a suite name. Each test builds its own target on the base's
// hidden window and renderer.
class RenderToTextureTest : public testing::SdlRendererTest {};

TEST_F(RenderToTextureTest, HoldsOneLoadedTargetUnderAGeneratedName) {
    ZuSDLRenderToTexture target(renderer_, 80, 60);
    EXPECT_EQ(target.widthPx(), 80);
    EXPECT_EQ(target.heightPx(), 60);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the generated rest open.
    EXPECT_EQ(target.textureName().rfind("render texture__generated__ID_", 0), 0U);
    ASSERT_NE(target.target(), nullptr);
    // The constructor alone makes the texture; no separate load is needed before drawing or
    // capturing.
    EXPECT_TRUE(target.target()->isDrawable());
    EXPECT_EQ(target.target()->name(), target.textureName());
    EXPECT_FALSE(target.isCapturing());
}

TEST_F(RenderToTextureTest, CaptureTwiceCapturesOnceAndRestoresTheWindow) {
    ZuSDLRenderToTexture target(renderer_, 80, 60);
    target.beginCapture();
    ASSERT_TRUE(target.isCapturing());
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), target.target()->sdlTexture());
    target.beginCapture(); // must not remember the target itself as previous
    target.endCapture();
    EXPECT_FALSE(target.isCapturing());
    // For SDL a null target is the window. Had the second begin stored the current target as the
    // previous one, ending would bind the off-screen texture again.
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), nullptr);

    // Without a capture, ending changes nothing.
    SDL_Texture* other =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, 4, 4);
    // Another texture is bound by hand, so an end that restored something without a capture would
    // be noticed.
    ASSERT_EQ(SDL_SetRenderTarget(renderer_, other), 0);
    target.endCapture();
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), other);

    // Capturing from another target restores that one.
    target.beginCapture();
    target.endCapture();
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), other);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(other);
}

TEST_F(RenderToTextureTest, ResizeRecreatesTheTargetAndEndsACapture) {
    ZuSDLRenderToTexture target(renderer_, 80, 60);
    target.beginCapture();
    // The old texture is still SDL's target at this point. The capture has to end with it, or SDL
    // would go on drawing into a texture that is being replaced.
    target.resize(50, 40);
    EXPECT_FALSE(target.isCapturing());
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), nullptr);
    EXPECT_EQ(target.widthPx(), 50);
    EXPECT_EQ(target.heightPx(), 40);
    ASSERT_TRUE(target.target()->isDrawable());
    int w = 0;
    int h = 0;
    // SDL is asked for the size, since the target's own width and height could change without a
    // new texture being made.
    SDL_QueryTexture(target.target()->sdlTexture(), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 40);

    target.resize(0, 40); // no texture, so capturing cannot begin
    target.beginCapture();
    // A capture that cannot begin raises no error, so callers find out through this flag.
    EXPECT_FALSE(target.isCapturing());
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), nullptr);
}

TEST_F(RenderToTextureTest, PictureIsStretchedOverAWideWindowWithoutBars) {
    // A window of 16:9 for a picture of 4:3: the stretch is 2 across and 1.5 down. Keeping the
    // proportions would give a picture 1200 wide with 200 black columns on each side.
    SDL_Window* wide = SDL_CreateWindow("wide", 0, 0, 1600, 900, SDL_WINDOW_HIDDEN);
    ASSERT_NE(wide, nullptr);
    SDL_Renderer* renderer = SDL_CreateRenderer(wide, -1, 0);
    ASSERT_NE(renderer, nullptr);
    {
        // The block destroys the target and the sprite renderer before the SDL renderer they use.
        ZuSDLRenderToTexture target(renderer, 800, 600);
        ZuSDLSpriteRenderer sprites(renderer);
        sprites.clear(0.0, 0.0, 0.0);
        target.beginCapture();
        SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
        const SDL_Rect left{0, 0, 400, 600};
        SDL_RenderFillRect(renderer, &left);
        SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
        const SDL_Rect right{400, 0, 400, 600};
        SDL_RenderFillRect(renderer, &right);
        // The capture must end before the picture is drawn, because a texture cannot be the source
        // and the target of the same copy.
        target.endCapture();
        sprites.begin();
        // Without a destination the picture covers the whole window.
        target.drawTo(&sprites, nullptr);
        target.drawTo(nullptr, nullptr); // no sprite renderer: nothing
        sprites.end();

        // The fixture's own reader is tied to its small window, so this one reads from the wide
        // one. The format keeps red in the highest byte of the integer, so the shifts hold for
        // either byte order. Alpha is set to 255 and so left out of the comparison.
        const auto at = [&](int x, int y) {
            Uint32 pixel = 0;
            const SDL_Rect one{x, y, 1, 1};
            EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
            return Rgba{static_cast<Uint8>(pixel >> 24), static_cast<Uint8>(pixel >> 16),
                        static_cast<Uint8>(pixel >> 8), 255};
        };
        EXPECT_EQ(at(1, 450), (Rgba{255, 0, 0, 255}));
        // The colours meet at column 400 of the picture, which lands on 800 in the window. Reading
        // 20 pixels to either side keeps clear of any blending at the seam.
        EXPECT_EQ(at(780, 1), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(at(820, 898), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(at(1598, 450), (Rgba{0, 0, 255, 255}));

        // Into a destination rectangle instead: the rest stays as it was.
        sprites.clear(0.0, 0.0, 0.0);
        // Now the stretch is 1 across and 0.75 down, so the seam is at 400. Column 1000 and row
        // 600 lie outside and must keep the cleared black.
        const ZuRect quarter(0, 0, 800, 450);
        target.drawTo(&sprites, &quarter);
        EXPECT_EQ(at(390, 200), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(at(410, 200), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(at(1000, 200), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(at(400, 600), (Rgba{0, 0, 0, 255}));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(wide);
}

} // namespace
} // namespace VoZerada
