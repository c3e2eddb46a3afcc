/*
 * Reads and sets a window's geometry directly through Xlib, using the handles SDL reports. Without
 * X11 support compiled in, or under another video driver, both functions report that they could do
 * nothing.
 */
#include "engine/app/native_window.h"

#include <SDL_syswm.h>

namespace VoZerada {
namespace {

#if defined(PLORIX_HAVE_X11)
struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own, so it must be filled in before the query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Window{info.info.x11.display, info.info.x11.window};
}
#endif

} // namespace

std::optional<ZuPixelSize> nativeWindowSize(SDL_Window* window) {
#if defined(PLORIX_HAVE_X11)
    if (const auto x11 = x11WindowOf(window)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(x11->display, x11->window, &attributes) != 0) {
            return ZuPixelSize{attributes.width, attributes.height};
        }
    }
#else
    (void)window;
#endif
    return std::nullopt;
}

bool placeNativeWindow(SDL_Window* window, int x, int y, ZuPixelSize size) {
#if defined(PLORIX_HAVE_X11)
    if (const auto x11 = x11WindowOf(window)) {
        XMoveResizeWindow(x11->display, x11->window, x, y, static_cast<unsigned>(size.width),
                          static_cast<unsigned>(size.height));
        // Xlib only queues requests; this sends them and waits until the server has processed
        // them. True therefore means asked, not that the size was granted.
        XSync(x11->display, False);
        return true;
    }
#else
    (void)window;
    (void)x;
    (void)y;
    (void)size;
#endif
    return false;
}

} // namespace VoZerada
