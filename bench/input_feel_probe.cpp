// Drives a window with XTest key events at exact times, for bench/input-feel.
// Built by that script; it needs X11 and the XTest extension.
//
//   input_feel_probe tap KEY[,KEY2] HOLD_MS GAP_MS COUNT
//       presses KEY for HOLD_MS, releases it, waits GAP_MS; COUNT times,
//       by turns with KEY2 when it is given.
//   input_feel_probe hold KEY HOLD_MS
//       presses KEY for HOLD_MS once.
//   input_feel_probe latency KEY1 KEY2 COUNT WINDOW X Y W H
//       presses KEY1 and KEY2 by turns, COUNT times in all, each for 60 ms
//       with 400 ms between presses, and prints for each press the
//       milliseconds from the press to the first changed pixel of the area
//       (X, Y, W, H) of WINDOW, or "timeout" after 500 ms.
//   input_feel_probe changes KEY HOLD_MS WINDOW X Y W H
//       presses KEY for HOLD_MS and prints the milliseconds from the press
//       at which the area changed, until 100 ms after the release: for a
//       game without an action log, the steps of its auto-shift.
//
// KEY is an X keysym name (Left, Up, space, p). Times are CLOCK_MONOTONIC.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLatencyHoldMs = 60;
constexpr int kLatencyGapMs = 400;
constexpr double kLatencyTimeoutMs = 500.0;

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[nodiscard]] bool keycodeOf(Display* display, const char* name, unsigned int& code) {
    const KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol) {
        std::fprintf(stderr, "input_feel_probe: no keysym %s\n", name);
        return false;
    }
    code = XKeysymToKeycode(display, sym);
    if (code == 0) {
        std::fprintf(stderr, "input_feel_probe: no key gives %s\n", name);
        return false;
    }
    return true;
}

void sendKey(Display* display, unsigned int code, bool down) {
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
}

void press(Display* display, unsigned int code, int holdMs) {
    sendKey(display, code, true);
    sleepMs(holdMs);
    sendKey(display, code, false);
}

/// An area of a window, from the arguments WINDOW X Y W H.
struct Area {
    Window window = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

Area areaOf(char** argv) {
    return {std::strtoul(argv[0], nullptr, 0), std::atoi(argv[1]), std::atoi(argv[2]),
            std::atoi(argv[3]), std::atoi(argv[4])};
}

/// The pixels of the area, or empty when the window cannot be read.
std::vector<unsigned long> grab(Display* display, const Area& area) {
    const auto [window, x, y, w, h] = area;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (image == nullptr) {
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            pixels.push_back(XGetPixel(image, column, row));
        }
    }
    XDestroyImage(image);
    return pixels;
}

int latency(Display* display, char** argv) {
    unsigned int first = 0;
    unsigned int second = 0;
    if (!keycodeOf(display, argv[0], first) || !keycodeOf(display, argv[1], second)) {
        return 2;
    }
    const int count = std::atoi(argv[2]);
    const Area area = areaOf(argv + 3);
    for (int n = 0; n < count; ++n) {
        const unsigned int code = n % 2 == 0 ? first : second;
        const std::vector<unsigned long> before = grab(display, area);
        if (before.empty()) {
            std::fprintf(stderr, "input_feel_probe: cannot read the window\n");
            return 1;
        }
        const Clock::time_point pressed = Clock::now();
        sendKey(display, code, true);
        bool released = false;
        std::string result = "timeout";
        while (msSince(pressed) < kLatencyTimeoutMs) {
            if (!released && msSince(pressed) >= kLatencyHoldMs) {
                sendKey(display, code, false);
                released = true;
            }
            if (grab(display, area) != before) {
                result = std::to_string(msSince(pressed));
                break;
            }
        }
        if (!released) {
            const double left = kLatencyHoldMs - msSince(pressed);
            if (left > 0) {
                sleepMs(static_cast<int>(left));
            }
            sendKey(display, code, false);
        }
        std::printf("%s\n", result.c_str());
        std::fflush(stdout);
        sleepMs(kLatencyGapMs);
    }
    return 0;
}

int changes(Display* display, char** argv) {
    unsigned int code = 0;
    if (!keycodeOf(display, argv[0], code)) {
        return 2;
    }
    const int holdMs = std::atoi(argv[1]);
    const Area area = areaOf(argv + 2);
    std::vector<unsigned long> last = grab(display, area);
    if (last.empty()) {
        std::fprintf(stderr, "input_feel_probe: cannot read the window\n");
        return 1;
    }
    const Clock::time_point pressed = Clock::now();
    sendKey(display, code, true);
    bool released = false;
    while (msSince(pressed) < holdMs + 100.0) {
        if (!released && msSince(pressed) >= holdMs) {
            sendKey(display, code, false);
            released = true;
        }
        std::vector<unsigned long> now = grab(display, area);
        if (now != last) {
            std::printf("%.1f\n", msSince(pressed));
            last = std::move(now);
        }
    }
    if (!released) {
        sendKey(display, code, false);
    }
    std::fflush(stdout);
    return 0;
}

int tap(Display* display, const std::string& keys, int holdMs, int gapMs, int count) {
    const std::size_t comma = keys.find(',');
    const std::string firstName = keys.substr(0, comma);
    const std::string secondName = comma == std::string::npos ? firstName : keys.substr(comma + 1);
    unsigned int first = 0;
    unsigned int second = 0;
    if (!keycodeOf(display, firstName.c_str(), first) ||
        !keycodeOf(display, secondName.c_str(), second)) {
        return 2;
    }
    for (int n = 0; n < count; ++n) {
        press(display, n % 2 == 0 ? first : second, holdMs);
        sleepMs(gapMs);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: input_feel_probe tap|hold|latency|changes KEY ...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "input_feel_probe: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) == False) {
        std::fprintf(stderr, "input_feel_probe: the display has no XTest\n");
        return 1;
    }
    const std::string mode = argv[1];
    int status = 2;
    unsigned int code = 0;
    if (mode == "tap" && argc == 6) {
        status = tap(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    } else if (mode == "hold" && argc == 4 && keycodeOf(display, argv[2], code)) {
        press(display, code, std::atoi(argv[3]));
        status = 0;
    } else if (mode == "latency" && argc == 10) {
        status = latency(display, argv + 2);
    } else if (mode == "changes" && argc == 9) {
        status = changes(display, argv + 2);
    } else {
        std::fprintf(stderr, "input_feel_probe: bad arguments\n");
    }
    XCloseDisplay(display);
    return status;
}
