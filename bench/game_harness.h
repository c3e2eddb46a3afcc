#pragma once
// The real game application on the generated data, headless: the dummy
// video and audio drivers, the software renderer, a private save folder
// and a driven millisecond clock, so a benchmark steps frames as fast as
// they can be made while the game sees 60 frames a second.

#include "game/app/plorix4_application.h"
#include "game/play/new_game.h"
#include "platform/tick_source.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#ifndef PLORIX_GAME_DATA_DIR
#error "PLORIX_GAME_DATA_DIR names the folder of the generated game data"
#endif

namespace plorix::bench {

/// The game's clock, advanced by the benchmark.
inline std::uint32_t gNowMs = 5000;
inline std::uint32_t drivenTicks() {
    return gNowMs;
}
/// One frame at 60 frames a second, in whole milliseconds.
inline constexpr std::uint32_t kFrameMs = 17;

/// Called once before any application is made: the drivers, the data
/// folder as the working directory, a fresh save folder, the driven clock.
inline void prepareHeadlessGame() {
    namespace fs = std::filesystem;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const fs::path save = fs::temp_directory_path() / ("plorix-bench-" + std::to_string(getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    setenv("XDG_DATA_HOME", save.c_str(), 1);
    fs::current_path(PLORIX_GAME_DATA_DIR);
    if (!fs::exists("data.gob")) {
        std::fprintf(stderr, "bench: no game data in %s\n", PLORIX_GAME_DATA_DIR);
        std::abort();
    }
    platform::setTickSource(&drivenTicks);
}

/// The application with its frame loop opened up.
class HeadlessGame : public Plorix4Application {
public:
    explicit HeadlessGame(GameWorld& world) : Plorix4Application(world) {
        setFrameClock({[] { return gNowMs; }, [](std::uint32_t) {}, [](std::uint32_t) {}});
    }
    ~HeadlessGame() override { onExit(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Start-up; aborts when the data cannot be loaded.
    void start() {
        onInit();
        if (startFailed()) {
            std::fprintf(stderr, "bench: the game data could not be loaded\n");
            std::abort();
        }
        resetFrameClock();
    }
    /// One frame `ms` milliseconds after the previous one.
    void frameAfter(std::uint32_t ms) {
        gNowMs += ms;
        runFrame();
    }
    /// Runs the branding out; the next frame is a game frame.
    void skipBranding() {
        frameAfter(0);
        frameAfter(static_cast<std::uint32_t>(kBrandingSeconds * 1000.0) + 100);
    }
};

/// A game begun as the start button begins it, its tutorial already read.
inline void beginGame(GameWorld& world) {
    world.state.level = 0;
    newGame(world.state);
    world.state.tutorialPage = 4;
}

/// The process's peak resident memory so far, in MiB.
inline double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace plorix::bench
