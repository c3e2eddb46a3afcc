#pragma once
// The play times of a film's pictures, kept inside the film: a damaged
// file can carry a timestamp days ahead, and waiting for it would hold the
// screen for ever.

#include <optional>

namespace plorix::platform {

/// Past the container's duration, a film may still run this long (the last
/// picture's time and the sound's tail).
inline constexpr double kFilmEndMarginSeconds = 2.0;
/// The bound for a film whose container gives no duration.
inline constexpr double kUnknownFilmSeconds = 120.0;
/// A step between two pictures larger than this is a damaged timestamp.
inline constexpr double kLargestStepSeconds = 3.0;

class FilmTimeline {
public:
    /// A film starting at `startSeconds` that lasts `durationSeconds`
    /// (zero or less: unknown) with pictures `frameSeconds` apart.
    FilmTimeline(double startSeconds, double durationSeconds, double frameSeconds);

    /// The play time of the next picture from its stored timestamp. A
    /// missing timestamp, one outside the film's bound, or one more than
    /// kLargestStepSeconds from the previous picture is treated as missing:
    /// the picture follows the previous one by a frame.
    [[nodiscard]] double place(std::optional<double> stampSeconds);

    /// The latest play time any picture can get.
    [[nodiscard]] double endSeconds() const { return endSeconds_; }
    /// How long the film may run from its first picture.
    [[nodiscard]] double lengthSeconds() const { return endSeconds_ - startSeconds_; }

private:
    double startSeconds_;
    double endSeconds_;
    double frameSeconds_;
    std::optional<double> lastSeconds_;
};

} // namespace plorix::platform
