// Program entry: the intro film, then the engine application until its
// window is closed.

#include "engine/app/application.h"
#include "platform/intro/intro_video.h"

#include <SDL.h>

int main(int argc, char* argv[]) {
    (void)argc; // the game takes no arguments
    (void)argv;
    // Before the engine: the film shuts SDL down again when it ends.
    (void)plorix::platform::playIntroVideo("intro.wmv");
    {
        VoZerada::ZuApplication application;
        SDL_SetWindowTitle(application.window(), "PlorixBlocks");
        application.run();
    }
    return 0;
}
