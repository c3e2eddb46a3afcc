// The main of every test program: a headless, private environment before
// any test runs, so no test opens a real window or touches real saves.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#ifndef PLORIX_TEST_DATA_HOME
#error "PLORIX_TEST_DATA_HOME must name the tests' private data folder"
#endif

// Leaks inside system libraries that SDL loads (X11, Mesa, D-Bus, ALSA,
// fontconfig), matched by their own library. SDL itself is not listed: every
// surface, stream or texture it allocates for us is ours to free, and a
// forgotten one must be reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libasound.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:dri.so\n";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
    // Explicit settings from the caller win, except for the data folder:
    // tests never see the player's real saves.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    std::filesystem::create_directories(PLORIX_TEST_DATA_HOME);
    setenv("XDG_DATA_HOME", PLORIX_TEST_DATA_HOME, 1);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
