#pragma once
// Colours of the generator's drawing: RGB in 0..1 with simple mixing.

#include <algorithm>
#include <cstdint>

namespace plorix::assetgen {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

/// 0xRRGGBB to a colour.
[[nodiscard]] constexpr Rgb hex(std::uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0,
            static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0};
}

/// a at t = 0, b at t = 1.
[[nodiscard]] constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// Towards white by `amount` (0..1).
[[nodiscard]] constexpr Rgb lighter(Rgb c, double amount) {
    return mix(c, {1, 1, 1}, amount);
}
/// Towards black by `amount` (0..1).
[[nodiscard]] constexpr Rgb darker(Rgb c, double amount) {
    return mix(c, {0, 0, 0}, amount);
}

/// Perceived brightness, 0..1.
[[nodiscard]] constexpr double luma(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

/// Saturation pushed up (amount > 0) or down around the colour's luma.
[[nodiscard]] inline Rgb saturate(Rgb c, double amount) {
    const double l = luma(c);
    const auto f = [&](double v) { return std::clamp(l + (v - l) * (1.0 + amount), 0.0, 1.0); };
    return {f(c.r), f(c.g), f(c.b)};
}

inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kBlack{0, 0, 0};

} // namespace plorix::assetgen
