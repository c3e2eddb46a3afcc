// The handling settings: the steps the page takes through them, the
// values a hand-edited file is brought to, and what the file holds.

#include "game/play/game_state.h"
#include "game/saved/handling_settings.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "tests/game/support/save_folder_fixture.h"

#include <gtest/gtest.h>

namespace plorix {
namespace {

using testing::SaveFolderTest;
using Setting = HandlingSetting;

// The value a step gives for each stepper, from a value on a step and from
// one between two (as a hand-edited file may hold), at both ends, with and
// without wrapping round.
TEST(HandlingSteps, EachStepperWalksItsStepsAndStopsOrWrapsAtTheEnds) {
    // One step of one setting. Both from and to are values of the field that setting names;
    // direction is 1 for up and -1 for down.
    struct Case {
        const char* what;
        Setting setting;
        std::int32_t from;
        int direction;
        bool wrapRound;
        std::int32_t to;
    };
    // A value between two steps goes to the next step in the direction asked for, so 170 becomes
    // 183 or 167 and is not rounded first. Wrapping works at the top only: 300 goes round to 50,
    // but 50 stays when stepped down even with wrapping on. For the soft drop, straight down ranks
    // above 60, so it is the end that wraps to 10.
    const Case cases[] = {
        {"delay up a frame", Setting::autoShiftDelay, 167, 1, false, 183},
        {"delay down a frame", Setting::autoShiftDelay, 167, -1, false, 150},
        {"delay between steps, up", Setting::autoShiftDelay, 170, 1, false, 183},
        {"delay between steps, down", Setting::autoShiftDelay, 170, -1, false, 167},
        {"delay at the top stays", Setting::autoShiftDelay, 300, 1, false, 300},
        {"delay at the top wraps", Setting::autoShiftDelay, 300, 1, true, 50},
        {"delay at the bottom stays", Setting::autoShiftDelay, 50, -1, true, 50},
        {"rate up from straight to the wall", Setting::autoShiftRate, 0, 1, false, 17},
        {"rate down to straight to the wall", Setting::autoShiftRate, 17, -1, false, 0},
        {"rate at the top wraps", Setting::autoShiftRate, 100, 1, true, 0},
        {"soft drop up in tens", Setting::softDrop, 20, 1, false, 30},
        {"soft drop past 60 goes straight down", Setting::softDrop, 60, 1, false, kSoftDropInstant},
        {"straight down is the top", Setting::softDrop, kSoftDropInstant, 1, false,
         kSoftDropInstant},
        {"straight down wraps to 10", Setting::softDrop, kSoftDropInstant, 1, true, 10},
        {"down from straight down is 60", Setting::softDrop, kSoftDropInstant, -1, false, 60},
        {"soft drop between steps, down", Setting::softDrop, 25, -1, false, 20},
        {"soft drop at the bottom stays", Setting::softDrop, 10, -1, false, 10},
    };
    // Reads the field a case is about. The soft drop is the default branch, so a case for one of
    // the switches would need a branch of its own here.
    const auto valueOf = [](const Handling& h, Setting s) {
        switch (s) {
        case Setting::autoShiftDelay:
            return h.autoShiftDelayMs;
        case Setting::autoShiftRate:
            return h.autoShiftRateMs;
        default:
            return h.softDropRowsPerSecond;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the default handling and replaces only the field under test.
        Handling h;
        h.autoShiftDelayMs = c.setting == Setting::autoShiftDelay ? c.from : h.autoShiftDelayMs;
        h.autoShiftRateMs = c.setting == Setting::autoShiftRate ? c.from : h.autoShiftRateMs;
        h.softDropRowsPerSecond = c.setting == Setting::softDrop ? c.from : h.softDropRowsPerSecond;
        const Handling after = steppedHandling(h, c.setting, c.direction, c.wrapRound);
        EXPECT_EQ(valueOf(after, c.setting), c.to);
        Handling othersUnchanged = after;
        othersUnchanged.autoShiftDelayMs = h.autoShiftDelayMs;
        othersUnchanged.autoShiftRateMs = h.autoShiftRateMs;
        othersUnchanged.softDropRowsPerSecond = h.softDropRowsPerSecond;
        EXPECT_EQ(othersUnchanged, h) << "only the stepped setting changes";
    }
}

// A switch has two values, so direction and wrapping make no difference: the ghost piece goes from
// 1 to 0 both with -1 and with 1. Flipping twice gives back the handling it started from.
TEST(HandlingSteps, SwitchesFlipEitherWayAndNoDirectionChangesNothing) {
    const Handling h = kShippedHandling;
    EXPECT_EQ(steppedHandling(h, Setting::ghostPiece, -1, false).ghostPiece, 0);
    EXPECT_EQ(steppedHandling(h, Setting::ghostPiece, 1, true).ghostPiece, 0);
    EXPECT_EQ(steppedHandling(h, Setting::classicHold, 1, false).classicHold, 1);
    EXPECT_EQ(steppedHandling(steppedHandling(h, Setting::classicHold, 1, false),
                              Setting::classicHold, 1, false),
              h);
    for (const Setting s : {Setting::autoShiftDelay, Setting::softDrop, Setting::ghostPiece}) {
        // Direction 0 returns the handling as it was, even with wrapping on, for steppers and
        // switches alike.
        EXPECT_EQ(steppedHandling(h, s, 0, true), h);
    }
}

TEST(HandlingSteps, PlayGetsWhatThePageSets) {
    // The fields are the delay, the rate, the soft drop, the ghost piece and classic hold, in that
    // order. Both switches are the reverse of the shipped ones, so a switch that was not carried
    // over would show.
    const Handling tuned{83, 0, kSoftDropInstant, 0, 1};
    GameState state;
    // The defaults of GameState and kShippedHandling must agree, or a game begun before any
    // handling is applied would play differently from what the page shows.
    EXPECT_EQ(handlingOf(state), kShippedHandling) << "play starts with the shipped handling";
    applyHandling(tuned, state);
    EXPECT_EQ(state.autoShiftDelayMs, 83u);
    EXPECT_EQ(state.autoShiftRateMs, 0u);
    EXPECT_EQ(state.softDropRowsPerSecond, kSoftDropInstant);
    EXPECT_EQ(state.ghostPieceOption, 0);
    EXPECT_EQ(state.classicHoldOption, 1);
    // Reading the state back must give all five values, so the two conversions have to be kept in
    // step when a setting is added.
    EXPECT_EQ(handlingOf(state), tuned);
}

using HandlingSettings = SaveFolderTest;

// Out-of-range values from a hand-edited file are brought into range; a
// missing key gives the shipped value; what is stored reads back.
TEST_F(HandlingSettings, AHandEditedFileIsBroughtIntoRangeAndStoredValuesReadBack) {
    struct Case {
        const char* file;
        Handling read;
    };
    // Values are brought to the nearest end of the range, 5 to 50 and 9000 to 300, but not onto a
    // step: 170 stays. Both 7 and -1 switch a setting on. For the soft drop, 0 is not raised to 10
    // as 3 is; it means straight down. A 99 stops at 60 and does not become straight down.
    const Case cases[] = {
        {"KPU: 1\n", kShippedHandling},
        {"AutoShiftDelayMs: 5\nAutoShiftRateMs: -3\nSoftDropRowsPerSecond: 3\n"
         "GhostPiece: 7\nClassicHold: -1\n",
         {50, 0, 10, 1, 1}},
        {"AutoShiftDelayMs: 9000\nAutoShiftRateMs: 250\nSoftDropRowsPerSecond: 99\n"
         "GhostPiece: 0\n",
         {300, 100, 60, 0, 0}},
        {"SoftDropRowsPerSecond: 0\nAutoShiftDelayMs: 170\n", {170, 33, kSoftDropInstant, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeSettingsFile(c.file);
        EXPECT_EQ(readHandling(store), c.read);
    }

    writeSettingsFile("KPU: 0\n");
    const Handling tuned{217, 17, 40, 0, 1};
    // Stops here if storing fails, as the values read back afterwards would say nothing.
    ASSERT_TRUE(storeHandling(store, tuned));
    EXPECT_EQ(readHandling(store), tuned);
    // The fallback of -1 tells a kept 0 from a lost key: storing the handling must leave the rest
    // of the file in place.
    EXPECT_EQ(readSettingInt(store, settings_key::kKeyRepeat, -1), 0) << "other settings kept";
}

} // namespace
} // namespace plorix
