// plorix-audiogen TREE_ROOT FILM_PATH
//
// Makes the game's sound effects (TREE_ROOT/sounds/), its music
// (TREE_ROOT/musik/) and the intro film (FILM_PATH) on their own, for
// listening and review without the picture generator. The three run side
// by side. Exit code 0 on success, 1 when making one fails, 2 on wrong
// arguments.

#include "tools/assetgen/audio/audio_assets.h"
#include "tools/assetgen/audio/side_by_side.h"

extern "C" {
#include <libavutil/log.h>
}

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace audio = plorix::assetgen::audio;

struct Job {
    const char* what = "";
    bool ok = false;
    std::string message{};
    double seconds = 0.0;
};

template <class F> void timed(Job& job, F&& make) {
    const auto start = std::chrono::steady_clock::now();
    job.ok = make(job.message);
    job.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plorix-audiogen TREE_ROOT FILM_PATH\n");
        return 2;
    }
    // The encoders' notes (LAME's end-of-stream padding, for one) are not
    // news to anyone running this; errors still show.
    av_log_set_level(AV_LOG_ERROR);
    const std::filesystem::path tree = argv[1];
    const std::filesystem::path film = argv[2];
    Job sounds{"sound effects"};
    Job music{"music"};
    Job intro{"intro film"};
    audio::runSideBySide(
        {[&] { timed(sounds, [&](std::string& m) { return audio::writeSoundEffects(tree, m); }); },
         [&] { timed(intro, [&](std::string& m) { return audio::writeIntroFilm(film, m); }); },
         [&] { timed(music, [&](std::string& m) { return audio::writeMusic(tree, m); }); }});
    int status = 0;
    for (const Job* job : {&sounds, &music, &intro}) {
        if (job->ok) {
            std::printf("plorix-audiogen: %s made in %.2f s\n", job->what, job->seconds);
        } else {
            std::fprintf(stderr, "plorix-audiogen: %s failed: %s\n", job->what,
                         job->message.c_str());
            status = 1;
        }
    }
    return status;
}
