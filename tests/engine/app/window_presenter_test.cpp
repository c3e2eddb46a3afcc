// The presenter on windows of other pixel kinds: a display of 10-bit
// channels gets the picture converted, not blended byte by byte, and a
// window that cannot take pixels is said once and passed over.

#include "engine/app/window_presenter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

// A picture of 8 x 6 shown in a 20 x 12 window: 16 x 12 between bars of 2.
constexpr int kPictureW = 8;
constexpr int kPictureH = 6;
constexpr int kWindowW = 20;
constexpr int kWindowH = 12;

const std::vector<ZuPixelRect> kWholePicture{{0, 0, kPictureW, kPictureH}};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr makeSurface(std::uint32_t format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, format), &SDL_FreeSurface};
}

/// An output that shows into `surface` and counts its sends.
ZuWindowOutput outputInto(SDL_Surface* surface, int* sends) {
    return {"the test window", [surface] { return surface; },
            [sends](SDL_Surface*, const std::vector<SDL_Rect>&) { ++*sends; }};
}

/// An output that never has a surface.
ZuWindowOutput failingOutput(const char* name, const char* why) {
    return {name,
            [why]() -> SDL_Surface* {
                SDL_SetError("%s", why);
                return nullptr;
            },
            [](SDL_Surface*, const std::vector<SDL_Rect>&) {}};
}

/// Colours that differ in every channel and far apart, so that a blend of
/// neighbours that carried across the bits of a channel would show.
std::uint32_t pictureColour(int x, int y, int frame) {
    const auto r = static_cast<std::uint32_t>((x * 37 + y * 91 + frame * 50) % 256);
    const auto g = static_cast<std::uint32_t>((255 - x * 29 + y * 13) % 256);
    const auto b = static_cast<std::uint32_t>((x * y * 23 + 200) % 256);
    return 0xFF000000U | (r << 16U) | (g << 8U) | b;
}

void drawPicture(ZuWindowPresenter& presenter, int frame) {
    std::uint32_t* pixels = presenter.picture(kPictureW, kPictureH);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(presenter.pictureFormat(), SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kPictureH; ++y) {
        for (int x = 0; x < kPictureW; ++x) {
            pixels[y * kPictureW + x] = pictureColour(x, y, frame);
        }
    }
}

using Rgb = std::array<int, 3>;

Rgb rgbOf8(const SDL_Surface& s, int x, int y) {
    const std::uint32_t p = static_cast<const std::uint32_t*>(s.pixels)[y * s.pitch / 4 + x];
    return {static_cast<int>((p >> 16U) & 0xFFU), static_cast<int>((p >> 8U) & 0xFFU),
            static_cast<int>(p & 0xFFU)};
}

/// The top eight of each 10-bit channel.
Rgb rgbOf10(const SDL_Surface& s, int x, int y) {
    const std::uint32_t p = static_cast<const std::uint32_t*>(s.pixels)[y * s.pitch / 4 + x];
    return {static_cast<int>((p >> 22U) & 0xFFU), static_cast<int>((p >> 12U) & 0xFFU),
            static_cast<int>((p >> 2U) & 0xFFU)};
}

// The same two pictures, the second changing a part of the first, go to a
// window of 8-bit channels and to one of 10-bit channels: the 10-bit
// window shows what the 8-bit one shows, bars and all, channel by channel.
TEST(WindowPresenter, ATenBitWindowShowsThePictureConvertedNotBlendedByteByByte) {
    SurfacePtr eightBit = makeSurface(SDL_PIXELFORMAT_XRGB8888);
    SurfacePtr tenBit = makeSurface(SDL_PIXELFORMAT_ARGB2101010);
    ASSERT_TRUE(eightBit && tenBit) << SDL_GetError();
    // Whatever the windows showed before, the bars must come out black.
    SDL_FillRect(eightBit.get(), nullptr, 0xFFFFFFFFU);
    SDL_FillRect(tenBit.get(), nullptr, 0xFFFFFFFFU);
    int eightSends = 0;
    int tenSends = 0;
    std::vector<std::string> said;
    const auto note = [&said](const std::string& line) { said.push_back(line); };
    ZuWindowPresenter reference({outputInto(eightBit.get(), &eightSends)}, note);
    ZuWindowPresenter presenter({outputInto(tenBit.get(), &tenSends)}, note);

    for (int frame = 0; frame < 2; ++frame) {
        drawPicture(reference, frame);
        drawPicture(presenter, frame);
        ASSERT_TRUE(reference.present(kWholePicture)) << frame;
        ASSERT_TRUE(presenter.present(kWholePicture)) << frame;
        int differing = 0;
        for (int y = 0; y < kWindowH; ++y) {
            for (int x = 0; x < kWindowW; ++x) {
                const Rgb want = rgbOf8(*eightBit, x, y);
                const Rgb got = rgbOf10(*tenBit, x, y);
                differing += want != got ? 1 : 0;
                EXPECT_EQ(got, want) << "frame " << frame << " at " << x << "," << y;
            }
        }
        ASSERT_EQ(differing, 0) << frame;
        EXPECT_EQ(rgbOf10(*tenBit, 0, 5), (Rgb{0, 0, 0})) << "the left bar";
        EXPECT_EQ(rgbOf10(*tenBit, kWindowW - 1, 5), (Rgb{0, 0, 0})) << "the right bar";
    }
    // Not black all over: the picture's own first pixel shows at its corner.
    const std::uint32_t first = pictureColour(0, 0, 1);
    EXPECT_EQ(rgbOf10(*tenBit, 2, 0),
              (Rgb{static_cast<int>((first >> 16U) & 0xFFU),
                   static_cast<int>((first >> 8U) & 0xFFU), static_cast<int>(first & 0xFFU)}));
    EXPECT_EQ(tenSends, 2);
    EXPECT_EQ(presenter.framesShown(), 2U);
    EXPECT_TRUE(said.empty());
}

// A window surface SDL cannot make (a display whose pixel format it does
// not know) is said once, with SDL's reason, and the next way shows the
// picture from the first frame on; when no way can, each failure is said
// once and nothing is shown.
TEST(WindowPresenter, AWayThatCannotShowIsSaidOnceAndPassedOver) {
    SurfacePtr tenBit = makeSurface(SDL_PIXELFORMAT_ARGB2101010);
    ASSERT_TRUE(tenBit) << SDL_GetError();
    int sends = 0;
    std::vector<std::string> said;
    {
        ZuWindowPresenter presenter(
            {failingOutput("the window's own surface", "Unknown window pixel format"),
             outputInto(tenBit.get(), &sends)},
            [&said](const std::string& line) { said.push_back(line); });
        for (int frame = 0; frame < 5; ++frame) {
            drawPicture(presenter, frame);
            EXPECT_TRUE(presenter.present(kWholePicture)) << frame;
        }
        EXPECT_EQ(sends, 5);
    }
    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find("the window's own surface"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("Unknown window pixel format"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("the test window"), std::string::npos) << said[0];
    EXPECT_NE(rgbOf10(*tenBit, kWindowW / 2, kWindowH / 2), (Rgb{0, 0, 0}));

    said.clear();
    ZuWindowPresenter nothing({failingOutput("the window's own surface", "no visual"),
                               failingOutput("a renderer of the window", "no renderer")},
                              [&said](const std::string& line) { said.push_back(line); });
    for (int frame = 0; frame < 5; ++frame) {
        drawPicture(nothing, frame);
        EXPECT_FALSE(nothing.present(kWholePicture)) << frame;
    }
    ASSERT_EQ(said.size(), 2U);
    EXPECT_NE(said[0].find("no visual"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("no renderer"), std::string::npos) << said[1];
    EXPECT_EQ(nothing.framesShown(), 0U);
}

} // namespace
} // namespace VoZerada
