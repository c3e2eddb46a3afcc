#include "platform/intro/intro_video.h"

#include "platform/intro/film_screen.h"
#include "platform/intro/film_sound.h"
#include "platform/intro/film_source.h"
#include "platform/video_driver.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <deque>

extern "C" {
#include <libavutil/log.h>
}

namespace plorix::platform {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Pictures decoded ahead of their time, at most; bounds memory.
constexpr std::size_t kMaxPicturesAhead = 8;
/// Sound kept queued ahead of the speakers while pictures wait.
constexpr double kSoundLeadSeconds = 0.5;
/// The longest sleep of one pass, so input is seen well within 100 ms.
constexpr auto kLongestWait = std::chrono::milliseconds(5);
/// Time allowed past the expected end for the last sound to drain.
constexpr double kEndGraceSeconds = 0.5;

/// FFmpeg's messages are silenced while the film plays: a film that cannot
/// play fails quietly.
class QuietFfmpegLog {
public:
    QuietFfmpegLog() : previous_(av_log_get_level()) { av_log_set_level(AV_LOG_QUIET); }
    ~QuietFfmpegLog() { av_log_set_level(previous_); }
    QuietFfmpegLog(const QuietFfmpegLog&) = delete;
    QuietFfmpegLog& operator=(const QuietFfmpegLog&) = delete;

private:
    int previous_;
};

/// The SDL subsystems this playback started, quit again when it ends; SDL
/// as a whole is shut down if nothing of it was up before.
class SdlSession {
public:
    SdlSession() : upBefore_(SDL_WasInit(SDL_INIT_EVERYTHING)) {}
    ~SdlSession() {
        if (started_ != 0) {
            SDL_QuitSubSystem(started_);
        }
        if (upBefore_ == 0) {
            SDL_Quit();
        }
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    [[nodiscard]] bool start(Uint32 subsystem) {
        if (SDL_WasInit(subsystem) == subsystem) {
            return true;
        }
        if (SDL_InitSubSystem(subsystem) != 0) {
            return false;
        }
        started_ |= subsystem;
        return true;
    }

private:
    Uint32 upBefore_;
    Uint32 started_ = 0;
};

enum class Interruption { None, Skip, Quit };

/// Escape or a mouse click skips the film; closing its window or Ctrl-C
/// (SDL turns the signal into a quit event) quits the program.
Interruption pendingInterruption() {
    Interruption found = Interruption::None;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const bool closed = event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT &&
                                                       event.window.event == SDL_WINDOWEVENT_CLOSE);
        if (closed) {
            found = Interruption::Quit;
        } else if (found == Interruption::None &&
                   ((event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) ||
                    event.type == SDL_MOUSEBUTTONDOWN)) {
            found = Interruption::Skip;
        }
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (found == Interruption::None && keys != nullptr && keys[SDL_SCANCODE_ESCAPE] != 0) {
        found = Interruption::Skip;
    }
    return found;
}

struct Picture {
    AvFramePtr frame;
    double seconds = 0.0;
    double pixelAspect = 1.0;
};

/// The loop: decode ahead, show each picture at its time, keep the sound
/// queued, and watch for the skip.
class Playback {
public:
    Playback(FilmSource& source, FilmScreen& screen, FilmSound& sound, const IntroOptions& options)
        : source_(source), screen_(screen), sound_(sound), options_(options) {}

    IntroReport run() {
        report_.withSound = sound_.isOpen();
        AvFramePtr scratch(av_frame_alloc());
        if (!scratch) {
            return report_;
        }
        while (true) {
            if (options_.onTick) {
                options_.onTick();
            }
            if (const Interruption interruption = pendingInterruption();
                interruption != Interruption::None) {
                return finish(interruption == Interruption::Quit ? IntroOutcome::Quit
                                                                 : IntroOutcome::Skipped);
            }
            if (showDuePicture()) {
                continue;
            }
            if (wantsMore()) {
                decodeOne(*scratch);
                continue;
            }
            if (sourceDone_ && pictures_.empty() && finishedPlaying()) {
                return finish(IntroOutcome::Finished);
            }
            wait();
        }
    }

private:
    IntroReport finish(IntroOutcome outcome) {
        report_.outcome = outcome;
        report_.filmSeconds = clockStarted_ ? elapsedSeconds() : 0.0;
        report_.boundSeconds = source_.lengthSeconds();
        return report_;
    }

    [[nodiscard]] double clockNow() const {
        if (options_.clockSeconds) {
            return options_.clockSeconds();
        }
        return Seconds(Clock::now().time_since_epoch()).count();
    }

    [[nodiscard]] double elapsedSeconds() const { return clockNow() - startedAt_; }

    /// The clock starts, and the sound with it, when the first picture (or,
    /// in a film without pictures, the end of decoding) is reached.
    void startClock(double filmSeconds) {
        if (clockStarted_) {
            return;
        }
        clockStarted_ = true;
        startedAt_ = clockNow();
        firstSeconds_ = filmSeconds;
        sound_.start();
    }

    bool showDuePicture() {
        if (pictures_.empty()) {
            return false;
        }
        Picture& next = pictures_.front();
        startClock(next.seconds);
        const double due = next.seconds - firstSeconds_;
        if (elapsedSeconds() < due) {
            return false;
        }
        if (screen_.show(*next.frame, next.pixelAspect)) {
            ++report_.framesShown;
        }
        lastPictureEnd_ = std::max(lastPictureEnd_, due + source_.frameDurationSeconds());
        pictures_.pop_front();
        return true;
    }

    [[nodiscard]] bool wantsMore() const {
        if (sourceDone_ || pictures_.size() >= kMaxPicturesAhead) {
            return false;
        }
        return pictures_.empty() || !clockStarted_ || sound_.queuedSeconds() < kSoundLeadSeconds;
    }

    void decodeOne(AVFrame& scratch) {
        switch (source_.next(scratch)) {
        case FilmSource::Kind::Picture: {
            Picture picture{AvFramePtr(av_frame_alloc()), source_.pictureSeconds(scratch),
                            source_.pixelAspect(scratch)};
            if (picture.frame) {
                av_frame_move_ref(picture.frame.get(), &scratch);
                pictures_.push_back(std::move(picture));
            }
            break;
        }
        case FilmSource::Kind::Sound:
            sound_.queue(scratch);
            break;
        case FilmSource::Kind::End:
            sourceDone_ = true;
            break;
        }
        av_frame_unref(&scratch);
    }

    /// The last picture has had its time and the sound has drained, or the
    /// sound overran its expected end by the grace time.
    bool finishedPlaying() {
        startClock(0.0);
        const double queued = sound_.queuedSeconds();
        if (endDeadline_ < 0.0) {
            endDeadline_ = std::max(elapsedSeconds() + queued, lastPictureEnd_) + kEndGraceSeconds;
        }
        const double now = elapsedSeconds();
        return (queued <= 0.0 && now >= lastPictureEnd_) || now >= endDeadline_;
    }

    void wait() const {
        auto pause = std::chrono::duration_cast<Clock::duration>(kLongestWait);
        if (!pictures_.empty() && clockStarted_) {
            const double until = pictures_.front().seconds - firstSeconds_ - elapsedSeconds();
            pause = std::min(
                pause, std::chrono::duration_cast<Clock::duration>(Seconds(std::max(until, 0.0))));
        }
        SDL_Delay(static_cast<Uint32>(std::chrono::ceil<std::chrono::milliseconds>(pause).count()));
    }

    FilmSource& source_;
    FilmScreen& screen_;
    FilmSound& sound_;
    const IntroOptions& options_;
    IntroReport report_;
    std::deque<Picture> pictures_;
    bool sourceDone_ = false;
    bool clockStarted_ = false;
    double startedAt_ = 0.0;
    double firstSeconds_ = 0.0;
    double lastPictureEnd_ = 0.0;
    double endDeadline_ = -1.0;
};

} // namespace

IntroReport playIntroVideo(const std::string& fileName, const IntroOptions& options) {
    const QuietFfmpegLog quiet;
    // The file and its decoders first: a missing film never touches SDL.
    FilmSource source;
    if (!source.open(fileName)) {
        return {};
    }
    SdlSession sdl;
    if (!sdl.start(SDL_INIT_VIDEO) ||
        videoFellBackToNoDisplay(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
        return {};
    }
    FilmScreen screen;
    if (!screen.open()) {
        return {};
    }
    // Without an audio device the film plays silently.
    FilmSound sound;
    if (const AVCodecContext* decoder = source.soundDecoder();
        decoder != nullptr && sdl.start(SDL_INIT_AUDIO)) {
        (void)sound.open(*decoder);
    }
    return Playback(source, screen, sound, options).run();
}

} // namespace plorix::platform
