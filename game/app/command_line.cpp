/*
 * Turns the program's arguments into a CommandLine and builds the help text. One pass over the
 * arguments sets option fields as it goes and notes help, version and the first problem; only
 * after the loop is the action chosen from those notes. Nothing is printed or exited here, so
 * acting on the result is left to the caller.
 */
#include "game/app/command_line.h"

#include <utility>

namespace plorix {
namespace {

constexpr std::string_view kDataDirOption = "--data-dir";

// Starts from a fresh CommandLine, so options read before the problem are dropped from the result.
CommandLine misuse(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::misuse;
    line.problem = std::move(problem);
    return line;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    bool help = false;
    bool version = false;
    // The first thing not understood; reading goes on, so that a --help or
    // --version after it still wins.
    std::optional<std::string> problem;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--fullscreen") {
            // Shares one field with --windowed, so the later of the two wins.
            line.fullscreen = true;
        } else if (argument == "--windowed") {
            line.fullscreen = false;
        } else if (argument == "--no-intro") {
            line.skipIntro = true;
        } else if (argument == "--log-actions") {
            line.logActions = true;
        } else if (argument == kDataDirOption) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                // value_or returns the text already held, if there is one, so a later problem
                // never replaces the first.
                problem = problem.value_or("--data-dir needs a folder");
                ++i;
            } else {
                // The next argument is taken whatever it looks like: "--data-dir --help" names a
                // folder "--help" and shows no help.
                line.dataDir = std::string(arguments[++i]);
            }
        } else if (argument.starts_with("--data-dir=")) {
            // Skips the option's 10 characters and the "=", so "--data-dir=maps" leaves "maps".
            const std::string_view folder = argument.substr(kDataDirOption.size() + 1);
            if (folder.empty()) {
                problem = problem.value_or("--data-dir needs a folder");
            } else {
                line.dataDir = std::string(folder);
            }
        } else {
            problem = problem.value_or("unknown option: " + std::string(argument));
        }
    }
    // Help beats version, and both beat a problem.
    if (help) {
        line.action = CommandLine::Action::help;
    } else if (version) {
        line.action = CommandLine::Action::version;
    } else if (problem.has_value()) {
        return misuse(std::move(*problem));
    }
    return line;
}

// The list is written by hand, so an option added to the parser needs its line here too.
std::string usageText(std::string_view program) {
    const std::string name(program);
    return "Usage: " + name +
           " [OPTION]...\n"
           "Plorix Blocks, a falling-block puzzle game.\n"
           "\n"
           "  --data-dir DIR   look for the game data (data.gob) in DIR first\n"
           "  --fullscreen     play fullscreen this time, whatever the setting\n"
           "  --windowed       play in a window this time, whatever the setting\n"
           "  --no-intro       skip the intro film\n"
           "  --log-actions    write each play action and its time (ms) to standard error\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "Without --data-dir the game data is looked for in $PLORIX_DATA_DIR, then in\n"
           "../share/plorix-blocks and ../gamedata beside the program, then in the\n"
           "working folder.\n";
}

} // namespace plorix
