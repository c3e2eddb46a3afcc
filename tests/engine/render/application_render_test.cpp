// The application's render pass with the real sprite renderer: what the game
// draws through the render context reaches the whole window, whatever
// drawing state the game left behind.

#include "engine/app/application.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "tests/support/window_pixels.h"

#include <fstream>

namespace VoZerada {
namespace {

using testing::Rgba;

/// Draws a texture over the left half of the picture on blue, then leaves
/// the sprite renderer dark, transparent and clipped to one pixel.
class DrawingApplication : public ZuApplication {
public:
    const ZuTexture* texture = nullptr;
    bool sawContext = false;

protected:
    void onRender(ZuRenderContext* context) override {
        ZuSpriteRenderer* sprites = context->spriteRenderer;
        sawContext = sprites != nullptr && context->drawState != nullptr &&
                     context->textureHolder != nullptr;
        if (sprites == nullptr) {
            return;
        }
        sprites->begin();
        sprites->clear(0.0, 0.0, 1.0);
        const ZuRect leftHalf(0, 0, static_cast<float>(context->logicalWidth) / 2,
                              static_cast<float>(context->logicalHeight));
        sprites->draw(texture, &leftHalf, nullptr);
        sprites->setColor(0.0, 0.0, 0.0);
        sprites->setAlpha(0.0);
        sprites->setBlendMode(SDL_BLENDMODE_BLEND);
        sprites->setClipRect(ZuRect(0, 0, 1, 1));
    }
};

Rgba windowPixel(SDL_Window* window, int x, int y) {
    const auto rgba = plorix_test::windowPixel(window, x, y);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

TEST(ApplicationRenderPass, GameDrawingIsStretchedOverTheWindowWithTheStateReset) {
    testing::TempFolder folder;
    const auto path = folder.path() / "red.png";
    const testing::Bytes png = testing::makeSolidPng(16, 16, {255, 0, 0, 255});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    DrawingApplication app;
    app.setLogicalSizeMode(Fixed);
    app.setLogicalSize(800, 600);
    {
        ZuImageTexture red(nullptr, nullptr, app.renderer(), "red", path.string(), "");
        red.load(true);
        ASSERT_TRUE(red.isDrawable());
        app.texture = &red;
        app.setFrameClock({[] { return 1000U; }, [](std::uint32_t) {}, [](std::uint32_t) {}});
        app.resetFrameClock();
        app.runFrame();
        app.runFrame(); // the state left by the first frame must not matter
        app.texture = nullptr;
    }
    EXPECT_TRUE(app.sawContext);
    EXPECT_EQ(app.renderContext().spriteRenderer, app.spriteRenderer());

    const int width = app.windowWidth();
    const int height = app.windowHeight();
    EXPECT_EQ(windowPixel(app.window(), 1, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(windowPixel(app.window(), width / 4, height / 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(windowPixel(app.window(), 3 * width / 4, height / 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(windowPixel(app.window(), width - 2, height - 2), (Rgba{0, 0, 255, 255}));
}

} // namespace
} // namespace VoZerada
