#pragma once
// The intro film, played before the engine starts: a borderless window over
// the primary display with the film scaled to fit and its sound, until the
// film ends (no picture waits past its container's duration and a margin), the
// player presses Escape or clicks, or asks to quit.

#include <cstdint>
#include <functional>
#include <string>

namespace plorix::platform {

enum class IntroOutcome {
    Finished, ///< the film played to its end
    Skipped,  ///< Escape or a click ended it early
    Quit,     ///< the player asked to quit (window closed, Ctrl-C)
    Failed,   ///< nothing played: missing file, no decoder, no display
};

/// What a playback did; the program entry ends at once on Quit.
struct IntroReport {
    IntroOutcome outcome = IntroOutcome::Failed;
    int framesShown = 0;
    bool withSound = false; ///< the film's sound went to an audio device
    /// The film clock when the playback ended, from its first picture.
    double filmSeconds = 0.0;
    /// How long the film may run: the container's duration and a margin.
    double boundSeconds = 0.0;
};

struct IntroOptions {
    /// Runs on the calling thread once per pass of the playback loop (about
    /// every 5 ms) while the window is up; tests push input from here.
    std::function<void()> onTick;
    /// The film clock in seconds, counting up from any start; the steady
    /// clock when empty. Tests drive the film's time with it.
    std::function<double()> clockSeconds;
};

/// Plays the film file `fileName` (a path, relative to the working
/// directory) and blocks until it ends, is skipped (reacting within about
/// 100 ms) or fails at once. Before it returns, its window, audio device
/// and every thread it started are gone, and SDL is shut down again unless
/// the caller had already initialised it. Never throws.
IntroReport playIntroVideo(const std::string& fileName, const IntroOptions& options = {});

} // namespace plorix::platform
