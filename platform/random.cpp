/*
 * Hands seeding and drawing straight to the C library, so all callers share its one hidden
 * sequence.
 */
#include "platform/random.h"

#include <cstdlib>
#include <ctime>

namespace plorix::platform {

void seedRandom(unsigned seed) {
    std::srand(seed);
}

void seedRandomFromClock() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int nextRandom() {
    return std::rand();
}

} // namespace plorix::platform
