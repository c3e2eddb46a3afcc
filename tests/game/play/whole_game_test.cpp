// Whole games played by the bot in every mode, from a fixed seed with a fixed
// clock step of 16 ms, with the controls, fall styles and options varied
// between the modes. The pinned scores, well hashes, piece counts, levels and jackpot pots
// were taken once from this implementation (with the C library generator of
// glibc) after the rules had been checked case by case by the other tests.
// They pin the behaviour: a change to any rule of play, or to the order in
// which the rules draw random numbers, shows up here. A deliberate rule
// change must update them; so must a change to the bot.

#include "autoplayer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ios>

namespace plorix {
namespace {

using test::Autoplayer;
using test::AutoplayResult;
using test::AutoplaySetup;

struct WholeGameCase {
    const char* name;
    AutoplaySetup setup;
    AutoplayResult expected;
};

AutoplaySetup setupFor(GameMode mode) {
    AutoplaySetup setup;
    setup.mode = mode;
    setup.seed = 20240613 + static_cast<unsigned>(mode);
    setup.maxFrames = 60'000;
    switch (mode) {
    case 0:
        setup.fallMode = 0;
        setup.swapEvery = 5;
        setup.armTees = true;
        break;
    case 1:
        setup.fallMode = 1;
        setup.mouse = true;
        break;
    case 2:
        setup.fallMode = 0;
        setup.swapEvery = 3;
        break;
    case 3:
        setup.fallMode = 1;
        setup.rubbleDepthChoice = 2;
        break;
    default:
        setup.fallMode = 0;
        setup.mouse = true;
        setup.risePaceChoice = 3;
        setup.timeLimit = 1;
        break;
    }
    return setup;
}

TEST(WholeGame, SameSeedAndInputsGiveTheSameGame) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        Autoplayer bot(setupFor(mode));
        const AutoplayResult first = bot.play();
        const AutoplayResult second = bot.play();
        EXPECT_EQ(first.score, second.score);
        EXPECT_EQ(first.wellHash, second.wellHash);
        EXPECT_EQ(first.frames, second.frames);
        EXPECT_GT(first.pieces, 10);
    }
}

TEST(WholeGame, EachModeReachesItsPinnedScoreAndWell) {
    struct Pinned {
        std::int32_t score;
        std::uint64_t wellHash;
        int pieces;
        std::int32_t level;
        std::int32_t jackpotPot;
    };
    // Every game ends by top-out within the frame limit.
    const Pinned pinned[kGameModeCount] = {
        {6283, 0x8c47148a6157f576ULL, 253, 1, 4000}, {1864, 0xe82238390b853a14ULL, 101, 0, 960},
        {1390, 0x6f03db83ed3d1f46ULL, 68, 0, 0},     {3309, 0x1c8a54054a117ed4ULL, 139, 0, 3190},
        {6011, 0xe40f703263372459ULL, 199, 1, 4680},
    };
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const Pinned& expected = pinned[mode];
        Autoplayer bot(setupFor(mode));
        const AutoplayResult r = bot.play();
        EXPECT_EQ(r.score, expected.score);
        EXPECT_EQ(r.wellHash, expected.wellHash)
            << std::hex << "0x" << r.wellHash << " (score " << std::dec << r.score << ")";
        EXPECT_EQ(r.pieces, expected.pieces);
        EXPECT_EQ(r.level, expected.level);
        EXPECT_EQ(r.jackpotPot, expected.jackpotPot);
        EXPECT_TRUE(r.lost);
        EXPECT_FALSE(r.won);
    }
}

} // namespace
} // namespace plorix
