// The options page on the generated game data: what the pointer lights,
// what a press on each control changes, which choices reach the settings
// file (at once or on leaving), and what the page draws.

#include "engine/audio/music_player.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/play/level_codes.h"
#include "game/play/new_game.h"
#include "game/saved/key_bindings.h"
#include "game/saved/language_setting.h"
#include "game/saved/play_choices.h"
#include "game/saved/settings.h"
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

// Points on two buttons of the main menu, in screen pixels. They do their work only while that
// menu shows, so a test leaves the options page before it presses them.
constexpr LayoutPoint kOptionsButtonAt{400, 505};
constexpr LayoutPoint kStartButtonAt{400, 230};
/// A spot of the page where no control lies.
constexpr LayoutPoint kNowhere{2, 590};

/// A point inside `hit`.
constexpr LayoutPoint inside(const LayoutRect& hit) {
    // The halves are cut to whole pixels and stay within the hit: edges 10 and 13 give 11.
    return {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
}

/// The row a control lights.
const LayoutRect& rowOf(const opt::Control& control) {
    // Only for a control that has a row. Where a control may have none, the caller compares its
    // row with kNoRow first.
    return opt::kRows.at(static_cast<std::size_t>(control.row)).hit;
}

/// Where a press takes `control` as a whole: a stepper that is its whole
/// row on its value (its left arrow steps back), any other control in its
/// middle.
LayoutPoint onControl(const opt::Control& control) {
    // The row is compared with kNoRow before it is used as an index. The last condition leaves out
    // controls that share a stepper's row but take clicks on a part of it only, such as an arrow
    // of its own; these are pressed in the middle of their own hit.
    const bool stepperRow =
        control.row != opt::kNoRow &&
        opt::kRows.at(static_cast<std::size_t>(control.row)).kind == opt::RowKind::stepper &&
        control.clickHit == rowOf(control);
    return inside(stepperRow ? opt::valueBoxHit(control.clickHit) : control.clickHit);
}

/// Somewhere on a row's switch.
LayoutPoint onSwitch(const opt::Control& control) {
    // Ten pixels in from the switch's corner each way, to land on the switch itself rather than on
    // the caption of its row.
    const LayoutPoint at = opt::switchAt(rowOf(control));
    return {at.x + 10, at.y + 10};
}

/// The pixels of a hit rectangle (inclusive edges) as an area to read.
constexpr LayoutRect areaOf(const LayoutRect& hit) {
    // Hits include their right and bottom edge while areas to read end before theirs. A hit from 0
    // to 9 covers ten columns and becomes an area from 0 to 10; without the added 1 the last
    // column and row would never be compared.
    return {hit.left, hit.top, hit.right + 1, hit.bottom + 1};
}

// Opens the options page the way a player does, by a press on the main menu, and ends that frame.
// The tests then press or point at controls and look at the game state, the flow, the settings
// file or the pixels.
class OptionsPageTest : public TitleScreenTest {
protected:
    void SetUp() override {
        TitleScreenTest::SetUp();
        // Leaves when the title screen failed to come up, as the press below needs it.
        if (HasFatalFailure()) {
            return;
        }
        click(kOptionsButtonAt.x, kOptionsButtonAt.y);
        ASSERT_EQ(state().menuPage, kMenuPageOptions);
        // The press that opens the page sets a guard that lasts until the frame ends. Without this
        // call a test's first press on the fall-style switch would be swallowed.
        endFrame();
    }

    /// The rest of the frame, as gameFrame runs it (no screen hooks).
    void endFrame() { ASSERT_TRUE(gameFrame(world_, FrameInput{}, 0.0)); }

    void press(LayoutPoint at) { click(at.x, at.y); }
    void press(const opt::Control& control) { press(onControl(control)); }
    // This overload hides both forms of the base class, so the one with two numbers is brought
    // back by the using line below.
    void pointAt(LayoutPoint at) { TitleScreenTest::pointAt(at.x, at.y); }
    using TitleScreenTest::pointAt;

    // Read in binary, so two texts are equal only when the bytes in the file are. A file that
    // can't be opened gives an empty text, so a test that compares two readings should make sure
    // the first holds something.
    [[nodiscard]] std::string settingsFileText() const {
        std::ifstream in(world_.store.fullPath(kSettingsFileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Without a music player the answer is -1, which no volume between 5 and 95 equals, so a
    // missing player fails the test rather than passing unseen.
    [[nodiscard]] std::int32_t playerVolume() const {
        return VoZerada::CPlayerMP3::exists() ? VoZerada::CPlayerMP3::instance()->volume() : -1;
    }

    /// The page drawn over its picture, pointer out of the way.
    [[nodiscard]] std::vector<Uint32> drawnPage(const LayoutRect& area) {
        // Moves the pointer in the state only and does not work out anew what it is on. The hover
        // id stays as the test left it, so a test can set it by hand and draw a lit control; one
        // that wants the light gone points at kNowhere first.
        state().mouseX = kNowhere.x;
        state().mouseY = kNowhere.y;
        return drawnTitle(area);
    }
};

TEST_F(OptionsPageTest, TheOpeningPressDoesNotFlipTheFallStyleEvenOnItsSwitch) {
    // Back to the main menu and in again, then, in the same frame, a press
    // that lands on the fall-style switch.
    press(opt::kLeavePage);
    // Ends the frame of the leaving press, so that the opening press further down begins a frame
    // of its own.
    endFrame();
    ASSERT_EQ(state().menuPage, kMenuPageMain);
    const std::int32_t fallMode = state().fallMode;
    const std::int32_t stored = setting(settings_key::kFallStyle);

    // No endFrame between this press and the next one: both fall into one frame, and the guard has
    // to stop the second from reaching the switch, in memory and in the file.
    press(kOptionsButtonAt);
    ASSERT_EQ(state().menuPage, kMenuPageOptions);
    EXPECT_EQ(world_.flow.optionsEntryGuard, 1);
    press(opt::kSmoothFall);
    EXPECT_EQ(state().fallMode, fallMode);
    EXPECT_EQ(setting(settings_key::kFallStyle), stored);

    // The end of the frame takes the guard down, and the same press on the same spot now flips the
    // style and stores it.
    endFrame();
    EXPECT_EQ(world_.flow.optionsEntryGuard, 0);
    press(opt::kSmoothFall);
    EXPECT_EQ(state().fallMode, fallMode == 0 ? 1 : 0);
    EXPECT_EQ(setting(settings_key::kFallStyle), state().fallMode);
}

TEST_F(OptionsPageTest, VolumeStepsStopAtFiveAndNinetyFive) {
    const std::int32_t storedVolume = setting(settings_key::kMusicVolume);
    ASSERT_EQ(world_.flow.musicVolumePercent, storedVolume) << "read at start-up";
    // Starts above the range the buttons reach, so the first step down, from 100 to 95, is covered
    // too. Nineteen presses lead to 5, and eighteen back up to 95.
    world_.flow.musicVolumePercent = 100;
    for (std::int32_t expected = 95; expected >= 5; expected -= 5) {
        press(opt::kVolumeDown);
        ASSERT_EQ(world_.flow.musicVolumePercent, expected);
        ASSERT_EQ(playerVolume(), expected) << "handed to the music player at once";
    }
    // One more press at the end must change nothing: 5 - 5 would be 0, below the lowest step.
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
    // The step is 5 from wherever the value stands, with no snapping to the grid: 3 goes up to 8
    // and 97 down to 92. A step that would leave the range is dropped, not cut to the limit, so 97
    // stays 97 on the way up instead of falling to 95.
    const Case cases[] = {{3, &opt::kVolumeDown, 3}, {3, &opt::kVolumeUp, 8},
                          {97, &opt::kVolumeUp, 97}, {97, &opt::kVolumeDown, 92},
                          {0, &opt::kVolumeUp, 5},   {100, &opt::kVolumeUp, 100}};
    for (const Case& c : cases) {
        world_.flow.musicVolumePercent = c.from;
        press(*c.button);
        EXPECT_EQ(world_.flow.musicVolumePercent, c.to) << "from " << c.from;
    }
    // After all these presses the file still holds the volume read at start-up.
    EXPECT_EQ(setting(settings_key::kMusicVolume), storedVolume) << "written only on leaving";
}

// While another screen shows, no control of the page acts, wherever the
// pointer stands: neither a press nor a step of Left or Right reaches it.
TEST_F(OptionsPageTest, NoControlActsWhileAnotherScreenShows) {
    struct Screen {
        const char* what;
        std::int32_t screenMode;
        std::int32_t menuPage;
    };
    const Screen screens[] = {
        {"main menu", kScreenModeTitle, kMenuPageMain},
        {"keys page", kScreenModeTitle, kMenuPageKeys},
        {"highscores", kScreenModeTitle, kMenuPageHighscores},
        {"a game", kScreenModeGame, kMenuPageGame},
        {"peg board", kScreenModePegBoard, kMenuPagePegBoard},
    };
    // The choices of the page that are watched as plain numbers, partly in the game state and
    // partly in the flow. Those of the next game are compared separately as PlayChoices.
    const auto held = [this] {
        const GameState& s = state();
        return std::vector<std::int32_t>{s.tileStyle,
                                         world_.flow.tilePreviewOffset,
                                         s.controls,
                                         world_.flow.musicVolumePercent,
                                         s.playSound,
                                         s.fallMode,
                                         s.keyRepeat,
                                         s.holdOption,
                                         s.showNextOption,
                                         s.animatedTilesOption,
                                         s.ambientAnimationsOption,
                                         world_.flow.stretchToWindow};
    };
    const std::string fileBefore = settingsFileText();
    const PlayChoices choicesBefore = playChoicesOf(state());
    const std::vector<std::int32_t> heldBefore = held();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        // The screen is switched in the state directly, not by leaving the page, since leaving
        // writes settings and would change the file compared at the end.
        state().screenMode = screen.screenMode;
        state().menuPage = screen.menuPage;
        for (const opt::Control& control : opt::kAllControls) {
            // The pointer really goes to each control's place, and the page's own functions are
            // called directly instead of through a press. The refusal therefore has to come from
            // them, not from whatever hands out clicks.
            pointAt(onControl(control));
            EXPECT_EQ(optionsControlsClick(world_), OptionsPress::notHere) << control.helpPicture;
            for (const int direction : {-1, 1}) {
                EXPECT_EQ(stepOptionAtPointer(world_, direction), OptionsPress::notHere)
                    << control.helpPicture;
            }
        }
        EXPECT_EQ(playChoicesOf(state()), choicesBefore);
        EXPECT_EQ(held(), heldBefore);
    }
    // The file is compared as a whole, so a value written back unchanged passes but a new or
    // altered entry does not.
    EXPECT_EQ(settingsFileText(), fileBefore);
}

TEST_F(OptionsPageTest, TileSetWrapsBothWaysAndIsStoredAtOnce) {
    struct Case {
        const opt::Control* button;
        std::int32_t style;
        std::int32_t preview;
    };
    // The tile set is held as two offsets that move together: 66 per set for the tiles and 74 for
    // the preview. 198 and 222 are both set 3, as 3 * 66 and 3 * 74.
    state().tileStyle = 198;
    world_.flow.tilePreviewOffset = 222;
    // The last set is number 4, at 4 * 66 = 264 and 4 * 74 = 296. Up from there wraps to 0, and
    // down from 0 wraps to the last; no case resets the state, so each starts where the one before
    // ended.
    const Case cases[] = {{&opt::kTileSetUp, 264, 296},   {&opt::kTileSetUp, 0, 0},
                          {&opt::kTileSetUp, 66, 74},     {&opt::kTileSetDown, 0, 0},
                          {&opt::kTileSetDown, 264, 296}, {&opt::kTileSetDown, 198, 222}};
    for (const Case& c : cases) {
        // Each press is checked in memory and in the file, for both offsets, as a stored pair that
        // disagreed would show a preview of another set after the next start.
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
    // A value between two sets goes to the neighbour in the direction pressed: 100 lies between 66
    // and 132, so up gives 132 and down 66. Values beyond the ends wrap or come back in: 300 goes
    // up to 0 and down to 264, and -33 goes down to 264 and up to 0.
    const Case cases[] = {
        {-33, &opt::kTileSetDown, 264, 296}, {-33, &opt::kTileSetUp, 0, 0},
        {100, &opt::kTileSetUp, 132, 148},   {100, &opt::kTileSetDown, 66, 74},
        {263, &opt::kTileSetUp, 264, 296},   {300, &opt::kTileSetDown, 264, 296},
        {300, &opt::kTileSetUp, 0, 0},       {9999, &opt::kTileSetDown, 264, 296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from);
        state().tileStyle = c.from;
        // The preview must follow from the new tile set and not from its own old value. From 100
        // up the set is 2, so the preview is 2 * 74 = 148; adding a step to the wrong 107 would
        // give 181.
        world_.flow.tilePreviewOffset = c.from + 7; // off its grid too
        press(*c.button);
        EXPECT_EQ(state().tileStyle, c.style);
        EXPECT_EQ(world_.flow.tilePreviewOffset, c.preview);
        EXPECT_EQ(setting(settings_key::kTileStyle), c.style);
        EXPECT_EQ(setting(settings_key::kTilePreviewOffset), c.preview);
    }
}

TEST_F(OptionsPageTest, LeavingLoadsTheChosenThemesBonusPictureAndTheTitle) {
    // Unlike the tile set, the theme stops at its ends: a press down at 0 does nothing, and the
    // six presses up reach 4 and stay there.
    press(opt::kThemeDown);
    EXPECT_EQ(state().backgroundTheme, 0) << "no theme below 0";
    for (int i = 0; i < 6; ++i) {
        press(opt::kThemeUp);
    }
    EXPECT_EQ(state().backgroundTheme, 4) << "no theme above 4";
    press(opt::kThemeDown);
    ASSERT_EQ(state().backgroundTheme, 3);

    // Points at the way out before the press, so that there is a lit control whose light leaving
    // has to clear. Without it the zeros below could have been there all along.
    pointAt(inside(opt::kLeavePage.hoverHit).x, inside(opt::kLeavePage.hoverHit).y);
    ASSERT_EQ(world_.flow.optionHover, opt::kLeavePage.hoverId);
    press(opt::kLeavePage);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(state().hoverId, 0);
    EXPECT_EQ(world_.flow.optionHover, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "titel_2_en.png");
    // The bonus picture carries the number of the chosen theme, here 3, and is loaded on leaving
    // along with the title.
    EXPECT_EQ(pictureIn(world_.resources.textures.bonusPicture), "boni3.png");
}

// The title picture is taken out of the catalogue while the options page shows. Leaving still
// reaches the main menu with an empty picture slot, and the failed load must not keep the bonus
// picture of theme 1 from being loaded after it.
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
    // Each press on a stepper row, away from its left arrow, goes one value on: three presses take
    // the depth from 1 to 4, while five take the rise pace all the way round to 1.
    for (int i = 0; i < 3; ++i) {
        press(opt::kRubbleDepth); // 1 → 4: rubble from row 9
    }
    for (int i = 0; i < 5; ++i) {
        press(opt::kRisePace); // 1 → 2 → 3 → 4 → 5 → 1
    }
    // The limit steps through three choices worth 0, 5 and 10 minutes. Five presses from the first
    // end on choice 2, and the minutes follow at each press, not only when a game starts.
    const std::int32_t minutesAfter[] = {5, 10, 0, 5, 10};
    for (const std::int32_t minutes : minutesAfter) {
        press(opt::kTimeLimit);
        ASSERT_EQ(state().minutesLeft, minutes);
    }
    EXPECT_EQ(state().gameMode, 3);
    EXPECT_EQ(state().rubbleDepthChoice, 4);
    EXPECT_EQ(state().risePaceChoice, 1);
    EXPECT_EQ(state().timeLimit, 2);

    // The start button lies on the main menu, so the page is left first. The choices have to
    // survive both that and the start of the game.
    press(opt::kLeavePage);
    press(kStartButtonAt);
    ASSERT_EQ(state().screenMode, kScreenModeGame);
    EXPECT_EQ(state().gameMode, 3);
    EXPECT_EQ(state().minutesLeft, 10);
    // The mark counts prove that depth 4 took effect: none in the rows above the starting row, and
    // at least one in it. How many is left open, as the check needs only some rubble there.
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
    // Goes down from 4 because the page starts with mode 0: had 0 come first, its check would pass
    // even if the press did nothing.
    for (std::int32_t mode = 4; mode >= 0; --mode) {
        press(opt::kGameModes[static_cast<std::size_t>(mode)]);
        EXPECT_EQ(state().gameMode, mode);
    }
}

TEST_F(OptionsPageTest, LevelCodeCellsStepTheirOwnSelector) {
    // The six symbols are told apart by x alone; y may lie anywhere in the row, which the presses
    // at its top edge further down rely on.
    const auto& cells = opt::kLevelCodeCellHits;
    const int y = inside(rowOf(opt::kLevelCode)).y;
    struct Case {
        int x;
        std::size_t selector;
    };
    // Each cell from its first column to its last.
    const Case cases[] = {{cells[0].left, 0},  {cells[0].right, 0}, {cells[1].left, 1},
                          {cells[2].right, 2}, {cells[3].left, 3},  {cells[4].right, 4},
                          {cells[5].right, 5}};
    for (const Case& c : cases) {
        // The six selectors start with six different values, and the whole code is compared
        // afterwards, so a press that steps a neighbour or two selectors at once is caught.
        state().levelCode = LevelCode{0, 1, 2, 3, 4, 5};
        LevelCode expected = state().levelCode;
        // A selector goes one on, and the last one, holding 5, wraps to 0: pressing cell 2 turns 0
        // 1 2 3 4 5 into 0 1 3 3 4 5.
        expected[c.selector] = c.selector == 5 ? 0 : expected[c.selector] + 1;
        press({c.x, y});
        EXPECT_EQ(state().levelCode, expected) << "x " << c.x;
    }
    // A selector steps 0 → 5 and back to 0, from anywhere up its row.
    state().levelCode = LevelCode{0, 0, 0, 0, 0, 0};
    for (std::int32_t value : {1, 2, 3, 4, 5, 0}) {
        press({inside(cells[5]).x, rowOf(opt::kLevelCode).top});
        ASSERT_EQ(state().levelCode[5], value);
    }
    // The whole row lights, but only the symbols take a step.
    const LayoutPoint caption{rowOf(opt::kLevelCode).left + 20, y};
    pointAt(caption);
    EXPECT_EQ(world_.flow.optionHover, opt::kLevelCode.hoverId);
    press(caption);
    EXPECT_EQ(state().levelCode, (LevelCode{0, 0, 0, 0, 0, 0}));
    // The first column past the last symbol still lights the row but must not step the sixth
    // selector.
    pointAt(cells[5].right + 1, y);
    EXPECT_EQ(world_.flow.optionHover, opt::kLevelCode.hoverId);
    press({cells[5].right + 1, y});
    EXPECT_EQ(state().levelCode, (LevelCode{0, 0, 0, 0, 0, 0})) << "right of the last symbol";
}

// What the page shows beside the code, in the players' count of levels (the
// name plate's): the coded level, level 1 for the untouched start values,
// and "no such code" for anything else.
TEST(LevelCodeLabel, NamesTheLevelTheCodeStartsAtOrSaysThereIsNone) {
    struct Case {
        LevelCode selectors;
        const char* label;
    };
    // Inside the game levels are counted from 0, on the label from 1, so the code for level 4
    // reads "Level 5". A code has to match in all six places: one symbol off, or the start values
    // with two swapped, names no level.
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
    // The label ends on a fixed right edge, so the area is measured leftwards from there with the
    // width of the "no such code" cell.
    const LayoutRect label{opt::kLevelCodeLabelRight - tiles::kNoSuchCodeSource.width(),
                           opt::kLevelCodeLabelTop, opt::kLevelCodeLabelRight,
                           opt::kLevelCodeLabelTop + tiles::kCodeLabelHeightPx};
    const auto drawnLabelOf = [&](const LevelCode& code) {
        state().levelCode = code;
        return drawnPage(label);
    };
    const LevelCode target = levelCodeFor(kFirstCodedLevel);
    LevelCode nearMiss = target;
    // One step before the target in the last symbol, so that a single press completes the code and
    // a single Left spoils it again. A target ending in 2 gives 1 here; one ending in 0 gives the
    // highest symbol, from which a step wraps round to 0.
    nearMiss[5] = nearMiss[5] == 0 ? tiles::kLevelSymbolCount - 1 : nearMiss[5] - 1;
    const std::vector<Uint32> noCode = drawnLabelOf(nearMiss);
    const std::vector<Uint32> levelTwo = drawnLabelOf(target);
    const std::vector<Uint32> levelTen = drawnLabelOf(levelCodeFor(kLastCodedLevel));
    const std::vector<Uint32> levelOne = drawnLabelOf(kLevelCodeStartValues);
    // The looks must differ from each other first, or the equal pictures expected below would
    // prove nothing about the label.
    EXPECT_NE(noCode, levelTwo);
    EXPECT_NE(levelTwo, levelTen);
    EXPECT_NE(levelTwo, levelOne);
    EXPECT_NE(noCode, levelOne);

    state().levelCode = nearMiss;
    ASSERT_EQ(drawnPage(label), noCode);
    // Each step with the row lit, each look with the pointer gone again.
    press(inside(opt::kLevelCodeCellHits[5]));
    ASSERT_EQ(state().levelCode, target);
    // Pointing away through the game clears the lit row. The drawing helper moves only the
    // pointer's place, so without this line the lit row would make the pictures differ though the
    // label is right.
    pointAt(kNowhere);
    EXPECT_EQ(drawnPage(label), levelTwo) << "a click that completes the code";

    pointAt(inside(opt::kLevelCodeCellHits[5]));
    // The press above stepped the last symbol on to the target; Left takes the same symbol back to
    // the near miss.
    ASSERT_EQ(stepOptionAtPointer(world_, -1), OptionsPress::acted);
    pointAt(kNowhere);
    EXPECT_EQ(drawnPage(label), noCode) << "Left on the symbol";
}

// The picture's fit: a press flips it on the window at once and stores it;
// the next start applies what was stored.
TEST_F(OptionsPageTest, TheStretchSwitchFlipsTheWindowAtOnceAndIsKept) {
    std::vector<bool> applied;
    // Puts a recorder where the window would be told, so the test sees each call with its value
    // and can count them.
    world_.services.setStretchToWindow = [&applied](bool on) { applied.push_back(on); };
    const std::int32_t first = world_.flow.stretchToWindow;
    // Two presses: to the other value and back to the first, whichever the world started with.
    for (const std::int32_t expected : {first == 0 ? 1 : 0, first}) {
        press(opt::kStretch);
        EXPECT_EQ(world_.flow.stretchToWindow, expected);
        ASSERT_FALSE(applied.empty());
        EXPECT_EQ(applied.back(), expected != 0);
        EXPECT_EQ(setting(settings_key::kStretchToWindow), expected) << "stored at once";
    }
    // One call to the window for each press and no more.
    EXPECT_EQ(applied.size(), 2U);

    // A third press leaves the choice at the opposite of what this world began with, so the
    // restart has to read the file to get it right.
    press(opt::kStretch);
    const std::int32_t chosen = world_.flow.stretchToWindow;
    // The services are copied out before the world is released, so the recorder goes along to the
    // new start whatever the release does to the world's own. The list is then emptied, and what
    // it holds afterwards comes from the release or the start, not from the presses.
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
        // The field is given as a member pointer, so one loop can set and read a different number
        // of the state in each case.
        std::int32_t GameState::*field;
        std::vector<std::int32_t> values; ///< from the first, one per press
    };
    const LayoutRect animated = rowOf(opt::kAnimatedTiles);
    // The first number of each list is put into the state by the test and the rest are expected
    // one press after another. Left arrows go backwards and wrap: the rubble depth goes from 1 to
    // 5, then 4 and 3. Switches react on the caption as well as on the switch itself.
    const Case cases[] = {
        {"ambient", onControl(opt::kAmbient), &GameState::ambientAnimationsOption, {1, 0, 1}},
        {"hold", onControl(opt::kHold), &GameState::holdOption, {1, 0, 1}},
        {"hold switch", onSwitch(opt::kHold), &GameState::holdOption, {1, 0, 1}},
        {"animated tiles caption",
         {animated.left + 20, inside(animated).y},
         &GameState::animatedTilesOption,
         {0, 1, 0}},
        {"animated tiles switch",
         onSwitch(opt::kAnimatedTiles),
         &GameState::animatedTilesOption,
         {0, 1, 0}},
        {"show next", onControl(opt::kShowNext), &GameState::showNextOption, {1, 0, 1}},
        {"key repeat", onControl(opt::kKeyRepeat), &GameState::keyRepeat, {1, 0, 1}},
        {"effects switch", onSwitch(opt::kEffectsSwitch), &GameState::playSound, {1, 0, 1}},
        // A stepper that steps round: on along its row, back on its left arrow.
        {"controls", onControl(opt::kControls), &GameState::controls, {0, 1, 2, 0}},
        {"controls' right arrow",
         inside(opt::stepUpHit(rowOf(opt::kControls))),
         &GameState::controls,
         {0, 1, 2, 0}},
        {"controls' left arrow",
         inside(opt::stepDownHit(rowOf(opt::kControls))),
         &GameState::controls,
         {0, 2, 1, 0}},
        {"rubble depth's left arrow",
         inside(opt::stepDownHit(rowOf(opt::kRubbleDepth))),
         &GameState::rubbleDepthChoice,
         {1, 5, 4, 3}},
        {"time limit's left arrow",
         inside(opt::stepDownHit(rowOf(opt::kTimeLimit))),
         &GameState::timeLimit,
         {0, 2, 1, 0}},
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
    // Now on the main menu, where the same spot on the screen must leave the option alone.
    const std::int32_t animatedTiles = state().animatedTilesOption;
    press(opt::kAnimatedTiles);
    EXPECT_EQ(state().animatedTilesOption, animatedTiles);
}

// Left and Right on a stepper: both ways round for the values that step
// round, as the two arrows for those whose arrows are controls of their
// own; nothing off the steppers.
TEST_F(OptionsPageTest, LeftAndRightStepEachStepperBothWays) {
    struct Case {
        const char* name;
        LayoutPoint at;
        std::int32_t GameState::*field;
        std::int32_t from;
        std::int32_t afterLeft;
        std::int32_t afterRight; ///< from `from`
    };
    // A stepper that steps round goes past either end: rubble depth 1 goes left to 5, and rise
    // pace 5 goes right to 1. The theme has ends, so Left at 0 stays. For the sound effects Left
    // means off and Right means on, whatever they were, so one direction may change nothing and
    // still counts as acted.
    const Case cases[] = {
        {"rubble depth", onControl(opt::kRubbleDepth), &GameState::rubbleDepthChoice, 1, 5, 2},
        {"rise pace", onControl(opt::kRisePace), &GameState::risePaceChoice, 5, 4, 1},
        {"time limit", onControl(opt::kTimeLimit), &GameState::timeLimit, 0, 2, 1},
        {"controls", onControl(opt::kControls), &GameState::controls, 0, 2, 1},
        {"controls' left arrow", inside(opt::stepDownHit(rowOf(opt::kControls))),
         &GameState::controls, 0, 2, 1},
        {"theme (down button)", onControl(opt::kThemeDown), &GameState::backgroundTheme, 2, 1, 3},
        {"theme at its end", onControl(opt::kThemeUp), &GameState::backgroundTheme, 0, 0, 1},
        {"effects row", onControl(opt::kEffectsSwitch), &GameState::playSound, 1, 0, 1},
        {"effects switch", onSwitch(opt::kEffectsSwitch), &GameState::playSound, 1, 0, 1},
        {"effects switch off", onSwitch(opt::kEffectsSwitch), &GameState::playSound, 0, 0, 1},
    };
    for (const Case& c : cases) {
        for (const int direction : {-1, 1}) {
            // The start value is put back before each direction, so Left and Right are both
            // measured from `from` and not from each other's result.
            state().*c.field = c.from;
            pointAt(c.at);
            EXPECT_EQ(stepOptionAtPointer(world_, direction), OptionsPress::acted) << c.name;
            EXPECT_EQ(state().*c.field, direction < 0 ? c.afterLeft : c.afterRight)
                << c.name << (direction < 0 ? " Left" : " Right");
        }
    }
    // The last step on this row was Right from 0, which gives 1. The default of -1 makes a missing
    // entry fail.
    EXPECT_EQ(readSettingInt(world_.store, settings_key::kControls, -1), 1) << "stored at once";
    // The time limit's last step also ended on 1, and the minutes must have followed it without a
    // press.
    EXPECT_EQ(state().minutesLeft, minutesForTimeLimit(1));

    // Left on the first symbol takes 0 round to 5, and Right on the last takes 5 round to 0; the
    // four between them stay.
    state().levelCode = LevelCode{0, 1, 2, 3, 4, 5};
    pointAt(inside(opt::kLevelCodeCellHits[0]));
    ASSERT_EQ(stepOptionAtPointer(world_, -1), OptionsPress::acted);
    pointAt(inside(opt::kLevelCodeCellHits[5]));
    ASSERT_EQ(stepOptionAtPointer(world_, 1), OptionsPress::acted);
    EXPECT_EQ(state().levelCode, (LevelCode{5, 1, 2, 3, 4, 0}));

    const std::int32_t volume = world_.flow.musicVolumePercent;
    // The pointer is on the control that turns the volume up, yet Left turns it down: on a row
    // with two controls the direction decides, not the one pointed at.
    pointAt(onControl(opt::kVolumeUp));
    ASSERT_EQ(stepOptionAtPointer(world_, -1), OptionsPress::acted);
    EXPECT_EQ(world_.flow.musicVolumePercent, volume - kVolumeStepPercent);

    // An ordinary switch is no stepper: the step reports notHere and the value stays. The sound
    // effects are the exception covered by the cases above.
    const std::int32_t showNext = state().showNextOption;
    pointAt(onControl(opt::kShowNext));
    EXPECT_EQ(stepOptionAtPointer(world_, 1), OptionsPress::notHere) << "a switch";
    EXPECT_EQ(state().showNextOption, showNext);
}

// The sound effects are written at once however they are set: a press
// flips them, Left and Right switch them off and on (and write them even
// when they stay).
TEST_F(OptionsPageTest, TheEffectsSwitchIsStoredAtOnceHoweverItIsSet) {
    struct Case {
        const char* how;
        int direction; ///< 0: a press
        std::int32_t from;
        std::int32_t to;
    };
    const Case cases[] = {{"press", 0, 1, 0}, {"press", 0, 0, 1}, {"Left", -1, 1, 0},
                          {"Left", -1, 0, 0}, {"Right", 1, 0, 1}, {"Right", 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.how << " from " << c.from);
        // The file is first given the opposite of what is expected. That matters for the steps
        // that change nothing in memory: Left from 0 must still write 0 over the 1 put there, and
        // would fail if only changes were stored.
        ASSERT_TRUE(writeSettingInt(world_.store, settings_key::kPlaySound, c.to == 0 ? 1 : 0));
        state().playSound = c.from;
        if (c.direction == 0) {
            press(opt::kEffectsSwitch);
        } else {
            pointAt(onSwitch(opt::kEffectsSwitch));
            ASSERT_EQ(stepOptionAtPointer(world_, c.direction), OptionsPress::acted);
        }
        EXPECT_EQ(state().playSound, c.to);
        EXPECT_EQ(setting(settings_key::kPlaySound), c.to);
    }
}

TEST_F(OptionsPageTest, SettingsFileHoldsExactlyWhatIsWrittenAtOnceAndKeepsItOnLeaving) {
    // The file must hold something at the start, or comparing it with itself after the presses
    // would pass on a file that was never there.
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
        // Each line holds all the choices expected in the file after its press, so they add up
        // from line to line. The numbers are the mode, theme, rubble depth, rise pace and time
        // limit, then the level code; the rise pace press turns 2 1 2 1 1 into 2 1 2 2 1.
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
    // Makes sure that the press did change the code, as the equality before it would also hold if
    // nothing had happened.
    EXPECT_NE(state().levelCode, kLevelCodeStartValues);
    const std::int32_t volume = world_.flow.musicVolumePercent;
    // The two volume presses reached memory but not the file. The difference is needed for the
    // check after leaving to mean anything.
    ASSERT_NE(volume, setting(settings_key::kMusicVolume));

    // Choices written at once.
    const std::int32_t fallStyle = setting(settings_key::kFallStyle);
    const std::int32_t keyRepeat = setting(settings_key::kKeyRepeat);
    const std::int32_t controls = setting(settings_key::kControls);
    press(opt::kSmoothFall);
    press(opt::kKeyRepeat);
    press(opt::kControls);
    press(opt::kTileSetUp);
    // Set to on by hand, so that the press switches the effects off and the file is expected to
    // hold 0.
    state().playSound = 1;
    press(opt::kEffectsSwitch);
    const StartupSettings atOnce = readStartupSettings(world_.store);
    EXPECT_EQ(atOnce.fallStyle, fallStyle == 0 ? 1 : 0);
    EXPECT_EQ(atOnce.keyRepeat, keyRepeat == 0 ? 1 : 0);
    EXPECT_EQ(atOnce.controls, (controls + 1) % 3);
    EXPECT_EQ(atOnce.tileStyle, state().tileStyle);
    EXPECT_EQ(atOnce.tilePreviewOffset, world_.flow.tilePreviewOffset);
    EXPECT_EQ(atOnce.playSound, 0);

    // Leaving writes the sound, the music and its volume, and keeps the rest.
    state().playSound = 1;
    // Sound and music are changed in memory, past their controls, so the file still says
    // otherwise. The new values can then only get there by leaving, while the five settings stored
    // before must come through unchanged.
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
    // For each spot on the page, the hover id it must light and the help picture it must load.
    struct Case {
        LayoutPoint at;
        std::int32_t hover;
        const char* help;
    };
    // A spot on the words of a row. Most rows belong to one control, which must light from its
    // caption, its value or switch and its arrows alike; the volume and the theme give their left
    // arrow a control of its own.
    const auto captionOf = [](const opt::Control& control) {
        const LayoutPoint caption = opt::captionAt(rowOf(control));
        return LayoutPoint{caption.x + 10, caption.y + 10};
    };
    const auto arrowOf = [](const opt::Control& control) {
        return inside(opt::stepDownHit(rowOf(control)));
    };
    const Case cases[] = {
        {{772, 572}, 16, "hexit_en.png"},
        {inside(opt::kKeysPage.hoverHit), 4000, "hkeys_en.png"},
        {captionOf(opt::kAmbient), 49, "hb30_en.png"},
        {onSwitch(opt::kHold), 444, "hb24_en.png"},
        {captionOf(opt::kAnimatedTiles), 9, "hb9_en.png"},
        {onControl(opt::kTimeLimit), 11, "hb11_en.png"},
        {arrowOf(opt::kTimeLimit), 11, "hb11_en.png"},
        {onSwitch(opt::kEffectsSwitch), 73, "hb7_en.png"},
        {captionOf(opt::kStretch), 50, "hb31_en.png"},
        // The volume's and the theme's left arrows are controls of their
        // own; the rest of each row is the other end.
        {arrowOf(opt::kVolumeDown), 81, "hb8_en.png"},
        {captionOf(opt::kVolumeUp), 82, "hb8_en.png"},
        {inside(opt::stepUpHit(rowOf(opt::kVolumeUp))), 82, "hb8_en.png"},
        {arrowOf(opt::kThemeDown), 36, "hb21_en.png"},
        {onControl(opt::kThemeUp), 37, "hb21_en.png"},
        {inside(opt::modeHit(4)), 42, "hb22_en.png"},
        {{opt::modeHit(0).left, opt::modeHit(0).top}, 38, "hb22_en.png"},
        {captionOf(opt::kSmoothFall), 13, "hb13_en.png"},
        {onSwitch(opt::kKeyRepeat), 14, "hb14_en.png"},
        {onSwitch(opt::kShowNext), 15, "hb15_en.png"},
        {onControl(opt::kTileSetUp), 181, "hb16_en.png"},
        {arrowOf(opt::kTileSetDown), 182, "hb16_en.png"},
        {onControl(opt::kControls), 6666, "hb6_en.png"},
        {inside(opt::kLevelCodeCellHits[2]), 19, "hpass_en.png"},
        // Rubble depth and rise pace: each lights and shows its own help,
        // even when the pointer jumps straight from one to the other.
        {onControl(opt::kRubbleDepth), 43, "hb23_en.png"},
        {onControl(opt::kRisePace), 44, "hb23_en_2.png"},
    };
    for (const Case& c : cases) {
        pointAt(c.at);
        EXPECT_EQ(world_.flow.optionHover, c.hover) << "at " << c.at.x << "," << c.at.y;
        // The cases run on with no look at an empty spot between them, so each help picture has to
        // replace the last one directly.
        EXPECT_EQ(pictureIn(world_.resources.textures.helpPicture), c.help)
            << "at " << c.at.x << "," << c.at.y;
    }
    // Between two rows, and between two mode segments, nothing lights.
    const LayoutRect depth = rowOf(opt::kRubbleDepth);
    // One pixel above a row lies in the gap between it and the next, and must belong to neither.
    pointAt(inside(depth).x, depth.top - 1);
    EXPECT_EQ(world_.flow.optionHover, 0);
    // The gap between two mode segments works the same way, one column left of the second segment.
    pointAt(opt::modeHit(1).left - 1, inside(opt::modeHit(1)).y);
    EXPECT_EQ(world_.flow.optionHover, 0);
    pointAt(kNowhere);
    EXPECT_EQ(world_.flow.optionHover, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.helpPicture), "hb23_en_2.png")
        << "the last help stays loaded";
}

/// True when `inner` lies wholly inside `outer` (both inclusive).
constexpr bool within(const LayoutRect& inner, const LayoutRect& outer) {
    // Edges may touch: a part that ends on the same column as its panel is still inside.
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

constexpr bool overlap(const LayoutRect& a, const LayoutRect& b) {
    // As both rectangles include their edges, sharing a single column or row is already an
    // overlap: 0 to 10 and 10 to 20 overlap, 0 to 10 and 11 to 20 do not.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

/// The inclusive screen area of a cell drawn at `at`.
constexpr LayoutRect hitOf(const LayoutRect& source, LayoutPoint at) {
    // A cell 24 wide drawn at 100 covers the columns 100 to 123, hence the 1 taken off.
    return {at.x, at.y, at.x + source.width() - 1, at.y + source.height() - 1};
}

// A tidy page: every choice inside its panel with all it shows, the help
// card, the way out and the panels clear of one another, all on the screen.
TEST(OptionsLayout, EveryControlLiesInItsPanelAndTheHelpCardInItsOwnPlace) {
    const LayoutRect panels[] = {opt::kNextGamePanelHit, opt::kPlayPanelHit, opt::kSoundPanelHit};
    // The screen of 800 by 600 with inclusive edges, to match the other hits here.
    const LayoutRect screen{0, 0, 799, 599};
    // Counts the panels instead of stopping at the first, so that expecting exactly 1 rules out
    // both a control off the panels and one lying across two that overlap.
    const auto panelsHolding = [&](const LayoutRect& r) {
        int n = 0;
        for (const LayoutRect& panel : panels) {
            n += within(r, panel) ? 1 : 0;
        }
        return n;
    };
    for (const opt::Row& row : opt::kRows) {
        // Collects what a row shows, by its kind: the caption for all, then two arrows and a value
        // box, a switch, or the slot of the level code. Each part must lie within the row's hit.
        std::vector<LayoutRect> parts{
            row.hit, hitOf(tiles::rowCaptionLitSource(0), opt::captionAt(row.hit))};
        if (row.kind == opt::RowKind::stepper) {
            parts.insert(parts.end(), {opt::stepDownHit(row.hit), opt::valueBoxHit(row.hit),
                                       opt::stepUpHit(row.hit)});
        } else if (row.kind == opt::RowKind::onOff) {
            parts.push_back(hitOf(layout::keys::kSwitchOnSource, opt::switchAt(row.hit)));
        } else {
            parts.push_back(opt::kLevelCodeSlot);
        }
        for (const LayoutRect& part : parts) {
            EXPECT_TRUE(within(part, row.hit)) << "row at " << row.hit.top << ": a part sticks out";
        }
        EXPECT_EQ(panelsHolding(row.hit), 1) << "row at " << row.hit.left << "," << row.hit.top;
        // A row is left out of the comparison with itself by its address and not by its values, so
        // two rows set to the same place would still be reported.
        for (const opt::Row& other : opt::kRows) {
            EXPECT_TRUE(&row == &other || !overlap(row.hit, other.hit)) << row.hit.top;
        }
    }
    for (int mode = 0; mode < 5; ++mode) {
        EXPECT_TRUE(within(opt::modeHit(mode), opt::kModeRowHit)) << mode;
        EXPECT_EQ(panelsHolding(opt::modeHit(mode)), 1) << mode;
    }
    // Symbols are drawn 2 pixels below the top of their slot; the whole cell must fit into it, not
    // just its corner.
    for (const LayoutRect& cell : opt::kLevelCodeCellHits) {
        EXPECT_TRUE(
            within(hitOf(tiles::levelSymbolSource(0), {cell.left, opt::kLevelCodeSlot.top + 2}),
                   opt::kLevelCodeSlot));
    }
    const LayoutRect previews[] = {
        hitOf(layout::play::kThemePreviewSources[0], opt::kThemePreviewAt),
        hitOf(tiles::tileSetPreviewSource(0), opt::kTileSetPreviewAt)};
    // Previews lie in the panel but in no row, as a preview over a row would hide part of a
    // control.
    for (const LayoutRect& preview : previews) {
        EXPECT_TRUE(within(preview, opt::kNextGamePanelHit));
        for (const opt::Row& row : opt::kRows) {
            EXPECT_FALSE(overlap(preview, row.hit));
        }
    }
    // The help card, the language switch and the way out lie on the
    // screen, off every panel and off each other; the switch's halves lie
    // in it, apart.
    const LayoutRect outside[] = {hitOf(opt::kHelpSource, opt::kHelpAt), opt::kLanguageSwitchHit,
                                  opt::kKeysPage.clickHit, opt::kLeavePage.clickHit};
    const LayoutRect english = opt::languageHalfHit(Language::English);
    const LayoutRect german = opt::languageHalfHit(Language::German);
    EXPECT_TRUE(within(english, opt::kLanguageSwitchHit));
    EXPECT_TRUE(within(german, opt::kLanguageSwitchHit));
    EXPECT_FALSE(overlap(english, german));
    // Both choices of language, with and without the pointer, make four cells of the sheet. Each
    // must have exactly the switch's size, as a smaller one would leave part of the last one drawn
    // in view.
    for (const Language chosen : {Language::English, Language::German}) {
        for (const bool pointed : {false, true}) {
            EXPECT_EQ(hitOf(opt::languageSwitchSource(chosen, pointed),
                            opt::kLanguageSwitchHit.topLeft()),
                      opt::kLanguageSwitchHit)
                << "a sheet cell covers the switch exactly";
        }
    }
    // These lie on the page outside the panels, so they are held against the screen, the panels
    // and each other.
    for (const LayoutRect& r : outside) {
        EXPECT_TRUE(within(r, screen)) << r.left << "," << r.top;
        for (const LayoutRect& panel : panels) {
            EXPECT_FALSE(overlap(r, panel)) << r.left << "," << r.top;
        }
        for (const LayoutRect& other : outside) {
            EXPECT_TRUE(&r == &other || !overlap(r, other)) << r.left << "," << r.top;
        }
    }
    for (const LayoutRect& a : panels) {
        EXPECT_TRUE(within(a, screen));
        for (const LayoutRect& b : panels) {
            EXPECT_TRUE(&a == &b || !overlap(a, b)) << a.left << "," << a.top;
        }
    }
}

/// Every slot that holds a picture drawn in two languages holds it in
/// `language`; the names of those that do not, with what they hold.
std::vector<std::string> slotsNotIn(TextureSlots& slots, Language language) {
    std::vector<std::string> wrong;
    for (TextureSlots::Handle* slot : slots.all()) {
        const std::string held = pictureInSlot(*slot);
        // Looks the picture up by either of its two names. One that has no partner in the other
        // language is passed over; one whose partner belongs in `language` is listed by the name
        // it holds, so a failed check names the picture at fault.
        const auto pair = layout::pictures::localisedByEitherName(held);
        if (pair && pair->in(language) != held) {
            wrong.push_back(held);
        }
    }
    return wrong;
}

// A press on the switch flips the language and keeps the choice: the page
// shown, its help card, the sheets it draws from and every other picture
// with text are in the new language at once, the switch lights the new
// half; a second press brings English back.
TEST_F(OptionsPageTest, TheLanguageSwitchFlipsEveryPictureAtOnceAndKeepsTheChoice) {
    TextureSlots& t = world_.resources.textures;
    // The German half of the switch as an area to read: unlit now, lit after the first press, and
    // unlit again after the second.
    const LayoutRect germanHalf = areaOf(opt::languageHalfHit(Language::German));
    const std::vector<Uint32> englishChosen = drawnPage(germanHalf);
    ASSERT_EQ(pictureIn(t.screenPicture), "interface_en.png");

    press(opt::kLanguage);
    EXPECT_EQ(world_.resources.language, Language::German);
    EXPECT_EQ(readChosenLanguage(world_.store), Language::German) << "stored at once";
    EXPECT_EQ(pictureIn(t.screenPicture), "interface.png");
    EXPECT_EQ(pictureIn(t.helpPicture), "hb32.png") << "the switch's own card";
    EXPECT_EQ(pictureIn(t.tilesPicture), "tiles1.png");
    EXPECT_EQ(pictureIn(t.menuHighlights), "hauptmenue_highlights_deu.png");
    EXPECT_EQ(pictureIn(t.keysSheet), "keysheet.png");
    EXPECT_EQ(pictureIn(t.questionCards), "questions.png");
    EXPECT_EQ(slotsNotIn(t, Language::German), std::vector<std::string>{});
    // Takes the pointer off the switch before the drawing is compared, so the difference comes
    // from the chosen half and not from the light under the pointer.
    pointAt(kNowhere);
    EXPECT_NE(drawnPage(germanHalf), englishChosen) << "the German half is lit";

    press(opt::kLanguage);
    EXPECT_EQ(world_.resources.language, Language::English);
    EXPECT_EQ(readChosenLanguage(world_.store), Language::English);
    EXPECT_EQ(pictureIn(t.screenPicture), "interface_en.png");
    EXPECT_EQ(slotsNotIn(t, Language::English), std::vector<std::string>{});
    pointAt(kNowhere);
    // After the second press the half must look exactly as at the start, pixel for pixel.
    EXPECT_EQ(drawnPage(germanHalf), englishChosen);
}

// A press on a half chooses its language, whichever is chosen now; only a
// press between the halves flips it.
TEST_F(OptionsPageTest, APressOnAHalfChoosesItsLanguage) {
    const auto half = [](Language language) { return inside(opt::languageHalfHit(language)); };
    // The steps run on from English. Each half is pressed once while its language is already
    // chosen or gets pressed twice in a row, which must keep it. The two presses on the middle
    // flip German to English and back.
    for (const auto& [at, language] : {std::pair{half(Language::English), Language::English},
                                       std::pair{half(Language::German), Language::German},
                                       std::pair{half(Language::German), Language::German},
                                       std::pair{opt::kLanguageSwitchMiddle, Language::English},
                                       std::pair{opt::kLanguageSwitchMiddle, Language::German},
                                       std::pair{half(Language::English), Language::English}}) {
        press(at);
        EXPECT_EQ(world_.resources.language, language) << at.x;
        EXPECT_EQ(readChosenLanguage(world_.store), language) << at.x;
    }
}

// Left and Right on the switch choose the half on their side, whichever
// is chosen now.
TEST_F(OptionsPageTest, LeftAndRightOnTheLanguageSwitchChooseTheirHalf) {
    // The pointer is put on the switch once and stays there, while the language changes under it.
    pointAt(inside(opt::kLanguage.hoverHit));
    // Each direction comes twice in a row. The second step finds its language already chosen and
    // must keep it, not flip back, and still report that it acted.
    for (const auto& [direction, language] :
         {std::pair{1, Language::German}, std::pair{1, Language::German},
          std::pair{-1, Language::English}, std::pair{-1, Language::English}}) {
        EXPECT_EQ(stepOptionAtPointer(world_, direction), OptionsPress::acted);
        EXPECT_EQ(world_.resources.language, language);
        EXPECT_EQ(readChosenLanguage(world_.store), language);
    }
}

// In German every control's help card is its German picture.
TEST_F(OptionsPageTest, InGermanEveryHelpCardIsItsGermanPicture) {
    // Sets the language of the pictures directly, so nothing here depends on the switch.
    setPictureLanguage(world_.resources, Language::German);
    for (const opt::Control& control : opt::kAllControls) {
        SCOPED_TRACE(control.helpPicture);
        // Goes to an empty spot first, so that each control is newly pointed at and has to load
        // its card itself.
        pointAt(kNowhere);
        pointAt(inside(control.hoverHit));
        const layout::LocalisedPicture card = layout::pictures::localised(control.helpPicture);
        // The two names must differ, or the check after it could not tell the German card from the
        // English one.
        ASSERT_NE(card.german, card.english);
        EXPECT_EQ(pictureIn(world_.resources.textures.helpPicture), card.german);
    }
}

// Every control lights where it lies (its whole row, its mode segment, its
// button) and nowhere else, and its help shows in the help card's place.
TEST_F(OptionsPageTest, HoveredControlIsDrawnLitInItsOwnPlaceOnly) {
    // A control with a row lights the whole row, even where it takes the pointer on a part of it
    // only; one without lights just its own hit.
    const auto litArea = [](const opt::Control& control) {
        return areaOf(control.row != opt::kNoRow ? rowOf(control) : control.hoverHit);
    };
    const LayoutRect help = layout::placed(opt::kHelpSource, opt::kHelpAt);
    world_.flow.optionHover = 0;
    const std::vector<Uint32> noHelp = drawnPage(help);
    for (const opt::Control& control : opt::kAllControls) {
        SCOPED_TRACE(::testing::Message() << "hover " << control.hoverId);
        // Another control far from the one under test, whose area must not change: the way out, or
        // a mode button when the way out itself is tested.
        const opt::Control& other =
            control.hoverId == opt::kLeavePage.hoverId ? opt::kGameModes[1] : opt::kLeavePage;
        world_.flow.optionHover = 0;
        const std::vector<Uint32> plain = drawnPage(litArea(control));
        const std::vector<Uint32> otherPlain = drawnPage(litArea(other));
        // The hover id is set by hand and drawnPage leaves it alone, so the drawing is tested
        // apart from the pointer.
        world_.flow.optionHover = control.hoverId;
        EXPECT_NE(drawnPage(litArea(control)), plain);
        EXPECT_EQ(drawnPage(litArea(other)), otherPlain);
        EXPECT_NE(drawnPage(help), noHelp) << "the help shows";
    }
}

// The hold option's card names the hold key bound now in the slot at the
// end of its first line; the other cards have no slot.
TEST_F(OptionsPageTest, TheHoldCardNamesTheHoldKeyBoundNow) {
    namespace labels = layout::key_labels;
    const labels::KeySlot& slot = labels::kHoldHelpSlots[0];
    const LayoutRect area = slot.onScreen(opt::kHelpAt);
    GameState& s = state();
    // Pointing at the option loads its card, which stays while drawnPage puts the pointer
    // elsewhere.
    pointAt(inside(opt::kHold.hoverHit).x, inside(opt::kHold.hoverHit).y);
    ASSERT_EQ(pictureIn(world_.resources.textures.helpPicture), opt::kHold.helpPicture);
    // With -1 no key is bound and the slot stays empty; this bare card is what the labels are told
    // apart from.
    s.holdKeyCode = -1;
    const std::vector<Uint32> bare = drawnPage(area);
    for (const std::int32_t code : {444, 9, 99}) {
        SCOPED_TRACE(keyName(code));
        // The expected picture is the page with no key bound, drawn again, with the label cell for
        // the key put on top. It is built before the key is set, so the page can't have drawn the
        // name itself.
        s.holdKeyCode = -1;
        drawPass([&] {
            drawTitleScreen(world_);
            drawCell(world_.resources.sprite, world_.resources.textures.keyLabels,
                     labels::labelSource(slot.style, gameKeyIndex(code)), area.topLeft());
        });
        const std::vector<Uint32> expected = pixelsOf(area);
        // Makes sure the label leaves visible ink in the slot, as an empty cell would make the
        // next check pass without any name.
        ASSERT_NE(expected, bare);
        s.holdKeyCode = code;
        EXPECT_EQ(drawnPage(area), expected);
    }
    // The same spot on another card is read twice, first with the last key, 99, still bound and
    // then with none. Equal pixels mean that the binding has no say there.
    pointAt(inside(opt::kTimeLimit.hoverHit).x, inside(opt::kTimeLimit.hoverHit).y);
    const std::vector<Uint32> otherCard = drawnPage(area);
    s.holdKeyCode = -1;
    EXPECT_EQ(drawnPage(area), otherCard) << "no name on another card";
}

// The two steppers below the modes light apart: each its own value.
TEST_F(OptionsPageTest, EachStepperLightsItsOwnValue) {
    // The value boxes alone are read, not the whole rows, to show that the light reaches the
    // value.
    const LayoutRect rubble = areaOf(opt::valueBoxHit(rowOf(opt::kRubbleDepth)));
    const LayoutRect rise = areaOf(opt::valueBoxHit(rowOf(opt::kRisePace)));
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
        // Changes the one thing the area should show; the page is drawn before and after it.
        std::function<void(GameWorld&)> change;
    };
    const auto box = [](const opt::Control& control) {
        return areaOf(opt::valueBoxHit(rowOf(control)));
    };
    const auto switchOf = [](const opt::Control& control) {
        return layout::placed(layout::keys::kSwitchOnSource, opt::switchAt(rowOf(control)));
    };
    // For switches whose start value doesn't matter: a flip always gives a different picture to
    // look for.
    const auto flipped = [](std::int32_t value) { return value == 0 ? 1 : 0; };
    // The changes stay in the state from case to case. Where two cases use the same value, such as
    // the name and the preview of the theme, the change therefore switches between two values
    // instead of setting one, so the later case still finds a difference.
    const Case cases[] = {
        {"volume", box(opt::kVolumeUp), [](GameWorld& w) { w.flow.musicVolumePercent = 40; }},
        {"rubble depth", box(opt::kRubbleDepth),
         [](GameWorld& w) { w.state.rubbleDepthChoice = 5; }},
        {"rise pace", box(opt::kRisePace), [](GameWorld& w) { w.state.risePaceChoice = 4; }},
        {"time limit", box(opt::kTimeLimit), [](GameWorld& w) { w.state.timeLimit = 2; }},
        {"controls", box(opt::kControls),
         [](GameWorld& w) { w.state.controls = (w.state.controls + 1) % 3; }},
        {"theme name", box(opt::kThemeUp),
         [](GameWorld& w) { w.state.backgroundTheme = w.state.backgroundTheme == 4 ? 0 : 4; }},
        {"tile set name", box(opt::kTileSetUp),
         [](GameWorld& w) { w.flow.tilePreviewOffset = w.flow.tilePreviewOffset == 0 ? 74 : 0; }},
        {"effects switch", switchOf(opt::kEffectsSwitch),
         [](GameWorld& w) { w.state.playSound = w.state.playSound == 1 ? 0 : 1; }},
        {"stretch switch", switchOf(opt::kStretch),
         [&](GameWorld& w) { w.flow.stretchToWindow = flipped(w.flow.stretchToWindow); }},
        {"fall style switch", switchOf(opt::kSmoothFall),
         [&](GameWorld& w) { w.state.fallMode = flipped(w.state.fallMode); }},
        {"key repeat switch", switchOf(opt::kKeyRepeat),
         [&](GameWorld& w) { w.state.keyRepeat = flipped(w.state.keyRepeat); }},
        {"hold switch", switchOf(opt::kHold),
         [&](GameWorld& w) { w.state.holdOption = flipped(w.state.holdOption); }},
        {"next piece switch", switchOf(opt::kShowNext),
         [&](GameWorld& w) { w.state.showNextOption = flipped(w.state.showNextOption); }},
        {"animated tiles switch", switchOf(opt::kAnimatedTiles),
         [&](GameWorld& w) { w.state.animatedTilesOption = flipped(w.state.animatedTilesOption); }},
        {"ambient switch", switchOf(opt::kAmbient),
         [&](GameWorld& w) {
             w.state.ambientAnimationsOption = flipped(w.state.ambientAnimationsOption);
         }},
        {"chosen mode", areaOf(opt::modeHit(2)), [](GameWorld& w) { w.state.gameMode = 2; }},
        {"mode no longer chosen", areaOf(opt::modeHit(0)),
         [](GameWorld& w) { w.state.gameMode = 3; }},
        {"tile-set preview", layout::placed(tiles::tileSetPreviewSource(0), opt::kTileSetPreviewAt),
         [](GameWorld& w) { w.flow.tilePreviewOffset = w.flow.tilePreviewOffset == 0 ? 74 : 0; }},
        {"theme preview",
         layout::placed(layout::play::kThemePreviewSources[0], opt::kThemePreviewAt),
         [](GameWorld& w) { w.state.backgroundTheme = w.state.backgroundTheme == 4 ? 0 : 4; }},
        {"level code", areaOf(opt::kLevelCodeSlot), [](GameWorld& w) { w.state.levelCode[2] = 5; }},
    };
    for (const Case& c : cases) {
        // The mode goes back to 0 before each case, since two of them depend on it: one lights
        // segment 2 by choosing it, the other puts out segment 0 by choosing mode 3.
        state().gameMode = 0;
        const std::vector<Uint32> before = drawnPage(c.area);
        c.change(world_);
        EXPECT_NE(drawnPage(c.area), before) << c.name;
    }
}

} // namespace
} // namespace plorix::testing
