#pragma once
// The Direct3D-style value types of the game code: result codes, integer
// rectangles, float vectors and colours, and packed 32-bit ARGB colours.

#include <cstdint>

namespace WindowsLayer {

/// Windows-style result code: 0 for success, negative for failure.
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005U);

/// A colour packed as bits 31..24 alpha, 23..16 red, 15..8 green, 7..0 blue.
using D3DCOLOR = std::uint32_t;

/// Integer rectangle in pixels; right and bottom are exclusive edges.
struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// Packs (alpha, red, green, blue), each clamped to 0..255.
[[nodiscard]] constexpr D3DCOLOR D3DCOLOR_ARGB(std::int32_t alpha, std::int32_t red,
                                               std::int32_t green, std::int32_t blue) {
    const auto channel = [](std::int32_t v) {
        return static_cast<D3DCOLOR>(v <= 0 ? 0 : (v >= 255 ? 255 : v));
    };
    return channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

/// Opaque colour of (red, green, blue), each clamped to 0..255.
[[nodiscard]] constexpr D3DCOLOR D3DCOLOR_XRGB(std::int32_t red, std::int32_t green,
                                               std::int32_t blue) {
    return D3DCOLOR_ARGB(255, red, green, blue);
}

/// A 2D vector in pixels (or any float pair). Default (0, 0).
struct D3DXVECTOR2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr D3DXVECTOR2() = default;
    constexpr D3DXVECTOR2(float xValue, float yValue) : x(xValue), y(yValue) {}

    /// Exact comparison; a NaN component makes two vectors unequal.
    friend constexpr bool operator==(const D3DXVECTOR2& a, const D3DXVECTOR2& b) {
        return a.x == b.x && a.y == b.y;
    }
    constexpr D3DXVECTOR2& operator+=(const D3DXVECTOR2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    friend constexpr D3DXVECTOR2 operator+(D3DXVECTOR2 a, const D3DXVECTOR2& b) { return a += b; }
    friend constexpr D3DXVECTOR2 operator-(const D3DXVECTOR2& a, const D3DXVECTOR2& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr D3DXVECTOR2 operator*(const D3DXVECTOR2& v, float s) {
        return {v.x * s, v.y * s};
    }
};

/// A colour of four floats, nominally 0..1. Default opaque white.
struct D3DXCOLOR {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr D3DXCOLOR() = default;
    constexpr D3DXCOLOR(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Unpacks each 8-bit channel to channel / 255 (implicit, as in D3DX).
    constexpr D3DXCOLOR(D3DCOLOR packed)
        : r(static_cast<float>((packed >> 16) & 255U) / 255.0F),
          g(static_cast<float>((packed >> 8) & 255U) / 255.0F),
          b(static_cast<float>(packed & 255U) / 255.0F),
          a(static_cast<float>(packed >> 24) / 255.0F) {}

    /// Packs each channel × 255, truncated toward zero and clamped to
    /// 0..255 (NaN gives 0).
    constexpr operator D3DCOLOR() const {
        return D3DCOLOR_ARGB(toByte(a), toByte(r), toByte(g), toByte(b));
    }

private:
    /// channel × 255 truncated, limited to -1..256 so the packing clamps it
    /// without an out-of-range conversion.
    static constexpr std::int32_t toByte(float channel) {
        const float scaled = channel * 255.0F;
        if (!(scaled > -1.0F)) {
            return -1; // also NaN
        }
        return scaled >= 256.0F ? 256 : static_cast<std::int32_t>(scaled);
    }
};

/// out = c1 × (1 − s) + c2 × s per channel, unclamped. Returns `out`.
constexpr D3DXCOLOR* D3DXColorLerp(D3DXCOLOR* out, const D3DXCOLOR* c1, const D3DXCOLOR* c2,
                                   float s) {
    const float keep = 1.0F - s;
    *out = D3DXCOLOR(c1->r * keep + c2->r * s, c1->g * keep + c2->g * s, c1->b * keep + c2->b * s,
                     c1->a * keep + c2->a * s);
    return out;
}

} // namespace WindowsLayer
