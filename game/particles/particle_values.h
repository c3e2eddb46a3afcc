#pragma once
// The small value types of the particle model: a float vector, a float
// colour and an integer sheet rectangle. They mirror the drawing facade's
// vector, colour and rectangle so that the model needs no drawing code; the
// drawing side converts them field by field.

#include <cstdint>

namespace WindowsLayer {
class IDirect3DTexture9;
} // namespace WindowsLayer

namespace plorix {

/// The texture a particle is drawn from: a handle of the drawing facade.
/// The model only stores and passes it on; it never dereferences it.
using ParticleTexture = WindowsLayer::IDirect3DTexture9;

/// A pair of floats: a position in logical pixels, a velocity in pixels per
/// second, a scale factor. Default (0, 0).
struct Vec2f {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vec2f() = default;
    constexpr Vec2f(float xValue, float yValue) : x(xValue), y(yValue) {}

    /// Exact comparison; a NaN component makes two vectors unequal.
    friend constexpr bool operator==(const Vec2f& a, const Vec2f& b) {
        return a.x == b.x && a.y == b.y;
    }
    constexpr Vec2f& operator+=(const Vec2f& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    friend constexpr Vec2f operator+(Vec2f a, const Vec2f& b) { return a += b; }
    friend constexpr Vec2f operator-(const Vec2f& a, const Vec2f& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vec2f operator*(const Vec2f& v, float s) { return {v.x * s, v.y * s}; }
};

/// A colour of four floats, nominally 0..1. Default opaque white.
struct ColourF {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr ColourF() = default;
    constexpr ColourF(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    /// The tint 0xRRGGBB (each channel / 255) with `alpha`.
    [[nodiscard]] static constexpr ColourF fromRgb(std::uint32_t rgb, float alpha) {
        return {static_cast<float>((rgb >> 16) & 255U) / 255.0F,
                static_cast<float>((rgb >> 8) & 255U) / 255.0F,
                static_cast<float>(rgb & 255U) / 255.0F, alpha};
    }

    friend constexpr bool operator==(const ColourF&, const ColourF&) = default;
};

/// from × (1 − s) + to × s per channel, unclamped: s = 0 gives `from`,
/// s = 1 gives `to` exactly.
[[nodiscard]] constexpr ColourF lerp(const ColourF& from, const ColourF& to, float s) {
    const float keep = 1.0F - s;
    return {from.r * keep + to.r * s, from.g * keep + to.g * s, from.b * keep + to.b * s,
            from.a * keep + to.a * s};
}

/// A cell of a particle sheet in texture pixels; right and bottom are
/// exclusive edges.
struct SheetRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    [[nodiscard]] constexpr std::int32_t width() const { return right - left; }
    [[nodiscard]] constexpr std::int32_t height() const { return bottom - top; }

    friend constexpr bool operator==(const SheetRect&, const SheetRect&) = default;
};

} // namespace plorix
