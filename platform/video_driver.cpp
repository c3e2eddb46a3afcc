/*
 * Answers both questions by comparing SDL driver names as text, checking each pointer for null
 * before building a string_view from it.
 */
#include "platform/video_driver.h"

#include <string_view>

namespace plorix::platform {

bool videoFellBackToNoDisplay(const char* currentDriver, const char* requestedDriver) {
    if (currentDriver == nullptr) {
        return false;
    }
    const std::string_view current(currentDriver);
    const bool unseen = current == "offscreen" || current == "dummy";
    // "dummy" running after "dummy" was requested is no fallback; after a request for "x11" it is.
    const bool asked = requestedDriver != nullptr && std::string_view(requestedDriver) == current;
    return unseen && !asked;
}

bool windowTakesPixelsDirectly(const char* currentDriver, bool windowFormatKnown) {
    return windowFormatKnown && currentDriver != nullptr &&
           std::string_view(currentDriver) == "x11";
}

} // namespace plorix::platform
