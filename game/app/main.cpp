// Program entry: the command line, the game data's folder, the intro film,
// then the game until it ends. When the game data cannot be found, read or
// loaded, or there is no display to play on, the program says so on
// standard error and ends with status 1; a command line it does not
// understand ends it with status 2.

#include "game/app/command_line.h"
#include "game/app/data_folder.h"
#include "game/app/plorix4_application.h"
#include "game/media/failure_report.h"
#include "platform/intro/intro_video.h"
#include "platform/locale_variables.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef PLORIX_VERSION
#error "PLORIX_VERSION names the version the build makes"
#endif

namespace {

constexpr const char* kProgramName = "plorix-blocks";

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

/// The folder the running program's file is in; empty when unknown.
std::filesystem::path executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    if (argv0 != nullptr && std::string_view(argv0).find('/') != std::string_view::npos) {
        return std::filesystem::absolute(argv0, error).parent_path();
    }
    return {};
}

/// Finds the game data and makes its folder the working folder, where the
/// game opens it. False, with what is wrong said, when a folder the player
/// named cannot be looked in, when no place holds the data (each place
/// looked in is said) or when its index or archive cannot be read.
bool enterDataFolder(const plorix::CommandLine& line, const char* argv0) {
    const std::string unreadable = plorix::unreadableNamedFolderMessage(
        line.dataDir, std::getenv("PLORIX_DATA_DIR"), plorix::lookForGameData);
    if (!unreadable.empty()) {
        std::fputs(unreadable.c_str(), stderr);
        return false;
    }
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    const std::vector<std::filesystem::path> candidates = plorix::dataFolderCandidates(
        line.dataDir, std::getenv("PLORIX_DATA_DIR"), executableFolder(argv0),
        error ? std::filesystem::path(".") : working);
    const std::optional<std::filesystem::path> found =
        plorix::findDataFolder(candidates, plorix::holdsGameData);
    if (!found.has_value()) {
        std::fputs(plorix::dataNotFoundMessage(candidates).c_str(), stderr);
        return false;
    }
    std::fputs(
        plorix::passedOverMessage(line.dataDir, std::getenv("PLORIX_DATA_DIR"), *found).c_str(),
        stderr);
    std::filesystem::current_path(*found, error);
    if (error) {
        std::fprintf(stderr, "Plorix Blocks cannot enter %s: %s\n", found->string().c_str(),
                     error.message().c_str());
        return false;
    }
    const std::string problem = plorix::gameDataProblem(*found);
    std::fputs(problem.c_str(), stderr);
    return problem.empty();
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const plorix::CommandLine line = plorix::parseCommandLine(arguments);
    switch (line.action) {
    case plorix::CommandLine::Action::help:
        std::fputs(plorix::usageText(kProgramName).c_str(), stdout);
        return 0;
    case plorix::CommandLine::Action::version:
        std::printf("%s %s\n", kProgramName, PLORIX_VERSION);
        return 0;
    case plorix::CommandLine::Action::misuse:
        std::fprintf(stderr, "%s: %s\n%s", kProgramName, line.problem.c_str(),
                     plorix::usageText(kProgramName).c_str());
        return 2;
    case plorix::CommandLine::Action::play:
        break;
    }
    if (!enterDataFolder(line, argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    // Before the engine: the film shuts SDL down again when it ends. A
    // quit during the film (its window closed, Ctrl-C) ends the program.
    if (!line.skipIntro && plorix::platform::playIntroVideo("intro.wmv").outcome ==
                               plorix::platform::IntroOutcome::Quit) {
        return 0;
    }
    bool startFailed = false;
    std::string reason;
    {
        plorix::Plorix4Application application;
        application.setFullscreenForThisRun(line.fullscreen);
        application.setLogActions(line.logActions);
        application.setLocaleVariables(plorix::platform::processLocaleVariables());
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
