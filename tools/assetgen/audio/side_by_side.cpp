#include "tools/assetgen/audio/side_by_side.h"

#include <system_error>
#include <thread>
#include <vector>

namespace plorix::assetgen::audio {

void runSideBySide(std::initializer_list<std::function<void()>> tasks) {
    std::vector<std::jthread> workers;
    const std::function<void()>* last = nullptr;
    for (const std::function<void()>& task : tasks) {
        if (last != nullptr) {
            try {
                workers.emplace_back(*last);
            } catch (const std::system_error&) {
                (*last)(); // no thread to be had: do it here
            }
        }
        last = &task;
    }
    if (last != nullptr) {
        (*last)();
    }
    // The workers join as they go out of scope.
}

} // namespace plorix::assetgen::audio
