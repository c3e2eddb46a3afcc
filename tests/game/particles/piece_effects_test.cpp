// The sparks of a turn and the dust of a landing, requested from the real
// turn and stamp operations and read back from the particle system's
// spawners.

#include "game/particles/particle_system.h"
#include "game/play/piece_effects.h"
#include "game/play/pieces.h"
#include "game/play/play_input.h"
#include "particle_test_support.h"
#include "platform/random.h"
#include "tests/game/play/piece_test_support.h"
#include "tests/game/play/play_test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using test::fillTo;

// Checks which bursts a turn or a stamp requests, and that play carries on when none can be shown.
// The game state points to a PieceEffects, which points to a ParticleSystem; the table tests swap
// in a new system for each case. The tests read the spawners without stepping the system
// themselves, so place, order and settings are compared as requested. A picture is four rows of
// four characters, with cell (i, j) at index 4 j + i: kBar fills column 1, kLyingBar row 1.
constexpr std::string_view kBar = " A   A   A   A  ";
constexpr std::string_view kLyingBar = "    AAAA        ";
constexpr std::string_view kShortBar = " B   B   B      ";
constexpr std::string_view kTee = " D  DDD         ";

/// What the effects asked the particle system for.
struct Burst {
    // Screen pixels. The direction below is in degrees, 0 to the right and growing clockwise, so
    // −45 points up and to the right.
    float x;
    float y;
    double direction;
    /// Same place, same direction up to rounding of the angle.
    friend bool operator==(const Burst& a, const Burst& b) {
        // The expected places are whole pixels, which a float holds exactly, so only the angle
        // needs a tolerance.
        return a.x == b.x && a.y == b.y && std::abs(a.direction - b.direction) < 1e-9;
    }
};

// Lets GoogleTest print readable bursts when two lists differ.
std::ostream& operator<<(std::ostream& out, const Burst& b) {
    return out << "(" << b.x << ", " << b.y << ") towards " << b.direction;
}

// The members are declared so that each is destroyed before the one it points to: first the state,
// then the effects, then the particles.
class PieceEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::seedRandom(99);
        resetWell(state.well);
        state.pieceEffects = &effects;
    }

    // Box cell (i, j) lies in well row y + j and column x + 1 + i. With the box at (5, 3), cell
    // (1, 0) is in row 3, column 7.
    void place(std::string_view picture, int box, int x, int y, int subRowOffsetPx = 0) {
        test::setCurrent(state, picture, box);
        state.pieceX = x;
        state.pieceY = y;
        state.subRowOffsetPx = subRowOffsetPx;
    }

    /// Where the bursts requested so far stand, in order.
    [[nodiscard]] std::vector<Burst> burstPlaces() const {
        std::vector<Burst> out;
        for (const ParticleSpawner* s : particles.spawners()) {
            out.push_back({s->position.x, s->position.y, s->params[burst_param::kDirection]});
        }
        return out;
    }

    ParticleSystem particles;
    PieceEffects effects{&particles};
    GameState state;
};

// ------------------------------------------------------------ turn sparks

struct TurnCase {
    const char* name;
    std::string_view picture;
    // Side of the square the picture turns in, which decides where a cell lands.
    int box;
    TurnDirection direction;
    std::vector<Burst> expected;
};

// A burst stands at the centre of a cell's new place and points to its old one. The bar's top cell
// goes from (1, 0) to (0, 1), centre (388, 150); the way back is one right and one up, −45. Its
// bottom cell goes from (1, 3) to (3, 1), so its way back is 135. The short bar looks alike after
// either turn, but clockwise its top cell goes to (2, 1), which gives −135 at x 436.
TEST_F(PieceEffectsTest, TurnThrowsSparksFromItsOuterCellsBackTheWayTheyCame) {
    // Box at (5, 3) with 6 pixels of smooth fall: box cell (i, j) has its
    // top-left corner at (376 + 24 i, 114 + 24 j).
    const TurnCase cases[] = {
        {"bar, either way: its two ends",
         kBar,
         4,
         TurnDirection::clockwise,
         {{388.0F, 150.0F, -45.0}, {460.0F, 150.0F, 135.0}}},
        {"bar counter-clockwise",
         kBar,
         4,
         TurnDirection::counterClockwise,
         {{388.0F, 150.0F, -45.0}, {460.0F, 150.0F, 135.0}}},
        {"short bar clockwise",
         kShortBar,
         3,
         TurnDirection::clockwise,
         {{436.0F, 150.0F, -135.0}, {388.0F, 150.0F, 45.0}}},
        {"short bar counter-clockwise: same picture, other sparks",
         kShortBar,
         3,
         TurnDirection::counterClockwise,
         {{388.0F, 150.0F, -45.0}, {436.0F, 150.0F, 135.0}}},
        {"tee clockwise",
         kTee,
         3,
         TurnDirection::clockwise,
         {{412.0F, 126.0F, 135.0}, {412.0F, 174.0F, -45.0}}},
        {"the centre cell stays put",
         "     DD   D     ",
         3,
         TurnDirection::clockwise,
         {{388.0F, 174.0F, 0.0}}},
        {"square", "GG  GG          ", 2, TurnDirection::clockwise, {}},
        {"single cell", "I               ", 2, TurnDirection::counterClockwise, {}},
    };
    for (const TurnCase& c : cases) {
        ParticleSystem fresh;
        effects.setParticleSystem(&fresh);
        place(c.picture, c.box, 5, 3, 6);
        if (c.direction == TurnDirection::clockwise) {
            rotateClockwise(state);
        } else {
            rotateCounterClockwise(state);
        }
        std::vector<Burst> got;
        for (const ParticleSpawner* s : fresh.spawners()) {
            EXPECT_EQ(s->rate, 100) << c.name;
            EXPECT_EQ(s->params[burst_param::kDistance], 40.0) << c.name;
            EXPECT_EQ(s->params[burst_param::kSpread], 30.0) << c.name;
            EXPECT_GE(s->params[burst_param::kSpeed], 300.0) << c.name;
            got.push_back({s->position.x, s->position.y, s->params[burst_param::kDirection]});
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
    // The last case's system is gone after the loop, so the effects must point to the fixture's
    // system again.
    effects.setParticleSystem(&particles);
}

// Turning through the play input, with its test for a blocked turn, needs the services of the play
// fixture; the other tests call the turn directly.
class PieceEffectsInPlay : public test::PlayFixture {};

TEST_F(PieceEffectsInPlay, BlockedTurnAndTheTurnsThatUndoItAllThrowSparks) {
    start(0, 0);
    resetWell(state.well);
    state.fallRequest = 0;
    place(kBar, 4, 0, -1, 6); // the bar in column 1, next to the wall
    stampPiece(state);

    // Created after the stamp above, so this system holds only what handlePlayInput requests.
    ParticleSystem particles;
    PieceEffects effects(&particles);
    state.pieceEffects = &effects;
    state.wheelDownFlag = 1;
    handlePlayInput(state, services.now);

    EXPECT_EQ(state.currentPiece.picture(), kBar) << "the turn was undone";
    // Four turns (the blocked one and three more), two ends each; the bar
    // written back in mid-air raises no dust.
    std::vector<double> directions;
    for (const ParticleSpawner* s : particles.spawners()) {
        directions.push_back(s->params[burst_param::kDirection]);
    }
    // The pairs alternate with the turns: upright to lying gives −45 and 135, lying to upright
    // gives 135 and −45. Four turns, an even number, bring the bar back to its first picture.
    const std::vector<double> expected{-45.0, 135.0, 135.0, -45.0, -45.0, 135.0, 135.0, -45.0};
    // ASSERT_EQ stops here on a wrong count, so the loop cannot read past the shorter list.
    ASSERT_EQ(directions.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(directions[k], expected[k], 1e-9) << "burst " << k;
    }
}

TEST_F(PieceEffectsTest, TurnsWithoutParticleSystemShowNothing) {
    // Null switches the effects off; the turn and the stamp must still change the picture and the
    // well.
    effects.setParticleSystem(nullptr);
    place(kTee, 3, 5, 3);
    rotateClockwise(state);
    stampPiece(state);
    EXPECT_EQ(state.currentPiece.picture(), " D   DD  D      ");
    EXPECT_EQ(state.well.at(3, 7), 'D');
}

// ----------------------------------------------------------- landing dust

struct DustCase {
    const char* name;
    std::string_view picture;
    int x;
    int y;
    int subRowOffsetPx;
    std::int32_t dropHeld;
    std::vector<Burst> expected;
    std::int32_t rate;
};

// Dust stands at the middle of the cell's lower edge. For the tee at (5, 10) with 4 pixels of
// fall, the middle cell is in row 11: x is 256 + 24 · 6 + 12 = 412 and y is 36 + 24 · 11 + 4 + 24
// = 328. Its neighbours left and right have nothing under them and raise none.
TEST_F(PieceEffectsTest, StampRaisesDustUnderEveryCellThatRests) {
    const DustCase cases[] = {
        {"in mid-air", kLyingBar, 5, 5, 0, 0, {}, 50},
        {"on the floor, one burst per column",
         kLyingBar,
         5,
         20,
         0,
         0,
         {{388.0F, 564.0F, 0.0},
          {412.0F, 564.0F, 0.0},
          {436.0F, 564.0F, 0.0},
          {460.0F, 564.0F, 0.0}},
         50},
        {"on the floor with the drop held",
         kLyingBar,
         5,
         20,
         0,
         1,
         {{388.0F, 564.0F, 0.0},
          {412.0F, 564.0F, 0.0},
          {436.0F, 564.0F, 0.0},
          {460.0F, 564.0F, 0.0}},
         251},
        {"on one block, in smooth fall", kTee, 5, 10, 4, 0, {{412.0F, 328.0F, 0.0}}, 50},
        {"beside the grid counts as resting",
         "A               ",
         -2,
         5,
         0,
         0,
         {{220.0F, 180.0F, 0.0}},
         50},
    };
    for (const DustCase& c : cases) {
        ParticleSystem fresh;
        effects.setParticleSystem(&fresh);
        // The previous case left its stamped cells in the well, where they could hold up the next
        // piece.
        resetWell(state.well);
        state.well.at(12, 7) = 'A'; // under the middle of the tee
        // Box 4 serves for all pictures here, as nothing is turned.
        place(c.picture, 4, c.x, c.y, c.subRowOffsetPx);
        state.dropHeld = c.dropHeld;
        stampPiece(state);

        std::vector<Burst> got;
        for (const ParticleSpawner* s : fresh.spawners()) {
            EXPECT_EQ(s->rate, c.rate) << c.name;
            EXPECT_EQ(s->params[burst_param::kDistance], 20.0) << c.name;
            EXPECT_EQ(s->params[burst_param::kSpread], 360.0) << c.name;
            EXPECT_EQ(s->params[burst_param::kMode], 2.0) << c.name;
            got.push_back({s->position.x, s->position.y, s->params[burst_param::kDirection]});
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
    effects.setParticleSystem(&particles);
}

// Three columns give three bursts, not four: the stem in row 20 has the piece's own cell in row 21
// beneath it.
TEST_F(PieceEffectsTest, OnlyTheLowestCellOfEachColumnRaisesDust) {
    // The tee's stem stands on its own middle cell, which the stamp writes.
    place(kTee, 3, 5, 20);
    stampPiece(state);
    EXPECT_EQ(
        burstPlaces(),
        (std::vector<Burst>{{388.0F, 564.0F, 0.0}, {412.0F, 564.0F, 0.0}, {436.0F, 564.0F, 0.0}}));
    EXPECT_EQ(state.well.at(21, 7), 'D');
    EXPECT_EQ(state.well.at(20, 7), 'D');
}

TEST_F(PieceEffectsTest, FullSystemRefusesTheEffectsButPlayGoesOn) {
    fillTo(particles, ParticleSystem::kMaxParticles);
    // Upright the bar spans rows 20 to 23; turned, it fills row 21 alone, in columns 6 to 9.
    place(kBar, 4, 5, 20); // lies on the floor once turned
    rotateClockwise(state);
    stampPiece(state);
    EXPECT_EQ(particles.particles().size(),
              static_cast<std::size_t>(ParticleSystem::kMaxParticles));
    EXPECT_TRUE(particles.spawners().empty());
    EXPECT_EQ(state.currentPiece.picture(), kLyingBar);
    for (int col = 6; col <= 9; ++col) {
        EXPECT_EQ(state.well.at(21, col), 'A');
    }
}

} // namespace
} // namespace plorix
