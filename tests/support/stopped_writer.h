#pragma once
// A replacement of files stopped after any one of its steps, as a kill -9
// would stop it there: the write runs in a forked child that ends at once
// (no clean-up of any kind) when that step is reached.

#include "engine/assets/atomic_file.h"

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace plorix_test {

namespace stopped_writer_detail {
inline int stepsSoFar = 0;
inline int stopAtStep = 0;

inline void stopAtChosenStep() {
    if (++stepsSoFar == stopAtStep) {
        ::_exit(0);
    }
}

inline void countStep() {
    ++stepsSoFar;
}
} // namespace stopped_writer_detail

/// How many steps `write` takes, run here.
inline int replaceStepsOf(const std::function<void()>& write) {
    stopped_writer_detail::stepsSoFar = 0;
    VoZerada::setReplaceStepFunction(&stopped_writer_detail::countStep);
    write();
    VoZerada::setReplaceStepFunction(nullptr);
    return stopped_writer_detail::stepsSoFar;
}

/// Runs `write` in a child stopped after step `step` (from 1); true when
/// the child ended normally (by the stop or at the end of the write).
inline bool runStoppedAtStep(int step, const std::function<void()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        stopped_writer_detail::stepsSoFar = 0;
        stopped_writer_detail::stopAtStep = step;
        VoZerada::setReplaceStepFunction(&stopped_writer_detail::stopAtChosenStep);
        write();
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status);
}

} // namespace plorix_test
