// Any bytes as "intro.wmv": demuxing and decoding the whole film must never
// crash, and every picture's play time must stay within the film's bound,
// so a damaged film cannot hold the screen. Each input gets a budget of
// decoded frames and of time, like the player's own bound.

#include "fuzz/scratch_file.h"
#include "platform/intro/film_source.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

namespace {

using plorix::platform::AvFramePtr;
using plorix::platform::FilmSource;

constexpr int kMostFrames = 400;
constexpr auto kBudget = std::chrono::seconds(2);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    const std::string& path = plorix::fuzz::scratchPath("fuzz_film");
    FilmSource source;
    if (!plorix::fuzz::storeInput(path, data, size) || !source.open(path)) {
        return 0;
    }
    AvFramePtr frame(av_frame_alloc());
    if (!frame) {
        return 0;
    }
    const auto started = std::chrono::steady_clock::now();
    double firstSeconds = NAN;
    for (int frames = 0; frames < kMostFrames; ++frames) {
        const FilmSource::Kind kind = source.next(*frame);
        if (kind == FilmSource::Kind::End) {
            break;
        }
        if (kind == FilmSource::Kind::Picture) {
            const double seconds = source.pictureSeconds(*frame);
            if (std::isnan(firstSeconds)) {
                firstSeconds = seconds;
            }
            if (!std::isfinite(seconds) || seconds - firstSeconds > source.lengthSeconds()) {
                std::abort(); // a picture the player would wait for past the film's end
            }
            (void)source.pixelAspect(*frame);
        }
        av_frame_unref(frame.get());
        if (std::chrono::steady_clock::now() - started > kBudget) {
            break;
        }
    }
    return 0;
}
