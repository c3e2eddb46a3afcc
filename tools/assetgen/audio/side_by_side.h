#pragma once
// Independent pieces of work run at the same time.

#include <functional>
#include <initializer_list>

namespace plorix::assetgen::audio {

/// Runs every task, each on a thread of its own where the system grants
/// one (else on the calling thread, one after another), and returns when
/// all are done. The tasks must not throw.
void runSideBySide(std::initializer_list<std::function<void()>> tasks);

} // namespace plorix::assetgen::audio
