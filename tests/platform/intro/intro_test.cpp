// The intro film player on SDL's dummy drivers with films made by the test:
// failures return at once without SDL left behind, a tiny film plays to its
// end, Escape or a click ends a long one, and the picture keeps its aspect.

#include "platform/intro/film_timeline.h"
#include "platform/intro/fit_rect.h"
#include "platform/intro/intro_video.h"
#include "test_media.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace plorix::platform {
namespace {

namespace fs = std::filesystem;
using VoZerada::testing::encodeTestMedia;
using VoZerada::testing::TestMediaRecipe;

// The expected rectangles use the smaller of the two scales. For 640x360 in 1024x768 that is
// min(1024/640, 768/360) = min(1.6, 2.13) = 1.6, so the picture becomes 1024x576, and the 192 rows
// left over split into 96 above and 96 below.
TEST(FitPicture, KeepsTheAspectAndCentres) {
    const struct {
        double w, h;
        int areaW, areaH;
        FitRect expected;
    } cases[] = {
        {320, 240, 1024, 768, {0, 0, 1024, 768}},     // same aspect: fills
        {640, 360, 1024, 768, {0, 96, 1024, 576}},    // wider: bars above and below
        {240, 320, 1024, 768, {224, 0, 576, 768}},    // taller: bars left and right
        {160, 120, 1920, 1080, {240, 0, 1440, 1080}}, // 4:3 on 16:9, scaled up
        {0, 240, 800, 600, {0, 0, 800, 600}},         // no size: whole area
        {320, 240, 0, 0, {0, 0, 0, 0}},               // no area
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitPicture(c.w, c.h, c.areaW, c.areaH), c.expected)
            << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH;
    }
}

// A refused stamp is replaced by the previous picture's place plus one picture length, and later
// good stamps count again. In "a jump back", 0.1 after 4.0 becomes 4.1, and 4.2 is then taken as
// it stands. Lying below the bound is not enough: 5.0 right after 0.1 is refused too, while a
// first picture at 3.9 or 11.9 is accepted.
TEST(FilmTimeline, DamagedStampsFollowThePreviousPicture) {
    constexpr double kDay = 86400.0;
    const struct {
        const char* what;
        std::vector<std::optional<double>> stamps;
        std::vector<double> expected;
    } cases[] = {
        {"sound stamps", {0.0, 0.1, 0.2, 0.3}, {0.0, 0.1, 0.2, 0.3}},
        {"missing stamps", {std::nullopt, 0.1, std::nullopt, 0.3}, {0.0, 0.1, 0.2, 0.3}},
        {"49 days ahead", {0.0, 0.1, 49 * kDay, 0.3}, {0.0, 0.1, 0.2, 0.3}},
        {"first picture far ahead", {49 * kDay, 0.1, 0.2}, {0.0, 0.1, 0.2}},
        {"a jump inside the film", {0.0, 0.1, 5.0, 0.3}, {0.0, 0.1, 0.2, 0.3}},
        {"a jump back", {3.9, 4.0, 0.1, 4.2}, {3.9, 4.0, 4.1, 4.2}},
        {"before the start", {0.0, -40.0, 0.2}, {0.0, 0.1, 0.2}},
        {"not a number", {0.0, std::nan(""), 0.2}, {0.0, 0.1, 0.2}},
        {"guesses stop at the bound", {11.9, std::nullopt, std::nullopt}, {11.9, 12.0, 12.0}},
    };
    for (const auto& c : cases) {
        // Each case needs a timeline of its own, because place() judges a stamp by the pictures
        // placed before it.
        FilmTimeline timeline(0.0, 10.0, 0.1); // ten seconds: the bound is at 12
        // The last case writes 12.0 outright, so it also depends on a margin of two seconds. If
        // kFilmEndMarginSeconds changes, this check still passes but that row must be edited.
        ASSERT_DOUBLE_EQ(timeline.endSeconds(), 10.0 + kFilmEndMarginSeconds);
        for (std::size_t i = 0; i < c.stamps.size(); ++i) {
            // The stamps must be handed over in film order, once per picture. The tolerance
            // absorbs rounding from adding 0.1 repeatedly, and a NaN that came through would still
            // fail, since no comparison with NaN holds.
            EXPECT_NEAR(timeline.place(c.stamps[i]), c.expected[i], 1e-9)
                << c.what << ", picture " << i;
        }
    }
    // A duration of zero stands for an unknown one, so kUnknownFilmSeconds takes its place before
    // the margin is added.
    EXPECT_DOUBLE_EQ(FilmTimeline(0.0, 0.0, 0.1).lengthSeconds(),
                     kUnknownFilmSeconds + kFilmEndMarginSeconds)
        << "a film without a duration still has a bound";
}

/// A folder of its own for the films of one test.
class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("XDG_DATA_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test programs running side by side out of each
        // other's films.
        folder_ = fs::path(base != nullptr ? base : "/tmp") /
                  ("intro-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(folder_);
        // SDL_WasInit(0) returns the mask of all running subsystems. The tests later compare this
        // mask to see what the player left running, which means nothing unless it starts at zero.
        ASSERT_EQ(SDL_WasInit(0), 0u) << "the test starts without SDL";
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed cleanup cannot fail the
        // test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    /// Writes a film of `frames` pictures at 10 per second, with a tone as
    /// long as the pictures unless `withSound` is false; its path.
    std::string makeFilm(const std::string& name, int frames, bool withSound = true,
                         bool withPicture = true) {
        TestMediaRecipe recipe;
        recipe.container = "asf";
        // Leaving the encoder and frame count unset is what makes a film without pictures.
        if (withPicture) {
            recipe.videoEncoder = "wmv2";
            recipe.frameCount = frames;
            recipe.framesPerSecond = 10;
        }
        if (withSound) {
            recipe.audioEncoder = "wmav2";
            // At 10 pictures per second each lasts 100 ms, so 6 pictures get 600 ms of tone.
            recipe.audioDurationMs = frames * 100;
        }
        std::string error;
        const std::vector<std::uint8_t> bytes = encodeTestMedia(recipe, &error);
        // ASSERT macros work only in functions returning void, so a failed encoding is recorded
        // here and the helper still returns a path.
        EXPECT_FALSE(bytes.empty()) << error;
        return writeFile(name, std::string(bytes.begin(), bytes.end()));
    }

    /// Writes a silent film of `frames` pictures at 10 per second whose
    /// picture `strayIndex` (the last) is stamped at `strayMs`; the header
    /// keeps the true duration.
    std::string makeDamagedFilm(const std::string& name, int frames, int strayIndex,
                                std::int64_t strayMs) {
        TestMediaRecipe recipe;
        recipe.container = "asf";
        recipe.videoEncoder = "wmv2";
        recipe.frameCount = frames;
        recipe.framesPerSecond = 10;
        // The index counts from zero: in a film of 12 pictures the last is 11.
        recipe.strayPictureIndex = strayIndex;
        recipe.strayStampMs = strayMs;
        std::string error;
        const std::vector<std::uint8_t> bytes = encodeTestMedia(recipe, &error);
        EXPECT_FALSE(bytes.empty()) << error;
        return writeFile(name, std::string(bytes.begin(), bytes.end()));
    }

    std::string writeFile(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a player opens its path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

TEST_F(IntroTest, WhatCannotPlayReturnsAtOnceWithoutSdl) {
    const std::string notAFilm = writeFile("garbage.wmv", std::string(4096, 'x'));
    const std::string soundOnly = makeFilm("sound-only.wmv", 5, true, false);
    // The first path is never written, so the three cases are a missing file, bytes that are no
    // film, and a real film without a picture stream.
    for (const std::string& path : {(folder_ / "intro.wmv").string(), notAFilm, soundOnly}) {
        const IntroReport report = playIntroVideo(path);
        EXPECT_EQ(report.outcome, IntroOutcome::Failed) << path;
        EXPECT_EQ(report.framesShown, 0) << path;
        // Checked after each path, so subsystems left by one failure are not blamed on the next.
        EXPECT_EQ(SDL_WasInit(0), 0u) << path;
    }
}

TEST_F(IntroTest, TinyFilmPlaysToItsEndAndShutsSdlDown) {
    const std::string film = makeFilm("intro.wmv", 6);
    int ticks = 0;
    const IntroReport report = playIntroVideo(film, {[&] { ++ticks; }, {}});
    EXPECT_EQ(report.outcome, IntroOutcome::Finished);
    // The count is exact: a player that dropped late pictures to catch up would fail here.
    EXPECT_EQ(report.framesShown, 6);
    EXPECT_TRUE(report.withSound);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST_F(IntroTest, SilentFilmPlaysToItsEnd) {
    const std::string film = makeFilm("intro.wmv", 4, false);
    const IntroReport report = playIntroVideo(film);
    // There is no sound to pace this film, so the player must reach the end without an audio
    // stream.
    EXPECT_EQ(report.outcome, IntroOutcome::Finished);
    EXPECT_EQ(report.framesShown, 4);
    EXPECT_FALSE(report.withSound);
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST_F(IntroTest, EscapeOrAClickEndsALongFilm) {
    const std::string film = makeFilm("intro.wmv", 100); // ten seconds
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    // Differs from the Escape event only in its key, so the key alone must decide whether the film
    // is skipped.
    SDL_Event otherKey = escape;
    otherKey.key.keysym.scancode = SDL_SCANCODE_SPACE;
    otherKey.key.keysym.sym = SDLK_SPACE;

    for (const SDL_Event& input : {escape, click}) {
        int ticks = 0;
        // If the input were never pushed, the time since this value would be negative and pass the
        // two-second limit. The check for at least 40 ticks covers that case.
        auto pushedAt = std::chrono::steady_clock::time_point::max();
        const IntroReport report =
            playIntroVideo(film, {[&] {
                                      ++ticks;
                                      // The 35 ticks between the Space key and the real input give
                                      // a wrong skip time to show: the film would end with fewer
                                      // than 40 ticks.
                                      if (ticks == 5) {
                                          SDL_Event other = otherKey;
                                          SDL_PushEvent(&other);
                                      }
                                      if (ticks == 40) {
                                          // SDL_PushEvent takes a pointer to a non-const event, so
                                          // a copy is pushed and the loop's input stays untouched.
                                          SDL_Event copy = input;
                                          SDL_PushEvent(&copy);
                                          pushedAt = std::chrono::steady_clock::now();
                                      }
                                  },
                                  {}});
        const auto reaction = std::chrono::steady_clock::now() - pushedAt;
        EXPECT_EQ(report.outcome, IntroOutcome::Skipped) << "event " << input.type;
        EXPECT_GE(ticks, 40) << "another key does not skip";
        // The limit also covers shutting SDL down, and stays well below the film's ten seconds.
        EXPECT_LT(reaction, std::chrono::seconds(2)) << "the film was not cut short";
        EXPECT_LT(report.framesShown, 100);
        EXPECT_EQ(SDL_WasInit(0), 0u);
    }
}

TEST_F(IntroTest, SdlStartedByTheCallerStaysUp) {
    const std::string film = makeFilm("intro.wmv", 2, false);
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0) << SDL_GetError();
    const IntroReport report = playIntroVideo(film);
    EXPECT_EQ(report.outcome, IntroOutcome::Finished);
    // The mask must match exactly: a player calling SDL_Quit would leave 0, and one that kept
    // video running would leave extra bits.
    EXPECT_EQ(SDL_WasInit(0), static_cast<Uint32>(SDL_INIT_TIMER));
    // Ends the timer subsystem started above, so the next test's SetUp finds SDL stopped.
    SDL_Quit();
}

/// A picture stamped 49 days ahead must not hold the film: it ends within
/// the header's duration and margin of film time. The film's clock is
/// driven by the test; a skip pushed long after the bound ends a player
/// that waits on the stray picture, and fails the test.
TEST_F(IntroTest, StrayTimestampCannotHoldTheFilm) {
    // The product is 4,233,600,000, more than a 32-bit int can hold, so the LL suffix makes the
    // arithmetic 64-bit.
    constexpr std::int64_t kFortyNineDaysMs = 49LL * 24 * 3600 * 1000;
    constexpr double kDeadlineSeconds = 30.0;
    {
        const std::string film = makeDamagedFilm("intro.wmv", 12, 11, kFortyNineDaysMs);
        double filmClock = 0.0;
        bool deadlinePassed = false;
        IntroOptions options;
        options.clockSeconds = [&] { return filmClock; };
        options.onTick = [&] {
            // Film time moves only here, by 0.02 s per tick. A bound of 3.2 s is therefore reached
            // after about 160 ticks and the deadline after about 1500, however fast the machine
            // is.
            filmClock += 0.02;
            // The flag limits this to one push and records that the player ran past its bound.
            if (filmClock > kDeadlineSeconds && !deadlinePassed) {
                deadlinePassed = true;
                SDL_Event escape{};
                escape.type = SDL_MOUSEBUTTONDOWN;
                SDL_PushEvent(&escape);
            }
        };
        const IntroReport report = playIntroVideo(film, options);
        EXPECT_EQ(report.outcome, IntroOutcome::Finished);
        EXPECT_FALSE(deadlinePassed);
        // Twelve pictures at 10 per second make 1.2 s, and the two-second margin puts the bound
        // near 3.2 s.
        EXPECT_NEAR(report.boundSeconds, 1.2 + kFilmEndMarginSeconds, 0.2)
            << "the bound comes from the header, not from the stray stamp";
        // The allowance of 0.1 s is five ticks of the test's clock.
        EXPECT_LE(report.filmSeconds, report.boundSeconds + 0.1);
        EXPECT_EQ(report.framesShown, 12) << "the stray picture shows in its place";
        EXPECT_EQ(SDL_WasInit(0), 0u);
    }
}

/// Closing the film's window or Ctrl-C (a quit event) asks the program to
/// end; Escape and a click only skip the film.
TEST_F(IntroTest, QuitDuringTheFilmIsReportedAsQuit) {
    const std::string film = makeFilm("intro.wmv", 100, false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event closed{};
    closed.type = SDL_WINDOWEVENT;
    closed.window.event = SDL_WINDOWEVENT_CLOSE;
    // No button is set, so a skip must not depend on which one was pressed.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    // In the third case the click comes first in the queue, yet Quit must win: the player cannot
    // settle on Skipped without reading the events behind it.
    const struct {
        std::vector<SDL_Event> events;
        IntroOutcome expected;
    } cases[] = {
        {{quit}, IntroOutcome::Quit},
        {{closed}, IntroOutcome::Quit},
        {{click, quit}, IntroOutcome::Quit},
        {{click}, IntroOutcome::Skipped},
    };
    for (const auto& c : cases) {
        int ticks = 0;
        const IntroReport report = playIntroVideo(film, {[&] {
                                                             // The increment makes this true once, and all of a
                                                             // case's events are queued within the same tick.
                                                             if (++ticks == 10) {
                                                                 for (SDL_Event event : c.events) {
                                                                     SDL_PushEvent(&event);
                                                                 }
                                                             }
                                                         },
                                                         {}});
        EXPECT_EQ(report.outcome, c.expected) << c.events.size() << " events";
        EXPECT_EQ(SDL_WasInit(0), 0u);
    }
}

} // namespace
} // namespace plorix::platform
