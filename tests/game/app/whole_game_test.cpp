// A whole game in the real application on the generated data, driven by
// SDL input events and a driven clock: Start is clicked, the tutorial is
// skipped, pieces are dropped with the keyboard until the game is lost, the
// game-over sequence returns to the title after about eight seconds, the
// name entry takes a name and Return stores it, and a restart finds it.

#include "engine/app/event_dispatcher.h"
#include "game/flow/menu_navigation.h"
#include "game/input/input_mapping.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "game/layout/well_layout.h"
#include "game/play/play_conditions.h"
#include "game/saved/handling_settings.h"
#include "game/saved/highscores.h"
#include "game/saved/key_bindings.h"
#include "game/saved/language_setting.h"
#include "game/saved/play_choices.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "game/screens/keys_page.h"
#include "game/screens/peg_board_screen.h"
#include "game/screens/title_menu.h"
#include "game/world/peg_board.h"
#include "platform/random.h"
#include "platform/tick_source.h"
#include "tests/assetgen/generated_data.h"
#include "tests/game/app/stepped_application.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/virtual_pad.h"
#include "tests/support/window_pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plorix {
namespace {

constexpr std::uint32_t kFrameMs = 16;

class WholeGameTest : public GameDataFolderTest {
protected:
    /// Starts the application on `world` on a desktop whose locale
    /// variables are `locale` (none set: English), and runs the branding out.
    std::unique_ptr<SteppedApplication> startApplication(GameWorld& world,
                                                         platform::LocaleVariables locale = {}) {
        auto app = std::make_unique<SteppedApplication>(world);
        app->setLocaleVariables(std::move(locale));
        app->init();
        EXPECT_FALSE(app->startFailed());
        app->resetFrameClock();
        app->frameAfter(0);
        app->frameAfter(static_cast<std::uint32_t>(kBrandingSeconds * 1000.0) + 100);
        app->frameAfter(kFrameMs);
        return app;
    }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    /// The pointer to the logical point (x, y) of the 800 × 600 picture.
    static void movePointer(SteppedApplication& app, int x, int y) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(app.window(), &width, &height);
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(app.window());
        event.motion.x = (x * width + width / 2) / 800;
        event.motion.y = (y * height + height / 2) / 600;
        pointerWindowX_ = event.motion.x;
        pointerWindowY_ = event.motion.y;
        push(event);
    }

    /// The left button where the pointer was last moved to.
    static void leftButton(SteppedApplication& app, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(app.window());
        event.button.x = pointerWindowX_;
        event.button.y = pointerWindowY_;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }

    static void key(SteppedApplication& app, SDL_Scancode scancode, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(app.window());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        push(event);
    }

    /// A click at (x, y): the press and the release each in a frame of
    /// their own.
    static void clickAt(SteppedApplication& app, int x, int y) {
        movePointer(app, x, y);
        app.frameAfter(kFrameMs);
        leftButton(app, true);
        app.frameAfter(kFrameMs);
        leftButton(app, false);
        app.frameAfter(kFrameMs);
    }

    /// A tap: the press and the release reach the same frame.
    static void quickClickAt(SteppedApplication& app, int x, int y) {
        movePointer(app, x, y);
        app.frameAfter(kFrameMs);
        leftButton(app, true);
        leftButton(app, false);
        app.frameAfter(kFrameMs);
    }

    static void quickKey(SteppedApplication& app, SDL_Scancode scancode) {
        key(app, scancode, true);
        key(app, scancode, false);
        app.frameAfter(kFrameMs);
    }

    static void frames(SteppedApplication& app, int count) {
        for (int frame = 0; frame < count; ++frame) {
            app.frameAfter(kFrameMs);
        }
    }

    static void typeKey(SteppedApplication& app, SDL_Scancode scancode) {
        key(app, scancode, true);
        app.frameAfter(kFrameMs);
        app.frameAfter(kFrameMs);
        key(app, scancode, false);
        app.frameAfter(kFrameMs);
        app.frameAfter(kFrameMs);
    }

    /// Escape, which asks first in a game and on the main menu, answered
    /// with Return: the game is left, the program ends.
    static void escapeAndConfirm(SteppedApplication& app) {
        typeKey(app, SDL_SCANCODE_ESCAPE);
        ASSERT_NE(app.world().state.questionCard, kNoQuestion) << "Escape asks first";
        typeKey(app, SDL_SCANCODE_RETURN);
    }

    /// Starts a game, gives it a score above every row of the first table,
    /// leaves it with Escape and Return (past the first game's tutorial) for
    /// the name entry and types `typed` there.
    static void reachTheNameEntry(SteppedApplication& app, GameState& s,
                                  const std::vector<SDL_Scancode>& typed) {
        clickAt(app, 398, 230); // Start
        ASSERT_EQ(s.screenMode, kScreenModeGame);
        s.gameScore = 20'000;
        typeKey(app, SDL_SCANCODE_ESCAPE); // skips the first game's tutorial
        ASSERT_EQ(s.screenMode, kScreenModeGame);
        ASSERT_NO_FATAL_FAILURE(escapeAndConfirm(app));
        ASSERT_EQ(s.screenMode, kScreenModeGame) << "a left game with a place ends on its card";
        ASSERT_EQ(s.gameOverCard, 1);
        ASSERT_EQ(s.newHighscore, 1) << "the name entry shows on it";
        for (const SDL_Scancode letter : typed) {
            typeKey(app, letter);
        }
    }

    /// Two of the ways the program ends: Escape on the main menu answered
    /// with Return, and the quit request that closing the window or Ctrl-C
    /// sends, which ends it at once.
    enum class Ending { escape, quitRequest };

    static const char* nameOf(Ending ending) {
        return ending == Ending::escape ? "Escape" : "quit request";
    }

    /// Ends the program as `ending` does and runs the exit the frame loop
    /// runs once it stops.
    static void endProgram(SteppedApplication& app, Ending ending) {
        if (ending == Ending::escape) {
            typeKey(app, SDL_SCANCODE_ESCAPE);
            ASSERT_FALSE(app.isQuitRequested()) << "Escape asks first";
            ASSERT_EQ(app.world().state.questionCard, kQuestionQuit);
            key(app, SDL_SCANCODE_RETURN, true);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
        app.frameAfter(kFrameMs);
        ASSERT_TRUE(app.isQuitRequested()) << nameOf(ending);
        app.exit();
    }

    /// The window point the pointer was last moved to.
    static inline int pointerWindowX_ = 0;
    static inline int pointerWindowY_ = 0;
};

TEST_F(WholeGameTest, APressActsOnTheScreenItBeganOnUntilReleased) {
    struct Case {
        const char* what;
        int fromX; // pressed here, on the title's main menu
        int fromY;
        int toX; // held and moved here, on the screen the press opened
        int toY;
        bool (*acted)(const GameWorld&);
    };
    const Case cases[] = {
        {"start, then the close button", 398, 230, 770, 30,
         [](const GameWorld& w) { return w.state.questionCard == kQuestionLeaveGame; }},
        {"start, then the pause button", 398, 230, 130, 30,
         [](const GameWorld& w) { return w.state.paused != 0; }},
        {"the peg board's spot, then a peg", 640, 450, 355, 195,
         [](const GameWorld& w) { return w.pegBoard.holdState == kHandHoldingPeg; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const plorix_test::ScratchFolder save;
        const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
        auto world = std::make_unique<GameWorld>();
        auto app = startApplication(*world);

        movePointer(*app, c.fromX, c.fromY);
        app->frameAfter(kFrameMs);
        leftButton(*app, true);
        app->frameAfter(kFrameMs);
        ASSERT_NE(world->state.screenMode, kScreenModeTitle) << "the press opened its screen";
        movePointer(*app, c.toX, c.toY);
        for (int frame = 0; frame < 10; ++frame) {
            app->frameAfter(kFrameMs);
        }
        EXPECT_FALSE(c.acted(*world)) << "the held press stays with the screen it began on";

        leftButton(*app, false);
        app->frameAfter(kFrameMs);
        EXPECT_FALSE(c.acted(*world));
        leftButton(*app, true);
        app->frameAfter(kFrameMs);
        EXPECT_TRUE(c.acted(*world)) << "a new press acts on the new screen";
        leftButton(*app, false);
        app->frameAfter(kFrameMs);
        app->exit();
    }
}

// The close button asks first; the card's Leave lies over the main menu's
// Highscores button. A double click on Leave leaves the game and does not
// also open the page under it.
TEST_F(WholeGameTest, ADoubleClickOnLeaveDoesNotReachTheMenuButtonUnderIt) {
    struct Case {
        std::uint32_t gapMs; // from the first release to the second press
        int x;               // where the second press lands
        int y;
        bool opensHighscores;
    };
    const layout::LayoutPoint leave = {350, 350};
    const Case cases[] = {
        {96, leave.x, leave.y, false}, // a double click
        {480, leave.x, leave.y, false},
        {608, leave.x, leave.y, true},     // a second click of its own
        {96, leave.x, leave.y - 20, true}, // another spot of Highscores
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gapMs << " ms, at " << c.x << "," << c.y);
        const plorix_test::ScratchFolder save;
        const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
        auto world = std::make_unique<GameWorld>();
        auto app = startApplication(*world);
        clickAt(*app, 398, 230); // Start
        ASSERT_EQ(world->state.screenMode, kScreenModeGame);
        clickAt(*app, 770, 30); // close
        ASSERT_EQ(world->state.questionCard, kQuestionLeaveGame);
        ASSERT_EQ(world->state.screenMode, kScreenModeGame) << "the close button asks first";

        movePointer(*app, leave.x, leave.y);
        app->frameAfter(kFrameMs);
        leftButton(*app, true);
        app->frameAfter(kFrameMs);
        ASSERT_EQ(world->state.screenMode, kScreenModeTitle);
        app->frameAfter(kFrameMs);
        leftButton(*app, false);
        app->frameAfter(kFrameMs);
        for (std::uint32_t waited = kFrameMs; waited < c.gapMs; waited += kFrameMs) {
            app->frameAfter(kFrameMs);
        }
        movePointer(*app, c.x, c.y);
        leftButton(*app, true);
        app->frameAfter(kFrameMs);
        leftButton(*app, false);
        app->frameAfter(kFrameMs);
        EXPECT_EQ(world->state.menuPage == kMenuPageHighscores, c.opensHighscores);
        app->exit();
    }
}

TEST_F(WholeGameTest, AChangeOnTheOptionsPageIsStoredHoweverTheProgramEnds) {
    for (const Ending ending : {Ending::escape, Ending::quitRequest}) {
        SCOPED_TRACE(nameOf(ending));
        const plorix_test::ScratchFolder save;
        const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
        auto world = std::make_unique<GameWorld>();
        auto app = startApplication(*world);
        const std::int32_t volume = world->flow.musicVolumePercent;
        ASSERT_GT(volume, 15);

        clickAt(*app, 400, 505); // Options
        ASSERT_EQ(world->state.menuPage, kMenuPageOptions);
        const layout::LayoutRect volumeDown = layout::options::kVolumeDown.clickHit;
        for (int i = 0; i < 2; ++i) {
            clickAt(*app, (volumeDown.left + volumeDown.right) / 2,
                    (volumeDown.top + volumeDown.bottom) / 2);
        }
        ASSERT_EQ(world->flow.musicVolumePercent, volume - 10);

        if (ending == Ending::escape) {
            // Escape leaves the page as its button does, storing the change;
            // on the main menu it asks before it ends the program.
            typeKey(*app, SDL_SCANCODE_ESCAPE);
            ASSERT_EQ(world->state.menuPage, kMenuPageMain);
            EXPECT_FALSE(app->isQuitRequested());
            EXPECT_EQ(readSettingInt(world->store, settings_key::kMusicVolume, -1), volume - 10);
        }
        endProgram(*app, ending);
        EXPECT_EQ(readSettingInt(world->store, settings_key::kMusicVolume, -1), volume - 10);
    }
}

// The key-binding page through the real window's events: opened from the
// options page, a row waits for the next key, which is bound and stored at
// once (swapping with the action that had it); a reserved letter leaves the
// wait on, Escape cancels it and then leads back to the options page;
// Defaults restores the shipped keys. A letter bound to Left moves the
// piece in the next game.
TEST_F(WholeGameTest, TheKeysPageBindsSwapsRefusesCancelsAndRestoresTheKeys) {
    namespace keys = layout::keys;
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    GameState& s = world->state;
    const auto rowCentre = [](KeyAction action) {
        const layout::LayoutRect row = keys::rowHit(static_cast<int>(actionIndex(action)));
        return std::pair{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    };
    const auto clickRow = [&](KeyAction action) {
        const auto [x, y] = rowCentre(action);
        clickAt(*app, x, y);
    };
    const auto stored = [&](KeyAction action) {
        return readSettingInt(world->store, kKeyActionSettings[actionIndex(action)], -1);
    };

    clickAt(*app, 400, 505); // Options
    ASSERT_EQ(s.menuPage, kMenuPageOptions);
    const layout::LayoutRect keysControl = layout::options::kKeysPage.clickHit;
    clickAt(*app, (keysControl.left + keysControl.right) / 2,
            (keysControl.top + keysControl.bottom) / 2);
    ASSERT_EQ(s.menuPage, kMenuPageKeys);
    const auto [rowX, rowY] = rowCentre(KeyAction::drop);
    movePointer(*app, rowX, rowY);
    app->frameAfter(kFrameMs);
    EXPECT_EQ(s.hoverId, kKeysRowHoverId + static_cast<int>(actionIndex(KeyAction::drop)))
        << "the soft drop's row lights";

    clickRow(KeyAction::moveLeft);
    ASSERT_TRUE(keysPageWaiting(*world));
    typeKey(*app, SDL_SCANCODE_K);
    EXPECT_FALSE(keysPageWaiting(*world));
    EXPECT_EQ(s.moveLeftKeyCode, 10) << "K moves left";
    EXPECT_EQ(stored(KeyAction::moveLeft), 10) << "stored at once";

    clickRow(KeyAction::turn);
    typeKey(*app, SDL_SCANCODE_K);
    EXPECT_EQ(s.turnKeyCode, 10);
    EXPECT_EQ(s.moveLeftKeyCode, 26) << "Left took Turn's Up arrow";
    EXPECT_EQ(stored(KeyAction::turn), 10);
    EXPECT_EQ(stored(KeyAction::moveLeft), 26);

    clickRow(KeyAction::pause);
    typeKey(*app, SDL_SCANCODE_G); // a letter of the hidden sequences
    EXPECT_TRUE(keysPageWaiting(*world)) << "still waiting";
    EXPECT_TRUE(world->keysPage.refusedShown);
    EXPECT_EQ(s.pauseKeyCode, 15);
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(keysPageWaiting(*world)) << "Escape cancels the wait";
    EXPECT_EQ(s.menuPage, kMenuPageKeys) << "and only the wait";
    EXPECT_FALSE(app->isQuitRequested());
    EXPECT_EQ(s.pauseKeyCode, 15);

    clickRow(KeyAction::pause);
    typeKey(*app, SDL_SCANCODE_F11);
    EXPECT_TRUE(keysPageWaiting(*world)) << "F11 switches the screen and binds nothing";
    EXPECT_FALSE(world->keysPage.refusedShown) << "nor is it shown as reserved";
    typeKey(*app, SDL_SCANCODE_F11);
    typeKey(*app, SDL_SCANCODE_ESCAPE);

    clickAt(*app, (keys::kDefaultsHit.left + keys::kDefaultsHit.right) / 2,
            (keys::kDefaultsHit.top + keys::kDefaultsHit.bottom) / 2);
    EXPECT_EQ(keyBindingsOf(s), kShippedKeyBindings);
    for (std::size_t a = 0; a < kKeyActionCount; ++a) {
        EXPECT_EQ(readSettingInt(world->store, kKeyActionSettings[a], -1), kShippedKeyBindings[a])
            << kKeyActionSettings[a];
    }

    // The way a highlight moved with the keyboard acts: as a press on the item.
    ASSERT_EQ(keysPageItemOfHover(keysPageItemHoverId(1)), 1);
    ASSERT_TRUE(keysPageActivate(*world, 1));
    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(keysPageWaiting(*world)) << "Return is no game key";
    typeKey(*app, SDL_SCANCODE_SPACE);
    EXPECT_EQ(s.moveRightKeyCode, 40) << "Space moves right";
    EXPECT_EQ(s.hardDropKeyCode, 28) << "and the hard drop took Right arrow";

    clickRow(KeyAction::moveLeft);
    typeKey(*app, SDL_SCANCODE_K);
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(s.menuPage, kMenuPageOptions) << "Escape leads back to the options page";
    EXPECT_FALSE(app->isQuitRequested());

    clickAt(*app, 772, 572); // leave the options page
    ASSERT_EQ(s.menuPage, kMenuPageMain);
    clickAt(*app, 398, 230); // Start
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    clickAt(*app, 221, 499); // skip the tutorial
    const std::int32_t x = s.pieceX;
    typeKey(*app, SDL_SCANCODE_K);
    EXPECT_EQ(s.pieceX, x - 1) << "K moves the piece left";
    frames(*app, 30);
    EXPECT_EQ(s.pieceX, x - 1) << "and only while it is held";
    endProgram(*app, Ending::quitRequest);
    EXPECT_EQ(readSettingInt(world->store, settings_key::kMoveLeftKey, -1), 10);
}

// The handling side of the page: a stepper's arrows step and stop at the
// ends, a press on its row steps up and wraps round, Left and Right step
// the stepper the keyboard's highlight stands on, a switch flips. Each
// change is used and stored at once, its Defaults restores the shipped
// handling, and the next start reads what was stored.
TEST_F(WholeGameTest, TheKeysPageTunesTheHandlingAndStoresIt) {
    namespace keys = layout::keys;
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    GameState& s = world->state;
    const auto clickCentre = [&](const layout::LayoutRect& hit) {
        clickAt(*app, (hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2);
    };
    const auto stored = [&](std::string_view key) { return readSettingInt(world->store, key, -1); };

    clickAt(*app, 400, 505); // Options
    clickCentre(layout::options::kKeysPage.clickHit);
    ASSERT_EQ(s.menuPage, kMenuPageKeys);

    clickCentre(keys::stepUpHit(0));
    EXPECT_EQ(s.autoShiftDelayMs, 183u) << "a frame longer";
    EXPECT_EQ(stored(settings_key::kAutoShiftDelay), 183);
    for (int i = 0; i < 12; ++i) {
        clickCentre(keys::stepDownHit(0));
    }
    EXPECT_EQ(s.autoShiftDelayMs, 50u) << "stops at the shortest";

    clickCentre(keys::stepDownHit(1));
    clickCentre(keys::stepDownHit(1));
    clickCentre(keys::stepDownHit(1));
    EXPECT_EQ(s.autoShiftRateMs, 0u) << "33, 17, 0, and there it stays";
    EXPECT_EQ(stored(settings_key::kAutoShiftRate), 0);

    // The soft drop's row, away from its arrows: 20 → 30 … 60 → straight
    // down → round to 10.
    const layout::LayoutRect softDrop = keys::handlingRowHit(2);
    for (int i = 0; i < 5; ++i) {
        clickAt(*app, softDrop.left + 30, (softDrop.top + softDrop.bottom) / 2);
    }
    EXPECT_EQ(s.softDropRowsPerSecond, kSoftDropInstant);
    EXPECT_EQ(stored(settings_key::kSoftDropRate), 0);
    clickAt(*app, softDrop.left + 30, (softDrop.top + softDrop.bottom) / 2);
    EXPECT_EQ(s.softDropRowsPerSecond, 10) << "wrapped round";

    clickCentre(keys::handlingRowHit(3));
    EXPECT_EQ(s.ghostPieceOption, 0);
    EXPECT_EQ(stored(settings_key::kGhostPiece), 0);
    clickCentre(keys::handlingRowHit(4));
    EXPECT_EQ(s.classicHoldOption, 1);
    EXPECT_EQ(stored(settings_key::kClassicHold), 1);

    // The keyboard: the highlight moves down the key rows and their
    // Defaults to the first stepper; Right steps it up, Left down.
    movePointer(*app, 400, 80);
    for (int i = 0; i <= keys::kFirstHandlingItem; ++i) {
        typeKey(*app, SDL_SCANCODE_DOWN);
    }
    EXPECT_EQ(s.hoverId, kHandlingRowHoverId) << "the delay's row is lit";
    typeKey(*app, SDL_SCANCODE_RIGHT);
    typeKey(*app, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(s.autoShiftDelayMs, 83u);
    typeKey(*app, SDL_SCANCODE_LEFT);
    EXPECT_EQ(s.autoShiftDelayMs, 67u);
    EXPECT_EQ(stored(settings_key::kAutoShiftDelay), 67);

    // What the next start reads.
    EXPECT_EQ(readStartupSettings(world->store).handling, (Handling{67, 0, 10, 0, 1}));

    clickCentre(keys::kHandlingDefaultsHit);
    EXPECT_EQ(handlingOf(s), kShippedHandling);
    EXPECT_EQ(readHandling(world->store), kShippedHandling);
    EXPECT_EQ(keyBindingsOf(s), kShippedKeyBindings) << "the keys are the other Defaults'";
    app->exit();
}

TEST_F(WholeGameTest, AScoreAwaitingItsNameIsStoredHoweverTheProgramEnds) {
    struct Case {
        Ending ending;
        std::vector<SDL_Scancode> typed;
        NameCode stored;
    };
    // Escape on the name entry does not end the program (the next test);
    // a quit request does, with the name kept.
    const Case cases[] = {
        {Ending::quitRequest, {SDL_SCANCODE_B, SDL_SCANCODE_O}, layout::texts::playerName("BO")},
        // Digits and a space are typed as pressed ("Critic D" was once
        // stored as "CRITICD").
        {Ending::quitRequest,
         {SDL_SCANCODE_C, SDL_SCANCODE_R, SDL_SCANCODE_I, SDL_SCANCODE_T, SDL_SCANCODE_I,
          SDL_SCANCODE_C, SDL_SCANCODE_SPACE, SDL_SCANCODE_D, SDL_SCANCODE_2},
         layout::texts::playerName("CRITIC D2")},
        {Ending::quitRequest, {}, layout::texts::playerName(kDefaultPlayerName)},
        // Typed and taken back again: nothing typed.
        {Ending::quitRequest,
         {SDL_SCANCODE_B, SDL_SCANCODE_BACKSPACE},
         layout::texts::playerName(kDefaultPlayerName)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << nameOf(c.ending) << ", " << c.typed.size() << " typed");
        const plorix_test::ScratchFolder save;
        const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
        auto world = std::make_unique<GameWorld>();
        auto app = startApplication(*world);
        ASSERT_NO_FATAL_FAILURE(reachTheNameEntry(*app, world->state, c.typed));

        endProgram(*app, c.ending);
        const HighscoreTable stored = loadHighscores(world->store);
        EXPECT_EQ(stored.rows[0].score, 20'000);
        EXPECT_EQ(stored.rows[0].name, c.stored);
        EXPECT_EQ(stored.rows[0].modeLabel, modeLabelFor(0));
        EXPECT_EQ(stored, world->highscores[0]) << "the files and the table agree";
    }
}

TEST_F(WholeGameTest, EscapeOnTheCardsNameEntryKeepsTheNameAndGoesToTheMenu) {
    struct Case {
        std::vector<SDL_Scancode> typed;
        NameCode stored;
    };
    const Case cases[] = {
        {{SDL_SCANCODE_B, SDL_SCANCODE_O}, layout::texts::playerName("BO")},
        {{}, layout::texts::playerName(kDefaultPlayerName)},
        {{SDL_SCANCODE_B, SDL_SCANCODE_BACKSPACE}, layout::texts::playerName(kDefaultPlayerName)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typed.size() << " typed");
        const plorix_test::ScratchFolder save;
        const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
        auto world = std::make_unique<GameWorld>();
        auto app = startApplication(*world);
        GameState& s = world->state;
        ASSERT_NO_FATAL_FAILURE(reachTheNameEntry(*app, s, c.typed));

        typeKey(*app, SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(app->isQuitRequested()) << "Escape on the card never quits";
        EXPECT_EQ(s.newHighscore, 0) << "the entry is closed";
        EXPECT_EQ(s.gameOverCard, 0);
        EXPECT_EQ(s.screenMode, kScreenModeTitle);
        EXPECT_EQ(s.menuPage, kMenuPageMain) << "the card's Menu";
        const HighscoreTable stored = loadHighscores(world->store);
        EXPECT_EQ(stored.rows[0].score, 20'000);
        EXPECT_EQ(stored.rows[0].name, c.stored);
        EXPECT_EQ(stored, world->highscores[0]) << "the files and the table agree";
        app->exit();
    }
}

TEST_F(WholeGameTest, StartPlayLoseEnterANameAndFindItAfterARestart) {
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());

    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    GameState& s = world->state;
    ASSERT_EQ(s.screenMode, kScreenModeTitle);
    ASSERT_EQ(s.tutorialPage, 0) << "a first start has not seen the tutorial";

    clickAt(*app, 398, 230); // Start
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    ASSERT_EQ(s.menuPage, kMenuPageGame);
    EXPECT_NE(world->resources.textures.tutorialPicture, nullptr) << "the tutorial shows";
    const std::int32_t pieceYBefore = s.pieceY;
    for (int frame = 0; frame < 60; ++frame) {
        app->frameAfter(kFrameMs);
    }
    EXPECT_EQ(s.pieceY, pieceYBefore) << "play waits while the tutorial shows";
    clickAt(*app, 221, 499); // skip
    ASSERT_EQ(s.tutorialSkipped, 1);

    s.gameScore = 20'000; // above every score of the first table
    int framesPlayed = 0;
    constexpr int kFrameLimit = 120'000 / static_cast<int>(kFrameMs);
    while (s.gameOver == 0 && framesPlayed < kFrameLimit) {
        // Drop held for half a second, then released for a tenth.
        const int phase = framesPlayed % 38;
        if (phase == 0) {
            key(*app, SDL_SCANCODE_DOWN, true);
        } else if (phase == 31) {
            key(*app, SDL_SCANCODE_DOWN, false);
        }
        app->frameAfter(kFrameMs);
        ++framesPlayed;
    }
    ASSERT_EQ(s.gameOver, 1) << "dropping pieces must fill the well within two minutes";
    // The drop key stays down (pressed anew) through the end of the game:
    // it must not reach the name entry.
    key(*app, SDL_SCANCODE_DOWN, false);
    app->frameAfter(kFrameMs);
    key(*app, SDL_SCANCODE_DOWN, true);
    EXPECT_GE(s.gameScore, 20'000);

    int gameOverMs = 0;
    while (s.gameOverCard == 0 && gameOverMs < 12'000) {
        app->frameAfter(kFrameMs);
        gameOverMs += static_cast<int>(kFrameMs);
    }
    ASSERT_EQ(s.gameOverCard, 1) << "the card opens over the kept well";
    EXPECT_EQ(s.screenMode, kScreenModeGame);
    // Fifteen steps of the 80 ms tick, which fires on the first frame after
    // its period: six 16 ms frames each.
    EXPECT_GE(gameOverMs, 1'200);
    EXPECT_LE(gameOverMs, 1'600) << "the banner shows for a moment first";
    ASSERT_EQ(s.newHighscore, 1) << "the name entry shows for a qualifying score";
    EXPECT_EQ(world->flow.endCard.place, 0) << "first place";
    app->frameAfter(kFrameMs);
    key(*app, SDL_SCANCODE_DOWN, false);
    app->frameAfter(kFrameMs);

    for (const SDL_Scancode letter : {SDL_SCANCODE_M, SDL_SCANCODE_I, SDL_SCANCODE_A}) {
        typeKey(*app, letter);
    }
    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(s.newHighscore, 0) << "Return closes the entry";
    EXPECT_EQ(s.gameOverCard, 1) << "and the card stays";
    EXPECT_EQ(world->flow.endCard.savedName, "MIA");
    const HighscoreTable played = world->highscores[0];
    EXPECT_EQ(played.rows[0].score, s.gameScore) << "first place";
    EXPECT_EQ(played.rows[0].name[0], 12) << "M";
    EXPECT_EQ(played.rows[0].name[1], 8) << "I";
    EXPECT_EQ(played.rows[0].name[2], 0) << "A";
    EXPECT_EQ(played.rows[0].name[3], 32) << "nothing typed after the third letter";

    typeKey(*app, SDL_SCANCODE_RETURN); // Play again
    EXPECT_EQ(s.gameOverCard, 0);
    EXPECT_EQ(s.gameOver, 0);
    EXPECT_EQ(s.screenMode, kScreenModeGame) << "a new game of the same mode";
    EXPECT_EQ(s.gameScore, 0);
    EXPECT_EQ(world->highscores[0], played) << "the table keeps the saved name";
    ASSERT_NO_FATAL_FAILURE(escapeAndConfirm(*app)); // leaves the new game: no score
    ASSERT_EQ(s.screenMode, kScreenModeTitle);

    clickAt(*app, 27, 575); // quit
    EXPECT_TRUE(app->isQuitRequested());
    app->exit();
    app.reset();
    world.reset();

    auto restarted = std::make_unique<GameWorld>();
    auto again = startApplication(*restarted);
    EXPECT_EQ(restarted->highscores[0], played) << "the same five rows after a restart";
    EXPECT_EQ(restarted->state.tutorialPage, 0) << "skipped, so it shows again";
    again->exit();
}

/// The real clock moves on while a frame runs: a read later in the frame
/// gives a later time. This one moves on by a millisecond at every read.
std::uint32_t movingTicks() {
    return gNowMs++;
}

// A turn read the clock after the frame had: the repeat tick, restarted
// "later" than the frame's time, fired at once, and the still-held key
// turned the piece again.
TEST_F(WholeGameTest, ATapOfTheTurnKeyTurnsOnceWhileTheClockMovesWithinAFrame) {
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    GameState& s = world->state;
    clickAt(*app, 398, 230);            // Start
    typeKey(*app, SDL_SCANCODE_ESCAPE); // skips the first game's tutorial
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    ASSERT_EQ(s.keyRepeat, 1) << "the shipped setting repeats held keys";
    ASSERT_EQ(s.fallMode, kFallModeSmooth) << "the piece is written only where it lands";
    platform::setTickSource(&movingTicks);

    const PieceGrid lying = PieceGrid::fromPicture("    XXXX        ");
    for (int tap = 0; tap < 10; ++tap) {
        s.currentPiece = lying;
        s.currentRotationBox = 4;
        s.pieceX = 3;
        s.pieceY = 2;
        s.subRowOffsetPx = 0;
        int turns = 0;
        PieceGrid shown = s.currentPiece;
        for (int frame = 0; frame < 24; ++frame) {
            if (frame == 0 || frame == 4) {
                key(*app, SDL_SCANCODE_UP, frame == 0); // held for four frames
            }
            app->frameAfter(kFrameMs);
            turns += s.currentPiece == shown ? 0 : 1;
            shown = s.currentPiece;
        }
        EXPECT_EQ(turns, 1) << "tap " << tap;
    }
    app->exit();
}

// Taps (touchpad tap-to-click, xdotool click) deliver the press and the
// release in one frame: each must act, and only once.
TEST_F(WholeGameTest, TapsActExactlyOnce) {
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    GameState& s = world->state;
    ASSERT_EQ(s.playMusic, 1);

    quickClickAt(*app, 398, 395); // Music
    frames(*app, 5);
    EXPECT_EQ(s.playMusic, 0) << "one tap, one toggle";

    quickClickAt(*app, 398, 505); // Options
    frames(*app, 5);
    EXPECT_EQ(s.menuPage, kMenuPageOptions);
    clickAt(*app, 772, 572); // back to the main menu
    ASSERT_EQ(s.menuPage, kMenuPageMain);

    quickClickAt(*app, 398, 230); // Start
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    quickClickAt(*app, 221, 499); // skip the tutorial
    ASSERT_EQ(s.tutorialSkipped, 1);
    movePointer(*app, 600, 590); // off the well
    frames(*app, 2);

    struct Case {
        SDL_Scancode key;
        int columns;
    };
    for (const Case c : {Case{SDL_SCANCODE_LEFT, -1}, Case{SDL_SCANCODE_RIGHT, 1}}) {
        const std::int32_t column = s.pieceX;
        quickKey(*app, c.key);
        frames(*app, 5);
        EXPECT_EQ(s.pieceX, column + c.columns) << SDL_GetScancodeName(c.key);
        frames(*app, 20); // past the move repeat delay
    }
    app->exit();
}

/// SDL's virtual game controllers, plugged into the running game. SDL hands
/// pad input only to a focused window unless told otherwise, and the dummy
/// video driver never focuses one.
class VirtualPads {
public:
    VirtualPads() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    ~VirtualPads() { SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS); }
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;

    static SDL_JoystickID plugIn() { return plorix_test::plugInVirtualPad(); }

    static void pullOut(SDL_JoystickID id) {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                EXPECT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
            }
        }
    }

    /// Sets a button of a pad the game has opened.
    static void button(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(joystick, nullptr) << "the game opened pad " << id;
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0), 0);
    }

    static void stickX(SDL_JoystickID id, Sint16 x) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(joystick, nullptr) << "the game opened pad " << id;
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x), 0);
    }

    /// A press held for two frames, then released for two.
    static void tap(SteppedApplication& app, SDL_JoystickID id, SDL_GameControllerButton pressed) {
        button(id, pressed, true);
        app.frameAfter(kFrameMs);
        app.frameAfter(kFrameMs);
        button(id, pressed, false);
        app.frameAfter(kFrameMs);
        app.frameAfter(kFrameMs);
    }
};

// A game started, played, paused and left with pads alone: one plugged in
// before the start, a second plugged in during the game, the first pulled
// out while it holds a direction.
TEST_F(WholeGameTest, AGameIsStartedPlayedPausedAndLeftWithAGamepadAlone) {
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    const VirtualPads pads;
    const SDL_JoystickID first = VirtualPads::plugIn();
    auto world = std::make_unique<GameWorld>();
    int gameFrames = 0;
    auto app = std::make_unique<SteppedApplication>(*world, &gameFrames);
    app->init();
    ASSERT_FALSE(app->startFailed());
    app->resetFrameClock();
    app->frameAfter(0);
    ASSERT_EQ(app->eventDispatcher()->padState().padCount, 1) << "plugged in before the start";
    ASSERT_EQ(gameFrames, 0) << "the branding image shows";
    GameState& s = world->state;

    // A skips the branding image, and that press does nothing more.
    VirtualPads::button(first, SDL_CONTROLLER_BUTTON_A, true);
    frames(*app, 5);
    EXPECT_GT(gameFrames, 0) << "the title shows at once";
    VirtualPads::button(first, SDL_CONTROLLER_BUTTON_A, false);
    frames(*app, 2);
    ASSERT_EQ(s.screenMode, kScreenModeTitle);
    ASSERT_EQ(s.menuPage, kMenuPageMain);

    // Start starts a game, whatever the menu has lit (here Quit, the
    // last); B skips the tutorial.
    for (int i = 0; i < 9; ++i) {
        VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    ASSERT_NE(world->flow.focus.stop, std::nullopt);
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_START);
    ASSERT_FALSE(app->isQuitRequested());
    ASSERT_EQ(s.screenMode, kScreenModeGame) << "Start starts a game";
    ASSERT_EQ(s.tutorialPage, 0) << "the tutorial shows";
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(s.screenMode, kScreenModeGame) << "B skips the card, not the game";
    ASSERT_EQ(s.tutorialSkipped, 1);

    const PieceGrid upright = s.currentPiece;
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_B);
    EXPECT_NE(s.currentPiece, upright) << "B turns";
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(s.currentPiece, upright) << "A turns back";

    const std::int32_t column = s.pieceX;
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(s.pieceX, column - 1) << "one press, one column";
    frames(*app, 20); // past the move repeat delay
    VirtualPads::stickX(first, 32767);
    frames(*app, 40);
    VirtualPads::stickX(first, 0);
    frames(*app, 2);
    EXPECT_GE(s.pieceX, column + 1) << "the stick held right repeats as a held key does";

    VirtualPads::button(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    frames(*app, 3);
    EXPECT_EQ(s.dropHeld, 1) << "d-pad down held drops";
    VirtualPads::button(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    frames(*app, 2);
    EXPECT_EQ(s.dropHeld, 0);

    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_START);
    ASSERT_EQ(s.paused, 1) << "Start pauses";
    const std::int32_t pausedRow = s.pieceY;
    frames(*app, 120);
    EXPECT_EQ(s.pieceY, pausedRow);
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_START);
    ASSERT_EQ(s.paused, 0) << "and Start goes on";

    const std::int32_t scoreBefore = s.gameScore;
    VirtualPads::tap(*app, first, SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(s.pieceY, 0) << "d-pad up drops hard: the next piece is at the top";
    EXPECT_GT(s.gameScore, scoreBefore) << "earning the rows it fell";

    // A second pad joins; the first is pulled out while it holds left.
    const SDL_JoystickID second = VirtualPads::plugIn();
    app->frameAfter(kFrameMs);
    EXPECT_EQ(app->eventDispatcher()->padState().padCount, 2);
    VirtualPads::button(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    app->frameAfter(kFrameMs);
    VirtualPads::pullOut(first);
    app->frameAfter(kFrameMs);
    EXPECT_EQ(app->eventDispatcher()->padState().padCount, 1);
    const std::int32_t leftAt = s.pieceX;
    frames(*app, 40);
    EXPECT_EQ(s.pieceX, leftAt) << "the pulled pad's left let go";

    ASSERT_EQ(s.heldFilled, 0);
    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(s.heldFilled, 1) << "X on the other pad holds the piece";

    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_EQ(s.questionCard, kQuestionLeaveGame) << "Back asks before it leaves";
    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(s.questionCard, kNoQuestion) << "B answers Resume";
    EXPECT_EQ(s.screenMode, kScreenModeGame);
    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_EQ(s.questionCard, kQuestionLeaveGame);
    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(s.screenMode, kScreenModeTitle) << "A answers Leave";
    EXPECT_EQ(s.menuPage, kMenuPageMain);
    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_B);
    VirtualPads::tap(*app, second, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(app->isQuitRequested()) << "no pad button quits from the main menu";
    EXPECT_EQ(s.screenMode, kScreenModeTitle);
    app->exit();
}

/// The window pixels the logical rectangle (left, top)-(right, bottom) of the
/// 800 × 600 picture covers.
SDL_Rect windowRect(SDL_Window* window, int left, int top, int right, int bottom) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const int x = left * width / 800;
    const int y = top * height / 600;
    return {x, y, right * width / 800 - x, bottom * height / 600 - y};
}

// Every frame used to be sent to the window; at rest only the title's
// animation, which steps every 50 ms, changes the picture.
TEST_F(WholeGameTest, TheTitleAtRestReachesTheWindowOnlyWhenItChanges) {
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    movePointer(*app, 600, 150); // over nothing
    frames(*app, 3);

    const std::uint64_t shownBefore = app->framesShown();
    frames(*app, 125); // two seconds
    const std::uint64_t shownAtRest = app->framesShown() - shownBefore;
    EXPECT_LE(shownAtRest, 45U) << "about 40 animation steps in 125 frames";
    EXPECT_GE(shownAtRest, 20U) << "the animation still moves";

    // A hover lights Start in the very next frame. The left end of the
    // button is compared: the pointer is drawn right of and below its spot.
    const SDL_Rect startLeftEnd = windowRect(app->window(), 312, 205, 360, 256);
    const std::uint64_t unlit = plorix_test::windowChecksum(app->window(), startLeftEnd);
    movePointer(*app, 430, 230);
    app->frameAfter(kFrameMs);
    ASSERT_EQ(world->state.hoverId, layout::title::kStartId);
    EXPECT_NE(plorix_test::windowChecksum(app->window(), startLeftEnd), unlit);

    // Animation steps reach the window in the frame their timer fires in
    // (some steps show the same picture).
    const SDL_Rect animation = windowRect(app->window(), 22, 360, 147, 540);
    int stepsSeen = 0;
    for (int step = 0; step < layout::title::kTitleFrames; ++step) {
        const std::uint64_t before = plorix_test::windowChecksum(app->window(), animation);
        const std::uint64_t shown = app->framesShown();
        const std::int32_t titleFrame = world->flow.titleFrame;
        app->frameAfter(kTitleFramePeriodMs + 1); // the timer fires after its period
        ASSERT_NE(world->flow.titleFrame, titleFrame);
        if (plorix_test::windowChecksum(app->window(), animation) != before) {
            ++stepsSeen;
            EXPECT_EQ(app->framesShown(), shown + 1);
        }
    }
    EXPECT_GT(stepsSeen, 0);
    app->exit();
}

// Each frame is drawn only where its drawings differ from the last frame's.
// Through the title's hovers and animation, the options page, a game played
// with the keys (moves, turns, holds, drops, cleared rows, pause, the leave
// question, the end and its card) and the window losing its focus, every
// frame's picture is checked against the same frame drawn whole.
TEST_F(WholeGameTest, EveryFrameDrawnInPartsIsTheFrameDrawnWhole) {
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    app->setCheckChangedParts(true);
    GameState& s = world->state;
    const auto checked = [&app](const char* where) {
        EXPECT_EQ(app->framesDrawnWrong(), 0U) << where;
        if (!app->lastWrongParts().empty()) {
            const VoZerada::ZuPixelRect& wrong = app->lastWrongParts().front();
            ADD_FAILURE() << where << ": drawn wrong at (" << wrong.left << ", " << wrong.top
                          << ") to (" << wrong.right << ", " << wrong.bottom << ")";
        }
    };

    for (int y = 200; y < 600; y += 23) {
        movePointer(*app, 400, y);
        frames(*app, 4);
    }
    checked("title");
    clickAt(*app, 400, 505); // Options
    ASSERT_EQ(s.menuPage, kMenuPageOptions);
    const layout::LayoutRect volumeDown = layout::options::kVolumeDown.clickHit;
    clickAt(*app, (volumeDown.left + volumeDown.right) / 2,
            (volumeDown.top + volumeDown.bottom) / 2);
    for (int x = 100; x < 800; x += 61) {
        movePointer(*app, x, 300);
        frames(*app, 2);
    }
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(s.menuPage, kMenuPageMain);
    checked("options");

    clickAt(*app, 398, 230); // Start
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    frames(*app, 10);
    clickAt(*app, 221, 499); // skip the tutorial
    movePointer(*app, 700, 580);
    const SDL_Scancode moves[] = {SDL_SCANCODE_LEFT,  SDL_SCANCODE_UP,  SDL_SCANCODE_RIGHT,
                                  SDL_SCANCODE_RIGHT, SDL_SCANCODE_TAB, SDL_SCANCODE_DOWN};
    for (int round = 0; round < 8; ++round) {
        for (const SDL_Scancode move : moves) {
            typeKey(*app, move);
            frames(*app, 3);
        }
    }
    checked("play");
    ASSERT_EQ(s.gameOver, 0);
    typeKey(*app, SDL_SCANCODE_SPACE);
    frames(*app, 30);
    typeKey(*app, SDL_SCANCODE_P);
    frames(*app, 60);
    typeKey(*app, SDL_SCANCODE_P);
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    ASSERT_NE(s.questionCard, kNoQuestion);
    frames(*app, 20);
    typeKey(*app, SDL_SCANCODE_ESCAPE); // stays
    checked("pause and question");

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(app->window());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    frames(*app, 20);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(focus);
    frames(*app, 5);
    checked("focus lost and back");

    for (int frame = 0; s.gameOverCard == 0 && frame < 60'000 / static_cast<int>(kFrameMs);
         ++frame) {
        key(*app, SDL_SCANCODE_SPACE, frame % 8 == 0);
        app->frameAfter(kFrameMs);
    }
    key(*app, SDL_SCANCODE_SPACE, false);
    frames(*app, 30);
    EXPECT_EQ(s.gameOverCard, 1);
    checked("the game's end");
    app->exit();
}

/// What a game is after a run: what play depends on, and how its pause went.
struct PlayOutcome {
    Well well;
    std::int32_t score = 0;
    std::int32_t pieceX = 0;
    std::int32_t pieceY = 0;
    PieceGrid current;
    PieceGrid preview;
    std::uint32_t playTimeMs = 0;
    bool operator==(const PlayOutcome& other) const {
        return well == other.well && score == other.score && pieceX == other.pieceX &&
               pieceY == other.pieceY && current.chars == other.current.chars &&
               preview.chars == other.preview.chars && playTimeMs == other.playTimeMs;
    }
};

// A paused game rests between the steps of its pulse instead of running a
// frame every 16 ms. The same keys at the same times give the same game
// either way: played, paused for three seconds, resumed and played again,
// it ends in the same well, score, pieces and time played, while the rest
// ran a few frames in place of many and the pulse still moved.
TEST_F(WholeGameTest, APauseSleptThroughGivesTheSameGameAsAPausePolled) {
    const auto play = [this](bool rest, int* pausedFrames, int* pulseSteps) {
        const plorix_test::ScratchFolder save;
        const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
        auto world = std::make_unique<GameWorld>();
        auto app = startApplication(*world);
        std::uint32_t restMs = 0;
        app->setFrameClock({[] { return gNowMs; }, [](std::uint32_t) {},
                            [&restMs](std::uint32_t ms) { restMs = ms; }});
        GameState& s = world->state;
        platform::seedRandom(2027);
        clickAt(*app, 398, 230); // Start
        clickAt(*app, 221, 499); // skip the tutorial
        movePointer(*app, 700, 580);
        for (const SDL_Scancode move : {SDL_SCANCODE_LEFT, SDL_SCANCODE_UP, SDL_SCANCODE_LEFT}) {
            typeKey(*app, move);
            frames(*app, 20);
        }
        typeKey(*app, SDL_SCANCODE_P);
        EXPECT_EQ(s.paused, 1);
        const std::uint32_t pausedAtMs = gNowMs;
        constexpr std::uint32_t kPauseMs = 3000;
        std::int32_t pulse = world->flow.pulseAlpha;
        restMs = 0;
        while (gNowMs - pausedAtMs < kPauseMs) {
            const std::uint32_t leftMs = kPauseMs - (gNowMs - pausedAtMs);
            const std::uint32_t stepMs = rest && restMs > 0 ? restMs : kFrameMs;
            restMs = 0;
            app->frameAfter(std::min(stepMs, leftMs));
            ++*pausedFrames;
            *pulseSteps += world->flow.pulseAlpha != pulse ? 1 : 0;
            pulse = world->flow.pulseAlpha;
        }
        typeKey(*app, SDL_SCANCODE_P);
        EXPECT_EQ(s.paused, 0);
        for (const SDL_Scancode move : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_SPACE}) {
            typeKey(*app, move);
            frames(*app, 40);
        }
        const PlayOutcome outcome{s.well,         s.gameScore,    s.pieceX,    s.pieceY,
                                  s.currentPiece, s.previewPiece, s.playTimeMs};
        app->exit();
        return outcome;
    };
    int polledFrames = 0;
    int polledSteps = 0;
    int restedFrames = 0;
    int restedSteps = 0;
    const PlayOutcome polled = play(false, &polledFrames, &polledSteps);
    const PlayOutcome rested = play(true, &restedFrames, &restedSteps);
    EXPECT_TRUE(rested == polled);
    EXPECT_EQ(rested.playTimeMs, polled.playTimeMs);
    EXPECT_EQ(rested.score, polled.score);
    EXPECT_GT(polled.score, 0) << "a piece was dropped";
    EXPECT_GE(polledFrames, 180);
    EXPECT_LE(restedFrames, 45) << "about three frames a step of the pulse";
    EXPECT_GE(restedSteps, 10);
    EXPECT_NEAR(restedSteps, polledSteps, 1);
}

// --- Pictures that name the keys -------------------------------------------------

/// The game's 800 × 600 picture as each drawing pass leaves it, and the
/// banner's place in it, read inside the pass.
class DrawnPicture {
public:
    DrawnPicture(GameWorld& world, SteppedApplication& app) : pixels_(800 * 600 * 4) {
        auto draw = world.hooks.drawScreen;
        world.hooks.drawScreen = [this, draw, &world, &app](GameState& state, double elapsed) {
            draw(state, elapsed);
            bannerAt_ = layout::well::bannerAt(world.flow.pulseAlpha);
            EXPECT_EQ(SDL_RenderReadPixels(app.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                           pixels_.data(), 800 * 4),
                      0)
                << SDL_GetError();
        };
    }

    [[nodiscard]] const std::uint8_t* at(int x, int y) const {
        return pixels_.data() +
               (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
    }
    /// Where the pause banner was drawn in the last pass.
    [[nodiscard]] layout::LayoutPoint bannerAt() const { return bannerAt_; }

private:
    std::vector<std::uint8_t> pixels_;
    layout::LayoutPoint bannerAt_;
};

/// Whether the last picture shows, in `slot` of a picture drawn at
/// `pictureAt`, the name of the key `code` as the key-name sheet holds it:
/// every solid pixel of the name's cell is there unchanged.
::testing::AssertionResult namesKey(const DrawnPicture& drawn,
                                    const layout::key_labels::KeySlot& slot,
                                    layout::LayoutPoint pictureAt, std::int32_t code) {
    const testing::Picture& sheet =
        testing::GeneratedData::instance().picture(std::string(layout::pictures::kKeyLabels));
    if (!sheet.valid()) {
        return ::testing::AssertionFailure() << "the key-name sheet does not decode";
    }
    const layout::LayoutRect cell = layout::key_labels::labelSource(slot.style, gameKeyIndex(code));
    const layout::LayoutRect area = slot.onScreen(pictureAt);
    int solid = 0;
    int changed = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const std::uint8_t* name = sheet.at(cell.left + x, cell.top + y);
            if (name[3] == 255) {
                ++solid;
                changed +=
                    std::equal(name, name + 3, drawn.at(area.left + x, area.top + y)) ? 0 : 1;
            }
        }
    }
    if (solid < 40 || changed > 0) {
        return ::testing::AssertionFailure()
               << changed << " of " << solid << " solid pixels of " << keyName(code) << " differ";
    }
    return ::testing::AssertionSuccess() << keyName(code) << " is named";
}

// A key bound on the keys page is the one the pictures name: the hold
// button, the pause banner and the instructions' key table show its name
// where they showed the shipped key's.
TEST_F(WholeGameTest, ThePicturesNameTheKeysBoundOnTheKeysPage) {
    namespace labels = layout::key_labels;
    const plorix_test::ScratchFolder save;
    const plorix_test::ScopedEnv saveHome("XDG_DATA_HOME", save.path().c_str());
    auto world = std::make_unique<GameWorld>();
    auto app = startApplication(*world);
    const DrawnPicture drawn(*world, *app);
    GameState& s = world->state;
    const labels::KeySlot& holdSlot = labels::kHoldButtonSlots[0];
    const labels::KeySlot& pauseSlot = labels::kPauseBannerSlots[0];
    const auto playAndPause = [&](SDL_Scancode pauseKey) {
        clickAt(*app, 398, 230); // Start
        ASSERT_EQ(s.screenMode, kScreenModeGame);
        if (tutorialShowing(s)) {
            clickAt(*app, 221, 499); // skip the tutorial
        }
        ASSERT_FALSE(tutorialShowing(s));
        frames(*app, 2);
        typeKey(*app, pauseKey);
        ASSERT_EQ(s.paused, 1);
    };
    const auto bindOnKeysPage = [&](KeyAction action, SDL_Scancode scancode) {
        const layout::LayoutRect row = layout::keys::rowHit(static_cast<int>(actionIndex(action)));
        clickAt(*app, (row.left + row.right) / 2, (row.top + row.bottom) / 2);
        typeKey(*app, scancode);
    };

    playAndPause(SDL_SCANCODE_P);
    EXPECT_TRUE(namesKey(drawn, holdSlot, layout::play::kHoldButtonAt, 444));
    EXPECT_TRUE(namesKey(drawn, pauseSlot, drawn.bannerAt(), 15));
    escapeAndConfirm(*app); // back to the title

    clickAt(*app, 400, 505); // Options
    const layout::LayoutRect keysControl = layout::options::kKeysPage.clickHit;
    clickAt(*app, (keysControl.left + keysControl.right) / 2,
            (keysControl.top + keysControl.bottom) / 2);
    ASSERT_EQ(s.menuPage, kMenuPageKeys);
    bindOnKeysPage(KeyAction::pause, SDL_SCANCODE_F);
    bindOnKeysPage(KeyAction::hold, SDL_SCANCODE_J);
    ASSERT_EQ(s.pauseKeyCode, 5);
    ASSERT_EQ(s.holdKeyCode, 9);
    typeKey(*app, SDL_SCANCODE_ESCAPE); // back to the options
    clickAt(*app, 772, 572);            // and to the title

    playAndPause(SDL_SCANCODE_F);
    EXPECT_TRUE(namesKey(drawn, holdSlot, layout::play::kHoldButtonAt, 9));
    EXPECT_FALSE(namesKey(drawn, holdSlot, layout::play::kHoldButtonAt, 444));
    EXPECT_TRUE(namesKey(drawn, pauseSlot, drawn.bannerAt(), 5));
    EXPECT_FALSE(namesKey(drawn, pauseSlot, drawn.bannerAt(), 15));
    escapeAndConfirm(*app);

    clickAt(*app, 400, 290); // Instructions, then on to the key table
    for (int page = 0; page < labels::kKeyTablePage; ++page) {
        clickAt(*app, 750, 296);
    }
    ASSERT_EQ(world->flow.instructionPage, labels::kKeyTablePage);
    struct Row {
        labels::KeySlot slot;
        std::int32_t code;
    };
    for (const Row& row : {Row{labels::kKeyTableSlots[0], 29}, Row{labels::kKeyTableSlots[6], 9},
                           Row{labels::kKeyTableSlots[7], 5}}) {
        EXPECT_TRUE(namesKey(drawn, row.slot, {0, 0}, row.code));
    }
    EXPECT_FALSE(namesKey(drawn, labels::kKeyTableSlots[7], {0, 0}, 15));
    app->exit();
}

// --- The keyboard alone ---------------------------------------------------------

class KeyboardMenusTest : public WholeGameTest {
protected:
    /// The game started with a save folder of its own; `world` and `app`
    /// live until the test ends.
    void start() {
        world = std::make_unique<GameWorld>();
        app = startApplication(*world);
    }

    void TearDown() override {
        if (app) {
            app->exit();
        }
    }

    const plorix_test::ScratchFolder save_;
    const plorix_test::ScopedEnv saveHome_{"XDG_DATA_HOME", save_.path().c_str()};
    std::unique_ptr<GameWorld> world;
    std::unique_ptr<SteppedApplication> app;

    /// `scancode` typed while `modifier` is held.
    static void typeWith(SteppedApplication& app, SDL_Scancode modifier, SDL_Scancode scancode) {
        key(app, modifier, true);
        app.frameAfter(kFrameMs);
        typeKey(app, scancode);
        key(app, modifier, false);
        app.frameAfter(kFrameMs);
    }

    static void typeTimes(SteppedApplication& app, SDL_Scancode scancode, int times) {
        for (int i = 0; i < times; ++i) {
            typeKey(app, scancode);
        }
    }
};

// Title, options, a change there, back, and a game started, without the
// mouse: the highlight is the hover's, the same presses act.
TEST_F(KeyboardMenusTest, TheMenusWorkWithTheKeyboardAlone) {
    namespace title = layout::title;
    start();
    GameState& s = world->state;
    EXPECT_EQ(s.hoverId, 0) << "nothing is lit before the first key";

    typeKey(*app, SDL_SCANCODE_UP);
    EXPECT_EQ(s.hoverId, title::kStartId) << "the first key lights Start, whatever its way";
    EXPECT_TRUE(keyboardHasHighlight(*world));
    typeTimes(*app, SDL_SCANCODE_DOWN, 5);
    EXPECT_EQ(s.hoverId, title::kOptionsId);
    typeWith(*app, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_TAB);
    EXPECT_EQ(s.hoverId, title::kSoundId) << "Shift-Tab goes back";
    typeKey(*app, SDL_SCANCODE_TAB);
    EXPECT_EQ(s.hoverId, title::kOptionsId);
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.menuPage, kMenuPageOptions);

    // The language switch in the top corner is lit on arrival, the game
    // modes follow: Space on the second one chooses it.
    EXPECT_EQ(world->flow.optionHover, layout::options::kLanguage.hoverId);
    typeTimes(*app, SDL_SCANCODE_DOWN, 2);
    typeKey(*app, SDL_SCANCODE_SPACE);
    EXPECT_EQ(s.gameMode, 1);
    // Back round past the first mode, the language switch, the way out, the
    // window's stretch and the effects switch to the music volume: Left
    // lowers it.
    const std::int32_t volume = world->flow.musicVolumePercent;
    typeTimes(*app, SDL_SCANCODE_UP, 7);
    EXPECT_EQ(world->flow.optionHover, layout::options::kVolumeUp.hoverId);
    typeKey(*app, SDL_SCANCODE_LEFT);
    EXPECT_EQ(world->flow.musicVolumePercent, volume - 5);

    typeKey(*app, SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(s.menuPage, kMenuPageMain) << "Escape leaves the page";
    EXPECT_FALSE(app->isQuitRequested());
    EXPECT_EQ(readSettingInt(world->store, settings_key::kMusicVolume, -1), volume - 5)
        << "stored as the page's own way out stores it";
    EXPECT_EQ(s.hoverId, title::kOptionsId) << "back on the item that opened the page";

    typeTimes(*app, SDL_SCANCODE_UP, 5);
    EXPECT_EQ(s.hoverId, title::kStartId);
    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(s.screenMode, kScreenModeGame);
    EXPECT_EQ(s.gameMode, 1);
}

// The peg board's marble is the main menu's last stop: the keyboard
// reaches it past the fullscreen switch, lights it, and Return opens the
// board; its back button leads home again.
TEST_F(KeyboardMenusTest, TheKeyboardFindsThePegBoardPastTheFullscreenSwitch) {
    namespace title = layout::title;
    start();
    GameState& s = world->state;
    typeKey(*app, SDL_SCANCODE_UP); // Start
    typeWith(*app, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_TAB);
    EXPECT_EQ(s.hoverId, title::kPegBoardId) << "back round from Start";
    typeWith(*app, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_TAB);
    EXPECT_EQ(s.hoverId, title::kFullscreenId);
    typeKey(*app, SDL_SCANCODE_DOWN);
    ASSERT_EQ(s.hoverId, title::kPegBoardId);
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.screenMode, kScreenModePegBoard);
    EXPECT_EQ(s.menuPage, kMenuPagePegBoard);
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(s.screenMode, kScreenModeTitle) << "Escape leads home from the board";
    EXPECT_FALSE(app->isQuitRequested());
}

// In a game the pointer hides from the first key that plays and shows
// again when the mouse moves.
TEST_F(KeyboardMenusTest, ThePointerHidesWhileTheKeyboardPlays) {
    start();
    GameState& s = world->state;
    typeKey(*app, SDL_SCANCODE_UP); // Start
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    EXPECT_FALSE(world->flow.pointerHidden);
    typeKey(*app, SDL_SCANCODE_ESCAPE); // skips the tutorial
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    typeKey(*app, SDL_SCANCODE_LEFT);
    EXPECT_TRUE(world->flow.pointerHidden);
    typeKey(*app, SDL_SCANCODE_RIGHT);
    EXPECT_TRUE(world->flow.pointerHidden) << "stays hidden while the keys play";
    movePointer(*app, 300, 300);
    app->frameAfter(kFrameMs);
    EXPECT_FALSE(world->flow.pointerHidden) << "the mouse moved";
}

// The stretch switch of the options page with the keyboard alone: Return
// flips the window between its shape kept and stretched at once, and the
// choice is there again at the next start.
TEST_F(KeyboardMenusTest, TheKeyboardStretchesThePictureAndTheNextStartKeepsIt) {
    namespace opt = layout::options;
    start();
    ASSERT_EQ(app->pictureFit(), VoZerada::ZuPictureFit::KeepShape);
    typeTimes(*app, SDL_SCANCODE_UP, 6); // Start, then up round to Options
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(world->state.menuPage, kMenuPageOptions);
    // The language switch is lit on arrival; back round past Back and the
    // keys page lies the stretch.
    typeTimes(*app, SDL_SCANCODE_UP, 3);
    ASSERT_EQ(world->flow.optionHover, opt::kStretch.hoverId);

    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(app->pictureFit(), VoZerada::ZuPictureFit::Stretch);
    EXPECT_EQ(app->eventDispatcher()->pictureFit(), VoZerada::ZuPictureFit::Stretch)
        << "the pointer is mapped through the same fit";
    EXPECT_EQ(readSettingInt(world->store, settings_key::kStretchToWindow, -1), 1);
    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(app->pictureFit(), VoZerada::ZuPictureFit::KeepShape);
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(app->pictureFit(), VoZerada::ZuPictureFit::Stretch);
    app->exit();
    app.reset();

    start();
    EXPECT_EQ(app->pictureFit(), VoZerada::ZuPictureFit::Stretch) << "kept across a restart";
}

// The mouse takes the highlight back as soon as it moves, and Return with
// nothing lit starts a game.
TEST_F(KeyboardMenusTest, TheMouseTakesTheHighlightBackAndReturnStarts) {
    namespace title = layout::title;
    start();
    GameState& s = world->state;

    typeTimes(*app, SDL_SCANCODE_DOWN, 2); // Start, then Instructions
    ASSERT_EQ(s.hoverId, title::kInstructionsId);
    movePointer(*app, 398, 340); // over Highscores
    app->frameAfter(kFrameMs);
    EXPECT_EQ(s.hoverId, title::kHighscoresId);
    EXPECT_FALSE(keyboardHasHighlight(*world));
    movePointer(*app, 600, 150); // over nothing
    app->frameAfter(kFrameMs);
    ASSERT_EQ(s.hoverId, 0);

    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(s.screenMode, kScreenModeGame);
}

// The instructions page by page with Left and Right, the peg board's holes
// with the arrows, and the tutorial's card with Return and Escape.
TEST_F(KeyboardMenusTest, PagesBoardAndTutorialTakeTheirKeys) {
    start();
    GameState& s = world->state;

    typeTimes(*app, SDL_SCANCODE_DOWN, 2); // Instructions
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.menuPage, kMenuPageInstructions);
    typeTimes(*app, SDL_SCANCODE_RIGHT, 2);
    EXPECT_EQ(world->flow.instructionPage, 2);
    typeKey(*app, SDL_SCANCODE_LEFT);
    EXPECT_EQ(world->flow.instructionPage, 1);
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(s.menuPage, kMenuPageMain);

    ASSERT_TRUE(openPegBoard(*world)); // its way in is a hidden spot for the pointer
    app->frameAfter(kFrameMs);
    // The keyboard had the highlight: it moves on to the board's first hole
    // (the top row's, column 2). The arrows move over the board, Return
    // takes a peg and jumps it.
    const PegBoard& board = world->pegBoard;
    EXPECT_EQ(board.hoverCell, (PegCellPos{2, 0}));
    typeKey(*app, SDL_SCANCODE_DOWN);
    typeKey(*app, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(board.hoverCell, (PegCellPos{3, 1}));
    typeKey(*app, SDL_SCANCODE_RETURN); // the peg two above the middle hole
    EXPECT_EQ(board.holdState, kHandHoldingPeg);
    typeKey(*app, SDL_SCANCODE_DOWN);
    typeKey(*app, SDL_SCANCODE_DOWN);
    EXPECT_EQ(board.hoverCell, (PegCellPos{3, 3}));
    typeKey(*app, SDL_SCANCODE_RETURN); // jumped into the middle
    EXPECT_EQ(board.at({3, 3}), 2) << "a peg in the middle";
    EXPECT_EQ(board.at({3, 2}), 1) << "the jumped peg is gone";
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(s.screenMode, kScreenModeTitle);
    EXPECT_FALSE(app->isQuitRequested());

    EXPECT_EQ(s.hoverId, layout::title::kInstructionsId) << "lit where the menu was left";
    typeKey(*app, SDL_SCANCODE_UP);
    typeKey(*app, SDL_SCANCODE_RETURN); // a game, with its tutorial
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    ASSERT_EQ(s.tutorialPage, 0);
    typeKey(*app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(s.tutorialPage, 1) << "Return goes to the next card";
    typeKey(*app, SDL_SCANCODE_SPACE);
    EXPECT_EQ(s.tutorialPage, 2) << "so does Space";
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(s.screenMode, kScreenModeGame) << "Escape on a card does not leave the game";
    EXPECT_EQ(s.tutorialSkipped, 1);
    escapeAndConfirm(*app);
    EXPECT_EQ(s.screenMode, kScreenModeTitle);
}

// F11 and Alt+Return switch fullscreen on any screen and store it; that
// Return does nothing else.
TEST_F(KeyboardMenusTest, FullscreenKeysSwitchAndStoreIt) {
    start();
    GameState& s = world->state;
    const auto stored = [&] { return readSettingInt(world->store, settings_key::kFullScreen, -1); };
    const std::int32_t before = stored();

    typeKey(*app, SDL_SCANCODE_F11);
    EXPECT_NE(stored(), before);
    EXPECT_EQ(world->flow.fullScreen, stored());
    typeWith(*app, SDL_SCANCODE_LALT, SDL_SCANCODE_RETURN);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s.screenMode, kScreenModeTitle) << "that Return did not start a game";

    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    typeKey(*app, SDL_SCANCODE_F11);
    EXPECT_NE(stored(), before) << "during a game too";
    EXPECT_EQ(s.tutorialPage, 0) << "and F11 is no card's Return";
}

// Switching fullscreen from the keyboard keeps the highlight: for a moment
// the pointer's place on the picture moves with the window, which is no
// move of the mouse; a move after that gives the highlight to the mouse.
TEST_F(KeyboardMenusTest, SwitchingFullscreenFromTheKeyboardKeepsTheHighlight) {
    start();
    typeKey(*app, SDL_SCANCODE_DOWN);
    ASSERT_NE(world->flow.focus.stop, std::nullopt);
    typeKey(*app, SDL_SCANCODE_F11);
    movePointer(*app, 100, 100);
    app->frameAfter(kFrameMs);
    EXPECT_NE(world->flow.focus.stop, std::nullopt) << "the window moved the pointer's place";
    frames(*app, 40);
    movePointer(*app, 300, 300);
    app->frameAfter(kFrameMs);
    EXPECT_EQ(world->flow.focus.stop, std::nullopt) << "the mouse moved";
    typeKey(*app, SDL_SCANCODE_F11);
}

// A name picked letter by letter with Up, Down and Right, as a pad's
// d-pad does, Left going back a place, and confirmed with Return.
TEST_F(KeyboardMenusTest, ANameCanBePickedWithTheArrows) {
    start();
    GameState& s = world->state;
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    s.gameScore = 20'000;
    typeKey(*app, SDL_SCANCODE_ESCAPE); // the tutorial
    escapeAndConfirm(*app);             // the game
    ASSERT_EQ(s.newHighscore, 1);

    typeKey(*app, SDL_SCANCODE_UP); // A
    typeKey(*app, SDL_SCANCODE_UP); // B
    typeKey(*app, SDL_SCANCODE_RIGHT);
    typeKey(*app, SDL_SCANCODE_DOWN); // Z
    typeKey(*app, SDL_SCANCODE_DOWN); // Y
    typeKey(*app, SDL_SCANCODE_RIGHT);
    typeKey(*app, SDL_SCANCODE_UP);   // A
    typeKey(*app, SDL_SCANCODE_LEFT); // and back: the A goes
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.newHighscore, 0);
    EXPECT_EQ(loadHighscores(world->store).rows[0].name, layout::texts::playerName("BY"));
}

// An arrow held from the game into the name entry picks nothing there, even
// once it would repeat, and even while Right, pressed there, repeats.
TEST_F(KeyboardMenusTest, AnArrowHeldIntoANewScreenDoesNothingThere) {
    struct Case {
        const char* what;
        std::optional<SDL_Scancode> heldThere;
    };
    for (const Case& c :
         {Case{"held alone", std::nullopt}, Case{"with Right", SDL_SCANCODE_RIGHT}}) {
        SCOPED_TRACE(c.what);
        start();
        GameState& s = world->state;
        typeKey(*app, SDL_SCANCODE_RETURN);
        typeKey(*app, SDL_SCANCODE_ESCAPE); // the tutorial
        s.gameScore = 20'000;
        key(*app, SDL_SCANCODE_DOWN, true);
        frames(*app, 5);
        escapeAndConfirm(*app);
        ASSERT_EQ(s.newHighscore, 1);
        if (c.heldThere) {
            key(*app, *c.heldThere, true);
        }
        frames(*app, 60); // a second, well past the repeat delay
        if (c.heldThere) {
            key(*app, *c.heldThere, false);
        }
        key(*app, SDL_SCANCODE_DOWN, false);
        frames(*app, 2);
        EXPECT_EQ(world->nameEntry.entryLength, 0);
        typeKey(*app, SDL_SCANCODE_DOWN);
        EXPECT_EQ(world->nameEntry.entryLength, 1) << "a press made there picks";
        app->exit();
        app.reset();
    }
}

// The drop key held from a game to its end and on through the card, the
// title and the options page steps no value there. Left held on the page
// repeats on its own: it used to take the held drop key's repeats along,
// which ran the highlight down the page while Left stepped back every
// stepper it passed, the tile set from Crystal to Jelly among them.
TEST_F(KeyboardMenusTest, TheDropKeyHeldFromAGameStepsNothingOnTheOptionsPage) {
    struct Choice {
        const char* what;
        std::int32_t (*held)(const GameWorld&);
        std::string_view setting;
    };
    const Choice choices[] = {
        {"tile set", [](const GameWorld& w) { return w.state.tileStyle; },
         settings_key::kTileStyle},
        {"tile-set preview", [](const GameWorld& w) { return w.flow.tilePreviewOffset; },
         settings_key::kTilePreviewOffset},
        {"Dig Out depth", [](const GameWorld& w) { return w.state.rubbleDepthChoice; },
         settings_key::kDigOutDepth},
        {"Rising pace", [](const GameWorld& w) { return w.state.risePaceChoice; },
         settings_key::kRisingPace},
        {"time limit", [](const GameWorld& w) { return w.state.timeLimit; },
         settings_key::kTimeLimit},
        {"theme", [](const GameWorld& w) { return w.state.backgroundTheme; }, settings_key::kTheme},
        {"controls", [](const GameWorld& w) { return w.state.controls; }, settings_key::kControls},
        {"music volume", [](const GameWorld& w) { return w.flow.musicVolumePercent; },
         settings_key::kMusicVolume},
        {"sound effects", [](const GameWorld& w) { return w.state.playSound; },
         settings_key::kPlaySound},
    };
    start();
    GameState& s = world->state;
    clickAt(*app, 398, 230); // Start
    clickAt(*app, 221, 499); // skip
    key(*app, SDL_SCANCODE_DOWN, true);
    for (int frame = 0; s.gameOverCard == 0 && frame < 120'000 / static_cast<int>(kFrameMs);
         ++frame) {
        app->frameAfter(kFrameMs);
    }
    ASSERT_EQ(s.gameOverCard, 1) << "the held drop key fills the well";
    typeKey(*app, SDL_SCANCODE_ESCAPE); // the card's Menu
    ASSERT_EQ(s.screenMode, kScreenModeTitle);
    clickAt(*app, 398, 505); // Options
    ASSERT_EQ(s.menuPage, kMenuPageOptions);
    const layout::LayoutRect theme =
        layout::options::valueBoxHit(layout::options::kRows[layout::options::kThemeRow].hit);
    for (int step = 0; step < 2; ++step) { // so that a step back would show
        clickAt(*app, (theme.left + theme.right) / 2, (theme.top + theme.bottom) / 2);
    }
    ASSERT_EQ(s.backgroundTheme, 2);
    std::vector<std::int32_t> before;
    for (const Choice& choice : choices) {
        before.push_back(choice.held(*world));
    }
    const LevelCode codeBefore = s.levelCode;

    typeKey(*app, SDL_SCANCODE_TAB); // lights Classic, which Left does not step
    key(*app, SDL_SCANCODE_LEFT, true);
    frames(*app, 3000 / static_cast<int>(kFrameMs));
    key(*app, SDL_SCANCODE_LEFT, false);
    EXPECT_EQ(world->flow.focus.stop, 0) << "the highlight stays where it was put";
    typeKey(*app, SDL_SCANCODE_ESCAPE); // leaves the page, storing what it keeps till then
    ASSERT_EQ(s.menuPage, kMenuPageMain);
    key(*app, SDL_SCANCODE_DOWN, false);
    frames(*app, 2);

    for (std::size_t i = 0; i < std::size(choices); ++i) {
        SCOPED_TRACE(choices[i].what);
        EXPECT_EQ(choices[i].held(*world), before[i]) << "in memory";
        EXPECT_EQ(readSettingInt(world->store, choices[i].setting, -1), before[i]) << "on disk";
    }
    EXPECT_EQ(s.levelCode, codeBefore) << "in memory";
    EXPECT_EQ(readPlayChoices(world->store).levelCode, codeBefore) << "on disk";
}

// The way to the keys page and a binding there, with the keyboard alone.
TEST_F(KeyboardMenusTest, AKeyIsBoundWithTheKeyboardAlone) {
    start();
    GameState& s = world->state;
    typeTimes(*app, SDL_SCANCODE_UP, 6); // Start, then up round to Options
    ASSERT_EQ(s.hoverId, layout::title::kOptionsId);
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.menuPage, kMenuPageOptions);
    typeWith(*app, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_TAB);
    EXPECT_EQ(world->flow.optionHover, layout::options::kLeavePage.hoverId)
        << "back round from the first control to the way out";
    typeWith(*app, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_TAB);
    EXPECT_EQ(world->flow.optionHover, layout::options::kKeysPage.hoverId);
    typeKey(*app, SDL_SCANCODE_RETURN);
    ASSERT_EQ(s.menuPage, kMenuPageKeys);

    typeKey(*app, SDL_SCANCODE_RETURN); // the first row waits for its key
    ASSERT_TRUE(keysPageWaiting(*world));
    EXPECT_EQ(s.hoverId, keysPageItemHoverId(0)) << "lit while it waits";
    typeKey(*app, SDL_SCANCODE_DOWN); // bound, not moving the highlight
    EXPECT_FALSE(keysPageWaiting(*world));
    EXPECT_EQ(s.moveLeftKeyCode, game_key::kDown);
    EXPECT_EQ(s.dropKeyCode, game_key::kLeft) << "the two keys swapped";
    EXPECT_EQ(s.hoverId, keysPageItemHoverId(0)) << "the highlight stayed on its row";

    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(s.menuPage, kMenuPageOptions);
    typeKey(*app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(s.menuPage, kMenuPageMain);
    EXPECT_FALSE(app->isQuitRequested());
}

// The title, a page and a name, with a pad plugged in at the title: the
// d-pad moves the highlight, A acts, B goes back but never quits, and the
// d-pad picks a name's letters.
TEST_F(KeyboardMenusTest, TheMenusAndANameWorkWithAGamepadAlone) {
    namespace title = layout::title;
    const VirtualPads pads;
    start();
    GameState& s = world->state;
    const SDL_JoystickID pad = VirtualPads::plugIn();
    app->frameAfter(kFrameMs);
    const auto tapTimes = [&](SDL_GameControllerButton button, int times) {
        for (int i = 0; i < times; ++i) {
            VirtualPads::tap(*app, pad, button);
        }
    };

    tapTimes(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 6);
    EXPECT_EQ(s.hoverId, title::kOptionsId);
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(s.menuPage, kMenuPageOptions);
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(s.menuPage, kMenuPageMain) << "B goes back";
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(app->isQuitRequested()) << "B on the main menu does not quit";

    tapTimes(SDL_CONTROLLER_BUTTON_DPAD_UP, 5);
    EXPECT_EQ(s.hoverId, title::kStartId);
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(s.screenMode, kScreenModeGame);
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(s.tutorialPage, 1) << "A goes to the next card";
    s.gameScore = 20'000;
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(s.tutorialSkipped, 1) << "B skips the tutorial";
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_EQ(s.questionCard, kQuestionLeaveGame) << "Back asks first";
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(s.newHighscore, 1);

    tapTimes(SDL_CONTROLLER_BUTTON_DPAD_UP, 2); // B
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tapTimes(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2); // Y
    VirtualPads::tap(*app, pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(s.newHighscore, 0) << "A confirms";
    EXPECT_EQ(loadHighscores(world->store).rows[0].name, layout::texts::playerName("BY"));
}

// --- The language ------------------------------------------------------------------

/// The game on a desktop of its own locale, with a save folder that lives
/// as long as the test, so that a restart finds what was chosen.
class LanguageTest : public WholeGameTest {
protected:
    void start(platform::LocaleVariables locale) {
        if (app) {
            app->exit();
        }
        app.reset();
        world = std::make_unique<GameWorld>();
        app = startApplication(*world, std::move(locale));
    }

    void TearDown() override {
        if (app) {
            app->exit();
        }
    }

    [[nodiscard]] std::string shown() const {
        return pictureInSlot(world->resources.textures.screenPicture);
    }

    /// The window's pixels where the options page has its heading.
    [[nodiscard]] std::uint64_t optionsHeading() const {
        return plorix_test::windowChecksum(app->window(),
                                           windowRect(app->window(), 300, 5, 500, 52));
    }

    std::unique_ptr<plorix_test::ScratchFolder> save_ =
        std::make_unique<plorix_test::ScratchFolder>();
    std::unique_ptr<plorix_test::ScopedEnv> saveHome_ =
        std::make_unique<plorix_test::ScopedEnv>("XDG_DATA_HOME", save_->path().c_str());
    std::unique_ptr<GameWorld> world;
    std::unique_ptr<SteppedApplication> app;
};

const platform::LocaleVariables kEnglishDesktop{"", "", "", "en_US.UTF-8"};
const platform::LocaleVariables kGermanDesktop{"", "", "", "de_DE.UTF-8"};

// On an English desktop the game starts in English; the options page's
// switch, pressed with the mouse or reached with the keyboard and pressed
// with Return, puts the page in German at once, and the title after it; the
// choice is stored and outlives a restart on the English desktop.
TEST_F(LanguageTest, TheSwitchPutsTheGameInGermanAtOnceAndARestartKeepsIt) {
    namespace opt = layout::options;
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "keyboard" : "mouse");
        save_ = std::make_unique<plorix_test::ScratchFolder>();
        saveHome_.reset();
        saveHome_ =
            std::make_unique<plorix_test::ScopedEnv>("XDG_DATA_HOME", save_->path().c_str());
        start(kEnglishDesktop);
        ASSERT_EQ(world->resources.language, Language::English);
        ASSERT_EQ(shown(), "titel_2_en.png");

        if (byKeyboard) {
            for (int i = 0; i < 6; ++i) {
                typeKey(*app, SDL_SCANCODE_UP); // Start, then up round to Options
            }
            typeKey(*app, SDL_SCANCODE_RETURN);
        } else {
            clickAt(*app, 400, 505); // Options
        }
        ASSERT_EQ(world->state.menuPage, kMenuPageOptions);
        ASSERT_EQ(shown(), "interface_en.png");
        const std::uint64_t englishHeading = optionsHeading();

        if (byKeyboard) {
            ASSERT_EQ(world->flow.optionHover, opt::kLanguage.hoverId) << "lit on arrival";
            typeKey(*app, SDL_SCANCODE_RETURN);
        } else {
            const layout::LayoutPoint deutsch =
                layout::centredIn(opt::languageHalfHit(Language::German), {0, 0});
            clickAt(*app, deutsch.x, deutsch.y);
        }
        EXPECT_EQ(world->resources.language, Language::German);
        EXPECT_EQ(world->state.menuPage, kMenuPageOptions) << "the page stays";
        EXPECT_EQ(shown(), "interface.png");
        EXPECT_NE(optionsHeading(), englishHeading) << "the window shows the German page";
        EXPECT_EQ(pictureInSlot(world->resources.textures.helpPicture), "hb32.png");
        EXPECT_EQ(readChosenLanguage(world->store), Language::German) << "stored at once";

        if (byKeyboard) {
            typeKey(*app, SDL_SCANCODE_ESCAPE);
        } else {
            clickAt(*app, 772, 572); // back
        }
        ASSERT_EQ(world->state.menuPage, kMenuPageMain);
        EXPECT_EQ(shown(), "titel_2.png");
        EXPECT_EQ(pictureInSlot(world->resources.textures.menuHighlights),
                  "hauptmenue_highlights_deu.png");

        start(kEnglishDesktop);
        EXPECT_EQ(world->resources.language, Language::German) << "the choice wins";
        EXPECT_EQ(shown(), "titel_2.png");
        app->exit();
        app.reset();
    }
}

// On a German desktop the game starts in German without storing anything:
// the same save on an English desktop starts in English.
TEST_F(LanguageTest, TheDesktopsLanguageLastsUntilThePlayerChooses) {
    start(kGermanDesktop);
    EXPECT_EQ(world->resources.language, Language::German);
    EXPECT_EQ(shown(), "titel_2.png");
    EXPECT_EQ(pictureInSlot(world->resources.textures.tilesPicture), "tiles1.png");
    EXPECT_EQ(readChosenLanguage(world->store), std::nullopt);

    start(kEnglishDesktop);
    EXPECT_EQ(world->resources.language, Language::English);
    EXPECT_EQ(shown(), "titel_2_en.png");
}

} // namespace
} // namespace plorix
