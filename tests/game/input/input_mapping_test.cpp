// The input mapping over hand-made engine states: the play actions the
// keys hold in a game, which key the menus take and when, the
// control-scheme gates, the pointer, the play screen's buttons and the
// mouse flags of the play actions.

#include "game/input/input_mapping.h"
#include "game/layout/play_screen_layout.h"
#include "game/saved/startup_settings.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace plorix {
namespace {

using VoZerada::ZuKeyCode;
using VoZerada::ZuKeyState;
using VoZerada::ZuMouseState;
namespace button = VoZerada::ZuMouseButton;

// Builds a whole keyboard table in which each entry carries its own index as its code, then marks
// the listed keys as down. The down marks are stored by key code, so the order of the list is
// lost: {Z, C} and {C, Z} give the same table.
ZuKeyState keysDown(std::initializer_list<ZuKeyCode> down) {
    ZuKeyState keys;
    for (int code = 0; code < VoZerada::kZuKeyCodeCount; ++code) {
        keys[code].code = code;
    }
    for (const ZuKeyCode code : down) {
        keys[VoZerada::toInt(code)].down = true;
    }
    return keys;
}

/// The pointer over logical pixel (x, y) of the 800 × 600 picture, with
/// `pressed` buttons held.
ZuMouseState mouseAt(int x, int y, std::initializer_list<int> pressed = {}) {
    ZuMouseState mouse;
    // The half pixel puts the fraction in the middle of the pixel, so scaling it back and cutting
    // off the rest gives x again without rounding error tipping it to a neighbour: x = 400 becomes
    // 400.5 / 800, which scales back to 400.5 and reads as 400.
    mouse.fx = (x + 0.5) / 800.0;
    mouse.fy = (y + 0.5) / 600.0;
    mouse.x = x;
    mouse.y = y;
    for (const int b : pressed) {
        mouse.down[static_cast<std::size_t>(b)] = true;
    }
    return mouse;
}

class InputMappingTest : public ::testing::Test {
protected:
    // Sets the screen and the control scheme and nothing else. Flags, latches and held keys from
    // earlier samples stay in the state, so a test that calls this twice carries them over.
    void inGame(std::int32_t controls) {
        state.screenMode = kScreenModeGame;
        state.controls = controls;
    }
    /// One frame of key mapping with `down` held: the play keys, then the
    /// menus' key.
    void frame(std::initializer_list<ZuKeyCode> down) {
        // Both mappings read the same table, so a key that is down counts for both within one
        // frame. Tests see any change between frames as a press or a release.
        const ZuKeyState keys = keysDown(down);
        mapPlayKeys(state, &keys);
        mapKeys(state, &keys);
    }
    /// The menus took the code.
    void consume() { state.currentKeyCode = game_key::kNone; }

    GameState state;
};

// --- Keys in a game ------------------------------------------------------------

PlayActionSet actions(std::initializer_list<PlayAction> list) {
    // Builds the expected set through playActionIndex, the same index by which the mapped actions
    // are looked up, so the tests do not depend on the order of the actions.
    PlayActionSet set;
    for (const PlayAction action : list) {
        set.set(playActionIndex(action));
    }
    return set;
}

// Every play action has its own held state: keys held together all count,
// and none becomes a code for the menus.
TEST_F(InputMappingTest, InAGameEveryHeldKeyHoldsItsOwnAction) {
    using enum PlayAction;
    struct Case {
        const char* what;
        std::initializer_list<ZuKeyCode> down;
        PlayActionSet held;
    };
    // The expected sets are compared whole, so an action too many fails as well as one missing. In
    // the second row Left and Up must give moveLeft and turn and nothing else.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"Left and Up", {ZuKeyCode::Left, ZuKeyCode::Up}, actions({moveLeft, turn})},
        {"both arrows and P",
         {ZuKeyCode::Right, ZuKeyCode::Left, ZuKeyCode::P},
         actions({moveLeft, moveRight, pause})},
        {"the other keys",
         {ZuKeyCode::Down, ZuKeyCode::Space, ZuKeyCode::End, ZuKeyCode::Tab, ZuKeyCode::Delete},
         actions({softDrop, hardDrop, turnOther, hold, armTeeTurn})},
        {"keys of no action", {ZuKeyCode::K, ZuKeyCode::Digit3, ZuKeyCode::Backspace}, {}},
    };
    // The cases run on one shared state. The last row follows a row with five actions held and
    // still expects an empty set, so the held actions must be worked out anew in each frame and
    // not added up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inGame(kControlsKeyboard);
        frame(c.down);
        EXPECT_EQ(state.playKeys.keysHeld, c.held);
        EXPECT_EQ(state.currentKeyCode, game_key::kNone);
        // A latch of 0 shows that the menus' mapping did not even take the key during the game. An
        // empty code alone would not prove it, since a key can be taken and its code dropped.
        EXPECT_EQ(state.keyLatch, 0);
    }
}

// The keyboard steers where "CONTROLS" lets it; the pause key pauses in
// every scheme; a pad plays whatever the scheme says of the keyboard.
TEST_F(InputMappingTest, SteeringKeysPlayWhereTheControlSchemeLetsThemThePauseKeyEverywhere) {
    using enum PlayAction;
    // Letter codes run in alphabetical order from kLetterA, so K, the eleventh letter, is ten
    // further on.
    constexpr std::int32_t kLetterK = game_key::kLetterA + 10;
    struct Case {
        const char* what;
        std::int32_t controls;
        bool fromPad;
        PlayActionSet held;
    };
    // The same three keys are down in each row, and only the scheme and the source differ. Under
    // mouse control K and Up drop out and P alone remains; from a pad all three count again.
    const Case cases[] = {
        {"mouse control", kControlsMouse, false, actions({pause})},
        {"keyboard control", kControlsKeyboard, false, actions({moveLeft, turn, pause})},
        {"both", kControlsBoth, false, actions({moveLeft, turn, pause})},
        {"mouse control, from a pad", kControlsMouse, true, actions({moveLeft, turn, pause})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inGame(c.controls);
        // Binding moveLeft to K shows that the mapping reads the binding from the state: K would
        // not move anything if the arrow were fixed. Turn and pause keep the bindings the state
        // starts with.
        state.moveLeftKeyCode = kLetterK;
        const ZuKeyState keys = keysDown({ZuKeyCode::K, ZuKeyCode::Up, ZuKeyCode::P});
        // The third argument is the table of keys pressed by the pad, null when there is none.
        // Passing the same table twice means that in the last row the steering actions can only
        // have come through the pad's side, as the scheme shuts out the keyboard.
        mapPlayKeys(state, &keys, c.fromPad ? &keys : nullptr);
        EXPECT_EQ(state.playKeys.keysHeld, c.held);
    }
}

// Every game key code the table gives, bound to an action and pressed in a
// game, holds that action; codes no key gives have no key.
TEST(InputMappingInverseTest, EveryGameKeyCodeLeadsBackToTheKeyThatGivesIt) {
    // The codes are gathered from the three groups the game uses: the run of letters, the ten
    // digits and the single named keys. A code added to the game's table belongs here too, or its
    // way back to a key goes unchecked.
    std::vector<std::int32_t> codes;
    for (std::int32_t letter = game_key::kLetterA; letter <= game_key::kLetterZ; ++letter) {
        codes.push_back(letter);
    }
    for (std::int32_t digit = 0; digit < 10; ++digit) {
        codes.push_back(game_key::kDigit0 + digit);
    }
    for (const std::int32_t code :
         {game_key::kUp, game_key::kDown, game_key::kRight, game_key::kLeft, game_key::kSpace,
          game_key::kLeftCtrl, game_key::kBackspace, game_key::kEnd, game_key::kTab,
          game_key::kDelete}) {
        codes.push_back(code);
    }
    for (const std::int32_t code : codes) {
        SCOPED_TRACE(code);
        const ZuKeyCode key = engineKeyOf(code);
        // This stops the test at once, so that Unmapped is never used as an index into the
        // keyboard table on the lines below.
        ASSERT_NE(key, ZuKeyCode::Unmapped);
        // A new state for each code keeps an action held by the previous code from passing the
        // check for this one.
        GameState fresh;
        fresh.screenMode = kScreenModeGame;
        fresh.controls = kControlsKeyboard;
        fresh.holdKeyCode = code;
        const ZuKeyState keys = keysDown({key});
        mapPlayKeys(fresh, &keys);
        // Only the bit of the hold action is tested, because the code may be bound to another
        // action as well. Up, for example, also turns the piece by default, so both bits are set
        // for it.
        EXPECT_TRUE(fresh.playKeys.keysHeld.test(playActionIndex(PlayAction::hold)));
    }
    EXPECT_EQ(engineKeyOf(game_key::kLetterZ), ZuKeyCode::Z) << "past the engine's gap at 24";
    // Codes without a key must come back as Unmapped, whether they mean no key, fall between the
    // groups or lie far beyond them, as 1000 does.
    for (const std::int32_t unknown : {game_key::kNone, 30, 39, 52, 1000}) {
        EXPECT_EQ(engineKeyOf(unknown), ZuKeyCode::Unmapped) << unknown;
    }
}

TEST_F(InputMappingTest, WithoutAKeyboardStateEveryKeyReadsUp) {
    inGame(kControlsKeyboard);
    frame({ZuKeyCode::Right});
    // Makes sure something is held first; otherwise the empty set expected after the null call
    // would prove nothing.
    ASSERT_TRUE(state.playKeys.keysHeld.any());
    // A null keyboard table counts as a frame with all keys up. It must clear what the last frame
    // held, or the piece would go on moving when the keyboard state is gone.
    mapPlayKeys(state, nullptr);
    EXPECT_TRUE(state.playKeys.keysHeld.none());
    EXPECT_FALSE(isKeyDown(nullptr, ZuKeyCode::Escape));
}

// --- Keys for the menus and the name entry -----------------------------------------

TEST_F(InputMappingTest, TheMenusTakeOneKeyAtATimeUntilTheHeldOneIsReleased) {
    state.newHighscore = 1; // the name entry keeps letters
    // The state starts outside a game, so no screen has to be set here for the menus' mapping to
    // take keys.
    frame({ZuKeyCode::A});
    EXPECT_EQ(state.currentKeyCode, game_key::kLetterA);
    consume();
    // The code was cleared but A never came up, so its latch still holds and the key is not taken
    // a second time.
    frame({ZuKeyCode::A});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone) << "a held key is taken once";

    frame({ZuKeyCode::A, ZuKeyCode::B});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone) << "B must wait for A";
    // A comes up: its latch is freed and B, still down, is taken in the
    // same frame.
    frame({ZuKeyCode::B});
    EXPECT_EQ(state.currentKeyCode, game_key::kLetterA + 1);
    consume();

    // A second state is needed because the first still has B latched, and a latched key blocks the
    // others.
    GameState other;
    other.newHighscore = 1;
    // Z is listed first and C is still the one taken. When several keys go down in the same frame,
    // the order of the mapping's table decides, not the order of pressing.
    const ZuKeyState keys = keysDown({ZuKeyCode::Z, ZuKeyCode::C});
    mapKeys(other, &keys);
    EXPECT_EQ(other.currentKeyCode, game_key::kLetterA + 2) << "together: the table's order";
}

// A key held when a game ends (an arrow, the drop) picks nothing on the
// name entry or in the menus until it is let go.
TEST_F(InputMappingTest, KeysHeldFromAGameAreTakenOnlyAfterTheirRelease) {
    // With a name awaited a taken letter would stay in currentKeyCode, so an empty code below
    // means that Z really was not taken.
    state.newHighscore = 1;
    inGame(kControlsKeyboard);
    // This frame inside the game is what marks Z and Down as already held. Without it they would
    // look like new presses on the title screen.
    frame({ZuKeyCode::Z, ZuKeyCode::Down});
    state.screenMode = kScreenModeTitle; // the game ended
    // The wait has no time limit: however many frames pass, a key held since the game is neither
    // taken nor latched.
    for (int k = 0; k < 3; ++k) {
        frame({ZuKeyCode::Z, ZuKeyCode::Down});
        EXPECT_EQ(state.currentKeyCode, game_key::kNone);
        EXPECT_EQ(state.keyLatch, 0);
    }
    // Only Z comes up here while Down stays held. Z then counts as a new press, which shows that
    // the wait is kept for each key by itself and that a waiting key does not block the others as
    // a latched one does.
    frame({ZuKeyCode::Down});
    frame({ZuKeyCode::Down, ZuKeyCode::Z});
    EXPECT_EQ(state.currentKeyCode, game_key::kLetterZ) << "pressed again";
}

// One key under one control scheme, outside a game. The code is what should remain in
// currentKeyCode if the key is taken, and may be kNone even then. The name becomes part of the
// test's name, so it must be unique and hold no spaces or punctuation.
struct GateCase {
    std::string name;
    ZuKeyCode key;
    std::int32_t code;
    std::int32_t controls;
    bool taken;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct. It has to stay in the same namespace as GateCase.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.name;
}

// Holds no state of its own; each case builds a new GameState, so no latch passes from one to the
// next.
class KeyGateTest : public ::testing::TestWithParam<GateCase> {};

// Outside a game (here the name entry, which keeps what it takes).
TEST_P(KeyGateTest, TakenOnlyWhereItsConditionsHold) {
    const GateCase& c = GetParam();
    GameState state;
    state.controls = c.controls;
    state.screenMode = kScreenModeTitle;
    state.newHighscore = 1;
    const ZuKeyState keys = keysDown({c.key});
    mapKeys(state, &keys);
    // The latch and not the code tells whether a key was taken. The right arrow under keyboard
    // control sets the latch, yet leaves no code because an arrow is not part of a name.
    EXPECT_EQ(state.keyLatch != 0, c.taken);
    EXPECT_EQ(state.currentKeyCode, c.taken ? c.code : game_key::kNone);
}

// The rows pair up the gates: the arrow needs a scheme with the keyboard, while letters, digits
// and Backspace are taken under mouse control too. End, Tab and Delete are refused outside a game
// even where the scheme allows the keyboard.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyGateTest,
    ::testing::Values(
        GateCase{"ArrowWithKeyboardControl", ZuKeyCode::Right, game_key::kNone, kControlsKeyboard,
                 true},
        GateCase{"ArrowWithMouseControl", ZuKeyCode::Right, game_key::kNone, kControlsMouse, false},
        GateCase{"EndIsForGames", ZuKeyCode::End, game_key::kNone, kControlsKeyboard, false},
        GateCase{"TabIsForGames", ZuKeyCode::Tab, game_key::kNone, kControlsBoth, false},
        GateCase{"DeleteIsForGames", ZuKeyCode::Delete, game_key::kNone, kControlsBoth, false},
        GateCase{"LetterY", ZuKeyCode::Y, 24, kControlsMouse, true},
        GateCase{"LetterZ", ZuKeyCode::Z, game_key::kLetterZ, kControlsKeyboard, true},
        GateCase{"Backspace", ZuKeyCode::Backspace, game_key::kBackspace, kControlsMouse, true},
        GateCase{"Digit7", ZuKeyCode::Digit7, game_key::kDigit0 + 7, kControlsMouse, true},
        GateCase{"EscapeIsNoGameKey", ZuKeyCode::Escape, game_key::kNone, kControlsBoth, false},
        GateCase{"ReturnIsNoGameKey", ZuKeyCode::Return, game_key::kNone, kControlsBoth, false}),
    [](const ::testing::TestParamInfo<GateCase>& param) { return param.param.name; });

TEST_F(InputMappingTest, OutsideAGameTheMenusConsumeEveryCodeButANamesLetters) {
    state.screenMode = kScreenModeTitle;
    frame({ZuKeyCode::G});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);
    EXPECT_NE(state.keyLatch, 0) << "the press is taken all the same";

    state.newHighscore = 1;
    // An empty frame releases G. Without it the latch from the press above would still hold and
    // the second G would be ignored.
    frame({});
    frame({ZuKeyCode::G});
    EXPECT_EQ(state.currentKeyCode, 6);
    // Cleared by hand so that the next expectation cannot be met by a code left over from this
    // key.
    state.currentKeyCode = game_key::kNone;
    frame({});
    frame({ZuKeyCode::Backspace});
    EXPECT_EQ(state.currentKeyCode, game_key::kBackspace);
    state.currentKeyCode = game_key::kNone;
    frame({});
    frame({ZuKeyCode::Digit3});
    EXPECT_EQ(state.currentKeyCode, game_key::kDigit0 + 3) << "digits are part of a name";
    state.currentKeyCode = game_key::kNone;
    frame({});
    frame({ZuKeyCode::Space});
    EXPECT_EQ(state.currentKeyCode, game_key::kSpace) << "and so are spaces";

    // Without a name awaited the same Space that was kept above is dropped again, so it is
    // newHighscore that decides and not the key.
    state.screenMode = kScreenModePegBoard;
    state.newHighscore = 0;
    frame({});
    frame({ZuKeyCode::Space});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);
}

// --- Pointer -------------------------------------------------------------------

TEST_F(InputMappingTest, PointerComesFromTheWindowFractionsAndStaysOnTheScreen) {
    ZuMouseState mouse;
    mouse.fx = 0.5;
    mouse.fy = 0.5;
    mouse.x = 3; // the logical position is not what the game reads
    // 0.5 of 800 is 400 and 0.5 of 600 is 300. Had the logical position been read, mouseX would be
    // 3.
    sampleMouse(state, mouse, 0);
    EXPECT_EQ(state.mouseX, 400);
    EXPECT_EQ(state.mouseY, 300);

    // The far edge scales to 800 and 600, one past the last pixel, and is held at 799 and 599.
    mouse.fx = 1.0;
    mouse.fy = 1.0;
    sampleMouse(state, mouse, 0);
    EXPECT_EQ(state.mouseX, 799);
    EXPECT_EQ(state.mouseY, 599);
    // A second, tighter limit applied by its own call: sampling alone leaves the pointer at 799,
    // and this brings it to 790 across and 580 down.
    limitPointer(state);
    EXPECT_EQ(state.mouseX, 790);
    EXPECT_EQ(state.mouseY, 580);

    // A pointer left of the window gives -200 and is held at 0. Down the screen 0.0019 of 600 is
    // 1.14, which is cut to 1. The tighter limit then changes neither, as it only lowers values
    // that are too large here.
    mouse.fx = -0.25;
    mouse.fy = 0.0019;
    sampleMouse(state, mouse, 0);
    EXPECT_EQ(state.mouseX, 0);
    EXPECT_EQ(state.mouseY, 1);
    limitPointer(state);
    EXPECT_EQ(state.mouseX, 0);
    EXPECT_EQ(state.mouseY, 1);
}

TEST_F(InputMappingTest, ButtonBytesFollowTheEngineButtons) {
    // The bytes are ordered left, right, middle. The wheel counts as a button for the engine but
    // sets none of the three.
    sampleMouse(state, mouseAt(10, 10, {button::Left, button::Middle, button::WheelUp}), 0);
    EXPECT_EQ(state.mouseButton[0], kMouseButtonPressed);
    EXPECT_EQ(state.mouseButton[1], 0);
    EXPECT_EQ(state.mouseButton[2], kMouseButtonPressed);
    // Each sample writes all three bytes anew, so left and middle fall back to 0 as soon as they
    // are no longer held.
    sampleMouse(state, mouseAt(10, 10, {button::Right}), 0);
    EXPECT_EQ(state.mouseButton[0], 0);
    EXPECT_EQ(state.mouseButton[1], kMouseButtonPressed);
    EXPECT_EQ(state.mouseButton[2], 0);
}

// --- Buttons of the play screen ------------------------------------------------

TEST_F(InputMappingTest, CloseButtonIsClickedOnlyDuringAGameWhileTheLeftButtonIsDown) {
    inGame(kControlsMouse);
    // Its area's edges belong to it; a pixel beyond does not.
    const layout::LayoutRect hit = layout::play::kCloseHit;
    // A column well inside the area, so the misses above and below differ from a hit in their y
    // alone.
    const int middleX = (hit.left + hit.right) / 2;
    sampleMouse(state, mouseAt(hit.left, hit.top, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 1);
    sampleMouse(state, mouseAt(hit.right, hit.bottom, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 1);
    // The left button has been down since the first sample, yet the click goes away as the pointer
    // leaves. closeClicked follows each sample and is not latched.
    sampleMouse(state, mouseAt(middleX, hit.bottom + 1, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 0);
    sampleMouse(state, mouseAt(hit.right + 1, hit.top, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 0);
    sampleMouse(state, mouseAt(middleX, hit.top - 1, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 0);
    sampleMouse(state, mouseAt(770, 30), 0);
    EXPECT_EQ(state.closeClicked, 0);

    state.screenMode = kScreenModeTitle;
    sampleMouse(state, mouseAt(770, 30, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 0);
}

// Under the question card the close and pause buttons of the play screen do
// nothing: the card is answered with its own buttons.
TEST_F(InputMappingTest, PlayScreenButtonsDoNothingUnderAQuestionCard) {
    inGame(kControlsMouse);
    state.questionCard = kQuestionLeaveGame;
    // Both values are tried because the button toggles: a press that got through would show as 0
    // turning to 1 or as 1 turning to 0.
    for (const std::int32_t paused : {0, 1}) {
        SCOPED_TRACE(paused);
        state.paused = paused;
        sampleMouse(state, mouseAt(770, 30, {button::Left}), 0);
        EXPECT_EQ(state.closeClicked, 0) << "close";
        // Lets go of the button away from the play buttons. The pause press that follows is then a
        // new one, and an unchanged paused cannot be put down to a press still being held.
        sampleMouse(state, mouseAt(0, 0), 0);
        sampleMouse(state, mouseAt(130, 30, {button::Left}), 0);
        EXPECT_EQ(state.paused, paused) << "pause";
        sampleMouse(state, mouseAt(0, 0), 0);
    }
}

TEST_F(InputMappingTest, PauseButtonTogglesOncePerPressHoweverLongItIsHeld) {
    inGame(kControlsKeyboard);
    const ZuMouseState pressed = mouseAt(130, 30, {button::Left});
    // Without the latch the five frames of one press would give 1, 0, 1, 0, 1.
    for (int frameIndex = 0; frameIndex < 5; ++frameIndex) {
        sampleMouse(state, pressed, 0);
        EXPECT_EQ(state.paused, 1) << "frame " << frameIndex;
    }
    // Letting go clears the latch and leaves paused alone; the next press is the one that toggles
    // it back.
    sampleMouse(state, mouseAt(130, 30), 0);
    EXPECT_EQ(state.paused, 1);
    EXPECT_EQ(state.pauseButtonLatch, 0);
    sampleMouse(state, pressed, 0);
    EXPECT_EQ(state.paused, 0);

    // The button's edges: 106 to 168 across, 2 to 58 down.
    sampleMouse(state, mouseAt(130, 30), 0);
    // 105 is one pixel left of the button and must not toggle, while the corner at 168, 58 still
    // belongs to it.
    sampleMouse(state, mouseAt(105, 30, {button::Left}), 0);
    EXPECT_EQ(state.paused, 0);
    sampleMouse(state, mouseAt(105, 30), 0);
    sampleMouse(state, mouseAt(168, 58, {button::Left}), 0);
    EXPECT_EQ(state.paused, 1);

    GameState title;
    sampleMouse(title, pressed, 0);
    EXPECT_EQ(title.paused, 0) << "no pause outside a game";
}

// --- Mouse flags of play ------------------------------------------------------

TEST_F(InputMappingTest, ButtonFlagsRiseOnPressWaitForReleaseAndSkipThePlayButtons) {
    inGame(kControlsMouse);
    // The point lies away from the play screen's buttons, so the presses count as play actions.
    // Each flag goes from 0 to 1 on the press, to 2 once play has acted on it, and back to 0 on
    // release.
    sampleMouse(state, mouseAt(400, 300, {button::Left, button::Right, button::Middle}), 0);
    EXPECT_EQ(state.leftClickFlag, 1);
    EXPECT_EQ(state.rightClickFlag, 1);
    EXPECT_EQ(state.middleClickFlag, 1);

    state.leftClickFlag = 2; // play took them
    state.rightClickFlag = 2;
    state.middleClickFlag = 2;
    // The buttons are still down, but a flag at 2 must not rise to 1 again, or one press would act
    // in each frame it is held.
    sampleMouse(state, mouseAt(400, 300, {button::Left, button::Right, button::Middle}), 0);
    EXPECT_EQ(state.leftClickFlag, 2);
    EXPECT_EQ(state.rightClickFlag, 2);
    EXPECT_EQ(state.middleClickFlag, 2);

    sampleMouse(state, mouseAt(400, 300), 0);
    EXPECT_EQ(state.leftClickFlag, 0);
    EXPECT_EQ(state.rightClickFlag, 0);
    EXPECT_EQ(state.middleClickFlag, 0);

    // Presses on the play screen's own buttons must not move the piece as well. 120, 10, for one,
    // is inside the pause button's 106 to 168 by 2 to 58. The release at the end of each round
    // keeps the next press separate.
    for (const auto& [x, y] : {std::pair{700, 80}, std::pair{760, 40}, std::pair{120, 10}}) {
        sampleMouse(state, mouseAt(x, y, {button::Left}), 0);
        EXPECT_EQ(state.leftClickFlag, 0) << "on a button at " << x << ", " << y;
        sampleMouse(state, mouseAt(x, y), 0);
    }
}

TEST_F(InputMappingTest, KeyboardControlSetsNoMouseFlagsButTheButtonsStillWork) {
    inGame(kControlsKeyboard);
    // All five mouse inputs are given at once, so a flag missing its check of the control scheme
    // shows up here.
    ZuMouseState all = mouseAt(400, 300, {button::Left, button::Right, button::Middle});
    all.down[button::WheelUp] = true;
    all.down[button::WheelDown] = true;
    sampleMouse(state, all, 0);
    EXPECT_EQ(state.leftClickFlag, 0);
    EXPECT_EQ(state.rightClickFlag, 0);
    EXPECT_EQ(state.middleClickFlag, 0);
    EXPECT_EQ(state.wheelUpFlag, 0);
    EXPECT_EQ(state.wheelDownFlag, 0);

    sampleMouse(state, mouseAt(700, 40, {button::Left}), 0);
    EXPECT_EQ(state.swapClickFlag, 1);
    // The left button is not released between the two points. The close button needs no new press,
    // only the button down over its area.
    sampleMouse(state, mouseAt(770, 40, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 1);
}

TEST_F(InputMappingTest, NoFlagsOutsideAGame) {
    // This scheme allows the mouse, so the flags can stay at 0 only because no game is running.
    state.controls = kControlsBoth;
    sampleMouse(state, mouseAt(400, 300, {button::Left, button::Right, button::WheelDown}), 0);
    sampleMouse(state, mouseAt(700, 40, {button::Left}), 0);
    EXPECT_EQ(state.leftClickFlag, 0);
    EXPECT_EQ(state.rightClickFlag, 0);
    EXPECT_EQ(state.wheelDownFlag, 0);
    EXPECT_EQ(state.swapClickFlag, 0);
}

TEST_F(InputMappingTest, AWheelFlagIsHeldForMoreThan100MsAfterItRose) {
    inGame(kControlsBoth);
    // A notch of the wheel shows as down in a single sample and has no release of its own, so the
    // flag is lowered by time instead.
    ZuMouseState notch = mouseAt(400, 300);
    notch.down[button::WheelDown] = true;
    const ZuMouseState still = mouseAt(400, 300);

    sampleMouse(state, notch, 5000);
    ASSERT_EQ(state.wheelDownFlag, 1);
    EXPECT_EQ(state.wheelStamp, 5000U);
    state.wheelDownFlag = 2; // play turned the piece

    sampleMouse(state, still, 5016);
    EXPECT_EQ(state.wheelDownFlag, 2);
    // This notch must not renew the stamp either. The time still counts from 5000, so the flag
    // falls at 5101; counted from 5090 only 11 ms would have passed.
    sampleMouse(state, notch, 5090); // a further notch while taken: no new turn
    EXPECT_EQ(state.wheelDownFlag, 2);
    sampleMouse(state, still, 5100);
    EXPECT_EQ(state.wheelDownFlag, 2) << "exactly 100 ms is not more than 100 ms";
    sampleMouse(state, still, 5101);
    EXPECT_EQ(state.wheelDownFlag, 0);

    // The stamp is compared across the wrap of the tick counter.
    ZuMouseState up = mouseAt(400, 300);
    up.down[button::WheelUp] = true;
    sampleMouse(state, up, 0xFFFFFFF0U);
    ASSERT_EQ(state.wheelUpFlag, 1);
    // The unsigned difference from 0xFFFFFFF0 to 0x40 is 0x50, or 80 ms, so the flag stays. At
    // 0x60 it is 0x70, or 112 ms, and the flag falls although play never took it.
    sampleMouse(state, still, 0x40U);
    EXPECT_EQ(state.wheelUpFlag, 1);
    sampleMouse(state, still, 0x60U);
    EXPECT_EQ(state.wheelUpFlag, 0);
}

TEST_F(InputMappingTest, TheWheelDoesNotTurnWhileTheDropIsHeld) {
    inGame(kControlsMouse);
    // The middle button and the notch arrive in the same sample, so the drop must win at once and
    // not only from the next frame on.
    ZuMouseState dropAndNotch = mouseAt(400, 300, {button::Middle});
    dropAndNotch.down[button::WheelUp] = true;
    sampleMouse(state, dropAndNotch, 100);
    EXPECT_EQ(state.middleClickFlag, 1);
    EXPECT_EQ(state.wheelUpFlag, 0);
}

TEST_F(InputMappingTest, SwapButtonWorksInEveryControlSchemeAndReturnsToIdleOnRelease) {
    for (const std::int32_t controls : {kControlsMouse, kControlsKeyboard, kControlsBoth}) {
        // A new state for each scheme, so that no flag from the last round is still set.
        GameState s;
        s.screenMode = kScreenModeGame;
        s.controls = controls;
        sampleMouse(s, mouseAt(680, 82, {button::Left}), 0);
        EXPECT_EQ(s.swapClickFlag, 1) << "controls " << controls;
        EXPECT_EQ(s.leftClickFlag, 0) << "the swap click is no move";
        // Written here in place of play. The held button must leave the 2 alone, so one press
        // swaps once.
        s.swapClickFlag = 2;
        sampleMouse(s, mouseAt(680, 82, {button::Left}), 0);
        EXPECT_EQ(s.swapClickFlag, 2);
        sampleMouse(s, mouseAt(680, 82), 0);
        EXPECT_EQ(s.swapClickFlag, 0);
    }

    // A swap click that play could not take (paused, say) is dropped on
    // release rather than acting later.
    inGame(kControlsMouse);
    state.paused = 1;
    sampleMouse(state, mouseAt(700, 20, {button::Left}), 0);
    // Sampling raises the flag even while paused; it is left to play whether to act on it. Release
    // clears a flag at 1 just as it clears one at 2.
    ASSERT_EQ(state.swapClickFlag, 1);
    sampleMouse(state, mouseAt(700, 20), 0);
    EXPECT_EQ(state.swapClickFlag, 0);
}

} // namespace
} // namespace plorix
