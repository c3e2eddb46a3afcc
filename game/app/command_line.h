#pragma once
// The program's command line: what it asks for, read without side effects.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plorix {

/// What the command line asks the program to do.
struct CommandLine {
    enum class Action {
        play,    ///< start the game
        help,    ///< print the usage, status 0
        version, ///< print the version, status 0
        misuse,  ///< an unknown option or a missing value: usage on stderr, status 2
    };
    Action action = Action::play;
    /// `--data-dir DIR`: the first place to look for the game data.
    std::optional<std::string> dataDir;
    /// `--fullscreen` (true) or `--windowed` (false) for this run only; the
    /// last one given counts. Empty: the stored setting.
    std::optional<bool> fullscreen;
    /// `--no-intro`: the film is skipped.
    bool skipIntro = false;
    /// `--log-actions`: each play action is written with its time to
    /// standard error.
    bool logActions = false;
    /// For `misuse`: what was wrong, one line.
    std::string problem;
};

/// Reads `arguments` (without the program's name). `--help` (or `-h`) and
/// `--version` win over everything else, an option not understood included;
/// otherwise the first option not understood is the misuse said.
/// `--data-dir=DIR` is taken as well as `--data-dir DIR`.
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> arguments);

/// The usage text, naming the program `program`.
[[nodiscard]] std::string usageText(std::string_view program);

} // namespace plorix
