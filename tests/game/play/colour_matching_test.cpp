// Runs of one colour cleared from the well, scored by the level factor.

#include "game/play/colour_matching.h"
#include "play_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using test::rowsText;
using test::setBottomRows;
using Rows = std::vector<std::string>;

// Checks that runs of three or four equal blocks, in a row or a column, leave the well, let what
// stood above them drop, and earn points by the level. A MatchCase pictures the lower eight rows
// before and after one clearMatches call, with the level and the expected gains. One loop lays
// each picture into an emptied well, gives the counters known values, makes the call and compares.
// Two shorter tests cover the marks a match must not leave and the level factor itself.
struct MatchCase {
    std::string_view name;
    int level;
    Rows before; // rows 14 to 21
    Rows after;
    // A run of three earns twice levelFactor(level) and a run of four three times: at level 2 the
    // factor is 30, which gives 60 and 90.
    int points;
    // Counts removals, not blocks, and is 1 even at level 10, where the points are 0.
    int matches;
};

class ColourMatching : public test::EmptyMagicWellFixture {};

TEST_F(ColourMatching, RunsOfThreeAndFourAreRemovedWithTheLevelFactor) {
    const Rows threeInARow{
        "|            |", "|            |", "|            |", "|            |",
        "|            |", "|   AC       |", "|   DEF      |", "| BBBA       |",
    };
    // Only the three columns of the run move down; column 4 brings its D
    // and A, columns 2 and 3 have nothing above.
    const Rows threeInARowAfter{
        "|            |", "|            |", "|            |", "|            |",
        "|            |", "|    C       |", "|   AEF      |", "|   DA       |",
    };
    // The run fills rows 18 to 21 of column 5, so the four blocks above it fall by its whole
    // height, from rows 14 to 17 down to 18 to 21.
    const Rows fourInAColumn{
        "|    A       |", "|    B       |", "|    C       |", "|    D       |",
        "|    G       |", "|    G       |", "|    G       |", "|    G       |",
    };
    const Rows fourInAColumnAfter{
        "|            |", "|            |", "|            |", "|            |",
        "|    A       |", "|    B       |", "|    C       |", "|    D       |",
    };
    // The chain case shows that the scan goes on from where it is: once the three A are gone, the
    // D above them land beside the fourth D, but the next run taken is columns 2 to 4. The D in
    // column 1 stays, and the points are 20 + 20, not the 20 + 30 that a run of four would bring.
    const MatchCase cases[] = {
        {"row of three, level 0", 0, threeInARow, threeInARowAfter, 20, 1},
        {"row of three, level 2", 2, threeInARow, threeInARowAfter, 60, 1},
        {"row of three, level 10", 10, threeInARow, threeInARowAfter, 0, 1},
        {"column of four, level 0", 0, fourInAColumn, fourInAColumnAfter, 30, 1},
        {"column of four, level 2", 2, fourInAColumn, fourInAColumnAfter, 90, 1},
        {"column of four, level 10", 10, fourInAColumn, fourInAColumnAfter, 0, 1},
        {"column of three, level 9", 9,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|      A     |", "|      C     |", "|      C     |", "|      C     |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|      A     |"},
         200, 1},
        {"pairs stay", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|A          A|", "|AA BB CC  DD|"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|A          A|", "|AA BB CC  DD|"},
         0, 0},
        // Four at a time from the first cell: the fifth B stays.
        {"row of five", 1,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|BBBBB       |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|    B       |"},
         60, 1},
        // Rows go first: the row takes the bottom E, so the column above it
        // is left with two.
        {"rows before columns", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|  E         |", "|  E         |", "|  EEE       |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|  E         |", "|  E         |"},
         20, 1},
        // A removal makes a new run later in the same pass.
        {"chain within the pass", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|DDD         |", "|AAAD        |"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|D           |"},
         40, 2},
        {"row of three at the right wall", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|         ABC|", "|         DDD|"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|         ABC|"},
         20, 1},
        {"row of four at the right wall", 0,
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|        FFFF|"},
         Rows{"|            |", "|            |", "|            |", "|            |",
              "|            |", "|            |", "|            |", "|            |"},
         30, 1},
        {"column high in the well", 0,
         Rows{"|   F        |", "|   F        |", "|   F        |", "|   A        |",
              "|   B        |", "|   C        |", "|   D        |", "|   E        |"},
         Rows{"|            |", "|            |", "|            |", "|   A        |",
              "|   B        |", "|   C        |", "|   D        |", "|   E        |"},
         20, 1},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pictures cover only rows 14 to 21, and the well still holds what the case before
        // left, so it is emptied first.
        resetWell(state.well);
        for (std::size_t k = 0; k < c.before.size(); ++k) {
            test::setRows(state.well, 14 + static_cast<int>(k), {c.before[k]});
        }
        state.level = c.level;
        // The score and both match counters start at values other than zero, so a call that
        // overwrote them instead of adding to them would show.
        state.gameScore = 5;
        state.matchesThisLevel = 3;
        state.matchesInGame = 20;
        // Drops the sounds recorded for the case before, as the count below must be this call's
        // alone.
        services.forget();

        clearMatches(state);
        EXPECT_EQ(state.matchesInGame, 20 + c.matches);

        EXPECT_EQ(rowsText(state.well, 14, 21), c.after);
        // Blocks only ever move down here, so nothing may turn up above the pictured rows.
        EXPECT_TRUE(test::rowsEmpty(state.well, 0, 13));
        EXPECT_EQ(state.gameScore, 5 + c.points);
        EXPECT_EQ(state.matchesThisLevel, 3 + c.matches);
        // One sound for each removal: two in the chain case, none for the pairs, and still one at
        // level 10.
        EXPECT_EQ(services.count(SoundEffect::Weiter), c.matches);
    }
}

TEST_F(ColourMatching, MatchesNeitherFlyNorFlash) {
    setBottomRows(state.well, {"|CCCC        |"});
    clearMatches(state);
    for (const FlyAwaySlot& slot : state.flyAwaySlots) {
        EXPECT_EQ(slot.active, 0);
    }
    // Row 21, column 1 is the first cell of the cleared run.
    EXPECT_EQ(state.flashGrid.at(21, 1), 0);
}

// The factor is 10 * (level + 1) up to level 9, so level 2 gives 30 and level 9 gives 100; from
// level 10 on it is 0.
TEST(LevelFactor, TenPerLevelUpToNineThenNothing) {
    EXPECT_EQ(levelFactor(0), 10);
    EXPECT_EQ(levelFactor(2), 30);
    EXPECT_EQ(levelFactor(9), 100);
    EXPECT_EQ(levelFactor(10), 0);
    EXPECT_EQ(levelFactor(40), 0);
}

} // namespace
} // namespace plorix
