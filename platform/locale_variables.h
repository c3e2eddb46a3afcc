#pragma once
// The desktop's locale variables, which name the language the player uses:
// read from the process's environment here, at the program's edge, and
// handed to the game, which decides from them alone.

#include <string>

namespace plorix::platform {

/// The variables in the order they are looked at; an unset one is empty.
struct LocaleVariables {
    std::string language;   ///< LANGUAGE (a list, "de:en")
    std::string lcAll;      ///< LC_ALL
    std::string lcMessages; ///< LC_MESSAGES
    std::string lang;       ///< LANG
};

/// The locale variables of this process's environment.
[[nodiscard]] LocaleVariables processLocaleVariables();

} // namespace plorix::platform
