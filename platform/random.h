#pragma once
// The game's random numbers come from the C library generator, as its rules
// expect: start-up seeds it from the calendar time, tests seed it with a
// constant to make a game reproducible. Play never reseeds.

namespace plorix::platform {

/// Seeds the generator with `seed` (srand).
void seedRandom(unsigned seed);

/// Seeds the generator with the current calendar time (srand(time(nullptr))).
void seedRandomFromClock();

/// Next value of the generator, 0 to RAND_MAX (rand).
[[nodiscard]] int nextRandom();

} // namespace plorix::platform
