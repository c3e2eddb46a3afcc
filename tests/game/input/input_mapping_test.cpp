// The input mapping over hand-made engine states: which key becomes the
// current game key code and when, the control-scheme gates, the menus'
// consumption of keys, the pointer, the play screen's buttons and the
// mouse flags of the play actions.

#include "game/input/input_mapping.h"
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
    void inGame(std::int32_t controls) {
        state.screenMode = kScreenModeGame;
        state.controls = controls;
    }
    /// One frame of key mapping with `down` held.
    void frame(std::initializer_list<ZuKeyCode> down) {
        const ZuKeyState keys = keysDown(down);
        mapKeys(state, &keys);
    }
    /// Play took the code (as handlePlayInput does).
    void consume() { state.currentKeyCode = game_key::kNone; }

    GameState state;
};

// --- Keys --------------------------------------------------------------------

TEST_F(InputMappingTest, OneKeyAtATimeUntilTheHeldOneIsReleased) {
    inGame(kControlsKeyboard);
    frame({ZuKeyCode::Left});
    EXPECT_EQ(state.currentKeyCode, game_key::kLeft);
    consume();

    frame({ZuKeyCode::Left, ZuKeyCode::Right});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone) << "Right must wait for Left";
    frame({ZuKeyCode::Left, ZuKeyCode::Right});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);

    // Left comes up: its latch is freed and Right, still down, is taken in
    // the same frame.
    frame({ZuKeyCode::Right});
    EXPECT_EQ(state.currentKeyCode, game_key::kRight);
}

TEST_F(InputMappingTest, KeysPressedTogetherAreTakenInTheFixedOrder) {
    inGame(kControlsBoth);
    frame({ZuKeyCode::A, ZuKeyCode::Digit0, ZuKeyCode::Digit9, ZuKeyCode::Space});
    EXPECT_EQ(state.currentKeyCode, game_key::kSpace);

    GameState other;
    other.screenMode = kScreenModeGame;
    const ZuKeyState keys = keysDown({ZuKeyCode::A, ZuKeyCode::Digit0, ZuKeyCode::Digit9});
    mapKeys(other, &keys);
    EXPECT_EQ(other.currentKeyCode, game_key::kDigit0 + 9) << "digits run from 9 down to 0";
}

TEST_F(InputMappingTest, AHeldKeyIsDeliveredAgainOnlyWhenItsLatchIsFreed) {
    inGame(kControlsKeyboard);
    frame({ZuKeyCode::Down});
    ASSERT_EQ(state.currentKeyCode, game_key::kDown);
    consume();
    frame({ZuKeyCode::Down});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);

    state.keyLatch = 0; // the play clock's repeat tick
    frame({ZuKeyCode::Down});
    EXPECT_EQ(state.currentKeyCode, game_key::kDown);
}

struct GateCase {
    std::string name;
    ZuKeyCode key;
    std::int32_t code;
    std::int32_t controls;
    bool duringGame;
    bool taken;
};

void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(KeyGateTest, TakenOnlyWhereItsConditionsHold) {
    const GateCase& c = GetParam();
    GameState state;
    state.controls = c.controls;
    state.screenMode = c.duringGame ? kScreenModeGame : kScreenModeTitle;
    state.newHighscore = 1; // keeps letters outside a game for the name entry
    const ZuKeyState keys = keysDown({c.key});
    mapKeys(state, &keys);
    EXPECT_EQ(state.keyLatch != 0, c.taken);
    if (c.duringGame) {
        EXPECT_EQ(state.currentKeyCode, c.taken ? c.code : game_key::kNone);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyGateTest,
    ::testing::Values(
        GateCase{"ArrowWithMouseControl", ZuKeyCode::Up, game_key::kUp, kControlsMouse, true,
                 false},
        GateCase{"ArrowWithKeyboardControl", ZuKeyCode::Up, game_key::kUp, kControlsKeyboard, true,
                 true},
        GateCase{"ArrowWithBothControls", ZuKeyCode::Left, game_key::kLeft, kControlsBoth, true,
                 true},
        GateCase{"ArrowOnTheTitle", ZuKeyCode::Right, game_key::kRight, kControlsKeyboard, false,
                 true},
        GateCase{"EndWithMouseControl", ZuKeyCode::End, game_key::kEnd, kControlsMouse, true,
                 false},
        GateCase{"EndWithKeyboardControl", ZuKeyCode::End, game_key::kEnd, kControlsKeyboard, true,
                 true},
        GateCase{"EndOnTheTitle", ZuKeyCode::End, game_key::kEnd, kControlsKeyboard, false, false},
        GateCase{"TabWithBothControls", ZuKeyCode::Tab, game_key::kTab, kControlsBoth, true, true},
        GateCase{"TabOnTheTitle", ZuKeyCode::Tab, game_key::kTab, kControlsBoth, false, false},
        GateCase{"DeleteWithMouseControl", ZuKeyCode::Delete, game_key::kDelete, kControlsMouse,
                 true, true},
        GateCase{"DeleteOnTheTitle", ZuKeyCode::Delete, game_key::kDelete, kControlsBoth, false,
                 false},
        GateCase{"SpaceWithMouseControl", ZuKeyCode::Space, game_key::kSpace, kControlsMouse, true,
                 true},
        GateCase{"LetterYWithMouseControl", ZuKeyCode::Y, 24, kControlsMouse, true, true},
        GateCase{"LetterZ", ZuKeyCode::Z, game_key::kLetterZ, kControlsKeyboard, true, true},
        GateCase{"Digit7", ZuKeyCode::Digit7, game_key::kDigit0 + 7, kControlsMouse, true, true},
        GateCase{"LeftCtrl", ZuKeyCode::LeftCtrl, game_key::kLeftCtrl, kControlsMouse, true, true},
        GateCase{"Backspace", ZuKeyCode::Backspace, game_key::kBackspace, kControlsMouse, true,
                 true},
        GateCase{"EscapeIsNoGameKey", ZuKeyCode::Escape, game_key::kNone, kControlsBoth, true,
                 false},
        GateCase{"ReturnIsNoGameKey", ZuKeyCode::Return, game_key::kNone, kControlsBoth, true,
                 false}),
    [](const ::testing::TestParamInfo<GateCase>& param) { return param.param.name; });

// A letter bound to steering plays only where the arrows do; unbound letters
// (the hidden words) and the pause key are taken in every control scheme.
TEST(BoundKeyGateTest, AKeyBoundToSteeringPlaysOnlyWhereTheArrowsDo) {
    constexpr std::int32_t kLetterK = game_key::kLetterA + 10;
    struct Case {
        const char* what;
        std::int32_t controls;
        bool fromPad;
        bool duringGame;
        bool boundToPause;
        bool taken;
    };
    for (const Case& c : {
             Case{"mouse control, in a game", kControlsMouse, false, true, false, false},
             Case{"keyboard control", kControlsKeyboard, false, true, false, true},
             Case{"both", kControlsBoth, false, true, false, true},
             Case{"mouse control, from a pad", kControlsMouse, true, true, false, true},
             Case{"mouse control, on the name entry", kControlsMouse, false, false, false, true},
             Case{"mouse control, the pause key", kControlsMouse, false, true, true, true},
         }) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.controls = c.controls;
        state.screenMode = c.duringGame ? kScreenModeGame : kScreenModeTitle;
        state.newHighscore = 1; // keeps letters outside a game for the name entry
        if (c.boundToPause) {
            state.pauseKeyCode = kLetterK;
        } else {
            state.moveLeftKeyCode = kLetterK;
        }
        const ZuKeyState keys = keysDown({letterKey(10)});
        mapKeys(state, &keys, c.fromPad ? &keys : nullptr);
        EXPECT_EQ(state.keyLatch != 0, c.taken);
    }
}

TEST_F(InputMappingTest, OutsideAGameTheMenusConsumeEveryCodeButANamesLetters) {
    state.screenMode = kScreenModeTitle;
    frame({ZuKeyCode::G});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);
    EXPECT_NE(state.keyLatch, 0) << "the press is taken all the same";

    state.newHighscore = 1;
    frame({});
    frame({ZuKeyCode::G});
    EXPECT_EQ(state.currentKeyCode, 6);
    state.currentKeyCode = game_key::kNone;
    frame({});
    frame({ZuKeyCode::Backspace});
    EXPECT_EQ(state.currentKeyCode, game_key::kBackspace);
    state.currentKeyCode = game_key::kNone;
    frame({});
    frame({ZuKeyCode::Digit3});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone) << "digits are not part of a name";

    state.screenMode = kScreenModePegBoard;
    state.newHighscore = 0;
    frame({});
    frame({ZuKeyCode::Space});
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);
}

TEST_F(InputMappingTest, ArrowsSpaceAndDigitsLastOnlyWhileHeldOtherCodesStay) {
    inGame(kControlsKeyboard);
    for (const auto& [key, code] :
         {std::pair{ZuKeyCode::Left, game_key::kLeft},
          std::pair{ZuKeyCode::Right, game_key::kRight}, std::pair{ZuKeyCode::Up, game_key::kUp},
          std::pair{ZuKeyCode::Down, game_key::kDown},
          std::pair{ZuKeyCode::Space, game_key::kSpace},
          std::pair{ZuKeyCode::Digit0, game_key::kDigit0},
          std::pair{ZuKeyCode::Digit9, game_key::kDigit0 + 9}}) {
        frame({key});
        ASSERT_EQ(state.currentKeyCode, code);
        frame({});
        EXPECT_EQ(state.currentKeyCode, game_key::kNone) << code << " after release";
    }
    for (const auto& [key, code] :
         {std::pair{ZuKeyCode::K, 10}, std::pair{ZuKeyCode::Backspace, game_key::kBackspace},
          std::pair{ZuKeyCode::LeftCtrl, game_key::kLeftCtrl},
          std::pair{ZuKeyCode::End, game_key::kEnd}, std::pair{ZuKeyCode::Tab, game_key::kTab},
          std::pair{ZuKeyCode::Delete, game_key::kDelete}}) {
        frame({key});
        ASSERT_EQ(state.currentKeyCode, code);
        frame({});
        EXPECT_EQ(state.currentKeyCode, code) << code << " stays for play after release";
        EXPECT_EQ(state.keyLatch, 0);
        consume();
    }
}

// Whatever key moves or drops, it acts only while held: a letter or End
// bound to a move lasts only while down, as the arrows do; the same keys
// unbound stay for play after release.
TEST_F(InputMappingTest, AKeyBoundToMovingOrDroppingLastsOnlyWhileHeld) {
    inGame(kControlsKeyboard);
    state.moveLeftKeyCode = 10; // K
    state.moveRightKeyCode = game_key::kEnd;
    state.dropKeyCode = game_key::kTab;
    for (const auto& [key, code] :
         {std::pair{ZuKeyCode::K, 10}, std::pair{ZuKeyCode::End, game_key::kEnd},
          std::pair{ZuKeyCode::Tab, game_key::kTab}}) {
        frame({key});
        ASSERT_EQ(state.currentKeyCode, code);
        frame({key});
        EXPECT_EQ(state.currentKeyCode, code) << code << " while held";
        frame({});
        EXPECT_EQ(state.currentKeyCode, game_key::kNone) << code << " after release";
    }
    state.moveLeftKeyCode = game_key::kLeft;
    frame({ZuKeyCode::K});
    frame({});
    EXPECT_EQ(state.currentKeyCode, 10) << "unbound, the letter stays for play";
}

TEST_F(InputMappingTest, AnArrowCodeStaysWhileItsArrowIsHeld) {
    inGame(kControlsKeyboard);
    frame({ZuKeyCode::Up, ZuKeyCode::Left});
    ASSERT_EQ(state.currentKeyCode, game_key::kLeft);
    frame({ZuKeyCode::Left});
    EXPECT_EQ(state.currentKeyCode, game_key::kLeft) << "another arrow going up changes nothing";
}

// A gamepad plays whatever the control setting says of the keyboard: the
// keys it stands for pass, the keyboard's own arrows do not.
TEST_F(InputMappingTest, KeysAPadPressesPlayWithMouseControlToo) {
    inGame(kControlsMouse);
    const ZuKeyState keys = keysDown({ZuKeyCode::Left, ZuKeyCode::Tab});
    mapKeys(state, &keys);
    EXPECT_EQ(state.currentKeyCode, game_key::kNone) << "the keyboard's arrow";
    const ZuKeyState fromPad = keysDown({ZuKeyCode::Left});
    mapKeys(state, &keys, &fromPad);
    EXPECT_EQ(state.currentKeyCode, game_key::kLeft);
    consume();
    const ZuKeyState tabFromPad = keysDown({ZuKeyCode::Tab});
    const ZuKeyState held = keysDown({ZuKeyCode::Tab});
    mapKeys(state, &held, &tabFromPad); // Left up: its latch is freed
    mapKeys(state, &held, &tabFromPad);
    EXPECT_EQ(state.currentKeyCode, game_key::kTab) << "the pad's hold in a game";
}

TEST_F(InputMappingTest, WithoutAKeyboardStateEveryKeyReadsUp) {
    inGame(kControlsKeyboard);
    frame({ZuKeyCode::Right});
    ASSERT_EQ(state.currentKeyCode, game_key::kRight);
    mapKeys(state, nullptr);
    EXPECT_EQ(state.currentKeyCode, game_key::kNone);
    EXPECT_EQ(state.keyLatch, 0);
    EXPECT_FALSE(isKeyDown(nullptr, ZuKeyCode::Escape));
}

// Every game key code the table gives, taken back to its engine key and
// pressed alone, gives that code again; codes no key gives have no key.
TEST(InputMappingInverseTest, EveryGameKeyCodeLeadsBackToTheKeyThatGivesIt) {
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
        ASSERT_NE(key, ZuKeyCode::Unmapped);
        GameState fresh;
        fresh.screenMode = kScreenModeGame;
        fresh.controls = kControlsKeyboard;
        const ZuKeyState keys = keysDown({key});
        mapKeys(fresh, &keys);
        EXPECT_EQ(fresh.currentKeyCode, code);
    }
    EXPECT_EQ(engineKeyOf(game_key::kLetterZ), ZuKeyCode::Z) << "past the engine's gap at 24";
    for (const std::int32_t unknown : {game_key::kNone, 30, 39, 52, 1000}) {
        EXPECT_EQ(engineKeyOf(unknown), ZuKeyCode::Unmapped) << unknown;
    }
}

// --- Pointer -------------------------------------------------------------------

TEST_F(InputMappingTest, PointerComesFromTheWindowFractionsAndStaysOnTheScreen) {
    ZuMouseState mouse;
    mouse.fx = 0.5;
    mouse.fy = 0.5;
    mouse.x = 3; // the logical position is not what the game reads
    sampleMouse(state, mouse, 0);
    EXPECT_EQ(state.mouseX, 400);
    EXPECT_EQ(state.mouseY, 300);

    mouse.fx = 1.0;
    mouse.fy = 1.0;
    sampleMouse(state, mouse, 0);
    EXPECT_EQ(state.mouseX, 799);
    EXPECT_EQ(state.mouseY, 599);
    limitPointer(state);
    EXPECT_EQ(state.mouseX, 790);
    EXPECT_EQ(state.mouseY, 580);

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
    sampleMouse(state, mouseAt(10, 10, {button::Left, button::Middle, button::WheelUp}), 0);
    EXPECT_EQ(state.mouseButton[0], kMouseButtonPressed);
    EXPECT_EQ(state.mouseButton[1], 0);
    EXPECT_EQ(state.mouseButton[2], kMouseButtonPressed);
    sampleMouse(state, mouseAt(10, 10, {button::Right}), 0);
    EXPECT_EQ(state.mouseButton[0], 0);
    EXPECT_EQ(state.mouseButton[1], kMouseButtonPressed);
    EXPECT_EQ(state.mouseButton[2], 0);
}

// --- Buttons of the play screen ------------------------------------------------

TEST_F(InputMappingTest, CloseButtonIsClickedOnlyDuringAGameWhileTheLeftButtonIsDown) {
    inGame(kControlsMouse);
    sampleMouse(state, mouseAt(740, 2, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 1);
    sampleMouse(state, mouseAt(799, 58, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 1);
    sampleMouse(state, mouseAt(770, 59, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 0);
    sampleMouse(state, mouseAt(770, 30), 0);
    EXPECT_EQ(state.closeClicked, 0);

    state.screenMode = kScreenModeTitle;
    sampleMouse(state, mouseAt(770, 30, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 0);
}

TEST_F(InputMappingTest, PauseButtonTogglesOncePerPressHoweverLongItIsHeld) {
    inGame(kControlsKeyboard);
    const ZuMouseState pressed = mouseAt(130, 30, {button::Left});
    for (int frameIndex = 0; frameIndex < 5; ++frameIndex) {
        sampleMouse(state, pressed, 0);
        EXPECT_EQ(state.paused, 1) << "frame " << frameIndex;
    }
    sampleMouse(state, mouseAt(130, 30), 0);
    EXPECT_EQ(state.paused, 1);
    EXPECT_EQ(state.pauseButtonLatch, 0);
    sampleMouse(state, pressed, 0);
    EXPECT_EQ(state.paused, 0);

    // The button's edges: 106 to 168 across, 2 to 58 down.
    sampleMouse(state, mouseAt(130, 30), 0);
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
    sampleMouse(state, mouseAt(400, 300, {button::Left, button::Right, button::Middle}), 0);
    EXPECT_EQ(state.leftClickFlag, 1);
    EXPECT_EQ(state.rightClickFlag, 1);
    EXPECT_EQ(state.middleClickFlag, 1);

    state.leftClickFlag = 2; // play took them
    state.rightClickFlag = 2;
    state.middleClickFlag = 2;
    sampleMouse(state, mouseAt(400, 300, {button::Left, button::Right, button::Middle}), 0);
    EXPECT_EQ(state.leftClickFlag, 2);
    EXPECT_EQ(state.rightClickFlag, 2);
    EXPECT_EQ(state.middleClickFlag, 2);

    sampleMouse(state, mouseAt(400, 300), 0);
    EXPECT_EQ(state.leftClickFlag, 0);
    EXPECT_EQ(state.rightClickFlag, 0);
    EXPECT_EQ(state.middleClickFlag, 0);

    for (const auto& [x, y] : {std::pair{700, 80}, std::pair{760, 40}, std::pair{120, 10}}) {
        sampleMouse(state, mouseAt(x, y, {button::Left}), 0);
        EXPECT_EQ(state.leftClickFlag, 0) << "on a button at " << x << ", " << y;
        sampleMouse(state, mouseAt(x, y), 0);
    }
}

TEST_F(InputMappingTest, KeyboardControlSetsNoMouseFlagsButTheButtonsStillWork) {
    inGame(kControlsKeyboard);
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
    sampleMouse(state, mouseAt(770, 40, {button::Left}), 0);
    EXPECT_EQ(state.closeClicked, 1);
}

TEST_F(InputMappingTest, NoFlagsOutsideAGame) {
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
    ZuMouseState notch = mouseAt(400, 300);
    notch.down[button::WheelDown] = true;
    const ZuMouseState still = mouseAt(400, 300);

    sampleMouse(state, notch, 5000);
    ASSERT_EQ(state.wheelDownFlag, 1);
    EXPECT_EQ(state.wheelStamp, 5000U);
    state.wheelDownFlag = 2; // play turned the piece

    sampleMouse(state, still, 5016);
    EXPECT_EQ(state.wheelDownFlag, 2);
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
    sampleMouse(state, still, 0x40U);
    EXPECT_EQ(state.wheelUpFlag, 1);
    sampleMouse(state, still, 0x60U);
    EXPECT_EQ(state.wheelUpFlag, 0);
}

TEST_F(InputMappingTest, TheWheelDoesNotTurnWhileTheDropIsHeld) {
    inGame(kControlsMouse);
    ZuMouseState dropAndNotch = mouseAt(400, 300, {button::Middle});
    dropAndNotch.down[button::WheelUp] = true;
    sampleMouse(state, dropAndNotch, 100);
    EXPECT_EQ(state.middleClickFlag, 1);
    EXPECT_EQ(state.wheelUpFlag, 0);
}

TEST_F(InputMappingTest, SwapButtonWorksInEveryControlSchemeAndReturnsToIdleOnRelease) {
    for (const std::int32_t controls : {kControlsMouse, kControlsKeyboard, kControlsBoth}) {
        GameState s;
        s.screenMode = kScreenModeGame;
        s.controls = controls;
        sampleMouse(s, mouseAt(680, 82, {button::Left}), 0);
        EXPECT_EQ(s.swapClickFlag, 1) << "controls " << controls;
        EXPECT_EQ(s.leftClickFlag, 0) << "the swap click is no move";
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
    ASSERT_EQ(state.swapClickFlag, 1);
    sampleMouse(state, mouseAt(700, 20), 0);
    EXPECT_EQ(state.swapClickFlag, 0);
}

} // namespace
} // namespace plorix
