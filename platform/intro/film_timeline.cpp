/*
 * Gives each picture a play time, taking its timestamp when it is plausible and otherwise a guess.
 * Every result is the reference for the next one, so place depends on the order of its calls.
 */
#include "platform/intro/film_timeline.h"

#include <algorithm>
#include <cmath>

namespace plorix::platform {

// endSeconds_ reads startSeconds_, so that member must stay declared first. Start 1 and duration
// 10 give an end of 13.
FilmTimeline::FilmTimeline(double startSeconds, double durationSeconds, double frameSeconds)
    : startSeconds_(std::isfinite(startSeconds) ? startSeconds : 0.0),
      endSeconds_(startSeconds_ +
                  (std::isfinite(durationSeconds) && durationSeconds > 0.0 ? durationSeconds
                                                                           : kUnknownFilmSeconds) +
                  kFilmEndMarginSeconds),
      frameSeconds_(std::isfinite(frameSeconds) && frameSeconds > 0.0 ? frameSeconds : 0.04) {}

double FilmTimeline::place(std::optional<double> stampSeconds) {
    const bool trusted =
        stampSeconds.has_value() && std::isfinite(*stampSeconds) &&
        *stampSeconds >= startSeconds_ && *stampSeconds <= endSeconds_ &&
        (!lastSeconds_ || std::abs(*stampSeconds - *lastSeconds_) <= kLargestStepSeconds);
    double seconds = startSeconds_;
    if (trusted) {
        seconds = *stampSeconds;
    } else if (lastSeconds_) {
        // After 5.0, a stamp of 9.0 is too far off, so with 0.04 per frame the picture gets 5.04.
        seconds = std::min(*lastSeconds_ + frameSeconds_, endSeconds_);
    }
    lastSeconds_ = seconds;
    return seconds;
}

} // namespace plorix::platform
