#pragma once
// A small seeded generator for the art: the same seed gives the same
// numbers on every machine and library (no standard distributions).

#include <cstdint>

namespace plorix::assetgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    /// The next 32 random bits (SplitMix64, upper half).
    std::uint32_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next()) / 4294967296.0; }
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    /// Uniform integer in [lo, hi].
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

} // namespace plorix::assetgen
