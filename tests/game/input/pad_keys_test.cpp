// The keys the gamepad presses on each screen, the screen read from the
// game's state, and the press held across a change of screen.

#include "game/input/input_mapping.h"
#include "game/input/pad_keys.h"
#include "game/world/menu_pages.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plorix {
namespace {

using VoZerada::ZuKeyCode;
using VoZerada::ZuKeyState;
using VoZerada::ZuPadButton;
using VoZerada::ZuPadDirection;
using VoZerada::ZuPadState;

/// What a pad holds: buttons, and the stick leaning one way.
struct PadHold {
    // Buttons and stick directions are kept apart because the d-pad and the stick can mean the
    // same direction, and the tests need to hold either one alone.
    std::vector<ZuPadButton> buttons;
    std::vector<ZuPadDirection> stick;
};

// Turns the lists into the pad's bit sets, using each enum value as the bit's position. The state
// reports one connected pad even when nothing is held.
ZuPadState padHolding(const PadHold& hold) {
    ZuPadState pad;
    pad.padCount = 1;
    for (const ZuPadButton button : hold.buttons) {
        pad.buttons.set(static_cast<std::size_t>(button));
    }
    for (const ZuPadDirection direction : hold.stick) {
        pad.stickDirections.set(static_cast<std::size_t>(direction));
    }
    return pad;
}

// A full table with no key down, each entry carrying its index as its code. Tests start from it so
// that a key found down afterwards was put there by the pad.
ZuKeyState noKeys() {
    ZuKeyState keys;
    for (int code = 0; code < VoZerada::kZuKeyCodeCount; ++code) {
        keys[code].code = code;
    }
    return keys;
}

// Reads the table back as a set, so tests compare exactly which keys are down: an extra key fails
// just as a missing one does, and order does not matter.
std::set<ZuKeyCode> keysDownIn(const ZuKeyState& keys) {
    std::set<ZuKeyCode> down;
    for (int code = 0; code < VoZerada::kZuKeyCodeCount; ++code) {
        if (keys[code].down) {
            down.insert(static_cast<ZuKeyCode>(code));
        }
    }
    return down;
}

/// Left bound to the letter A and pause to P; the others as shipped.
PadPlayKeys reboundKeys() {
    // The bindings are game key codes, while the table to be filled is indexed by engine key
    // codes, so the mapping has to translate between them. Code 15 is P because letters count from
    // A at 0.
    PadPlayKeys play;
    play.moveLeft = game_key::kLetterA;
    play.moveRight = game_key::kRight;
    play.turn = game_key::kUp;
    play.turnOther = game_key::kEnd;
    play.softDrop = game_key::kDown;
    play.hardDrop = game_key::kSpace;
    play.hold = game_key::kTab;
    play.pause = 15; // P
    return play;
}

// One row of the table below: the screen, what the pad holds, and the complete set of keys that
// must be down as a result.
struct KeyCase {
    const char* what;
    PadContext context;
    PadHold hold;
    std::set<ZuKeyCode> expected;
};

const ZuPadButton kA = ZuPadButton::A;
const ZuPadButton kB = ZuPadButton::B;

TEST(PadKeysTest, EachScreenGetsTheKeysItsPadButtonsStandFor) {
    using C = PadContext;
    using K = ZuKeyCode;
    using D = ZuPadDirection;
    // In play and on the tutorial's pause the keys follow the player's bindings, so left gives the
    // letter A. Elsewhere they are fixed: left is the Left arrow in a menu and Backspace in the
    // name entry, whatever moveLeft is bound to. Rows with an empty set matter as much, since they
    // show that a button does not leak its meaning from another screen.
    const KeyCase cases[] = {
        {"play: d-pad left, the rebound letter", C::Play, {{ZuPadButton::DpadLeft}, {}}, {K::A}},
        {"play: stick left", C::Play, {{}, {D::Left}}, {K::A}},
        {"play: d-pad right", C::Play, {{ZuPadButton::DpadRight}, {}}, {K::Right}},
        {"play: stick right", C::Play, {{}, {D::Right}}, {K::Right}},
        {"play: d-pad up drops hard", C::Play, {{ZuPadButton::DpadUp}, {}}, {K::Space}},
        {"play: stick up drops hard", C::Play, {{}, {D::Up}}, {K::Space}},
        {"play: A turns", C::Play, {{kA}, {}}, {K::Up}},
        {"play: B turns the other way", C::Play, {{kB}, {}}, {K::End}},
        {"play: d-pad down drops", C::Play, {{ZuPadButton::DpadDown}, {}}, {K::Down}},
        {"play: stick down drops", C::Play, {{}, {D::Down}}, {K::Down}},
        {"play: X holds", C::Play, {{ZuPadButton::X}, {}}, {K::Tab}},
        {"play: Y holds", C::Play, {{ZuPadButton::Y}, {}}, {K::Tab}},
        {"play: the left shoulder holds", C::Play, {{ZuPadButton::LeftShoulder}, {}}, {K::Tab}},
        {"play: the right shoulder holds", C::Play, {{ZuPadButton::RightShoulder}, {}}, {K::Tab}},
        {"play: Start pauses", C::Play, {{ZuPadButton::Start}, {}}, {K::P}},
        {"play: Back leaves", C::Play, {{ZuPadButton::Back}, {}}, {K::Escape}},
        {"play: several at once",
         C::Play,
         {{kA, kB, ZuPadButton::Start}, {D::Left, D::Down}},
         {K::Up, K::End, K::P, K::A, K::Down}},
        {"tutorial: A goes on", C::Tutorial, {{kA}, {}}, {K::Return}},
        {"tutorial: B skips", C::Tutorial, {{kB}, {}}, {K::Escape}},
        {"tutorial: Start pauses", C::Tutorial, {{ZuPadButton::Start}, {}}, {K::P}},
        {"tutorial: no play keys",
         C::Tutorial,
         {{ZuPadButton::Back, ZuPadButton::X, ZuPadButton::DpadLeft}, {D::Down}},
         {}},
        {"name: up", C::NameEntry, {{ZuPadButton::DpadUp}, {}}, {K::Up}},
        {"name: down", C::NameEntry, {{}, {D::Down}}, {K::Down}},
        {"name: right moves on", C::NameEntry, {{ZuPadButton::DpadRight}, {}}, {K::Right}},
        {"name: left takes back", C::NameEntry, {{ZuPadButton::DpadLeft}, {}}, {K::Backspace}},
        {"name: A confirms", C::NameEntry, {{kA}, {}}, {K::Return}},
        {"name: B leaves with the name so far", C::NameEntry, {{kB}, {}}, {K::Escape}},
        {"name: Back and Start do nothing",
         C::NameEntry,
         {{ZuPadButton::Back, ZuPadButton::Start}, {}},
         {}},
        {"main menu: the directions are the arrows",
         C::MainMenu,
         {{ZuPadButton::DpadUp, ZuPadButton::DpadLeft}, {D::Down, D::Right}},
         {K::Up, K::Left, K::Down, K::Right}},
        {"main menu: A acts", C::MainMenu, {{kA}, {}}, {K::Return}},
        {"main menu: Start presses no key (it starts a game)",
         C::MainMenu,
         {{ZuPadButton::Start}, {}},
         {}},
        {"main menu: B does not quit", C::MainMenu, {{kB, ZuPadButton::Back}, {}}, {}},
        {"menu: the stick is the arrows", C::Menu, {{}, {D::Up}}, {K::Up}},
        {"menu: d-pad left", C::Menu, {{ZuPadButton::DpadLeft}, {}}, {K::Left}},
        {"menu: A acts", C::Menu, {{kA}, {}}, {K::Return}},
        {"menu: B goes back", C::Menu, {{kB}, {}}, {K::Escape}},
        {"menu: no play keys", C::Menu, {{ZuPadButton::Start, ZuPadButton::X}, {}}, {}},
        {"question: the directions move the highlight",
         C::Question,
         {{ZuPadButton::DpadLeft}, {D::Right}},
         {K::Left, K::Right}},
        {"question: A answers as Return", C::Question, {{kA}, {}}, {K::Return}},
        {"question: B answers as Escape", C::Question, {{kB}, {}}, {K::Escape}},
        {"question: Back answers as Escape", C::Question, {{ZuPadButton::Back}, {}}, {K::Escape}},
        {"question: no play keys", C::Question, {{ZuPadButton::Start, ZuPadButton::X}, {}}, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table for each row, as the mapping only adds keys and would otherwise pile them
        // up.
        ZuKeyState keys = noKeys();
        addPadKeys(padHolding(c.hold), c.context, reboundKeys(), keys);
        EXPECT_EQ(keysDownIn(keys), c.expected);
    }
}

TEST(PadKeysTest, KeysAlreadyDownStayAndABindingWithoutAKeyPressesNothing) {
    ZuKeyState keys = noKeys();
    keys[VoZerada::toInt(ZuKeyCode::Space)].down = true;
    // The pad holds nothing here, and Space must survive: the pad's keys are added to the
    // keyboard's and do not replace them.
    addPadKeys(padHolding({{}, {}}), PadContext::Play, reboundKeys(), keys);
    EXPECT_EQ(keysDownIn(keys), std::set<ZuKeyCode>{ZuKeyCode::Space});

    PadPlayKeys play = reboundKeys();
    play.turn = 30;      // a code no key gives, as a hand-edited file may hold
    play.hold = -1;      // none
    play.pause = 100000; // far out of range
    ZuKeyState unbound = noKeys();
    // A, X and Start stand for turn, hold and pause, the three bindings spoiled above. None of
    // them has an engine key, so nothing may be marked down, and the code out of range must not be
    // used as an index.
    addPadKeys(padHolding({{ZuPadButton::A, ZuPadButton::X, ZuPadButton::Start}, {}}),
               PadContext::Play, play, unbound);
    EXPECT_TRUE(keysDownIn(unbound).empty());
}

TEST(PadKeysTest, APadPressHeldAcrossAChangeOfScreenWaitsForItsRelease) {
    // Unlike the free function addPadKeys, this object remembers the last screen and which presses
    // are still waiting for release, so the frames below depend on their order.
    PadKeys padKeys;
    const PadPlayKeys play = reboundKeys();
    // The table is new in each frame while padKeys is captured by reference. What comes back is
    // therefore the result of this frame alone, but judged with the memory of the earlier ones.
    const auto frame = [&](const PadHold& hold, PadContext context) {
        ZuKeyState keys = noKeys();
        padKeys.add(padHolding(hold), context, play, keys);
        return keysDownIn(keys);
    };
    const PadHold holdA{{ZuPadButton::A}, {}};
    const PadHold holdAAndLeft{{ZuPadButton::A}, {ZuPadDirection::Left}};

    EXPECT_EQ(frame(holdA, PadContext::MainMenu), std::set{ZuKeyCode::Return});
    EXPECT_EQ(frame(holdA, PadContext::MainMenu), std::set{ZuKeyCode::Return}) << "held on";
    // The screen changes with A still down. A would be Return here too and turn the first card, so
    // it is ignored until it comes up.
    EXPECT_TRUE(frame(holdA, PadContext::Tutorial).empty()) << "the game it started";
    // Left is first pressed on the tutorial, where it has no key anyway. It is still down when
    // play begins, so it then has to wait for its release just as A does.
    EXPECT_TRUE(frame(holdAAndLeft, PadContext::Tutorial).empty());
    EXPECT_TRUE(frame(holdAAndLeft, PadContext::Play).empty()) << "the card it would turn";
    EXPECT_EQ(frame(holdAAndLeft, PadContext::Play), std::set<ZuKeyCode>{})
        << "nor the piece it would turn: both still held since the change";
    // Releases count one by one: letting go of A frees A alone, and the stick goes on waiting.
    EXPECT_EQ(frame({{}, {ZuPadDirection::Left}}, PadContext::Play), std::set<ZuKeyCode>{})
        << "A released, the stick still held";
    // A gives the turn key again, while left is missing from the set because it has been held
    // without a break since play began.
    EXPECT_EQ(frame(holdAAndLeft, PadContext::Play), std::set{ZuKeyCode::Up})
        << "a new press of A counts";
    // The stick is let go and the d-pad pressed in the same frame, so there was no frame without
    // left. Waiting is kept by direction and not by the part of the pad that gives it.
    EXPECT_EQ(frame({{ZuPadButton::DpadLeft}, {}}, PadContext::Play), std::set<ZuKeyCode>{})
        << "the d-pad's left is the same direction, still held since the change";
    // One frame with nothing held ends the wait, and the same d-pad press then gives the letter
    // bound to moveLeft.
    EXPECT_TRUE(frame({}, PadContext::Play).empty());
    EXPECT_EQ(frame({{ZuPadButton::DpadLeft}, {}}, PadContext::Play), std::set{ZuKeyCode::A});

    // A new object has no earlier screen to compare with, so its first frame is not a change of
    // screen and a button already down counts.
    PadKeys fresh;
    ZuKeyState keys = noKeys();
    fresh.add(padHolding(holdA), PadContext::Play, play, keys);
    EXPECT_EQ(keysDownIn(keys), std::set{ZuKeyCode::Up}) << "the first frame ignores nothing";
}

// Start on the main menu starts a game once per press, and only there: a
// Start held from the game that ended does not start the next.
TEST(PadKeysTest, StartOnTheMainMenuIsReportedOncePerPress) {
    PadKeys padKeys;
    const PadPlayKeys play = reboundKeys();
    const PadHold start{{ZuPadButton::Start}, {}};
    // The key table is thrown away here: on the main menu Start presses no key and is reported
    // through startPressed, which is read after each add.
    const auto frame = [&](const PadHold& hold, PadContext context) {
        ZuKeyState keys = noKeys();
        padKeys.add(padHolding(hold), context, play, keys);
        return padKeys.startPressed();
    };
    EXPECT_FALSE(frame(start, PadContext::Play));
    EXPECT_FALSE(frame(start, PadContext::MainMenu)) << "held across the change of screen";
    EXPECT_FALSE(frame({}, PadContext::MainMenu));
    // Start counts only after the empty frame before it. In the next frame it is still down and no
    // longer reported, so one press starts one game.
    EXPECT_TRUE(frame(start, PadContext::MainMenu));
    EXPECT_FALSE(frame(start, PadContext::MainMenu)) << "held on";
    // The change to the other page happens with nothing held. The Start that follows is thus a new
    // press, and it is refused because of the page and not because it is waiting for release.
    EXPECT_FALSE(frame({}, PadContext::Menu));
    EXPECT_FALSE(frame(start, PadContext::Menu)) << "another page";
}

TEST(PadKeysTest, TheScreenComesFromTheGameState) {
    // The two fields with defaults stand last so that rows without a question or an ended game can
    // leave them out.
    struct Case {
        const char* what;
        std::int32_t screenMode;
        std::int32_t menuPage;
        std::int32_t newHighscore;
        std::int32_t tutorialPage;
        std::int32_t paused;
        PadContext expected;
        std::int32_t questionCard = kNoQuestion;
        std::int32_t gameOverCard = 0;
    };
    // Several conditions can hold at once, and the rows fix which one wins. A question comes
    // before a pause, a tutorial card and the main menu; a name entry comes before the ended
    // game's card; a pause comes before a tutorial card. Page 1 stands for a card being shown
    // during a game and page 4 for none.
    const Case cases[] = {
        {"a game", kScreenModeGame, kMenuPageGame, 0, 4, 0, PadContext::Play},
        {"a paused game", kScreenModeGame, kMenuPageGame, 0, 4, 1, PadContext::Play},
        {"a tutorial card", kScreenModeGame, kMenuPageGame, 0, 1, 0, PadContext::Tutorial},
        {"a paused game hides the card", kScreenModeGame, kMenuPageGame, 0, 1, 1, PadContext::Play},
        {"the ended game's card", kScreenModeGame, kMenuPageGame, 0, 4, 0, PadContext::Menu,
         kNoQuestion, 1},
        {"its name entry", kScreenModeGame, kMenuPageGame, 1, 4, 0, PadContext::NameEntry,
         kNoQuestion, 1},
        {"the main menu", kScreenModeTitle, kMenuPageMain, 0, 0, 0, PadContext::MainMenu},
        {"a name awaited", kScreenModeTitle, kMenuPageMain, 1, 0, 0, PadContext::NameEntry},
        {"the options", kScreenModeTitle, kMenuPageOptions, 0, 0, 0, PadContext::Menu},
        {"the highscores", kScreenModeTitle, kMenuPageHighscores, 0, 0, 0, PadContext::Menu},
        {"the peg board", kScreenModePegBoard, kMenuPagePegBoard, 0, 0, 0, PadContext::Menu},
        {"asked to leave a game", kScreenModeGame, kMenuPageGame, 0, 4, 0, PadContext::Question,
         kQuestionLeaveGame},
        {"asked to leave a paused game", kScreenModeGame, kMenuPageGame, 0, 4, 1,
         PadContext::Question, kQuestionLeaveGame},
        {"asked to leave during the tutorial", kScreenModeGame, kMenuPageGame, 0, 1, 0,
         PadContext::Question, kQuestionLeaveGame},
        {"asked to quit", kScreenModeTitle, kMenuPageMain, 0, 0, 0, PadContext::Question,
         kQuestionQuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each row, with all the fields that vary in the table set, so no row
        // depends on the one before.
        auto state = std::make_unique<GameState>();
        state->screenMode = c.screenMode;
        state->menuPage = c.menuPage;
        state->newHighscore = c.newHighscore;
        state->tutorialPage = c.tutorialPage;
        state->paused = c.paused;
        state->questionCard = c.questionCard;
        state->gameOverCard = c.gameOverCard;
        EXPECT_EQ(padContextOf(*state), c.expected);
    }

    auto state = std::make_unique<GameState>();
    // Four bindings are changed and the rest left as they start. A binding read from the wrong
    // field would then show up as another key's code.
    state->moveLeftKeyCode = game_key::kLetterA;
    state->holdKeyCode = game_key::kLeftCtrl;
    state->pauseKeyCode = game_key::kSpace;
    state->hardDropKeyCode = game_key::kDelete;
    const PadPlayKeys play = padPlayKeysOf(*state);
    EXPECT_EQ(play.moveLeft, game_key::kLetterA);
    // Compared with the state's own field and not with a fixed code, so the check holds whatever
    // key the state starts with.
    EXPECT_EQ(play.moveRight, state->moveRightKeyCode);
    EXPECT_EQ(play.turn, state->turnKeyCode);
    EXPECT_EQ(play.turnOther, game_key::kEnd);
    EXPECT_EQ(play.softDrop, state->dropKeyCode);
    EXPECT_EQ(play.hardDrop, game_key::kDelete);
    EXPECT_EQ(play.hold, game_key::kLeftCtrl);
    EXPECT_EQ(play.pause, game_key::kSpace);
}

} // namespace
} // namespace plorix
