// The intro film player on SDL's dummy drivers with films made by the test:
// failures return at once without SDL left behind, a tiny film plays to its
// end, Escape or a click ends a long one, and the picture keeps its aspect.

#include "platform/intro/fit_rect.h"
#include "platform/intro/intro_video.h"
#include "test_media.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace plorix::platform {
namespace {

namespace fs = std::filesystem;
using VoZerada::testing::encodeTestMedia;
using VoZerada::testing::TestMediaRecipe;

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

/// A folder of its own for the films of one test.
class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("XDG_DATA_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(base != nullptr ? base : "/tmp") /
                  ("intro-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(folder_);
        ASSERT_EQ(SDL_WasInit(0), 0u) << "the test starts without SDL";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    /// Writes a film of `frames` pictures at 10 per second, with a tone as
    /// long as the pictures unless `withSound` is false; its path.
    std::string makeFilm(const std::string& name, int frames, bool withSound = true,
                         bool withPicture = true) {
        TestMediaRecipe recipe;
        recipe.container = "asf";
        if (withPicture) {
            recipe.videoEncoder = "wmv2";
            recipe.frameCount = frames;
            recipe.framesPerSecond = 10;
        }
        if (withSound) {
            recipe.audioEncoder = "wmav2";
            recipe.audioDurationMs = frames * 100;
        }
        std::string error;
        const std::vector<std::uint8_t> bytes = encodeTestMedia(recipe, &error);
        EXPECT_FALSE(bytes.empty()) << error;
        return writeFile(name, std::string(bytes.begin(), bytes.end()));
    }

    std::string writeFile(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

TEST_F(IntroTest, WhatCannotPlayReturnsAtOnceWithoutSdl) {
    const std::string notAFilm = writeFile("garbage.wmv", std::string(4096, 'x'));
    const std::string soundOnly = makeFilm("sound-only.wmv", 5, true, false);
    for (const std::string& path : {(folder_ / "intro.wmv").string(), notAFilm, soundOnly}) {
        const IntroReport report = playIntroVideo(path);
        EXPECT_EQ(report.outcome, IntroOutcome::Failed) << path;
        EXPECT_EQ(report.framesShown, 0) << path;
        EXPECT_EQ(SDL_WasInit(0), 0u) << path;
    }
}

TEST_F(IntroTest, TinyFilmPlaysToItsEndAndShutsSdlDown) {
    const std::string film = makeFilm("intro.wmv", 6);
    int ticks = 0;
    const IntroReport report = playIntroVideo(film, {[&] { ++ticks; }});
    EXPECT_EQ(report.outcome, IntroOutcome::Finished);
    EXPECT_EQ(report.framesShown, 6);
    EXPECT_TRUE(report.withSound);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST_F(IntroTest, SilentFilmPlaysToItsEnd) {
    const std::string film = makeFilm("intro.wmv", 4, false);
    const IntroReport report = playIntroVideo(film);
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
    SDL_Event otherKey = escape;
    otherKey.key.keysym.scancode = SDL_SCANCODE_SPACE;
    otherKey.key.keysym.sym = SDLK_SPACE;

    for (const SDL_Event& input : {escape, click}) {
        int ticks = 0;
        auto pushedAt = std::chrono::steady_clock::time_point::max();
        const IntroReport report = playIntroVideo(film, {[&] {
                                                      ++ticks;
                                                      if (ticks == 5) {
                                                          SDL_Event other = otherKey;
                                                          SDL_PushEvent(&other);
                                                      }
                                                      if (ticks == 40) {
                                                          SDL_Event copy = input;
                                                          SDL_PushEvent(&copy);
                                                          pushedAt =
                                                              std::chrono::steady_clock::now();
                                                      }
                                                  }});
        const auto reaction = std::chrono::steady_clock::now() - pushedAt;
        EXPECT_EQ(report.outcome, IntroOutcome::Skipped) << "event " << input.type;
        EXPECT_GE(ticks, 40) << "another key does not skip";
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
    EXPECT_EQ(SDL_WasInit(0), static_cast<Uint32>(SDL_INIT_TIMER));
    SDL_Quit();
}

} // namespace
} // namespace plorix::platform
