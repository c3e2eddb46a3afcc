// Frames drawn only where they change: which parts two frames' drawings
// name as changed, and that a picture drawn in those parts alone is, pixel
// for pixel, the picture drawn whole, over many frames of moving, fading,
// stretched, turned and clipped drawings.

#include "engine/render/changed_regions.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

#include <functional>
#include <random>

namespace VoZerada {
namespace {

using testing::Rgba;

// Tests drawing by changed tiles in two ways. The ChangedArea tests build draw operations by hand
// and compare the rectangles named as changed with ones worked out on a 16-pixel grid. The fixture
// tests send scenes through ZuSDLSpriteRenderer: beginFrame opens a frame, the draw calls fill it,
// and finishFrame compares it with the frame before, draws what differs into the current render
// target and returns those parts. Because the renderer remembers the last frame, the target must
// keep its pixels as well, so one ZuSDLRenderToTexture is held from frame to frame.
constexpr int kW = 200;
constexpr int kH = 150; // not a whole number of tiles

// Source and target have the same size, so nothing is scaled. Operations that differ in the stamp
// alone count as different drawings. placeDrawOp comes last because it works out the bounds, and
// whether the drawing may be cut, from the fields set before it.
ZuDrawOp copyAt(int x, int y, int w, int h, std::uint64_t stamp = 1) {
    ZuDrawOp op;
    op.textureStamp = stamp;
    op.wholeSource = false;
    op.src = {0, 0, w, h};
    op.wholeTarget = false;
    op.dst = {x, y, w, h};
    placeDrawOp(op, kW, kH);
    return op;
}

ZuDrawOp stretchedAt(int x, int y, int w, int h) {
    ZuDrawOp op = copyAt(x, y, w, h, 7);
    op.src = {0, 0, w / 2, h / 2};
    // Halving the source turns the copy into a twofold enlargement, so what copyAt placed is out
    // of date and must be worked out again.
    placeDrawOp(op, kW, kH);
    return op;
}

// The list is taken by value, so the scene shared by the cases stays as it was.
std::vector<ZuDrawOp> with(std::vector<ZuDrawOp> ops, std::size_t at, const ZuDrawOp& op) {
    ops[at] = op;
    return ops;
}

// The rectangles are compared as a vector, so their order counts too: from top to bottom, and from
// left to right within a row of tiles.
struct AreaCase {
    const char* what;
    std::vector<ZuDrawOp> before;
    std::vector<ZuDrawOp> after;
    std::vector<ZuPixelRect> changed;
};

TEST(ChangedArea, NamesTheTilesOfWhatDrawsDifferentlyAndNothingElse) {
    const ZuDrawOp backdrop = copyAt(0, 0, kW, kH, 2);
    const ZuDrawOp a = copyAt(20, 20, 10, 10);
    const ZuDrawOp b = copyAt(100, 100, 10, 10);
    const std::vector<ZuDrawOp> scene{backdrop, a, b};
    ZuDrawOp fadedB = b;
    // Colour and stamp do not move the bounds, so these two variants are not placed again; the
    // clipped one is.
    fadedB.colour[3] = 128;
    ZuDrawOp reloadedA = a;
    reloadedA.textureStamp = 99;
    ZuDrawOp clippedA = a;
    clippedA.clipped = true;
    // The clip leaves x 20 to 24 of the drawing. Old and new both lie in the tile from 16 to 32,
    // so that one tile is expected.
    clippedA.clip = {0, 0, 24, 200};
    placeDrawOp(clippedA, kW, kH);
    const ZuDrawOp overA = copyAt(22, 22, 4, 4, 3);
    // A stretched drawing under the tile at (32, 32) and over the tile at
    // (48, 48): both come in whole, and with it the one it overlaps.
    const ZuDrawOp stretched = stretchedAt(40, 40, 40, 40);
    // Spans x 70 to 90 and y 0 to 50, so it meets `stretched` but not the small drawing that
    // changes. The change at (34, 34) takes in `stretched` (tiles 32 to 80 both ways), which takes
    // in this one (tiles 64 to 96 across, 0 to 64 down). The union of the two is the three
    // rectangles expected.
    const ZuDrawOp stretched2 = stretchedAt(70, 0, 20, 50);
    const ZuDrawOp nearStretched = copyAt(34, 34, 8, 8);

    // Expected areas are the old and new bounds widened to whole tiles. In "moved", x 20 to 30
    // gives the tile 16 to 32, and x 60 to 70 gives the tiles 48 to 80.
    const std::vector<AreaCase> cases = {
        {"alike", scene, scene, {}},
        {"moved",
         scene,
         with(scene, 1, copyAt(60, 20, 10, 10)),
         {{16, 16, 32, 32}, {48, 16, 80, 32}}},
        {"faded", scene, with(scene, 2, fadedB), {{96, 96, 112, 112}}},
        {"texture loaded anew", scene, with(scene, 1, reloadedA), {{16, 16, 32, 32}}},
        {"clip changed", scene, with(scene, 1, clippedA), {{16, 16, 32, 32}}},
        {"drawing added", scene, {backdrop, a, overA, b}, {{16, 16, 32, 32}}},
        {"drawing gone", {backdrop, a, overA, b}, scene, {{16, 16, 32, 32}}},
        {"two swapped", {backdrop, a, overA, b}, {backdrop, overA, a, b}, {{16, 16, 32, 32}}},
        {"backdrop changed", scene, with(scene, 0, copyAt(0, 0, kW, kH, 5)), {{0, 0, 200, 150}}},
        {"stretched drawings come in whole",
         {backdrop, stretched, stretched2, nearStretched},
         {backdrop, stretched, stretched2, copyAt(34, 34, 8, 7)},
         {{64, 0, 96, 32}, {32, 32, 96, 64}, {32, 64, 80, 80}}},
    };
    for (const AreaCase& c : cases) {
        EXPECT_EQ(changedArea(c.before, c.after, kW, kH), c.changed) << c.what;
    }
}

TEST(ChangedArea, ATurnedDrawingCoversItsTurnedCornersAndAClipCutsIt) {
    ZuDrawOp turned = copyAt(50, 50, 40, 10);
    turned.kind = ZuDrawOp::Kind::CopyEx;
    turned.angleDegrees = 90.0;
    // Measured from the target's corner: (50 + 20, 50 + 5) is the point turned about.
    turned.centre = {20, 5};
    placeDrawOp(turned, kW, kH);
    // About (70, 55): the bar stands from y 35 to 75, x 65 to 75.
    EXPECT_LE(turned.bounds.top, 35);
    EXPECT_GE(turned.bounds.bottom, 75);
    EXPECT_LE(turned.bounds.left, 65);
    EXPECT_GE(turned.bounds.right, 75);
    // The checks above let the bounds be somewhat larger than the bar; this one limits the slack,
    // and fails if the unturned width of 40 is kept.
    EXPECT_LT(turned.bounds.width(), 20);
    EXPECT_TRUE(turned.drawsAlikeWhenCut);

    ZuDrawOp clipped = copyAt(190, 140, 40, 40);
    clipped.clipped = true;
    clipped.clip = {0, 0, 195, 200};
    placeDrawOp(clipped, kW, kH);
    // The clip sets the right edge at 195 and the picture's height sets the bottom at 150, though
    // the target reaches 230 and 180.
    EXPECT_EQ(clipped.bounds, (ZuPixelRect{190, 140, 195, 150}));
    EXPECT_FALSE(stretchedAt(0, 0, 20, 20).drawsAlikeWhenCut);
}

/// A texture made in memory, each pixel from `colourAt`.
class MadeTexture final : public ZuTexture {
public:
    MadeTexture(SDL_Renderer* renderer, int w, int h, std::function<Rgba(int, int)> colourAt,
                bool opaque)
        : ZuTexture(nullptr, renderer, "made", ""), colourAt_(std::move(colourAt)) {
        // The size and the opaque flag must be set before load, which reads both.
        setSize(w, h, 32);
        opaqueWhenLoaded_ = opaque;
        load(true);
    }
    // Does nothing while the texture is loaded, so the pixels are made once until it is unloaded.
    void load(bool) override {
        if (isLoaded()) {
            return;
        }
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height(); ++y) {
            // Rows are found by the surface's pitch, which may be larger than four bytes times the
            // width.
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width(); ++x) {
                const Rgba c = colourAt_(x, y);
                // RGBA32 names the order of the bytes in memory, so these offsets hold on either
                // endianness.
                row[x * 4 + 0] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = c.a;
            }
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer(), surface);
        setOpaque(opaqueWhenLoaded_);
        adopt(texture, surface);
    }

private:
    std::function<Rgba(int, int)> colourAt_;
    bool opaqueWhenLoaded_;
};

/// One sprite of the random scene and how it is drawn.
struct Sprite {
    // Index into the fixture's textures_. Random sprites use 1 and 2; 0 is the backdrop that
    // drawScene puts down itself.
    int texture = 0;
    ZuRect dst;
    ZuRect src;
    double alpha = 1.0;
    // Scales the red channel of a texture, or is the red of a veil.
    double red = 1.0;
    bool blend = true;
    double angle = 0.0;
    int mirror = ZuMirrorNone;
    bool clipped = false;
    ZuRect clip;
    bool veil = false; // a blended fill instead of a texture
};

// Holds three textures and the random scenes drawn from them. Colours vary with position, so a
// part drawn from the wrong place in a texture shows up as wrong pixels.
class DrawnInPartsTest : public testing::SdlRendererTest {
protected:
    void SetUp() override {
        // The base goes first, since the textures are made with its renderer_.
        SdlRendererTest::SetUp();
        textures_.push_back(std::make_unique<MadeTexture>(
            renderer_, kW, kH,
            [](int x, int y) {
                return Rgba{static_cast<Uint8>(x), static_cast<Uint8>(y), 90, 255};
            },
            true));
        textures_.push_back(std::make_unique<MadeTexture>(
            renderer_, 24, 24,
            [](int x, int y) {
                // The largest values fit a byte: 23 * 10 is 230, and (23 + 23) * 5 is 230. Alpha
                // runs from clear to nearly solid, so this texture is not marked opaque.
                return Rgba{255, static_cast<Uint8>(x * 10), static_cast<Uint8>(y * 10),
                            static_cast<Uint8>((x + y) * 5)};
            },
            false));
        textures_.push_back(std::make_unique<MadeTexture>(
            renderer_, 31, 17,
            [](int x, int y) {
                return Rgba{static_cast<Uint8>(x * 8), 40, static_cast<Uint8>(y * 15), 255};
            },
            true));
    }
    void TearDown() override {
        // Textures go before the base tears down what they were made with.
        textures_.clear();
        SdlRendererTest::TearDown();
    }

    Sprite randomSprite(std::mt19937& random) {
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        Sprite s;
        s.texture = pick(1, 2);
        const ZuTexture& t = *textures_[static_cast<std::size_t>(s.texture)];
        // The source always lies within the texture: a width of 20 out of 24 leaves a left edge of
        // 0 to 4.
        const int sw = pick(4, t.width());
        const int sh = pick(4, t.height());
        const int sx = pick(0, t.width() - sw);
        const int sy = pick(0, t.height() - sh);
        s.src = ZuRect(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sx + sw),
                       static_cast<float>(sy + sh));
        // One sprite in four gets a size of its own; the others keep the source's size and are
        // copied pixel for pixel unless turned.
        const bool stretch = pick(0, 3) == 0;
        const int dw = stretch ? pick(3, 90) : sw;
        const int dh = stretch ? pick(3, 90) : sh;
        // Sprites may hang over any edge or lie wholly outside, as at x 200, so cutting at the
        // picture's border is covered too.
        const int dx = pick(-20, kW);
        const int dy = pick(-20, kH);
        s.dst = ZuRect(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dx + dw),
                       static_cast<float>(dy + dh));
        s.alpha = pick(0, 4) == 0 ? pick(0, 255) / 255.0 : 1.0;
        s.red = pick(0, 4) == 0 ? pick(0, 255) / 255.0 : 1.0;
        s.blend = pick(0, 5) != 0;
        s.angle = pick(0, 4) == 0 ? pick(0, 359) : 0.0;
        s.mirror = pick(0, 6) == 0 ? pick(1, 3) : ZuMirrorNone;
        s.clipped = pick(0, 5) == 0;
        const int cx = pick(0, kW - 10);
        const int cy = pick(0, kH - 10);
        s.clip = ZuRect(static_cast<float>(cx), static_cast<float>(cy),
                        static_cast<float>(cx + pick(5, 80)), static_cast<float>(cy + pick(5, 80)));
        s.veil = pick(0, 25) == 0;
        return s;
    }

    // Sets blend mode, alpha, colour and clip anew for each sprite, so a sprite's look depends on
    // its own fields and not on its neighbours in the list. Without that, taking one sprite away
    // would change how the next is drawn.
    void drawScene(ZuSDLSpriteRenderer& sprites, const std::vector<Sprite>& scene) {
        sprites.begin();
        sprites.clear(0.1, 0.2, 0.3);
        sprites.setBlendMode(SDL_BLENDMODE_NONE);
        const ZuRect whole(0, 0, kW, kH);
        sprites.draw(textures_[0].get(), &whole, nullptr);
        for (const Sprite& s : scene) {
            sprites.setBlendMode(s.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            sprites.setAlpha(s.alpha);
            sprites.setColor(s.red, 1.0, 1.0);
            if (s.clipped) {
                sprites.setClipRect(s.clip);
            } else {
                sprites.clearClipRect();
            }
            const ZuTexture* texture = textures_[static_cast<std::size_t>(s.texture)].get();
            if (s.veil) {
                // A veil takes no rectangle, so the sprite's target, source and angle play no
                // part; only the clip set above still applies.
                sprites.fillBlended(s.red, 0.5, 0.2, s.alpha * 0.5);
            } else if (s.angle != 0.0 || s.mirror != ZuMirrorNone) {
                // The centre lies at a third of the height, so a turn also shifts the sprite
                // instead of spinning it in place.
                sprites.drawEx(texture, &s.dst, &s.src, s.dst.width() / 2, s.dst.height() / 3,
                               s.mirror, s.angle);
            } else {
                sprites.draw(texture, &s.dst, &s.src);
            }
        }
        sprites.end();
    }

    // Reads the current render target, so it has to be called between beginCapture and endCapture.
    std::vector<Uint32> readAll() const {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       kW * 4),
                  0);
        return pixels;
    }

    std::vector<std::unique_ptr<ZuTexture>> textures_;
};

// Each frame changes a few sprites of forty: moves, fades, turns, stretches,
// clips, adds or takes away. The picture kept from frame to frame and drawn
// only in the parts named changed is, every frame, the picture drawn whole.
TEST_F(DrawnInPartsTest, APictureDrawnOnlyWhereItChangesIsThePictureDrawnWhole) {
    // Never cleared by the test: whatever finishFrame leaves undrawn must still be right from
    // earlier frames.
    ZuSDLRenderToTexture inParts(renderer_, kW, kH);
    ZuSDLRenderToTexture whole(renderer_, kW, kH);
    ZuSDLSpriteRenderer sprites(renderer_);
    // The fixed seed makes a failure repeatable, though the distributions may give other scenes
    // with another standard library.
    std::mt19937 random(20270105);
    std::vector<Sprite> scene;
    for (int i = 0; i < 40; ++i) {
        scene.push_back(randomSprite(random));
    }
    std::size_t changedPx = 0;
    constexpr int kFrames = 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame > 0) {
            // Zero is possible, so frames with no change at all come up as well.
            const int changes = std::uniform_int_distribution<int>(0, 3)(random);
            for (int c = 0; c < changes; ++c) {
                const auto at =
                    std::uniform_int_distribution<std::size_t>(0, scene.size() - 1)(random);
                switch (std::uniform_int_distribution<int>(0, 4)(random)) {
                case 0:
                    // Erasing or inserting shifts the place of every later sprite in the list,
                    // though they look the same as before.
                    scene.erase(scene.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                case 1:
                    scene.insert(scene.begin() + static_cast<std::ptrdiff_t>(at),
                                 randomSprite(random));
                    break;
                case 2:
                    scene[at].dst = ZuRect(scene[at].dst.left() + 3, scene[at].dst.top() - 2,
                                           scene[at].dst.right() + 3, scene[at].dst.bottom() - 2);
                    break;
                case 3:
                    scene[at].alpha = std::uniform_int_distribution<int>(0, 255)(random) / 255.0;
                    // With blending off the new alpha might not show.
                    scene[at].blend = true;
                    break;
                default:
                    scene[at] = randomSprite(random);
                    break;
                }
            }
        }
        inParts.beginCapture();
        sprites.beginFrame(kW, kH);
        drawScene(sprites, scene);
        const std::vector<ZuPixelRect> changed = sprites.finishFrame();
        const std::vector<Uint32> drawnInParts = readAll();
        inParts.endCapture();
        whole.beginCapture();
        // Replays the frame just finished, so both pictures come from the same drawings and can
        // differ only by what was left out.
        sprites.drawLastFrameWhole();
        const std::vector<Uint32> drawnWhole = readAll();
        whole.endCapture();

        // Serves here as a plain pixel comparison of the two pictures.
        const std::vector<ZuPixelRect> wrong =
            changedRegions({drawnWhole.data(), kW, kH, kW}, {drawnInParts.data(), kW, kH, kW});
        // The message is built only on failure, so front() is not reached with an empty list.
        ASSERT_TRUE(wrong.empty()) << "frame " << frame << ": first wrong tile at ("
                                   << wrong.front().left << ", " << wrong.front().top << ")";
        for (const ZuPixelRect& part : changed) {
            changedPx += static_cast<std::size_t>(part.width() * part.height());
        }
    }
    // Most of each frame stayed as it was, so most was not drawn again.
    EXPECT_LT(changedPx, static_cast<std::size_t>(kFrames) * kW * kH / 2);
}

// A frame alike the last names nothing changed and draws nothing: pixels
// put into the picture from elsewhere stay.
TEST_F(DrawnInPartsTest, AFrameAlikeTheLastDrawsNothing) {
    ZuSDLRenderToTexture target(renderer_, kW, kH);
    ZuSDLSpriteRenderer sprites(renderer_);
    std::mt19937 random(7);
    const std::vector<Sprite> scene{randomSprite(random), randomSprite(random)};
    target.beginCapture();
    sprites.beginFrame(kW, kH);
    drawScene(sprites, scene);
    // With no earlier frame to compare with, the whole picture counts as changed.
    EXPECT_EQ(sprites.finishFrame(), (std::vector<ZuPixelRect>{{0, 0, kW, kH}}));

    // Painted past the sprite renderer, which therefore does not know of it. Any drawing by the
    // next frame at the middle would cover this colour.
    SDL_SetRenderDrawColor(renderer_, 1, 2, 3, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    sprites.beginFrame(kW, kH);
    drawScene(sprites, scene);
    EXPECT_TRUE(sprites.finishFrame().empty());
    EXPECT_EQ(pixelAt(kW / 2, kH / 2), (Rgba{1, 2, 3, 255}));

    // Needed whenever the target's pixels no longer match the last frame: the next one is then
    // drawn whole, even though its drawings are alike.
    sprites.forgetLastFrame();
    sprites.beginFrame(kW, kH);
    drawScene(sprites, scene);
    EXPECT_EQ(sprites.finishFrame(), (std::vector<ZuPixelRect>{{0, 0, kW, kH}}));
    EXPECT_NE(pixelAt(kW / 2, kH / 2), (Rgba{1, 2, 3, 255}));
    target.endCapture();
}

// A texture let go of while its drawing still waits (the last frame of a
// splash, say) is drawn before it goes: the frame is drawn at once, whole.
TEST_F(DrawnInPartsTest, ATextureReleasedDuringTheFrameIsDrawnBeforeItGoes) {
    ZuSDLRenderToTexture target(renderer_, kW, kH);
    ZuSDLSpriteRenderer sprites(renderer_);
    auto red = std::make_unique<MadeTexture>(
        renderer_, 20, 20,
        [](int, int) {
            return Rgba{255, 0, 0, 255};
        },
        true);
    target.beginCapture();
    // Both frames draw the same. The first is whole because nothing came before it; the second
    // would name nothing changed if the release did not force it to be drawn.
    for (int frame = 0; frame < 2; ++frame) {
        sprites.beginFrame(kW, kH);
        sprites.begin();
        sprites.clear(0, 0, 0);
        const ZuRect at(10, 10, 30, 30);
        sprites.draw(red.get(), &at, nullptr);
        if (frame == 1) {
            // Has to fall between the draw call and finishFrame, while the drawing still waits for
            // its texture.
            red->unload();
        }
        const std::vector<ZuPixelRect> changed = sprites.finishFrame();
        EXPECT_EQ(changed, (std::vector<ZuPixelRect>{{0, 0, kW, kH}})) << frame;
        // (15, 15) lies inside the red square from 10 to 30, and (40, 40) shows the cleared black
        // around it.
        EXPECT_EQ(pixelAt(15, 15), (Rgba{255, 0, 0, 255})) << frame;
        EXPECT_EQ(pixelAt(40, 40), (Rgba{0, 0, 0, 255})) << frame;
    }
    target.endCapture();
}

} // namespace
} // namespace VoZerada
