// The options page on the generated game data: what the pointer lights,
// what a press on each control changes, which choices reach the settings
// file (at once or on leaving), and what the page draws.

#include "engine/audio/music_player.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/play/level_codes.h"
#include "game/play/new_game.h"
#include "game/saved/key_bindings.h"
#include "game/saved/play_choices.h"
#include "game/saved/startup_settings.h"
#include "game/screens/options_page.h"
#include "tests/game/support/title_screen_fixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace plorix::testing {
namespace {

namespace opt = layout::options;
namespace tiles = layout::tiles;
using layout::LayoutPoint;
using layout::LayoutRect;

constexpr LayoutPoint kOptionsButtonAt{400, 505};
constexpr LayoutPoint kStartButtonAt{400, 230};
/// A spot of the page where no control lies.
constexpr LayoutPoint kNowhere{2, 590};

/// A point inside `hit`.
constexpr LayoutPoint inside(const LayoutRect& hit) {
    return {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
}

class OptionsPageTest : public TitleScreenTest {
protected:
    void SetUp() override {
        TitleScreenTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        click(kOptionsButtonAt.x, kOptionsButtonAt.y);
        ASSERT_EQ(state().menuPage, kMenuPageOptions);
        endFrame();
    }

    /// The rest of the frame, as gameFrame runs it (no screen hooks).
    void endFrame() { ASSERT_TRUE(gameFrame(world_, FrameInput{}, 0.0)); }

    void press(LayoutPoint at) { click(at.x, at.y); }
    void press(const opt::Control& control) { press(inside(control.clickHit)); }

    [[nodiscard]] std::string settingsFileText() const {
        std::ifstream in(world_.store.fullPath(kSettingsFileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    [[nodiscard]] std::int32_t playerVolume() const {
        return VoZerada::CPlayerMP3::exists() ? VoZerada::CPlayerMP3::instance()->volume() : -1;
    }

    /// The page drawn over its picture, pointer out of the way.
    [[nodiscard]] std::vector<Uint32> drawnPage(const LayoutRect& area) {
        state().mouseX = kNowhere.x;
        state().mouseY = kNowhere.y;
        return drawnTitle(area);
    }
};

TEST_F(OptionsPageTest, TheOpeningPressDoesNotFlipTheFallStyleEvenOnItsSwitch) {
    // Back to the main menu and in again, then, in the same frame, a press
    // that lands on the fall-style switch.
    press(opt::kLeavePage);
    endFrame();
    ASSERT_EQ(state().menuPage, kMenuPageMain);
    const std::int32_t fallMode = state().fallMode;
    const std::int32_t stored = setting(settings_key::kFallStyle);

    press(kOptionsButtonAt);
    ASSERT_EQ(state().menuPage, kMenuPageOptions);
    EXPECT_EQ(world_.flow.optionsEntryGuard, 1);
    press(opt::kSmoothFall);
    EXPECT_EQ(state().fallMode, fallMode);
    EXPECT_EQ(setting(settings_key::kFallStyle), stored);

    endFrame();
    EXPECT_EQ(world_.flow.optionsEntryGuard, 0);
    press(opt::kSmoothFall);
    EXPECT_EQ(state().fallMode, fallMode == 0 ? 1 : 0);
    EXPECT_EQ(setting(settings_key::kFallStyle), state().fallMode);
}

TEST_F(OptionsPageTest, VolumeStepsStopAtFiveAndNinetyFive) {
    const std::int32_t storedVolume = setting(settings_key::kMusicVolume);
    ASSERT_EQ(world_.flow.musicVolumePercent, storedVolume) << "read at start-up";
    world_.flow.musicVolumePercent = 100;
    for (std::int32_t expected = 95; expected >= 5; expected -= 5) {
        press(opt::kVolumeDown);
        ASSERT_EQ(world_.flow.musicVolumePercent, expected);
        ASSERT_EQ(playerVolume(), expected) << "handed to the music player at once";
    }
    press(opt::kVolumeDown);
    EXPECT_EQ(world_.flow.musicVolumePercent, 5);
    for (std::int32_t expected = 10; expected <= 95; expected += 5) {
        press(opt::kVolumeUp);
        ASSERT_EQ(world_.flow.musicVolumePercent, expected);
        ASSERT_EQ(playerVolume(), expected);
    }
    press(opt::kVolumeUp);
    EXPECT_EQ(world_.flow.musicVolumePercent, 95);

    // Values off the five-step grid, as a hand-edited file may hold.
    struct Case {
        std::int32_t from;
        const opt::Control* button;
        std::int32_t to;
    };
    const Case cases[] = {{3, &opt::kVolumeDown, 3}, {3, &opt::kVolumeUp, 8},
                          {97, &opt::kVolumeUp, 97}, {97, &opt::kVolumeDown, 92},
                          {0, &opt::kVolumeUp, 5},   {100, &opt::kVolumeUp, 100}};
    for (const Case& c : cases) {
        world_.flow.musicVolumePercent = c.from;
        press(*c.button);
        EXPECT_EQ(world_.flow.musicVolumePercent, c.to) << "from " << c.from;
    }
    EXPECT_EQ(setting(settings_key::kMusicVolume), storedVolume) << "written only on leaving";
}

TEST_F(OptionsPageTest, TileSetWrapsBothWaysAndIsStoredAtOnce) {
    struct Case {
        const opt::Control* button;
        std::int32_t style;
        std::int32_t preview;
    };
    state().tileStyle = 198;
    world_.flow.tilePreviewOffset = 222;
    const Case cases[] = {{&opt::kTileSetUp, 264, 296},   {&opt::kTileSetUp, 0, 0},
                          {&opt::kTileSetUp, 66, 74},     {&opt::kTileSetDown, 0, 0},
                          {&opt::kTileSetDown, 264, 296}, {&opt::kTileSetDown, 198, 222}};
    for (const Case& c : cases) {
        press(*c.button);
        EXPECT_EQ(state().tileStyle, c.style);
        EXPECT_EQ(world_.flow.tilePreviewOffset, c.preview);
        EXPECT_EQ(setting(settings_key::kTileStyle), c.style);
        EXPECT_EQ(setting(settings_key::kTilePreviewOffset), c.preview);
    }
}

TEST_F(OptionsPageTest, TileSetOffTheGridStepsToTheNearestSetInTheStepsDirection) {
    struct Case {
        std::int32_t from;
        const opt::Control* button;
        std::int32_t style;
        std::int32_t preview;
    };
    const Case cases[] = {
        {-33, &opt::kTileSetDown, 264, 296}, {-33, &opt::kTileSetUp, 0, 0},
        {100, &opt::kTileSetUp, 132, 148},   {100, &opt::kTileSetDown, 66, 74},
        {263, &opt::kTileSetUp, 264, 296},   {300, &opt::kTileSetDown, 264, 296},
        {300, &opt::kTileSetUp, 0, 0},       {9999, &opt::kTileSetDown, 264, 296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from);
        state().tileStyle = c.from;
        world_.flow.tilePreviewOffset = c.from + 7; // off its grid too
        press(*c.button);
        EXPECT_EQ(state().tileStyle, c.style);
        EXPECT_EQ(world_.flow.tilePreviewOffset, c.preview);
        EXPECT_EQ(setting(settings_key::kTileStyle), c.style);
        EXPECT_EQ(setting(settings_key::kTilePreviewOffset), c.preview);
    }
}

TEST_F(OptionsPageTest, LeavingLoadsTheChosenThemesBonusPictureAndTheTitle) {
    press(opt::kThemeDown);
    EXPECT_EQ(state().backgroundTheme, 0) << "no theme below 0";
    for (int i = 0; i < 6; ++i) {
        press(opt::kThemeUp);
    }
    EXPECT_EQ(state().backgroundTheme, 4) << "no theme above 4";
    press(opt::kThemeDown);
    ASSERT_EQ(state().backgroundTheme, 3);

    pointAt(inside(opt::kLeavePage.hoverHit).x, inside(opt::kLeavePage.hoverHit).y);
    ASSERT_EQ(world_.flow.optionHover, opt::kLeavePage.hoverId);
    press(opt::kLeavePage);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(state().hoverId, 0);
    EXPECT_EQ(world_.flow.optionHover, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "titel_2_en.png");
    EXPECT_EQ(pictureIn(world_.resources.textures.bonusPicture), "boni3.png");
}

TEST_F(OptionsPageTest, AMissingTitlePictureStillLoadsTheThemesBonusPicture) {
    press(opt::kThemeUp);
    ASSERT_TRUE(catalogue_->remove("titel_2_en.png"));
    press(opt::kLeavePage);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(world_.resources.textures.screenPicture, nullptr);
    EXPECT_EQ(pictureIn(world_.resources.textures.bonusPicture), "boni1.png");
}

TEST_F(OptionsPageTest, GameModeTimeLimitRubbleDepthAndRisePaceShapeTheNextGame) {
    press(opt::kGameModes[3]);
    for (int i = 0; i < 3; ++i) {
        press(opt::kRubbleDepth); // 1 → 4: rubble from row 9
    }
    for (int i = 0; i < 5; ++i) {
        press(opt::kRisePace); // 1 → 2 → 3 → 4 → 5 → 1
    }
    const std::int32_t minutesAfter[] = {5, 10, 0, 5, 10};
    for (const std::int32_t minutes : minutesAfter) {
        press(opt::kTimeLimit);
        ASSERT_EQ(state().minutesLeft, minutes);
    }
    EXPECT_EQ(state().gameMode, 3);
    EXPECT_EQ(state().rubbleDepthChoice, 4);
    EXPECT_EQ(state().risePaceChoice, 1);
    EXPECT_EQ(state().timeLimit, 2);

    press(opt::kLeavePage);
    press(kStartButtonAt);
    ASSERT_EQ(state().screenMode, kScreenModeGame);
    EXPECT_EQ(state().gameMode, 3);
    EXPECT_EQ(state().minutesLeft, 10);
    const int firstRubbleRow = rubbleStartRow(4);
    int rubbleAbove = 0;
    int rubbleInFirstRow = 0;
    for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
        for (int row = 0; row < firstRubbleRow; ++row) {
            rubbleAbove += state().rubbleMarks.at(row, col);
        }
        rubbleInFirstRow += state().rubbleMarks.at(firstRubbleRow, col);
    }
    EXPECT_EQ(rubbleAbove, 0);
    EXPECT_GT(rubbleInFirstRow, 0);
}

TEST_F(OptionsPageTest, GameModeButtonsEachChooseTheirMode) {
    for (std::int32_t mode = 4; mode >= 0; --mode) {
        press(opt::kGameModes[static_cast<std::size_t>(mode)]);
        EXPECT_EQ(state().gameMode, mode);
    }
}

TEST_F(OptionsPageTest, LevelCodeCellsStepTheirOwnSelector) {
    struct Case {
        int x;
        std::size_t selector;
    };
    const Case cases[] = {{577, 0}, {596, 0}, {597, 1}, {636, 2}, {637, 3}, {676, 4}, {697, 5}};
    for (const Case& c : cases) {
        state().levelCode = LevelCode{0, 1, 2, 3, 4, 5};
        LevelCode expected = state().levelCode;
        expected[c.selector] = c.selector == 5 ? 0 : expected[c.selector] + 1;
        press({c.x, 87});
        EXPECT_EQ(state().levelCode, expected) << "x " << c.x;
    }
    // A selector steps 0 → 5 and back to 0.
    state().levelCode = LevelCode{0, 0, 0, 0, 0, 0};
    for (std::int32_t value : {1, 2, 3, 4, 5, 0}) {
        press({687, 80});
        ASSERT_EQ(state().levelCode[5], value);
    }
    // The last column takes presses but does not light the control.
    pointAt(697, 80);
    EXPECT_EQ(world_.flow.optionHover, 0);
    pointAt(696, 80);
    EXPECT_EQ(world_.flow.optionHover, opt::kLevelCode.hoverId);
}

// What the page shows beside the code, in the players' count of levels (the
// name plate's): the coded level, level 1 for the untouched start values,
// and "no such code" for anything else.
TEST(LevelCodeLabel, NamesTheLevelTheCodeStartsAtOrSaysThereIsNone) {
    struct Case {
        LevelCode selectors;
        const char* label;
    };
    const Case cases[] = {
        {levelCodeFor(kFirstCodedLevel), "Level 2"}, {levelCodeFor(4), "Level 5"},
        {levelCodeFor(kLastCodedLevel), "Level 10"}, {kLevelCodeStartValues, "Level 1"},
        {{3, 1, 4, 1, 5, 3}, "no such code"}, // the first code, its last symbol one on
        {{1, 0, 2, 3, 4, 5}, "no such code"}, // the start values, two swapped
        {{0, 0, 0, 0, 0, 0}, "no such code"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelCodeLabel(c.selectors), c.label);
    }
}

// The label changes with the press that completes a code, and with the
// keyboard's step that spoils it again.
TEST_F(OptionsPageTest, TheLevelLabelFollowsEachSymbolAtOnce) {
    const LayoutRect label{opt::kLevelCodeLabelRight - tiles::kNoSuchCodeSource.width(),
                           opt::kLevelCodeLabelTop, opt::kLevelCodeLabelRight,
                           opt::kLevelCodeLabelTop + tiles::kCodeLabelHeightPx};
    const auto drawnLabelOf = [&](const LevelCode& code) {
        state().levelCode = code;
        return drawnPage(label);
    };
    const LevelCode target = levelCodeFor(kFirstCodedLevel);
    LevelCode nearMiss = target;
    nearMiss[5] = nearMiss[5] == 0 ? tiles::kLevelSymbolCount - 1 : nearMiss[5] - 1;
    const std::vector<Uint32> noCode = drawnLabelOf(nearMiss);
    const std::vector<Uint32> levelTwo = drawnLabelOf(target);
    const std::vector<Uint32> levelTen = drawnLabelOf(levelCodeFor(kLastCodedLevel));
    const std::vector<Uint32> levelOne = drawnLabelOf(kLevelCodeStartValues);
    EXPECT_NE(noCode, levelTwo);
    EXPECT_NE(levelTwo, levelTen);
    EXPECT_NE(levelTwo, levelOne);
    EXPECT_NE(noCode, levelOne);

    state().levelCode = nearMiss;
    ASSERT_EQ(drawnPage(label), noCode);
    press(inside(opt::kLevelCodeCellHits[5]));
    ASSERT_EQ(state().levelCode, target);
    EXPECT_EQ(drawnPage(label), levelTwo) << "a click that completes the code";

    pointAt(inside(opt::kLevelCodeCellHits[5]).x, inside(opt::kLevelCodeCellHits[5]).y);
    ASSERT_EQ(stepOptionAtPointer(world_, -1), OptionsPress::acted);
    EXPECT_EQ(drawnPage(label), noCode) << "Left on the symbol";
}

// The picture's fit: a press flips it on the window at once and stores it;
// the next start applies what was stored.
TEST_F(OptionsPageTest, TheStretchSwitchFlipsTheWindowAtOnceAndIsKept) {
    std::vector<bool> applied;
    world_.services.setStretchToWindow = [&applied](bool on) { applied.push_back(on); };
    const std::int32_t first = world_.flow.stretchToWindow;
    for (const std::int32_t expected : {first == 0 ? 1 : 0, first}) {
        press(opt::kStretch);
        EXPECT_EQ(world_.flow.stretchToWindow, expected);
        ASSERT_FALSE(applied.empty());
        EXPECT_EQ(applied.back(), expected != 0);
        EXPECT_EQ(setting(settings_key::kStretchToWindow), expected) << "stored at once";
    }
    EXPECT_EQ(applied.size(), 2U);

    press(opt::kStretch);
    const std::int32_t chosen = world_.flow.stretchToWindow;
    StartServices services = world_.services;
    applied.clear();
    releaseGame(world_);
    ASSERT_TRUE(startGame(world_, services));
    ASSERT_FALSE(applied.empty());
    EXPECT_EQ(applied.back(), chosen != 0) << "applied again at the next start";
}

TEST_F(OptionsPageTest, SwitchesFlipAndStepperControlsCycle) {
    struct Case {
        const char* name;
        LayoutPoint at;
        std::int32_t GameState::*field;
        std::vector<std::int32_t> values; ///< from the first, one per press
    };
    const Case cases[] = {
        {"ambient", inside(opt::kAmbient.clickHit), &GameState::ambientAnimationsOption, {1, 0, 1}},
        {"hold", inside(opt::kHold.clickHit), &GameState::holdOption, {1, 0, 1}},
        {"animated tiles", {550, 250}, &GameState::animatedTilesOption, {0, 1, 0}},
        {"animated tiles value", {700, 300}, &GameState::animatedTilesOption, {0, 1, 0}},
        {"show next", inside(opt::kShowNext.clickHit), &GameState::showNextOption, {1, 0, 1}},
        {"key repeat", inside(opt::kKeyRepeat.clickHit), &GameState::keyRepeat, {1, 0, 1}},
        {"controls", inside(opt::kControls.clickHit), &GameState::controls, {0, 1, 2, 0}},
        {"effects switch", inside(opt::kEffectsSwitch.clickHit), &GameState::playSound, {1, 0, 1}},
        // The hold row reaches its check box, in the column of the values.
        {"hold box",
         {opt::kHoldCheckAt.x + 11, opt::kHoldCheckAt.y + 11},
         &GameState::holdOption,
         {1, 0, 1}},
    };
    for (const Case& c : cases) {
        state().*c.field = c.values.front();
        for (std::size_t i = 1; i < c.values.size(); ++i) {
            press(c.at);
            EXPECT_EQ(state().*c.field, c.values[i]) << c.name << " press " << i;
        }
    }
    // The animated-tiles switch reacts only on the options page.
    press(opt::kLeavePage);
    const std::int32_t animated = state().animatedTilesOption;
    press({550, 250});
    EXPECT_EQ(state().animatedTilesOption, animated);
}

// Left and Right on a stepper: both ways round for the values with one
// button, as the two buttons for those with two; nothing off the steppers.
TEST_F(OptionsPageTest, LeftAndRightStepEachStepperBothWays) {
    struct Case {
        const char* name;
        LayoutPoint at;
        std::int32_t GameState::*field;
        std::int32_t from;
        std::int32_t afterLeft;
        std::int32_t afterRight; ///< from `from`
    };
    const Case cases[] = {
        {"rubble depth", inside(opt::kRubbleDepth.clickHit), &GameState::rubbleDepthChoice, 1, 5,
         2},
        {"rise pace", inside(opt::kRisePace.clickHit), &GameState::risePaceChoice, 5, 4, 1},
        {"time limit", inside(opt::kTimeLimit.clickHit), &GameState::timeLimit, 0, 2, 1},
        {"controls", inside(opt::kControls.clickHit), &GameState::controls, 0, 2, 1},
        {"theme (down button)", inside(opt::kThemeDown.clickHit), &GameState::backgroundTheme, 2, 1,
         3},
        {"theme at its end", inside(opt::kThemeUp.clickHit), &GameState::backgroundTheme, 0, 0, 1},
        {"effects", inside(opt::kEffectsOn.clickHit), &GameState::playSound, 1, 0, 1},
        {"effects switch", inside(opt::kEffectsSwitch.clickHit), &GameState::playSound, 1, 0, 1},
        {"effects switch off", inside(opt::kEffectsSwitch.clickHit), &GameState::playSound, 0, 0,
         1},
    };
    for (const Case& c : cases) {
        for (const int direction : {-1, 1}) {
            state().*c.field = c.from;
            pointAt(c.at.x, c.at.y);
            EXPECT_EQ(stepOptionAtPointer(world_, direction), OptionsPress::acted) << c.name;
            EXPECT_EQ(state().*c.field, direction < 0 ? c.afterLeft : c.afterRight)
                << c.name << (direction < 0 ? " Left" : " Right");
        }
    }
    EXPECT_EQ(readSettingInt(world_.store, settings_key::kControls, -1), 1) << "stored at once";
    EXPECT_EQ(state().minutesLeft, minutesForTimeLimit(1));

    state().levelCode = LevelCode{0, 1, 2, 3, 4, 5};
    pointAt(inside(opt::kLevelCodeCellHits[0]).x, inside(opt::kLevelCodeCellHits[0]).y);
    ASSERT_EQ(stepOptionAtPointer(world_, -1), OptionsPress::acted);
    pointAt(inside(opt::kLevelCodeCellHits[5]).x, inside(opt::kLevelCodeCellHits[5]).y);
    ASSERT_EQ(stepOptionAtPointer(world_, 1), OptionsPress::acted);
    EXPECT_EQ(state().levelCode, (LevelCode{5, 1, 2, 3, 4, 0}));

    const std::int32_t volume = world_.flow.musicVolumePercent;
    pointAt(inside(opt::kVolumeUp.clickHit).x, inside(opt::kVolumeUp.clickHit).y);
    ASSERT_EQ(stepOptionAtPointer(world_, -1), OptionsPress::acted);
    EXPECT_EQ(world_.flow.musicVolumePercent, volume - kVolumeStepPercent);

    const std::int32_t showNext = state().showNextOption;
    pointAt(inside(opt::kShowNext.clickHit).x, inside(opt::kShowNext.clickHit).y);
    EXPECT_EQ(stepOptionAtPointer(world_, 1), OptionsPress::notHere) << "a switch";
    EXPECT_EQ(state().showNextOption, showNext);
}

TEST_F(OptionsPageTest, EffectsButtonsSwitchAndStoreAtOnce) {
    struct Case {
        const opt::Control* button;
        std::int32_t from;
        std::int32_t to;
    };
    const Case cases[] = {{&opt::kEffectsOff, 1, 0},
                          {&opt::kEffectsOff, 0, 0},
                          {&opt::kEffectsOn, 0, 1},
                          {&opt::kEffectsOn, 1, 1}};
    for (const Case& c : cases) {
        state().playSound = c.from;
        press(*c.button);
        EXPECT_EQ(state().playSound, c.to);
        EXPECT_EQ(setting(settings_key::kPlaySound), c.to);
    }
}

TEST_F(OptionsPageTest, SettingsFileHoldsExactlyWhatIsWrittenAtOnceAndKeepsItOnLeaving) {
    const std::string before = settingsFileText();
    ASSERT_FALSE(before.empty());
    // Choices that live in memory only.
    for (const opt::Control* control : {&opt::kAmbient, &opt::kHold, &opt::kAnimatedTiles,
                                        &opt::kVolumeDown, &opt::kVolumeDown, &opt::kShowNext}) {
        press(*control);
    }
    EXPECT_EQ(settingsFileText(), before);
    // The next game's choices, each written as soon as it changes.
    const struct {
        const opt::Control* control;
        PlayChoices expected;
    } choices[] = {
        {&opt::kTimeLimit, {0, 0, 1, 1, 1, kLevelCodeStartValues}},
        {&opt::kThemeUp, {0, 1, 1, 1, 1, kLevelCodeStartValues}},
        {&opt::kGameModes[2], {2, 1, 1, 1, 1, kLevelCodeStartValues}},
        {&opt::kRubbleDepth, {2, 1, 2, 1, 1, kLevelCodeStartValues}},
        {&opt::kRisePace, {2, 1, 2, 2, 1, kLevelCodeStartValues}},
    };
    for (const auto& c : choices) {
        press(*c.control);
        EXPECT_EQ(readPlayChoices(world_.store), c.expected) << c.control->hoverId;
    }
    press(inside(opt::kLevelCodeCellHits[0]));
    EXPECT_EQ(readPlayChoices(world_.store).levelCode, state().levelCode);
    EXPECT_NE(state().levelCode, kLevelCodeStartValues);
    const std::int32_t volume = world_.flow.musicVolumePercent;
    ASSERT_NE(volume, setting(settings_key::kMusicVolume));

    // Choices written at once.
    const std::int32_t fallStyle = setting(settings_key::kFallStyle);
    const std::int32_t keyRepeat = setting(settings_key::kKeyRepeat);
    const std::int32_t controls = setting(settings_key::kControls);
    press(opt::kSmoothFall);
    press(opt::kKeyRepeat);
    press(opt::kControls);
    press(opt::kTileSetUp);
    state().playSound = 1;
    press(opt::kEffectsOff);
    const StartupSettings atOnce = readStartupSettings(world_.store);
    EXPECT_EQ(atOnce.fallStyle, fallStyle == 0 ? 1 : 0);
    EXPECT_EQ(atOnce.keyRepeat, keyRepeat == 0 ? 1 : 0);
    EXPECT_EQ(atOnce.controls, (controls + 1) % 3);
    EXPECT_EQ(atOnce.tileStyle, state().tileStyle);
    EXPECT_EQ(atOnce.tilePreviewOffset, world_.flow.tilePreviewOffset);
    EXPECT_EQ(atOnce.playSound, 0);

    // Leaving writes the sound, the music and its volume, and keeps the rest.
    state().playSound = 1;
    state().playMusic = 0;
    press(opt::kLeavePage);
    const StartupSettings next = readStartupSettings(world_.store);
    EXPECT_EQ(next.fallStyle, atOnce.fallStyle);
    EXPECT_EQ(next.keyRepeat, atOnce.keyRepeat);
    EXPECT_EQ(next.controls, atOnce.controls);
    EXPECT_EQ(next.tileStyle, atOnce.tileStyle);
    EXPECT_EQ(next.tilePreviewOffset, atOnce.tilePreviewOffset);
    EXPECT_EQ(next.playSound, 1);
    const MusicSettings music = readMusicSettings(world_.store);
    EXPECT_EQ(music.musicVolume, volume);
    EXPECT_EQ(music.playMusic, 0);
}

TEST_F(OptionsPageTest, PointerLightsEachControlAndLoadsItsHelp) {
    struct Case {
        LayoutPoint at;
        std::int32_t hover;
        const char* help;
    };
    const Case cases[] = {
        {{772, 572}, 16, "hexit_en.png"},
        {{80, 280}, 49, "hb30_en.png"},
        {{550, 530}, 444, "hb24_en.png"},
        {{700, 300}, 9, "hb9_en.png"},
        {{600, 240}, 11, "hb11_en.png"},
        {{120, 500}, 71, "hb7_en.png"},
        {{320, 500}, 72, "hb7_en.png"},
        {{225, 500}, 73, "hb7_en.png"},
        {{200, 570}, 50, "hb31_en.png"},
        {{120, 420}, 81, "hb8_en.png"},
        {{347, 420}, 82, "hb8_en.png"},
        {{260, 50}, 36, "hb21_en.png"},
        {{260, 120}, 37, "hb21_en.png"},
        {{400, 240}, 42, "hb22_en.png"},
        {{600, 460}, 13, "hb13_en.png"},
        {{600, 495}, 14, "hb14_en.png"},
        {{600, 175}, 15, "hb15_en.png"},
        {{750, 60}, 181, "hb16_en.png"},
        {{750, 230}, 182, "hb16_en.png"},
        {{600, 430}, 6666, "hb6_en.png"},
        {{600, 90}, 19, "hpass_en.png"},
        // Rubble depth and rise pace: each lights and shows its own help,
        // even when the pointer jumps straight from one to the other.
        {{300, 200}, 43, "hb23_en.png"},
        {{300, 240}, 44, "hb23_en_2.png"},
    };
    for (const Case& c : cases) {
        pointAt(c.at.x, c.at.y);
        EXPECT_EQ(world_.flow.optionHover, c.hover) << "at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(pictureIn(world_.resources.textures.helpPicture), c.help)
            << "at " << c.at.x << "," << c.at.y;
    }
    // The volume-up button takes presses one column further than it lights.
    pointAt(349, 420);
    EXPECT_EQ(world_.flow.optionHover, 0);
    pointAt(kNowhere.x, kNowhere.y);
    EXPECT_EQ(world_.flow.optionHover, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.helpPicture), "hb23_en_2.png")
        << "the last help stays loaded";
}

TEST(GermanHelpPicture, DropsTheLanguageMark) {
    EXPECT_EQ(germanHelpPicture("hb13_en.png"), "hb13.png");
    EXPECT_EQ(germanHelpPicture("hb23_en_2.png"), "hb23_2.png");
    EXPECT_EQ(germanHelpPicture("hexit_en.png"), "hexit.png");
}

TEST_F(OptionsPageTest, HoveredControlIsDrawnLitInItsOwnPlaceOnly) {
    struct Case {
        const char* name;
        std::int32_t hover;
        LayoutRect area;
    };
    const Case cases[] = {
        {"effects off", 71, placed(tiles::kSwitchOffWordLitSource, opt::kEffectsOffLitAt)},
        {"effects on", 72, placed(tiles::kSwitchOnWordLitSource, opt::kEffectsOnLitAt)},
        {"effects switch", 73, placed(tiles::kSwitchOnSource, opt::kEffectsSwitchAt)},
        {"stretch", 50, placed(tiles::kStretchHoverSource, opt::kStretchHoverAt)},
        {"volume up", 82, placed(tiles::kRightButtonLitSource, opt::kVolumeUpLitAt)},
        {"fall style", 13, placed(tiles::kSmoothFallHoverSource, opt::kSmoothFallHoverAt)},
        {"key repeat", 14, placed(tiles::kKeyRepeatHoverSource, opt::kKeyRepeatHoverAt)},
        {"show next", 15, placed(tiles::kShowNextHoverSource, opt::kShowNextHoverAt)},
        {"time limit", 11, placed(tiles::kTimeLimitHoverSource, opt::kTimeLimitHoverAt)},
        {"ambient", 49, placed(tiles::kAmbientHoverSource, opt::kAmbientHoverAt)},
        {"tile set down", 182, placed(tiles::kTileSetDownLitSource, opt::kTileSetDownLitAt)},
        {"theme up", 37, placed(tiles::kLowerArrowLitSource, opt::kThemeUpLitAt)},
        {"mode 1", 39, placed(tiles::kModeHoverSources[1], opt::kModeHoverAt[1])},
        {"hold", 444, placed(tiles::kHoldHoverSource, opt::kHoldHoverAt)},
        {"controls", 6666, placed(tiles::kControlsHoverSource, opt::kControlsHoverAt)},
        {"level code", 19, placed(tiles::kLevelCodeHoverSource, opt::kLevelCodeHoverAt)},
        {"leave", 16, placed(opt::kLeaveLitSource, opt::kLeaveLitAt)},
        {"rubble depth",
         43,
         {opt::kRubbleDepthValueAt.x, opt::kRubbleDepthValueAt.y, opt::kRubbleDepthValueAt.x + 12,
          opt::kRubbleDepthValueAt.y + 18}},
        {"rise pace",
         44,
         {opt::kRisePaceValueAt.x, opt::kRisePaceValueAt.y, opt::kRisePaceValueAt.x + 12,
          opt::kRisePaceValueAt.y + 18}},
    };
    const LayoutRect help = placed(opt::kHelpSource, opt::kHelpAt);
    world_.flow.optionHover = 0;
    const std::vector<Uint32> noHelp = drawnPage(help);
    for (const Case& c : cases) {
        world_.flow.optionHover = 0;
        const std::vector<Uint32> plain = drawnPage(c.area);
        const std::vector<Uint32> otherPlain = drawnPage(cases[0].area);
        world_.flow.optionHover = c.hover;
        EXPECT_NE(drawnPage(c.area), plain) << c.name;
        if (c.hover != cases[0].hover) {
            EXPECT_EQ(drawnPage(cases[0].area), otherPlain) << c.name;
        }
        EXPECT_NE(drawnPage(help), noHelp) << c.name << ": the help shows";
    }
}

// The hold option's card names the hold key bound now in the slot at the
// end of its first line; the other cards have no slot.
TEST_F(OptionsPageTest, TheHoldCardNamesTheHoldKeyBoundNow) {
    namespace labels = layout::key_labels;
    const labels::KeySlot& slot = labels::kHoldHelpSlots[0];
    const LayoutRect area = slot.onScreen(opt::kHelpAt);
    GameState& s = state();
    pointAt(inside(opt::kHold.hoverHit).x, inside(opt::kHold.hoverHit).y);
    ASSERT_EQ(pictureIn(world_.resources.textures.helpPicture), opt::kHold.helpPicture);
    s.holdKeyCode = -1;
    const std::vector<Uint32> bare = drawnPage(area);
    for (const std::int32_t code : {444, 9, 99}) {
        SCOPED_TRACE(keyName(code));
        s.holdKeyCode = -1;
        drawPass([&] {
            drawTitleScreen(world_);
            drawCell(world_.resources.sprite, world_.resources.textures.keyLabels,
                     labels::labelSource(slot.style, gameKeyIndex(code)), area.topLeft());
        });
        const std::vector<Uint32> expected = pixelsOf(area);
        ASSERT_NE(expected, bare);
        s.holdKeyCode = code;
        EXPECT_EQ(drawnPage(area), expected);
    }
    pointAt(inside(opt::kTimeLimit.hoverHit).x, inside(opt::kTimeLimit.hoverHit).y);
    const std::vector<Uint32> otherCard = drawnPage(area);
    s.holdKeyCode = -1;
    EXPECT_EQ(drawnPage(area), otherCard) << "no name on another card";
}

// The two steppers below the modes light apart: each its own value.
TEST_F(OptionsPageTest, EachStepperLightsItsOwnValue) {
    const auto valueArea = [](LayoutPoint at) {
        return LayoutRect{at.x, at.y, at.x + 12, at.y + 18};
    };
    const LayoutRect rubble = valueArea(opt::kRubbleDepthValueAt);
    const LayoutRect rise = valueArea(opt::kRisePaceValueAt);
    world_.flow.optionHover = 0;
    const std::vector<Uint32> plainRubble = drawnPage(rubble);
    const std::vector<Uint32> plainRise = drawnPage(rise);
    world_.flow.optionHover = opt::kRubbleDepth.hoverId;
    EXPECT_NE(drawnPage(rubble), plainRubble);
    EXPECT_EQ(drawnPage(rise), plainRise);
    world_.flow.optionHover = opt::kRisePace.hoverId;
    EXPECT_EQ(drawnPage(rubble), plainRubble);
    EXPECT_NE(drawnPage(rise), plainRise);
}

TEST_F(OptionsPageTest, ValuesAreDrawnFromTheState) {
    struct Case {
        const char* name;
        LayoutRect area;
        std::function<void(GameWorld&)> change;
    };
    const Case cases[] = {
        {"volume knob",
         {opt::kVolumeKnobX0, opt::kVolumeKnobY, opt::kVolumeKnobX0 + 114, opt::kVolumeKnobY + 9},
         [](GameWorld& w) { w.flow.musicVolumePercent = 40; }},
        {"effects switch", placed(tiles::kSwitchOnSource, opt::kEffectsSwitchAt),
         [](GameWorld& w) { w.state.playSound = w.state.playSound == 1 ? 0 : 1; }},
        {"stretch label", placed(tiles::kOnLabelSource, opt::kStretchValueAt),
         [](GameWorld& w) { w.flow.stretchToWindow = w.flow.stretchToWindow == 0 ? 1 : 0; }},
        {"rubble depth digit",
         {opt::kRubbleDepthValueAt.x, opt::kRubbleDepthValueAt.y, opt::kRubbleDepthValueAt.x + 12,
          opt::kRubbleDepthValueAt.y + 18},
         [](GameWorld& w) { w.state.rubbleDepthChoice = 5; }},
        {"rise pace digit",
         {opt::kRisePaceValueAt.x, opt::kRisePaceValueAt.y, opt::kRisePaceValueAt.x + 12,
          opt::kRisePaceValueAt.y + 18},
         [](GameWorld& w) { w.state.risePaceChoice = 4; }},
        {"mode check", placed(tiles::kCheckMarkSource, opt::kModeCheckAt[2]),
         [](GameWorld& w) { w.state.gameMode = 2; }},
        {"hold check", placed(tiles::kCheckMarkSource, opt::kHoldCheckAt),
         [](GameWorld& w) { w.state.holdOption = 0; }},
        {"fall style label", placed(tiles::kOnLabelSource, opt::kSmoothFallValueAt),
         [](GameWorld& w) { w.state.fallMode = w.state.fallMode == 0 ? 1 : 0; }},
        {"time label", placed(tiles::kOnLabelSource, opt::kTimeLimitValueAt),
         [](GameWorld& w) { w.state.timeLimit = 2; }},
        {"controls label",
         {opt::kBothLabelAt.x, opt::kBothLabelAt.y, 780, 434},
         [](GameWorld& w) { w.state.controls = (w.state.controls + 1) % 3; }},
        {"tile-set preview", placed(tiles::tileSetPreviewSource(0), opt::kTileSetPreviewAt),
         [](GameWorld& w) { w.flow.tilePreviewOffset = w.flow.tilePreviewOffset == 0 ? 74 : 0; }},
        {"theme preview", {16, 23, 220, 176}, [](GameWorld& w) { w.state.backgroundTheme = 4; }},
        {"level code", {577, 76, 697, 97}, [](GameWorld& w) { w.state.levelCode[2] = 5; }},
    };
    for (const Case& c : cases) {
        const std::vector<Uint32> before = drawnPage(c.area);
        c.change(world_);
        EXPECT_NE(drawnPage(c.area), before) << c.name;
    }
}

} // namespace
} // namespace plorix::testing
