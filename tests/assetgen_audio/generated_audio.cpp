/*
 * Packs the build's generated sounds once per process into a temporary folder and deletes that
 * folder when the process exits. Missing files or a failed pack leave ok_ false with a message, so
 * tests check ok() before using the paths.
 */
#include "generated_audio.h"

#include "engine/assets/archive_writer.h"

#include <cstdlib>
#include <unistd.h>

#ifndef PLORIX_TEST_AUDIO_DIR
#error "PLORIX_TEST_AUDIO_DIR must name the folder plorix-audiogen wrote for the tests"
#endif

namespace plorix::testing {

const GeneratedAudio& GeneratedAudio::instance() {
    static const GeneratedAudio generated;
    return generated;
}

GeneratedAudio::GeneratedAudio() {
    const std::filesystem::path made = PLORIX_TEST_AUDIO_DIR;
    tree_ = made / "tree";
    film_ = made / "intro.wmv";
    if (!std::filesystem::is_regular_file(made / "made")) {
        message_ = "the build did not make " + made.string();
        return;
    }
    const char* base = std::getenv("XDG_DATA_HOME");
    // The process id keeps test processes running at the same time out of each other's folder.
    packed_ = std::filesystem::path(base != nullptr ? base : "/tmp") /
              ("assetgen-audio-" + std::to_string(::getpid()));
    const VoZerada::ZuPackResult packed = VoZerada::packFolder(tree_, packed_);
    if (!packed.ok) {
        message_ = "packing " + tree_.string() + ": " + packed.message;
        return;
    }
    ok_ = true;
}

GeneratedAudio::~GeneratedAudio() {
    std::error_code ignored;
    // Empty when the constructor returned before choosing a folder.
    if (!packed_.empty()) {
        std::filesystem::remove_all(packed_, ignored);
    }
}

} // namespace plorix::testing
