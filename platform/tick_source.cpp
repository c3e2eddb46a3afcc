/*
 * Reads the time through a replaceable function pointer, falling back to a steady clock when none
 * is installed.
 */
#include "platform/tick_source.h"

#include <atomic>
#include <chrono>

namespace plorix::platform {
namespace {

std::uint32_t monotonicTickMs() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - origin).count();
    // Keeps the low 32 bits: 4294967296 ms elapsed reads as 0 again.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed));
}

std::atomic<TickSourceFn> installedSource{nullptr};

} // namespace

std::uint32_t tickCountMs() {
    // Loaded once, so the null test and the call see the same pointer.
    const TickSourceFn source = installedSource.load(std::memory_order_relaxed);
    return source ? source() : monotonicTickMs();
}

void setTickSource(TickSourceFn source) {
    installedSource.store(source, std::memory_order_relaxed);
}

} // namespace plorix::platform
