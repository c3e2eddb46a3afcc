// Program entry: the engine application runs until its window is closed.

#include "engine/app/application.h"

#include <SDL.h>

int main(int argc, char* argv[]) {
    (void)argc; // the game takes no arguments
    (void)argv;
    {
        VoZerada::ZuApplication application;
        SDL_SetWindowTitle(application.window(), "PlorixBlocks");
        application.run();
    }
    return 0;
}
