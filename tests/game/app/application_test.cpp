// The real application object on the generated game data, stepped frame by
// frame with a driven clock: the branding phase, the focus handling of music
// and sound effects, and the program's exit status when the data is missing or damaged.

#include "engine/assets/archive_reader.h"
#include "engine/assets/asset_manager.h"
#include "engine/audio/music_player.h"
#include "engine/audio/sound_manager.h"
#include "game/app/plorix4_application.h"
#include "game/media/sound_table.h"
#include "game/saved/highscores.h"
#include "game/saved/settings.h"
#include "platform/tick_source.h"
#include "tests/game/app/stepped_application.h"
#include "tests/support/scratch_folder.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace plorix {
namespace {

namespace fs = std::filesystem;
using VoZerada::ZuActivityEventType;

// Drives a real application object one frame at a time and starts the built program as a separate
// process. The stepped tests follow one path: construct the application on a GameWorld, init,
// check startFailed, feed frames of chosen milliseconds or push SDL events, then exit. What
// happened is read from the frame counter, the world's state and SDL itself. The process tests
// build a folder holding whole, cut or spoiled game data, run the program there through the shell,
// and compare its exit status and standard error. The archive helpers in between read the
// archive's table by its byte layout, so a change of that layout must be repeated here.
class ApplicationTest : public GameDataFolderTest {
protected:
    GameWorld world_;
    // The application is handed this counter's address. As a fixture member it outlives the
    // application, which is a local of each test body. It stays at 0 while the branding image is
    // shown.
    int gameFrames_ = 0;
};

// Steps up to the end of the branding time and then across it. The frame that takes the countdown
// below zero still belongs to the branding, so the game's first frame comes one call later.
TEST_F(ApplicationTest, BrandingShowsForFourSecondsThenTheGameRuns) {
    SteppedApplication app(world_, &gameFrames_);
    EXPECT_EQ(Plorix4Application::instance(), &app);
    ASSERT_DOUBLE_EQ(app.brandingSecondsLeft(), kBrandingSeconds)
        << "the data has a branding image";
    app.init();
    ASSERT_FALSE(app.startFailed());
    // The frame clock is restarted after init and followed by a frame of zero length, so the steps
    // below count from the full branding time.
    app.resetFrameClock();
    app.frameAfter(0);
    // 39 frames of 100 ms make 3.9 s of the 4 s. The 150 ms frame after them brings the total to
    // 4.05 s, which leaves about -0.05 s, clearly past zero without depending on how the sum of
    // the steps rounds.
    for (int frame = 0; frame < 39; ++frame) {
        app.frameAfter(100);
    }
    EXPECT_EQ(gameFrames_, 0) << "3.9 s: still the branding image";
    app.frameAfter(150); // below zero: the last branding frame
    EXPECT_EQ(gameFrames_, 0);
    EXPECT_LT(app.brandingSecondsLeft(), 0.0);
    app.frameAfter(16);
    EXPECT_EQ(gameFrames_, 1) << "the game's frame runs from the next frame on";
    EXPECT_FALSE(app.isQuitRequested());
    app.exit();
}

// The event is put into SDL's queue, so it has no effect until the next frameAfter call reads it.
// It carries the window's own ID as a real key press would. A failed ASSERT here returns from this
// helper alone, not from the calling test.
void pushKey(SteppedApplication& app, SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.windowID = SDL_GetWindowID(app.window());
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void pushEscape(SteppedApplication& app, bool down) {
    pushKey(app, SDL_SCANCODE_ESCAPE, down);
}

/// The pointer onto the title's quit button and the left button pressed or
/// released there.
void pushQuitButton(SteppedApplication& app, bool down) {
    // The button's place is given on an 800 by 600 picture and scaled to the window's real size.
    // In a window 1600 wide, x becomes 27 * 1600 / 800 = 54. Multiplying before dividing keeps the
    // integer division from rounding 27 / 800 down to 0.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(app.window(), &width, &height);
    // The motion is queued ahead of the button event, so the pointer is already on the button when
    // the press is read.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(app.window());
    motion.motion.x = 27 * width / 800;
    motion.motion.y = 575 * height / 600;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = motion.motion.windowID;
    button.button.x = motion.motion.x;
    button.button.y = motion.motion.y;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&button), 1);
}

// The quit button ends the program on the title, Escape asks first: the
// press that skips the branding image must not reach the title.
TEST_F(ApplicationTest, AKeyOrAClickSkipsTheBrandingAndIsUsedUp) {
    struct Case {
        const char* name;
        void (*press)(SteppedApplication&, bool);
        int heldFrames; // 0: pressed and released in the same frame
    };
    // The cases differ in how long the press lasts: down and up within one frame, held for 20
    // frames, and a click held for 3. A held key could reach the title on a later frame than a
    // tapped one.
    for (const Case c : {Case{"Escape tapped", pushEscape, 0}, Case{"Escape held", pushEscape, 20},
                         Case{"quit clicked", pushQuitButton, 3}}) {
        // Each case gets its own world and counter, which hide nothing from the fixture, so a
        // question card or quit request left by one case cannot decide the next.
        GameWorld world;
        int gameFrames = 0;
        SteppedApplication app(world, &gameFrames);
        app.init();
        ASSERT_FALSE(app.startFailed());
        app.resetFrameClock();
        app.frameAfter(0);
        app.frameAfter(500);
        ASSERT_GT(app.brandingSecondsLeft(), 0.0);

        c.press(app, true);
        // For a tap both events are queued before the frame runs, so a single frame sees the press
        // and the release together.
        if (c.heldFrames == 0) {
            c.press(app, false);
        }
        app.frameAfter(16);
        EXPECT_LT(app.brandingSecondsLeft(), 0.0) << c.name;
        // Unlike the countdown running out, a skip lets the game draw in the same frame: the
        // counter is 1 after this one call.
        EXPECT_EQ(gameFrames, 1) << c.name << ": the title shows at once";
        // Counting starts at 1 because the frame above already ran with the press held. With
        // heldFrames 20, 19 more frames follow before the release.
        for (int frame = 1; frame < c.heldFrames; ++frame) {
            app.frameAfter(16);
        }
        if (c.heldFrames != 0) {
            c.press(app, false);
        }
        // A few idle frames after the release give a press that was merely delayed the time to
        // show up as a quit or a question.
        for (int frame = 0; frame < 5; ++frame) {
            app.frameAfter(16);
        }
        EXPECT_FALSE(app.isQuitRequested()) << c.name << ": the skipping press acted on the title";
        EXPECT_EQ(world.state.questionCard, kNoQuestion) << c.name << ": nor asked to quit";

        c.press(app, true); // a new press acts again
        app.frameAfter(16);
        c.press(app, false);
        app.frameAfter(16);
        // The two presses end the program by different paths. Escape brings up the quit question,
        // which Return then confirms, while the click on the button requests the quit directly.
        // Comparing the function pointer tells which path the case is on.
        if (c.press == pushEscape) {
            EXPECT_FALSE(app.isQuitRequested()) << c.name << ": Escape asks first";
            EXPECT_EQ(world.state.questionCard, kQuestionQuit) << c.name;
            pushKey(app, SDL_SCANCODE_RETURN, true);
            app.frameAfter(16);
        }
        EXPECT_TRUE(app.isQuitRequested()) << c.name;
        app.exit();
    }
}

// Takes focus away and gives it back through handleFocus directly, without window events or
// frames. The music and the effects follow different rules: music is paused and later resumed,
// effects are stopped for good.
TEST_F(ApplicationTest, FocusLossPausesPlayingMusicOnceAndStopsSoundEffects) {
    SteppedApplication app(world_, &gameFrames_);
    app.init();
    ASSERT_FALSE(app.startFailed());
    ASSERT_TRUE(VoZerada::CPlayerMP3::exists());
    VoZerada::CPlayerMP3* music = VoZerada::CPlayerMP3::instance();
    ASSERT_TRUE(music->isPlaying()) << "music is on in the default settings";

    VoZerada::ZuSoundManager* sounds = app.soundManager();
    ASSERT_NE(sounds, nullptr);
    // The sound must really be playing before the loss, otherwise a play count of 0 afterwards
    // would prove nothing.
    ASSERT_TRUE(sounds->loadSound("probe", soundEffectPath(0)));
    ASSERT_FALSE(sounds->play("probe", 1.0, -1).empty());

    app.handleFocus(ZuActivityEventType::FocusLost);
    EXPECT_FALSE(app.hasFocus());
    EXPECT_TRUE(app.musicPausedByFocusLoss());
    // This asks SDL_mixer itself, so the pause is checked apart from the application's own flag.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(sounds->playCount(), 0U);

    // A second loss without a gain in between. The effect started meanwhile must stop too, and the
    // flag set by the first loss must survive, since the gain below relies on it to resume the
    // music.
    ASSERT_FALSE(sounds->play("probe", 1.0, -1).empty());
    app.handleFocus(ZuActivityEventType::FocusLost);
    EXPECT_EQ(sounds->playCount(), 0U) << "every loss stops the effects";
    EXPECT_TRUE(app.musicPausedByFocusLoss());

    app.handleFocus(ZuActivityEventType::FocusGained);
    EXPECT_TRUE(app.hasFocus());
    EXPECT_FALSE(app.musicPausedByFocusLoss());
    EXPECT_EQ(Mix_PausedMusic(), 0) << "resumed";
    EXPECT_TRUE(music->isPlaying());

    (void)music->hrStop();
    // With the music stopped beforehand, this loss has nothing to pause and must leave the flag
    // false. Otherwise the next gain would resume music that was not playing.
    app.handleFocus(ZuActivityEventType::FocusLost);
    EXPECT_FALSE(app.musicPausedByFocusLoss()) << "nothing was playing";
    app.handleFocus(ZuActivityEventType::FocusGained);
    EXPECT_FALSE(music->isPlaying()) << "regaining focus starts nothing";
    app.exit();
}

TEST_F(ApplicationTest, UnfocusedWindowIsStillDrawnButEscapeWaits) {
    SteppedApplication app(world_, &gameFrames_);
    app.init();
    ASSERT_FALSE(app.startFailed());
    app.resetFrameClock();
    // 45 frames of 100 ms are 4.5 s, more than the 4 s of branding, so the title is up and the
    // game's frames are being counted.
    for (int frame = 0; frame < 45; ++frame) {
        app.frameAfter(100); // past the branding
    }
    // The count so far depends on when the branding ended, so the check below compares against it
    // instead of a fixed number.
    const int before = gameFrames_;
    app.handleFocus(ZuActivityEventType::FocusLost);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.windowID = SDL_GetWindowID(app.window());
    ASSERT_EQ(SDL_PushEvent(&escape), 1);
    for (int frame = 0; frame < 5; ++frame) {
        app.frameAfter(16);
    }
    EXPECT_EQ(gameFrames_, before + 5);
    EXPECT_FALSE(app.isQuitRequested()) << "Escape waits for the focus";
    EXPECT_EQ(world_.state.questionCard, kNoQuestion) << "nor does it ask";
    app.handleFocus(ZuActivityEventType::FocusGained);
    // Escape was pushed once, while the focus was away, and no new press follows. The question
    // appearing now shows that the press was kept until the focus returned, not dropped.
    app.frameAfter(16);
    EXPECT_EQ(world_.state.questionCard, kQuestionQuit) << "Escape on the title asks to quit";
    EXPECT_FALSE(app.isQuitRequested());
    app.exit();
}

TEST_F(ApplicationTest, ASaveFolderThatCannotBeMadeRunsOnTheFirstStartSettings) {
    const plorix_test::ScratchFolder home;
    // An ordinary file sits where the save folder should go, so creating that folder fails
    // whatever the user's permissions are, even for root.
    const fs::path blocked = home.path() / "PlorixBlocks";
    plorix_test::writeFile(blocked, "a file, not a folder");
    // The variable has to be in place before the application is constructed below, so that the
    // save folder is looked up under the scratch folder and not in the user's real one.
    const plorix_test::ScopedEnv dataHome("XDG_DATA_HOME", home.path().string());

    ::testing::internal::CaptureStderr();
    {
        // The application lives in an inner block, so whatever it prints while being destroyed is
        // still captured before the text is fetched.
        SteppedApplication app(world_, &gameFrames_);
        app.init();
        ASSERT_FALSE(app.startFailed());
        EXPECT_EQ(world_.flow.fullScreen, 0) << "a window";
        EXPECT_EQ(SDL_GetWindowFlags(app.window()) & SDL_WINDOW_FULLSCREEN, 0U);
        EXPECT_EQ(world_.state.playSound, 1) << "effects on";
        EXPECT_EQ(world_.flow.musicVolumePercent, 80);
        EXPECT_EQ(world_.state.controls, 2) << "both controls";
        app.resetFrameClock();
        for (int frame = 0; frame < 50; ++frame) {
            app.frameAfter(100);
        }
        EXPECT_GT(gameFrames_, 0) << "the title runs";
        EXPECT_FALSE(app.isQuitRequested());
        // Both writes must report failure to their caller, and the value in memory must remain 1
        // although 0 was to be stored.
        EXPECT_FALSE(writeSettingInt(world_.store, "PlaySound", 0));
        EXPECT_FALSE(saveHighscores(world_.highscores[0], world_.store));
        EXPECT_EQ(world_.state.playSound, 1) << "the settings stay in memory";
        app.exit();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();

    const std::string notice = "Nothing will be saved";
    const std::size_t first = said.find(notice);
    ASSERT_NE(first, std::string::npos) << said;
    // Searching again from one character past the first hit finds a second copy of the notice, if
    // there is one.
    EXPECT_EQ(said.find(notice, first + 1), std::string::npos) << "said once: " << said;
    EXPECT_NE(said.find(blocked.string() + " is a file"), std::string::npos) << said;
    EXPECT_EQ(plorix_test::readFile(blocked), "a file, not a folder");
    // The blocking file is the single entry expected in the home folder. A second one would mean
    // something was saved beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), {}), 1) << "nothing written";
}

/// The generated archive's first `lengthBytes` bytes.
std::string archivePrefix(std::size_t lengthBytes) {
    // The length must not exceed the file's size: the string is sized in advance, so bytes that
    // could not be read would stay zero.
    std::ifstream in(fs::path(PLORIX_GAME_DATA_DIR) / "data.gob", std::ios::binary);
    std::string bytes(lengthBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

/// The name of the first table entry whose data does not fit in the first
/// `lengthBytes` bytes of `archive`.
std::string firstEntryPast(const std::string& archive, std::size_t lengthBytes) {
    // The table is read by its layout: the entry count at byte 4, then records of 268 bytes from
    // byte 8, each holding offset, length and a zero-terminated name. Record 2 thus starts at 8 +
    // 2 * 268 = 544. The whole archive must be passed, since the table is read without bounds
    // checks.
    const auto* bytes = reinterpret_cast<const unsigned char*>(archive.data());
    const std::uint32_t count = VoZerada::archive::readLittleEndian32(bytes + 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* record = bytes + 8 + std::size_t{i} * 268;
        // The sum is made in 64 bits, as two large 32-bit values would wrap and look as if they
        // fit. For a cut at 1000, an entry at offset 900 with length 200 ends at 1100 and is the
        // one returned.
        const std::uint64_t end = std::uint64_t{VoZerada::archive::readLittleEndian32(record)} +
                                  VoZerada::archive::readLittleEndian32(record + 4);
        if (end > lengthBytes) {
            return reinterpret_cast<const char*>(record + 8);
        }
    }
    // Empty means that all entries fit; the caller asserts against it.
    return {};
}

/// The generated archive with the first bytes of entry `name` overwritten,
/// so the entry is whole but no longer a picture.
std::string archiveWithSpoiledEntry(const std::string& name) {
    const std::uintmax_t size = fs::file_size(fs::path(PLORIX_GAME_DATA_DIR) / "data.gob");
    std::string archive = archivePrefix(static_cast<std::size_t>(size));
    const auto* bytes = reinterpret_cast<const unsigned char*>(archive.data());
    const std::uint32_t count = VoZerada::archive::readLittleEndian32(bytes + 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = 8 + std::size_t{i} * 268;
        // One character more than the name is compared, which takes in the terminating zero.
        // Without it "a.png" would also match an entry whose name merely begins that way.
        if (archive.compare(record + 8, name.size() + 1, name.c_str(), name.size() + 1) == 0) {
            const std::uint32_t offset = VoZerada::archive::readLittleEndian32(bytes + record);
            // Sixteen bytes replace sixteen, so the data after them keeps its place and the
            // table's offsets stay right. If no entry has the name, the archive is returned
            // unchanged.
            archive.replace(offset, 16, 16, 'x');
        }
    }
    return archive;
}

/// How the real program is started in a folder of its own.
struct ProgramRun {
    std::string archive; ///< data.gob's bytes; none when empty
    bool index = true;   ///< assets.aif beside it
    /// data.gob's permissions.
    fs::perms archivePermissions = fs::perms::owner_read | fs::perms::others_read;
    /// The data is also put in a folder that cannot be looked in, named
    /// with --data-dir.
    bool lockedDataDir = false;
    // Pasted into the shell command without quotes, so several words become several arguments.
    std::string arguments;       ///< after the program's name
    bool displayOfItsOwn = true; ///< SDL's dummy display; else none at all
};

/// The program's folder, with the build's index and the program copied
/// into bin/, so that the build tree's game data beside its own file is not
/// found.
fs::path programFolder() {
    // The process ID keeps test programs running at the same time apart. Within one process the
    // path is the same on each call, which lets the test write the expected messages before a run,
    // but also means that runs must follow one another.
    return fs::temp_directory_path() / ("plorix-program-" + std::to_string(::getpid()));
}

/// Permission bits do not hold the superuser back: as root the program
/// runs as the unprivileged "nobody", as a player would.
std::string asAPlayer() {
    // The trailing space lets the result stand directly before the program's path; otherwise
    // nothing is inserted.
    return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

/// The real program started as `run` says: its exit status and what it
/// said on standard error.
std::pair<int, std::string> runProgram(const ProgramRun& run) {
    const fs::path folder = programFolder();
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    fs::create_directories(folder / "bin");
    // The program may run as another user than the one creating the folder, so the save folder is
    // opened to everybody.
    fs::permissions(folder / "save", fs::perms::all);
    fs::copy_file(PLORIX_GAME_BINARY, folder / "bin" / "plorix-blocks");
    if (run.index) {
        fs::copy_file(fs::path(PLORIX_GAME_DATA_DIR) / "assets.aif", folder / "assets.aif");
    }
    if (!run.archive.empty()) {
        std::ofstream(folder / "data.gob", std::ios::binary) << run.archive;
        // Permissions are set after the bytes are written, because a file with none could not be
        // opened for writing by an ordinary user.
        fs::permissions(folder / "data.gob", run.archivePermissions);
    }
    const fs::path locked = folder / "locked";
    std::string arguments = run.arguments;
    if (run.lockedDataDir) {
        fs::create_directories(locked);
        fs::copy_file(fs::path(PLORIX_GAME_DATA_DIR) / "assets.aif", locked / "assets.aif");
        std::ofstream(locked / "data.gob", std::ios::binary) << run.archive;
        // Locked last, once both files are inside. The full data is there, so what stops the
        // program is the folder's permissions and not a lacking file.
        fs::permissions(locked, fs::perms::none);
        arguments += " --data-dir " + locked.string();
    }
    // Either text can be followed by SDL_AUDIODRIVER=dummy in the command: after the first it is
    // one more shell assignment, after the second an assignment that env itself takes.
    const std::string display = run.displayOfItsOwn
                                    ? "SDL_VIDEODRIVER=dummy"
                                    : "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    // A start that hangs (a title that draws nothing) fails by the timeout.
    const std::string command =
        "cd '" + folder.string() + "' && XDG_DATA_HOME='" + (folder / "save").string() + "' " +
        display + " SDL_AUDIODRIVER=dummy timeout 60 " + asAPlayer() + "bin/plorix-blocks " +
        arguments + " 2> '" + (folder / "save" / "stderr.txt").string() + "' > /dev/null";
    // The timeout command ends with 124 when it has to stop the program, which differs from the
    // expected 1, so a hang is reported as a failed check.
    const int status = std::system(command.c_str());
    if (run.lockedDataDir) {
        // Access is given back before the clean-up, since remove_all could not otherwise look into
        // the folder.
        fs::permissions(locked, fs::perms::owner_all);
    }
    std::ifstream in(folder / "save" / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    fs::remove_all(folder);
    // If the shell did not end normally there is no exit status to extract, and -1 stands for
    // that.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

/// The real program on data it cannot start with, or without a display,
/// ends with status 1 and says on standard error what is wrong and where.
TEST(ProgramExit, UnusableGameDataOrNoDisplayEndsWithStatusOneAndNamesTheFault) {
    const std::uintmax_t size = fs::file_size(fs::path(PLORIX_GAME_DATA_DIR) / "data.gob");
    const std::string whole = archivePrefix(static_cast<std::size_t>(size));
    // The same cut length is used for the archive, for finding the entry that no longer fits and
    // for the size expected in the message, so the three agree.
    const std::size_t third = whole.size() / 3;
    const std::string cutEntry = firstEntryPast(whole, third);
    ASSERT_FALSE(cutEntry.empty()) << "the cut must fall before the last entry";
    const std::string folder = programFolder().string();
    const auto on = [](std::string archive) {
        ProgramRun run;
        run.archive = std::move(archive);
        return run;
    };
    ProgramRun noIndex = on(whole);
    noIndex.index = false;
    ProgramRun unreadableArchive = on(whole);
    unreadableArchive.archivePermissions = fs::perms::none;
    ProgramRun lockedFolder = on(whole);
    // The working folder still holds a complete, readable archive and index. The run must end with
    // status 1 all the same: a folder named by the player is not replaced by another when it
    // cannot be looked in.
    lockedFolder.lockedDataDir = true;
    ProgramRun noDisplay = on(whole);
    // Without the branding, this case goes straight to needing a window.
    noDisplay.arguments = "--no-intro";
    noDisplay.displayOfItsOwn = false;
    const struct {
        const char* what;
        ProgramRun run;
        std::vector<std::string> said;
    } cases[] = {
        {"no archive", {}, {"could not find its game data", folder}},
        {"the first third of the archive",
         on(archivePrefix(third)),
         {"data.gob is damaged", "\"" + cutEntry + "\"",
          "but the file has " + std::to_string(third)}},
        {"the title picture spoiled",
         on(archiveWithSpoiledEntry("textures\\titel_2_en.png")),
         {"Titel laden fehlgeschlagen", "data.gob lacks the picture \"titel_2_en.png\""}},
        {"no index",
         noIndex,
         {"cannot read the index of its game data, " + folder + "/assets.aif: No such file"}},
        {"an archive that cannot be read",
         unreadableArchive,
         {"cannot read its game data, " + folder + "/data.gob: Permission denied"}},
        {"an archive that is no archive",
         on("plain text, not an archive"),
         {"cannot use " + folder + "/data.gob: it is no game archive"}},
        {"a data folder named that cannot be looked in",
         lockedFolder,
         {"cannot look in the folder " + folder + "/locked (named by --data-dir)",
          "Permission denied"}},
        {"no display", noDisplay, {"No display to open the game window on"}},
    };
    // All parts listed for a case must appear in the output, in any order. A default ProgramRun,
    // as in the first case, writes no data.gob because its archive is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [status, said] = runProgram(c.run);
        EXPECT_EQ(status, 1);
        for (const std::string& part : c.said) {
            EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
        }
        EXPECT_EQ(said.find("lacks the picture \"zusatz.png\""), std::string::npos)
            << "no missing picture is blamed for a file that cannot be read: " << said;
    }
}

} // namespace
} // namespace plorix
