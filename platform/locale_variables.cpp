/*
 * Copies four environment variables into owned strings, so later changes to the environment do not
 * reach the result; unset and empty look alike.
 */
#include "platform/locale_variables.h"

#include <cstdlib>

namespace plorix::platform {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

LocaleVariables processLocaleVariables() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

} // namespace plorix::platform
