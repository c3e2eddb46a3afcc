// Colour packing and unpacking, colour interpolation and vector arithmetic.

#include "windows_layer/value_types.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace WindowsLayer {
namespace {

// Checks the colour, vector and result-code types with fixed inputs and exact expected values.
// Colours are followed both ways, from integer channels or fractions to a packed ARGB number and
// back, with out-of-range input clamped when packing. Interpolation works on the unclamped
// fractions, so its results may leave the range 0 to 1 until they are packed. The tests share no
// state and can run in any order.
TEST(ColourPacking, ChannelsAreClampedAndPackedAsArgb) {
    struct Case {
        std::int32_t a, r, g, b;
        D3DCOLOR packed;
    };
    // The first row becomes alpha FF, red 00, green 80 and blue FF. Clamping differs from keeping
    // the low byte: 256 gives FF in the last row, where a mask would give 00.
    const Case cases[] = {
        {300, -5, 128, 255, 0xFF0080FFU},
        {0, 0, 0, 0, 0x00000000U},
        {255, 255, 255, 255, 0xFFFFFFFFU},
        {128, 1, 2, 3, 0x80010203U},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 254,
         256, 0x00FFFEFFU},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(D3DCOLOR_ARGB(c.a, c.r, c.g, c.b), c.packed) << std::hex << c.packed;
    }
    // This form takes no alpha and always sets it to FF; 100 is 0x64.
    EXPECT_EQ(D3DCOLOR_XRGB(255, 0, 100), 0xFFFF0064U);
    EXPECT_EQ(D3DCOLOR_XRGB(-1, 999, 7), 0xFF00FF07U);
}

TEST(ColourConversion, PackedColourUnpacksToFractions) {
    // The bytes are alpha 80, red FF, green 40 and blue 00, and each is divided by 255.
    const D3DXCOLOR c(D3DCOLOR{0x80FF4000U});
    EXPECT_FLOAT_EQ(c.a, 128.0F / 255.0F);
    EXPECT_FLOAT_EQ(c.r, 1.0F);
    EXPECT_FLOAT_EQ(c.g, 64.0F / 255.0F);
    EXPECT_FLOAT_EQ(c.b, 0.0F);

    // A default colour is opaque white, not zero.
    const D3DXCOLOR white;
    EXPECT_EQ(static_cast<D3DCOLOR>(white), 0xFFFFFFFFU);
}

TEST(ColourConversion, FloatColourPacksTruncatedAndClamped) {
    struct Case {
        D3DXCOLOR colour;
        D3DCOLOR packed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each channel is multiplied by 255 and truncated: 0.999 gives 254.745 and so FE. NaN becomes
    // 0 and has to be caught before the cast, because converting it to an integer is undefined in
    // C++.
    const Case cases[] = {
        {{0.5F, 1.5F, -0.2F, 1.0F}, 0xFF7FFF00U}, // 127.5 truncates to 127
        {{1.0F, 0.0F, 0.0F, 0.999F}, 0xFEFF0000U},
        {{nan, inf, -inf, 1e30F}, 0xFF00FF00U},
        {{-0.001F, 0.0F, 0.0F, 0.0F}, 0x00000000U},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<D3DCOLOR>(c.colour), c.packed) << std::hex << c.packed;
    }
    // Packing the unpacked value gives the same colour back.
    for (const D3DCOLOR packed : {0x12345678U, 0xFF000000U, 0x00FFFFFFU, 0x80FF0000U}) {
        EXPECT_EQ(static_cast<D3DCOLOR>(D3DXCOLOR(packed)), packed) << std::hex << packed;
    }
}

TEST(ColourLerp, InterpolatesEveryChannelWithoutClamping) {
    const D3DXCOLOR from(0.0F, 1.0F, 0.5F, 1.0F);
    const D3DXCOLOR to(1.0F, 0.0F, 0.5F, 0.0F);
    D3DXCOLOR out;
    EXPECT_EQ(D3DXColorLerp(&out, &from, &to, 0.25F), &out);
    EXPECT_FLOAT_EQ(out.r, 0.25F);
    EXPECT_FLOAT_EQ(out.g, 0.75F);
    EXPECT_FLOAT_EQ(out.b, 0.5F);
    EXPECT_FLOAT_EQ(out.a, 0.75F);
    // At 2.0 red is 0 + 2 * 1 = 2 and green is 1 + 2 * (0 - 1) = -1. Both stay as they are.
    D3DXColorLerp(&out, &from, &to, 2.0F);
    EXPECT_FLOAT_EQ(out.r, 2.0F);
    EXPECT_FLOAT_EQ(out.g, -1.0F);
}

TEST(Vector, ArithmeticIsComponentWise) {
    EXPECT_EQ(D3DXVECTOR2(), D3DXVECTOR2(0.0F, 0.0F));
    D3DXVECTOR2 v(1.0F, 2.0F);
    v += D3DXVECTOR2(0.5F, -4.0F);
    EXPECT_EQ(v, D3DXVECTOR2(1.5F, -2.0F));
    EXPECT_EQ(v + D3DXVECTOR2(1.0F, 1.0F), D3DXVECTOR2(2.5F, -1.0F));
    EXPECT_EQ(v - D3DXVECTOR2(1.0F, 1.0F), D3DXVECTOR2(0.5F, -3.0F));
    EXPECT_EQ(v * 2.0F, D3DXVECTOR2(3.0F, -4.0F));
}

TEST(Vector, InequalityIsExactAndNanDiffers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(D3DXVECTOR2(1.0F, 2.0F) != D3DXVECTOR2(1.0F, 2.0F));
    // 2.0000002F is the next float above 2, so the comparison allows no tolerance.
    EXPECT_TRUE(D3DXVECTOR2(1.0F, 2.0F) != D3DXVECTOR2(1.0F, 2.0000002F));
    EXPECT_TRUE(D3DXVECTOR2(3.0F, 2.0F) != D3DXVECTOR2(1.0F, 2.0F));
    const D3DXVECTOR2 withNan(nan, 0.0F);
    // NaN is unequal to itself, so a vector holding one differs even from itself.
    EXPECT_TRUE(withNan != withNan);
}

TEST(ResultCodes, HaveTheirWindowsValues) {
    // The cast compares the bit pattern; as a signed value the same code is negative, which sets
    // failures apart from S_OK.
    EXPECT_EQ(static_cast<std::uint32_t>(E_FAIL), 0x80004005U);
    EXPECT_LT(E_FAIL, 0);
    EXPECT_EQ(S_OK, 0);
}

} // namespace
} // namespace WindowsLayer
