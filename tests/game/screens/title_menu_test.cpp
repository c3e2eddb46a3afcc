// The title menu on the generated game data: what the pointer lights, what
// a press does on each page, and what the title screen draws.

#include "engine/assets/atomic_file.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/saved/key_bindings.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "tests/game/support/title_screen_fixture.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace plorix::testing {
namespace {

namespace title = layout::title;

// Points inside each main-menu button's click area.
constexpr layout::LayoutPoint kStartAt{400, 230};
constexpr layout::LayoutPoint kInstructionsAt{400, 290};
constexpr layout::LayoutPoint kHighscoresAt{400, 340};
constexpr layout::LayoutPoint kMusicAt{400, 400};
constexpr layout::LayoutPoint kSoundAt{400, 450};
constexpr layout::LayoutPoint kOptionsAt{400, 505};
constexpr layout::LayoutPoint kCreditsAt{400, 560};
// The clickable area reaches at least from (5, 550) to (49, 598), as the hover cases below show,
// so this point lies well within it.
constexpr layout::LayoutPoint kQuitAt{20, 570};
constexpr layout::LayoutPoint kFullscreenAt{760, 30};
// The spot ends close to this point: the hover cases find nothing lit at (630, 450), ten pixels to
// the left.
constexpr layout::LayoutPoint kPegBoardSpotAt{640, 450};
// The pages' buttons.
constexpr layout::LayoutPoint kPreviousAt{50, 290};
constexpr layout::LayoutPoint kNextAt{750, 296};
// Used on the instruction pages, the credits and the peg board alike. The button's area begins at
// y 550, so this point is 25 pixels below its top edge.
constexpr layout::LayoutPoint kBackAt{770, 575};

using TitleMenuTest = TitleScreenTest;

// Needs no game world, since the picture name follows from the three arguments alone. Pages count
// from 0 while the file names count from 1, so page 4 gives "anlei5".
TEST(InstructionPagePicture, NamesEachPageInBothLanguages) {
    struct Case {
        std::int32_t page;
        // Whether the page was reached by the previous arrow. In these cases it changes the name
        // for page 0 alone: page 1 by previous still gives the plain "anlei2_en.png".
        bool byPrevious;
        Language language;
        const char* picture;
    };
    // The last two rows step just outside the range 0 to 15, where the result is an empty name and
    // not the nearest page.
    const Case cases[] = {
        {0, false, Language::English, "anlei1_en.png"},
        {0, true, Language::English, "anlei1_en_plorix.png"},
        {1, true, Language::English, "anlei2_en.png"},
        {4, false, Language::English, "anlei5_en_ohnesprachwahl.png"},
        {4, true, Language::English, "anlei5_en_ohnesprachwahl.png"},
        {6, false, Language::English, "anlei7_en_ohnesprachwahl.png"},
        {11, false, Language::English, "anlei12_en.png"},
        {15, false, Language::English, "anlei16_en.png"},
        {0, false, Language::German, "anlei1.png"},
        {0, true, Language::German, "anlei1_plorix.png"},
        {4, false, Language::German, "anlei5_ohnesprachwahl.png"},
        {6, true, Language::German, "anlei7_ohnesprachwahl.png"},
        {11, false, Language::German, "anlei12.png"},
        {15, true, Language::German, "anlei16.png"},
        {16, false, Language::English, ""},
        {-1, true, Language::German, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(instructionPagePicture(c.page, c.byPrevious, c.language), c.picture)
            << "page " << c.page << (c.byPrevious ? " by previous" : "");
    }
}

// Walks the pointer over corners and borders without pressing, so that hoverId alone is judged.
// The highlight has to agree with what a press does, which the next test checks at many of the
// same points.
TEST_F(TitleMenuTest, PointerLightsTheItemUnderItFirstListedOnSharedEdges) {
    struct Case {
        int x;
        int y;
        std::int32_t hover;
    };
    // Borders are given to the pixel. Start still holds y 258 and the instructions begin at 259; y
    // 313 belongs to the highscores and y 478 to the options. The hidden spot takes x 80 to 83, so
    // x 84 is already outside.
    const Case cases[] = {
        {744, 11, title::kFullscreenId},
        {785, 59, title::kFullscreenId},
        {310, 203, title::kStartId},
        {486, 258, title::kStartId},
        {400, 259, title::kInstructionsId},
        {400, 313, title::kHighscoresId},
        {400, 368, title::kHighscoresId},
        {400, 423, title::kMusicId},
        {400, 424, title::kSoundId},
        {400, 478, title::kOptionsId},
        {400, 533, title::kOptionsId},
        {400, 588, title::kCreditsId},
        {5, 550, title::kQuitId},
        {49, 598, title::kQuitId},
        {80, 416, title::kHiddenSpotId},
        {83, 419, title::kHiddenSpotId},
        {84, 419, 0},
        {kPegBoardSpotAt.x, kPegBoardSpotAt.y, title::kPegBoardId},
        {630, 450, 0},
        {600, 100, 0},
    };
    for (const Case& c : cases) {
        pointAt(c.x, c.y);
        EXPECT_EQ(state().hoverId, c.hover) << "at " << c.x << "," << c.y;
    }
}

// Checks two answers for each point: which item lights, and which item a press sets off. Both must
// be the same id, or 0 for neither, so that a button can't light without acting or act without
// lighting.
TEST_F(TitleMenuTest, APressActsOnTheLitItemAlsoWhereButtonsMeet) {
    // What a press on the main menu did, told by its effect.
    const auto itemActedOn = [this](std::int32_t music, std::int32_t sound,
                                    std::size_t fullscreenCalls) -> std::int32_t {
        if (state().screenMode == kScreenModeGame) {
            return title::kStartId;
        }
        // An opened page names its button directly. Any other page value falls through to the
        // comparisons below, which cover the items that open no page.
        switch (state().menuPage) {
        case kMenuPageInstructions:
            return title::kInstructionsId;
        case kMenuPageHighscores:
            return title::kHighscoresId;
        case kMenuPageOptions:
            return title::kOptionsId;
        case kMenuPageCredits:
            return title::kCreditsId;
        default:
            break;
        }
        if (state().playMusic != music) {
            return title::kMusicId;
        }
        if (state().playSound != sound) {
            return title::kSoundId;
        }
        if (world_.flow.runningFlag == 0) {
            return title::kQuitId;
        }
        if (fullscreenRequests_.size() != fullscreenCalls) {
            return title::kFullscreenId;
        }
        // Nothing observed has changed, which is the expected answer for points outside the
        // buttons.
        return 0;
    };
    struct Case {
        int x;
        int y;
        std::int32_t item;
    };
    // The seams between the buttons, their outer edges, and the corners of
    // the quit button that once lit without taking a press.
    const Case cases[] = {
        {400, 203, title::kStartId},
        {400, 258, title::kStartId},
        {400, 259, title::kInstructionsId},
        {400, 313, title::kHighscoresId},
        {400, 368, title::kHighscoresId},
        {400, 369, title::kMusicId},
        {400, 423, title::kMusicId},
        {400, 424, title::kSoundId},
        {400, 478, title::kOptionsId},
        {400, 533, title::kOptionsId},
        {400, 534, title::kCreditsId},
        {400, 588, title::kCreditsId},
        {310, 300, title::kInstructionsId},
        {486, 300, title::kInstructionsId},
        {5, 550, title::kQuitId},
        {49, 598, title::kQuitId},
        {744, 11, title::kFullscreenId},
        {400, 589, 0},
        {309, 300, 0},
    };
    // Each case starts from the main menu again, because the press before it may have opened a
    // page, started a game or cleared runningFlag.
    for (const Case& c : cases) {
        state().screenMode = kScreenModeTitle;
        state().menuPage = kMenuPageMain;
        world_.flow.runningFlag = 1;
        // Taken afresh for each case, since earlier presses are not undone. The two music points,
        // y 369 and y 423, flip the music one after the other, and each flip must be measured from
        // its own start.
        const std::int32_t music = state().playMusic;
        const std::int32_t sound = state().playSound;
        const std::size_t fullscreenCalls = fullscreenRequests_.size();
        pointAt(c.x, c.y);
        // Read before the press, because a press that is taken can clear the hover.
        EXPECT_EQ(state().hoverId, c.item) << "lit at " << c.x << "," << c.y;
        // The press is handed straight to titleClickStep, which acts on the item lit by pointAt.
        // The button goes back to 0 afterwards so that the next case doesn't begin with it held
        // down.
        state().mouseButton[0] = kMouseButtonPressed;
        titleClickStep(world_);
        state().mouseButton[0] = 0;
        EXPECT_EQ(itemActedOn(music, sound, fullscreenCalls), c.item)
            << "pressed at " << c.x << "," << c.y;
    }
}

// With newHighscore set, the main menu has to stay still until the name is entered: a press must
// not leave the screen, flip a switch or end the program.
TEST_F(TitleMenuTest, WhileANameIsAwaitedNoMainMenuButtonReacts) {
    state().newHighscore = 1;
    const std::int32_t music = state().playMusic;
    const std::int32_t sound = state().playSound;
    const std::size_t fullscreenCalls = fullscreenRequests_.size();
    // The stored value is kept as well as the number of requests, so that a switch which wrote the
    // setting without applying it would also be noticed.
    const std::int32_t fullScreenSetting = setting(settings_key::kFullScreen);

    pointAt(kStartAt.x, kStartAt.y);
    EXPECT_EQ(state().hoverId, 0);
    pointAt(kFullscreenAt.x, kFullscreenAt.y);
    EXPECT_EQ(state().hoverId, title::kFullscreenId) << "the fullscreen switch still lights";

    // The fullscreen switch is part of the list although it still lights: lighting is allowed
    // here, acting is not.
    for (const layout::LayoutPoint at :
         {kFullscreenAt, kStartAt, kInstructionsAt, kHighscoresAt, kMusicAt, kSoundAt, kOptionsAt,
          kCreditsAt, kQuitAt, kPegBoardSpotAt}) {
        click(at.x, at.y);
        EXPECT_EQ(state().screenMode, kScreenModeTitle) << "at " << at.x << "," << at.y;
        EXPECT_EQ(state().menuPage, kMenuPageMain) << "at " << at.x << "," << at.y;
    }
    // These can wait until after the loop because each button is clicked just once. A wrongly
    // accepted flip couldn't be cancelled by a second one.
    EXPECT_EQ(world_.flow.runningFlag, 1);
    EXPECT_EQ(state().playMusic, music);
    EXPECT_EQ(state().playSound, sound);
    EXPECT_EQ(fullscreenRequests_.size(), fullscreenCalls);
    EXPECT_EQ(setting(settings_key::kFullScreen), fullScreenSetting);
}

// Goes through the whole range in both directions, then leaves from a page other than the first.
// Page number and loaded picture are followed together, since each click on an arrow has to change
// both.
TEST_F(TitleMenuTest, InstructionsPageThroughTheirPagesAndBack) {
    click(kInstructionsAt.x, kInstructionsAt.y);
    EXPECT_EQ(state().menuPage, kMenuPageInstructions);
    EXPECT_EQ(world_.flow.instructionPage, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "anlei1_en.png");

    // The first page has no previous arrow: its place neither lights nor acts.
    click(kPreviousAt.x, kPreviousAt.y);
    EXPECT_EQ(state().hoverId, 0);
    EXPECT_EQ(world_.flow.instructionPage, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "anlei1_en.png");

    // Fifteen clicks lead from page 0 to page 15. The assertions stop at the first wrong page, as
    // every later step would start from the wrong place.
    for (int page = 1; page <= 15; ++page) {
        click(kNextAt.x, kNextAt.y);
        ASSERT_EQ(world_.flow.instructionPage, page);
        ASSERT_EQ(pictureIn(world_.resources.textures.screenPicture),
                  instructionPagePicture(page, false, Language::English));
    }
    // The last page has no next arrow: its place neither lights nor acts.
    click(kNextAt.x, kNextAt.y);
    EXPECT_EQ(state().hoverId, 0);
    EXPECT_EQ(world_.flow.instructionPage, 15);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "anlei16_en.png");

    // On the way back only the number is checked at each step. The picture is checked once at page
    // 0, where arriving by the previous arrow selects a different file from the one shown on
    // opening.
    for (int page = 14; page >= 0; --page) {
        click(kPreviousAt.x, kPreviousAt.y);
        ASSERT_EQ(world_.flow.instructionPage, page);
    }
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "anlei1_en_plorix.png");

    // Moves on to page 1 first, so that finding instructionPage at 0 after the back button proves
    // a reset. Leaving from page 0 would prove nothing.
    click(kNextAt.x, kNextAt.y);
    click(kBackAt.x, kBackAt.y);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(state().hoverId, 0);
    EXPECT_EQ(world_.flow.instructionPage, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "titel_2_en.png");
}

// The key table, the hold page and the pause page of the instructions name
// the keys bound now, each in its own slot, whatever the key.
TEST_F(TitleMenuTest, InstructionsNameTheKeysBoundNow) {
    namespace labels = layout::key_labels;
    // The pointer to member lets one loop rebind a different action for each row, by reading and
    // writing that field of the game state.
    struct Case {
        int page;
        labels::KeySlot slot;
        std::int32_t GameState::*key;
    };
    const auto& table = labels::kKeyTableSlots;
    const Case cases[] = {
        {2, table[0], &GameState::moveLeftKeyCode},
        {2, table[1], &GameState::moveRightKeyCode},
        {2, table[2], &GameState::turnKeyCode},
        {2, table[3], &GameState::turnOtherKeyCode},
        {2, table[4], &GameState::dropKeyCode},
        {2, table[5], &GameState::hardDropKeyCode},
        {2, table[6], &GameState::holdKeyCode},
        {2, table[7], &GameState::pauseKeyCode},
        {3, labels::kHoldPageSlots[0], &GameState::holdKeyCode},
        {15, labels::kPausePageSlots[0], &GameState::pauseKeyCode},
    };
    // Opens the instructions the ordinary way, so that the title screen draws an instruction page.
    // The loop then changes the page directly.
    click(kInstructionsAt.x, kInstructionsAt.y);
    GameState& s = state();
    s.mouseX = 400;
    s.mouseY = 590; // over no button
    for (const Case& c : cases) {
        // Setting the number doesn't change the picture, so the matching one is loaded by hand.
        // Without it, every page would be drawn over the picture of page 0.
        world_.flow.instructionPage = c.page;
        ASSERT_TRUE(loadTexture(instructionPagePicture(c.page, false, Language::English),
                                kMagentaColourKey, world_.resources.textures.screenPicture));
        const layout::LayoutRect area = c.slot.area();
        // Several codes are tried in each slot, so a label fixed to the usual key, or one that
        // ignored a new binding, couldn't pass.
        for (const std::int32_t code : {5, 99, 41}) {
            SCOPED_TRACE("page " + std::to_string(c.page + 1) + ", row at " +
                         std::to_string(area.top) + ", key " + std::string(keyName(code)));
            const std::int32_t bound = s.*c.key;
            // The expected image is made while the action holds -1: the title screen is drawn
            // first, then the test lays the label for the tried code into the slot itself. The
            // second drawing, with the code really bound, must give the same pixels.
            s.*c.key = -1;
            drawPass([&] {
                drawTitleScreen(world_);
                // The slot supplies both the label style and the position, so a label in the wrong
                // style or in a neighbouring row shows up as a pixel difference.
                drawCell(world_.resources.sprite, world_.resources.textures.keyLabels,
                         labels::labelSource(c.slot.style, gameKeyIndex(code)), area.topLeft());
            });
            const std::vector<Uint32> expected = pixelsOf(area);
            s.*c.key = code;
            EXPECT_EQ(drawnTitle(area), expected);
            // Puts the binding back before the next code or row, so that one action's trial key
            // doesn't stay bound while another action is tested.
            s.*c.key = bound;
        }
    }
}

// The other turn, the hard drop and the upright T have their key only
// while no bindable action has taken it: their rows name it until then,
// and no key after.
TEST_F(TitleMenuTest, TheKeyTableNamesNoKeyForAnActionWhoseKeyIsTaken) {
    namespace labels = layout::key_labels;
    // Pairs a row with a bindable action that will be given that row's own key.
    struct Case {
        labels::KeySlot slot;
        std::int32_t GameState::*taker;
    };
    const auto& table = labels::kKeyTableSlots;
    // The upright-T turn's Delete, taken by move left.
    const Case cases[] = {{table[8], &GameState::moveLeftKeyCode}};
    click(kInstructionsAt.x, kInstructionsAt.y);
    world_.flow.instructionPage = labels::kKeyTablePage;
    ASSERT_TRUE(loadTexture(instructionPagePicture(labels::kKeyTablePage, false, Language::English),
                            kMagentaColourKey, world_.resources.textures.screenPicture));
    GameState& s = state();
    s.mouseX = 400;
    s.mouseY = 590; // over no button
    for (const Case& c : cases) {
        const layout::LayoutRect area = c.slot.area();
        SCOPED_TRACE("row at " + std::to_string(area.top));
        // Draws the page picture alone, without the title screen's additions. What the slot shows
        // now is what it must show again once the key is taken.
        drawPass([&] {
            drawCell(world_.resources.sprite, world_.resources.textures.screenPicture,
                     {0, 0, 800, 600}, {0, 0});
        });
        const std::vector<Uint32> noKey = pixelsOf(area);
        // The key comes from the slot itself, so the test takes exactly the key which that row
        // names.
        const std::int32_t own = labels::shippedKeyCode(c.slot.key);
        const std::int32_t takersOwn = s.*c.taker;
        // Checked before the key is taken. If the row never named a key, the comparison after the
        // taking would succeed without proving anything.
        EXPECT_NE(drawnTitle(area), noKey) << keyName(own) << " is named";
        s.*c.taker = own;
        EXPECT_EQ(drawnTitle(area), noKey) << keyName(own) << " is taken";
        // Gives the action its former key again, so that a further row in the table would start
        // from the original bindings.
        s.*c.taker = takersOwn;
    }
}

// Each page in the game's language: the German credits have a name of
// their own ("credits.png" is the peg board's backdrop in both languages),
// the highscore page has no text of its own.
TEST_F(TitleMenuTest, PagesOpenWithTheirPictureAndTheirBackButtonReturns) {
    struct Case {
        layout::LayoutPoint button;
        std::int32_t page;
        Language language;
        const char* picture;
        const char* title;
    };
    const Case cases[] = {
        {kCreditsAt, kMenuPageCredits, Language::English, "credits_en.png", "titel_2_en.png"},
        {kHighscoresAt, kMenuPageHighscores, Language::English, "hs.png", "titel_2_en.png"},
        {kCreditsAt, kMenuPageCredits, Language::German, "credits_deu.png", "titel_2.png"},
        {kHighscoresAt, kMenuPageHighscores, Language::German, "hs.png", "titel_2.png"}};
    for (const Case& c : cases) {
        // Has to come before the click, because the page picture is chosen as the page opens. The
        // title picture loaded on the way back follows the same language.
        setPictureLanguage(world_.resources, c.language);
        click(c.button.x, c.button.y);
        ASSERT_EQ(state().menuPage, c.page);
        EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), c.picture);

        // Outside the back button: lit nothing, and the press does nothing.
        click(760, 549);
        // One pixel above the button's top edge at y 550. Together with the click at 550 this
        // fixes the border exactly.
        EXPECT_EQ(state().hoverId, 0);
        EXPECT_EQ(state().menuPage, c.page);

        // Its top edge lights it, and a press there takes it.
        click(760, 550);
        EXPECT_EQ(state().menuPage, kMenuPageMain) << c.picture;
        // The pointer still rests where the back button was, but nothing may stay lit on the main
        // menu after the press.
        EXPECT_EQ(state().hoverId, 0);
        EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), c.title);
    }

    // The peg board's back button leads to the title too.
    state().screenMode = kScreenModePegBoard;
    // The peg board is entered by setting both values, and the back button has to restore both.
    // Returning the page alone would leave the wrong screen mode.
    state().menuPage = kMenuPagePegBoard;
    click(kBackAt.x, kBackAt.y);
    EXPECT_EQ(state().screenMode, kScreenModeTitle);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(state().hoverId, 0);
}

TEST_F(TitleMenuTest, OptionsButtonOpensItsPageWhereTheMenuLeavesTheHoverAlone) {
    click(kOptionsAt.x, kOptionsAt.y);
    EXPECT_EQ(state().menuPage, kMenuPageOptions);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "interface_en.png");
    // The value itself doesn't matter here. The test only asks that moving over the place of the
    // start button leaves it as it was, so the main menu's areas don't react beneath the options
    // page.
    const std::int32_t hover = state().hoverId;
    pointAt(kStartAt.x, kStartAt.y);
    EXPECT_EQ(state().hoverId, hover);
}

TEST_F(TitleMenuTest, AMissingPagePictureLeavesThePageOpenWithNothingBehindIt) {
    // Removed before the click, so the load fails while the page is being opened.
    ASSERT_TRUE(catalogue_->remove("credits_en.png"));
    click(kCreditsAt.x, kCreditsAt.y);
    EXPECT_EQ(state().menuPage, kMenuPageCredits);
    // The title picture shown until now must be gone, not left standing behind the credits. The
    // way back then loads the title picture again, so one failed load has no lasting effect.
    EXPECT_EQ(world_.resources.textures.screenPicture, nullptr);
    click(kBackAt.x, kBackAt.y);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "titel_2_en.png");
}

// Each click is checked in the running state and in the stored settings. Two clicks per switch
// cover both directions and end at the starting value.
TEST_F(TitleMenuTest, MusicAndSoundSwitchesFlipAndAreStored) {
    ASSERT_EQ(state().playMusic, 1) << "the generated settings start with music";
    click(kMusicAt.x, kMusicAt.y);
    EXPECT_EQ(state().playMusic, 0);
    EXPECT_EQ(setting(settings_key::kPlayMusic), 0);
    click(kMusicAt.x, kMusicAt.y);
    EXPECT_EQ(state().playMusic, 1);
    EXPECT_EQ(setting(settings_key::kPlayMusic), 1);

    // Without a sound manager start-up switched the effects off.
    ASSERT_EQ(state().playSound, 0);
    click(kSoundAt.x, kSoundAt.y);
    EXPECT_EQ(state().playSound, 1);
    EXPECT_EQ(setting(settings_key::kPlaySound), 1);
    click(kSoundAt.x, kSoundAt.y);
    EXPECT_EQ(state().playSound, 0);
    EXPECT_EQ(setting(settings_key::kPlaySound), 0);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
}

TEST_F(TitleMenuTest, FullscreenSwitchFlipsAppliesAndStores) {
    const std::int32_t before = setting(settings_key::kFullScreen);
    // The expected values below treat any nonzero number as fullscreen, so -1 would be taken for a
    // switched-on setting. The test stops here instead.
    ASSERT_NE(before, -1);
    const std::size_t calls = fullscreenRequests_.size();
    click(kFullscreenAt.x, kFullscreenAt.y);
    EXPECT_EQ(state().hoverId, 0);
    const std::int32_t flipped = before != 0 ? 0 : 1;
    EXPECT_EQ(setting(settings_key::kFullScreen), flipped);
    // Exactly one request per click: the size is compared before the last entry is read, so an old
    // request can't be mistaken for a new one.
    ASSERT_EQ(fullscreenRequests_.size(), calls + 1);
    EXPECT_EQ(fullscreenRequests_.back(), flipped != 0);

    click(kFullscreenAt.x, kFullscreenAt.y);
    // Compared with 1 rather than with the earlier number, because the switch stores 0 or 1
    // whatever nonzero value stood there before.
    EXPECT_EQ(setting(settings_key::kFullScreen), before != 0 ? 1 : 0);
    ASSERT_EQ(fullscreenRequests_.size(), calls + 2);
    EXPECT_EQ(fullscreenRequests_.back(), before != 0);
}

// A start asked to be fullscreen or windowed for this run shows so, leaves
// the stored setting alone, and the switch flips from what is shown.
TEST_F(TitleMenuTest, AFullscreenChoiceForThisRunIsShownButNotStored) {
    const std::int32_t stored = setting(settings_key::kFullScreen);
    ASSERT_NE(stored, -1);
    // Always the opposite of the stored setting, as otherwise the choice for this run couldn't be
    // told apart from it. With 0 stored, this run is fullscreen.
    const bool forThisRun = stored == 0;
    // The game is started a second time because the choice is taken up at start. The running game
    // is released first.
    releaseGame(world_);
    services_.fullscreenForThisRun = forThisRun;
    ASSERT_TRUE(startGame(world_, services_));
    ASSERT_FALSE(fullscreenRequests_.empty());
    EXPECT_EQ(fullscreenRequests_.back(), forThisRun);
    EXPECT_EQ(world_.flow.fullScreen, forThisRun ? 1 : 0);
    EXPECT_EQ(setting(settings_key::kFullScreen), stored) << "the setting stays as stored";

    // With 0 stored, the run shows fullscreen and the click must ask for a window and store 0. A
    // flip from the stored 0 would ask for fullscreen again and store 1.
    click(kFullscreenAt.x, kFullscreenAt.y);
    EXPECT_EQ(fullscreenRequests_.back(), !forThisRun);
    EXPECT_EQ(setting(settings_key::kFullScreen), forThisRun ? 0 : 1)
        << "the player's own switch is stored";
}

// The picture's fit is applied as the game starts: kept in shape unless the
// settings ask for it stretched over the window.
TEST_F(TitleMenuTest, TheStretchSettingIsAppliedAtStart) {
    std::vector<bool> stretchRequests;
    services_.setStretchToWindow = [&stretchRequests](bool on) { stretchRequests.push_back(on); };
    // The 7 shows that any nonzero value counts as stretched and that the flow holds it as 1, not
    // as the number read. Each value is written before the restart that reads it.
    for (const std::int32_t stored : {1, 0, 7}) {
        ASSERT_TRUE(writeSettingInt(world_.store, settings_key::kStretchToWindow, stored));
        releaseGame(world_);
        ASSERT_TRUE(startGame(world_, services_));
        ASSERT_FALSE(stretchRequests.empty()) << stored;
        EXPECT_EQ(stretchRequests.back(), stored != 0) << stored;
        EXPECT_EQ(world_.flow.stretchToWindow, stored != 0 ? 1 : 0) << stored;
    }
}

TEST_F(TitleMenuTest, FullscreenSwitchFlipsEachClickWhenTheSettingsCannotBeWritten) {
    const std::int32_t stored = setting(settings_key::kFullScreen);
    ASSERT_NE(stored, -1);
    std::vector<std::string> said;
    world_.store.setMessageSink([&said](const std::string& line) { said.push_back(line); });
    const std::size_t calls = fullscreenRequests_.size();
    // Makes every write fail as on a read-only file system: result -1 with errno set. No assertion
    // that could leave the test stands before the function is put back, so the failing writer
    // can't remain in place for later tests.
    VoZerada::setFileWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = EROFS;
        return -1;
    });
    for (int i = 0; i < 2; ++i) {
        click(kFullscreenAt.x, kFullscreenAt.y);
    }
    VoZerada::setFileWriteFunction(nullptr);

    // With 0 stored the clicks must ask for true, then false. Since the file keeps its old value,
    // a flip worked out from the file would ask for true both times.
    const std::vector<bool> flips{stored == 0, stored != 0};
    // Leaves out the requests made before the clicks, such as those from the start of the game.
    EXPECT_EQ(std::vector<bool>(fullscreenRequests_.begin() + static_cast<std::ptrdiff_t>(calls),
                                fullscreenRequests_.end()),
              flips)
        << "each click applies the other state";
    EXPECT_EQ(setting(settings_key::kFullScreen), stored) << "the file could not change";
    EXPECT_EQ(said.size(), 1U) << "the failed write is told once";

    // The third click continues from the state shown, which two flips have brought back to the
    // start. It asks for the opposite of the stored value, and this time the setting changes too.
    click(kFullscreenAt.x, kFullscreenAt.y);
    EXPECT_EQ(fullscreenRequests_.back(), stored == 0);
    EXPECT_EQ(setting(settings_key::kFullScreen), stored != 0 ? 0 : 1)
        << "written as soon as it can be";
}

TEST_F(TitleMenuTest, QuitEndsTheProgramAndOnlyOnTheTitle) {
    // The same point is clicked in both modes, so the different outcome comes from the mode and
    // page and not from the place.
    state().screenMode = kScreenModeGame;
    state().menuPage = kMenuPageGame;
    click(kQuitAt.x, kQuitAt.y);
    EXPECT_EQ(world_.flow.runningFlag, 1) << "a game in progress takes no menu presses";

    state().screenMode = kScreenModeTitle;
    state().menuPage = kMenuPageMain;
    click(kQuitAt.x, kQuitAt.y);
    EXPECT_EQ(world_.flow.runningFlag, 0);
}

TEST_F(TitleMenuTest, StartBeginsAGameAndTheTutorialAgain) {
    // Traces of an earlier game are planted first. The zeros expected below then prove that
    // starting resets them.
    state().level = 4;
    state().tutorialPage = 2;
    state().tutorialSkipped = 1;
    click(kStartAt.x, kStartAt.y);
    EXPECT_EQ(state().screenMode, kScreenModeGame);
    EXPECT_EQ(state().menuPage, kMenuPageGame);
    EXPECT_EQ(state().level, 0);
    EXPECT_EQ(state().leftClickFlag, 2) << "the starting press is no move";
    EXPECT_EQ(state().tutorialPage, 0);
    EXPECT_EQ(state().tutorialSkipped, 0);
    EXPECT_EQ(pictureIn(world_.resources.textures.tutorialPicture), "tutorial_1_eng.png");
}

TEST_F(TitleMenuTest, HoveredButtonIsDrawnLitInItsOwnPlace) {
    // The highlight's source rectangle is also used as the screen area to compare, as the lit
    // button appears at the same coordinates it has in its picture.
    const layout::LayoutRect start = title::kMenuButtons[0].highlightSource;
    const layout::LayoutRect options{310, 478, 486, 533};
    state().mouseX = 700;
    state().mouseY = 150;
    state().hoverId = 0;
    const std::vector<Uint32> plainStart = drawnTitle(start);
    const std::vector<Uint32> plainOptions = drawnTitle(options);
    // The hover is set directly and the mouse stays where it is, so lighting is the only
    // difference between the drawings. The options area serves as a check that nothing else
    // changes.
    state().hoverId = title::kStartId;
    EXPECT_NE(drawnTitle(start), plainStart);
    EXPECT_EQ(drawnTitle(options), plainOptions);
}

TEST_F(TitleMenuTest, HiddenSpotChangesThePointer) {
    pointAt(81, 417);
    ASSERT_EQ(state().hoverId, title::kHiddenSpotId);
    // Leaves a margin around the spot, which covers only x 80 to 83 and y 416 to 419, so that a
    // larger pointer image is caught as well.
    const layout::LayoutRect around{50, 400, 110, 450};
    const std::vector<Uint32> special = drawnTitle(around);
    // The mouse position is unchanged, so the difference in pixels comes from the hover alone.
    state().hoverId = 0;
    EXPECT_NE(drawnTitle(around), special);
}

// The page opens on the table of the mode of the next game (the last one
// played), and its arrows step through the five modes, round at the ends;
// each shows its own rows and name.
TEST_F(TitleMenuTest, HighscorePageShowsOneModeAtATimeAndItsArrowsStepThroughThem) {
    const auto centre = [](const layout::LayoutRect& hit) {
        return layout::LayoutPoint{(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
    };
    const layout::LayoutRect firstScore{title::kScoreCellX, title::kHighscoreRowY,
                                        title::kScoreCellX + 108, title::kHighscoreRowY + 18};
    const layout::LayoutRect modeName =
        layout::rectAt(title::kHighscoreModeNameAt, title::kHighscoreModeNameSize);
    // Gives mode 3 a score of its own, so that its first row can be told from those of the other
    // modes.
    world_.highscores[3].rows[0].score = 4321;
    world_.highscores[3].rows[0].name.fill(0); // A…
    state().gameMode = 3;
    click(kHighscoresAt.x, kHighscoresAt.y);
    ASSERT_EQ(state().menuPage, kMenuPageHighscores);
    EXPECT_EQ(world_.flow.highscorePageMode, 3) << "opens on the mode last played";

    const layout::LayoutPoint previous = centre(title::kHighscorePreviousModeHit);
    const layout::LayoutPoint next = centre(title::kHighscoreNextModeHit);
    struct Step {
        layout::LayoutPoint at;
        std::int32_t mode;
    };
    // Starting from mode 3, two steps forward pass the upper end (4, then 0). Three steps back
    // pass the lower end (4, 3, 2) and visit mode 3 once more.
    const Step steps[] = {{next, 4}, {next, 0}, {previous, 4}, {previous, 3}, {previous, 2}};
    std::vector<std::vector<Uint32>> shownNames;
    state().mouseX = 700;
    state().mouseY = 50;
    const std::vector<Uint32> digOutScore = drawnTitle(firstScore);
    for (const Step& step : steps) {
        click(step.at.x, step.at.y);
        EXPECT_EQ(world_.flow.highscorePageMode, step.mode);
        EXPECT_EQ(state().menuPage, kMenuPageHighscores);
        // The click left the mouse on an arrow. It is moved to the same place as for the reference
        // image, so that its position can't cause a difference.
        state().mouseX = 700;
        state().mouseY = 50;
        const std::vector<Uint32> score = drawnTitle(firstScore);
        // Works both ways: the image must match the reference at the step that returns to mode 3,
        // and must differ at every other step.
        EXPECT_EQ(score == digOutScore, step.mode == 3)
            << "mode " << step.mode << " shows its own rows";
        shownNames.push_back(drawnTitle(modeName));
    }
    // The entries follow the steps: 0 is mode 4, 1 is mode 0 and 2 is mode 4 again. So the first
    // two must differ, and the first and third must be equal.
    EXPECT_NE(shownNames[0], shownNames[1]) << "each mode its own name";
    EXPECT_EQ(shownNames[0], shownNames[2]);

    // An empty table's rows stay blank: only the page picture shows there.
    world_.flow.highscorePageMode = 4;
    // The comparison below makes sense only if this table really is empty, so that is settled
    // first.
    ASSERT_EQ(world_.highscores[4], emptyHighscoreTable());
    const layout::LayoutRect firstRow{title::kScoreCellX, title::kHighscoreRowY, 700,
                                      title::kHighscoreRowY + 18};
    drawPass([&] {
        drawCell(world_.resources.sprite, world_.resources.textures.screenPicture, {0, 0, 800, 600},
                 {0, 0});
    });
    const std::vector<Uint32> pictureOnly = pixelsOf(firstRow);
    EXPECT_EQ(drawnTitle(firstRow), pictureOnly);

    pointAt(next.x, next.y);
    EXPECT_EQ(state().hoverId, kNextModeHoverId);
    pointAt(previous.x, previous.y);
    EXPECT_EQ(state().hoverId, kPreviousModeHoverId);
}

// The page picture is the same in both languages and carries no words: the
// title, the headings, the line under the arrows and the back button's
// caption come from the mode sheet, drawn over it.
TEST_F(TitleMenuTest, HighscorePageDrawsItsWordsOverThePicture) {
    click(kHighscoresAt.x, kHighscoresAt.y);
    ASSERT_EQ(state().menuPage, kMenuPageHighscores);
    ASSERT_EQ(pictureIn(world_.resources.textures.screenPicture), "hs.png");
    state().mouseX = 700;
    state().mouseY = 50;
    for (const title::PlacedCell& words : title::kHighscorePageWords) {
        // Drawn anew for each area, because the title screen drawn at the end of the previous
        // round has replaced the bare picture.
        drawPass([&] {
            drawCell(world_.resources.sprite, world_.resources.textures.screenPicture,
                     {0, 0, 800, 600}, {0, 0});
        });
        const std::vector<Uint32> pictureOnly = pixelsOf(words.area);
        EXPECT_NE(drawnTitle(words.area), pictureOnly)
            << "words at (" << words.area.left << ", " << words.area.top << ")";
    }
}

TEST_F(TitleMenuTest, HighscorePageShowsTheTableAndTheNameEntryItsPanel) {
    click(kHighscoresAt.x, kHighscoresAt.y);
    ASSERT_EQ(state().menuPage, kMenuPageHighscores);
    state().mouseX = 700;
    state().mouseY = 50;
    const layout::LayoutRect firstName{title::kNameX, title::kHighscoreRowY, title::kNameX + 108,
                                       title::kHighscoreRowY + 13};
    const std::vector<Uint32> withName = drawnTitle(firstName);
    // Changes the table while the page stays open. The new name must appear at the next drawing,
    // so the rows come from the table itself and not from an image made when the page opened.
    world_.highscores[0].rows[0].name.fill(255);
    EXPECT_NE(drawnTitle(firstName), withName);

    const layout::LayoutRect panel{200, 191, 600, 331};
    const std::vector<Uint32> noPanel = drawnTitle(panel);
    // Only this flag changes between the two drawings, so whatever is new in the middle of the
    // page is there because a name is awaited.
    state().newHighscore = 1;
    EXPECT_NE(drawnTitle(panel), noPanel);
}

} // namespace
} // namespace plorix::testing
