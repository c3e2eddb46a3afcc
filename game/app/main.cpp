// Program entry: the intro film, then the game until it ends. When the game
// data cannot be loaded the program says so on standard error and ends with
// status 1.

#include "game/app/plorix4_application.h"
#include "game/frontend/failure_report.h"
#include "platform/intro/intro_video.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

void reportStartFailure(const std::string& reason) {
    for (const std::string& text : plorix::reportedFailures()) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (!reason.empty()) {
        std::fprintf(stderr, "%s\n", reason.c_str());
    }
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    std::fprintf(stderr,
                 "Plorix Blocks could not load its game data (data.gob, assets.aif) from %s.\n",
                 error ? "the working folder" : folder.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    (void)argc; // the game takes no arguments
    (void)argv;
    // Before the engine: the film shuts SDL down again when it ends. A
    // quit during the film (its window closed, Ctrl-C) ends the program.
    if (plorix::platform::playIntroVideo("intro.wmv").outcome ==
        plorix::platform::IntroOutcome::Quit) {
        return 0;
    }
    bool startFailed = false;
    std::string reason;
    {
        plorix::Plorix4Application application;
        application.run();
        startFailed = application.startFailed();
        reason = application.startFailureReason();
    }
    if (startFailed) {
        reportStartFailure(reason);
        return 1;
    }
    return 0;
}
