// The factories: where sparks fly, how long they live, which cell and tint
// they take by burst mode; the bubbles of mode 4.

#include "game/particles/particle_factory.h"
#include "game/particles/particle_system.h"
#include "particle_test_support.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace plorix {
namespace {

using test::directionDeg;
using test::fakeSheet;
using test::length;

// Seeding with a constant keeps the random draws, and so the counts and ranges checked below, the
// same on each run.
constexpr unsigned kSeed = 2024;
constexpr int kDraws = 400;
// The spark cells share the edge x = 45, so the left coordinate alone, 0 or 45, tells them apart.
constexpr SheetRect kLeftSpark{0, 249, 45, 284};
constexpr SheetRect kRightSpark{45, 249, 90, 284};
constexpr SheetRect kBubble{234, 251, 264, 281};
constexpr std::array<std::uint32_t, 4> kBubbleTints{0xFFFFFF, 0x7CFF6D, 0xFFF466, 0xC5FF49};

/// A burst spawner as spawnBurst makes it, without going through a system.
ParticleSpawner burstSpawner(const ParticleSystem& system, double distance, double direction,
                             double spread, int mode, double speed) {
    // The spawner holds plain pointers to factories inside the system, so the system has to
    // outlive it.
    ParticleSpawner spawner(&system.windFactory());
    spawner.position = {100.0F, 200.0F};
    // The order is distance, direction, spread, mode, speed. The slots are doubles, hence the cast
    // of the mode.
    spawner.params = {distance, direction, spread, static_cast<double>(mode), speed};
    spawner.childFactory = &system.bubbleFactory();
    return spawner;
}

// Builds the expected tint with the colour's own alpha, so alpha can't cause a mismatch and only
// red, green and blue decide.
[[nodiscard]] bool sameTint(const ColourF& colour, std::uint32_t rgb) {
    const ColourF tint = ColourF::fromRgb(rgb, colour.a);
    return colour == tint;
}

// Seeds before each test, so a test's draws don't depend on which tests ran earlier. The system
// mainly serves as the owner of the two factories.
class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override { platform::seedRandom(kSeed); }
    ParticleSystem system;
};

TEST_F(FactoryTest, BaseFactoryMakesADefaultParticle) {
    const ParticleFactory plain;
    const ParticleSpawner spawner(&plain);
    // A sheet is passed in, yet the texture must stay null: the base factory doesn't apply it.
    const std::unique_ptr<Particle> p = plain.create(spawner, fakeSheet());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, Vec2f());
    EXPECT_EQ(p->scale, Vec2f(1.0F, 1.0F));
    EXPECT_EQ(p->lifetime, -1.0);
    EXPECT_EQ(p->texture, nullptr);
    EXPECT_EQ(p->color, ColourF());
}

TEST_F(FactoryTest, SparksFlyWithinTheSpreadForTheBurstDistance) {
    ParticleSpawner spawner = burstSpawner(system, 40.0, 90.0, 30.0, 2, 300.0);
    // Non-default velocity and scale show that the factory adds the first to the spark's flight
    // and multiplies the second into its size.
    spawner.velocity = {50.0F, -20.0F};
    spawner.scale = {2.0F, 2.0F};
    std::set<std::int32_t> cellsUsed;
    for (int k = 0; k < kDraws; ++k) {
        const std::unique_ptr<Particle> p = system.windFactory().create(spawner, fakeSheet());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(dynamic_cast<ParticleSpawner*>(p.get()), nullptr) << "only mode 4 nests";
        EXPECT_EQ(p->position, spawner.position);

        // Its own flight is the burst speed in the direction ± spread ± 10 %.
        const Vec2f own = p->velocity - spawner.velocity;
        EXPECT_NEAR(length(own), 300.0, 0.01);
        // The spread of 30 varies by a tenth, so the limit is 30 × 1.1 = 33 and directions lie
        // between 57 and 123 degrees, clear of the wrap at ±180.
        EXPECT_LE(std::abs(directionDeg(own) - 90.0), 33.0 + 1e-3);

        // Life is distance over speed, again within a tenth: 40 ± 4 over 300 gives 0.12 to about
        // 0.147 s. The small margins absorb rounding.
        EXPECT_GE(p->lifetime, 36.0 / 300.0 - 1e-9);
        EXPECT_LE(p->lifetime, 44.0 / 300.0 + 1e-9);
        EXPECT_EQ(p->scale.x, p->scale.y);
        // The spawner's scale of 2 times a random factor from 0.45 up to 0.6 gives 0.9 up to 1.2.
        EXPECT_GE(p->scale.x, 2.0F * 0.45F);
        EXPECT_LT(p->scale.x, 2.0F * 0.6F);

        EXPECT_EQ(p->texture, fakeSheet());
        EXPECT_TRUE(p->sourceRect == kLeftSpark || p->sourceRect == kRightSpark);
        cellsUsed.insert(p->sourceRect.left);
        EXPECT_FALSE(p->frozen);
    }
    EXPECT_EQ(cellsUsed.size(), 2U) << "both spark cells are used";
}

TEST_F(FactoryTest, WideSpreadThrowsSparksInEveryDirection) {
    const ParticleSpawner spawner = burstSpawner(system, 20.0, 0.0, 360.0, 2, 70.0);
    std::array<int, 4> quadrants{};
    for (int k = 0; k < kDraws; ++k) {
        const Vec2f v = system.windFactory().create(spawner, nullptr)->velocity;
        // Bit 0 is set for negative x and bit 1 for negative y, so (-1, 1) counts in slot 1 and
        // (-1, -1) in slot 3.
        const int quadrant = (v.x >= 0.0F ? 0 : 1) + (v.y >= 0.0F ? 0 : 2);
        ++quadrants[static_cast<std::size_t>(quadrant)];
    }
    for (const int hits : quadrants) {
        // An even share is 400 / 4 = 100 hits; half of that is required, which leaves room for
        // chance but catches an empty quadrant.
        EXPECT_GT(hits, kDraws / 8);
    }
}

// What one burst mode should produce: each palette entry has to turn up and no other tint may,
// with alpha inside the given range.
struct TintCase {
    int mode;
    std::vector<std::uint32_t> palette;
    float alphaLow;
    float alphaHigh; // exclusive, or equal to alphaLow for a fixed alpha
};

TEST_F(FactoryTest, SparkTintFollowsTheBurstMode) {
    const std::vector<std::uint32_t> fire{0xF8ED3D, 0xFBB200, 0xBC1819, 0x910F11};
    const std::vector<std::uint32_t> water{0x84C7FF, 0x239CFF, 0x0A90FF, 0x0B5B9E};
    const std::vector<std::uint32_t> leaves{0xDAFF64, 0xA4FF06, 0xC3D107, 0x2EA014};
    // Modes 3 and 4 share a palette and alpha range. Modes 7 and -1 stand for values without a
    // palette of their own, which give opaque white.
    const TintCase cases[] = {
        {0, fire, 0.3F, 0.7F},        {1, water, 0.2F, 0.6F},  {2, {0xFFFFFF}, 0.1F, 0.2F},
        {3, leaves, 0.5F, 0.8F},      {4, leaves, 0.5F, 0.8F}, {7, {0xFFFFFF}, 1.0F, 1.0F},
        {-1, {0xFFFFFF}, 1.0F, 1.0F},
    };
    for (const TintCase& c : cases) {
        const ParticleSpawner spawner = burstSpawner(system, 40.0, 0.0, 30.0, c.mode, 300.0);
        std::set<std::uint32_t> tintsSeen;
        for (int k = 0; k < kDraws; ++k) {
            const std::unique_ptr<Particle> p = system.windFactory().create(spawner, nullptr);
            const auto match =
                std::find_if(c.palette.begin(), c.palette.end(),
                             [&](std::uint32_t rgb) { return sameTint(p->color, rgb); });
            // Has to be an ASSERT: match is dereferenced on the next line, which is invalid at
            // end().
            ASSERT_NE(match, c.palette.end()) << "mode " << c.mode;
            tintsSeen.insert(*match);
            EXPECT_GE(p->color.a, c.alphaLow) << "mode " << c.mode;
            if (c.alphaHigh > c.alphaLow) {
                EXPECT_LT(p->color.a, c.alphaHigh) << "mode " << c.mode;
            } else {
                EXPECT_EQ(p->color.a, c.alphaLow) << "mode " << c.mode;
            }
            EXPECT_EQ(p->startColor, p->color) << "the colour does not change over the life";
            EXPECT_EQ(p->endColor, p->color);
        }
        // Each tint seen was found in the palette, so equal sizes mean that no entry was left out
        // of the 400 draws.
        EXPECT_EQ(tintsSeen.size(), c.palette.size()) << "mode " << c.mode;
    }
}

TEST_F(FactoryTest, ModeFourNestsBubbleSpawnersInOneSparkOfTen) {
    const ParticleSpawner spawner = burstSpawner(system, 40.0, 0.0, 30.0, 4, 300.0);
    int nested = 0;
    for (int k = 0; k < kDraws; ++k) {
        const std::unique_ptr<Particle> p = system.windFactory().create(spawner, fakeSheet());
        // The factory returns a Particle pointer for both kinds; the cast yields null for a plain
        // spark, which is skipped.
        const auto* bubbles = dynamic_cast<const ParticleSpawner*>(p.get());
        if (bubbles == nullptr) {
            continue;
        }
        ++nested;
        // This is the factory that burstSpawner set as childFactory, so the nested spawner emits
        // bubbles and not more sparks.
        EXPECT_EQ(bubbles->factory, &system.bubbleFactory());
        EXPECT_EQ(bubbles->rate, 7);
        EXPECT_EQ(bubbles->radius, Vec2f(10.0F, 10.0F));
        EXPECT_NEAR(length(bubbles->velocity), 300.0, 0.01) << "it flies like a spark";
        EXPECT_GT(bubbles->lifetime, 0.0);
        EXPECT_EQ(bubbles->texture, fakeSheet()) << "and is drawn like one";
    }
    // One in ten of 400 draws is about 40; the limits of 20 and 80 allow for chance.
    EXPECT_GT(nested, kDraws / 20);
    EXPECT_LT(nested, kDraws / 5);
}

TEST_F(FactoryTest, BubblesDriftSidewaysAndFade) {
    ParticleSpawner parent(&system.bubbleFactory());
    parent.position = {300.0F, 200.0F};
    // Moving purely along x puts the sideways share wholly on y, so the two axes can be checked
    // separately.
    parent.velocity = {400.0F, 0.0F};
    parent.angularVelocity = 12.0;
    std::set<bool> sides;
    for (int k = 0; k < kDraws; ++k) {
        const std::unique_ptr<Particle> p = system.bubbleFactory().create(parent, fakeSheet());
        EXPECT_EQ(p->position, parent.position);
        // A quarter of (400, 0) turned to either side is (0, ±100); the
        // random part adds up to 50 per axis.
        EXPECT_LE(std::abs(p->velocity.x), 50.0F);
        // 100 less the random 50 leaves at least 50, so y can't come near zero and its sign below
        // reliably tells the side.
        EXPECT_GE(std::abs(p->velocity.y), 50.0F);
        EXPECT_LE(std::abs(p->velocity.y), 150.0F);
        sides.insert(p->velocity.y > 0.0F);
        EXPECT_LE(std::abs(p->acceleration.x), 50.0F);
        EXPECT_LE(std::abs(p->acceleration.y), 50.0F);
        EXPECT_EQ(p->angularVelocity, 12.0);

        EXPECT_EQ(p->scale.x, p->scale.y);
        EXPECT_GE(p->scale.x, 0.35F);
        EXPECT_LT(p->scale.x, 0.6F);
        EXPECT_GE(p->lifetime, 0.1 - 1e-9);
        EXPECT_LT(p->lifetime, 1.1);
        EXPECT_EQ(p->sourceRect, kBubble);
        EXPECT_EQ(p->texture, fakeSheet());

        EXPECT_EQ(p->color.a, 1.0F);
        EXPECT_EQ(p->startColor, p->color);
        // Only alpha differs from the start colour, going from 1 to 0.3, so a bubble fades without
        // changing its tint.
        EXPECT_EQ(p->endColor, ColourF(p->color.r, p->color.g, p->color.b, 0.3F));
        EXPECT_TRUE(std::any_of(kBubbleTints.begin(), kBubbleTints.end(),
                                [&](std::uint32_t rgb) { return sameTint(p->color, rgb); }));
    }
    EXPECT_EQ(sides.size(), 2U) << "bubbles leave on both sides";
}

TEST_F(FactoryTest, ModeFourBurstShedsBubblesInTheSystem) {
    system.setSheet(fakeSheet());
    // Only about one spark in ten nests a bubble spawner, so a single burst might shed none; ten
    // make one very likely.
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(system.spawnBurst({400.0F, 300.0F}, 200.0, 0.0, 60.0, 4, 300.0, 1.0, 0.1));
    }
    bool sawBubble = false;
    // Looks after each step, not just at the end: a bubble may live only 0.1 s, six frames, and be
    // gone by then. The 60 frames cover one second, longer than a spark's life of about 200 / 300
    // = 0.67 s.
    for (int frame = 0; frame < 60 && !sawBubble; ++frame) {
        system.update(1.0 / 60.0);
        // The source cell identifies a bubble, since sparks take one of the two spark cells.
        sawBubble = std::any_of(system.particles().begin(), system.particles().end(),
                                [](const auto& p) { return p->sourceRect == kBubble; });
    }
    EXPECT_TRUE(sawBubble);
}

} // namespace
} // namespace plorix
