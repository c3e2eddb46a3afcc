#pragma once
// The random draws of the particle model, all from the game's one C library
// generator, so a seeded game makes the same bursts. Every call is a new
// draw; callers draw in a fixed order.

#include "platform/random.h"

namespace plorix::particle_random {

/// The next raw value, 0 to RAND_MAX.
[[nodiscard]] inline int next() {
    return platform::nextRandom();
}

/// A value 0 to n − 1 (n > 0).
[[nodiscard]] inline int below(int n) {
    return next() % n;
}

/// 0.000 to 0.999 in steps of 1/1000.
[[nodiscard]] inline double unit() {
    return static_cast<double>(below(1000)) / 1000.0;
}

/// −1.000 to 0.999 in steps of 1/1000.
[[nodiscard]] inline double signedUnit() {
    return static_cast<double>(below(2000) - 1000) / 1000.0;
}

} // namespace plorix::particle_random
