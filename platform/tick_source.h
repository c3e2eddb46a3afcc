#pragma once
// The game's millisecond clock: a wrapping 32-bit count, like the tick
// counter its timers were written for. Periodic actions compare stamps with
// unsigned differences, so the wrap after ~49.7 days is harmless.

#include <cstdint>

namespace plorix::platform {

/// A replacement clock for tests: returns the current tick in milliseconds.
using TickSourceFn = std::uint32_t (*)();

/// Current tick in milliseconds from the installed source; by default a
/// monotonic clock whose zero is the first call.
[[nodiscard]] std::uint32_t tickCountMs();

/// Installs `source` as the clock (tests drive time with it); nullptr
/// restores the monotonic clock.
void setTickSource(TickSourceFn source);

} // namespace plorix::platform
