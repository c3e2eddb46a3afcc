// The particle system: bursts, emission, capacity, ageing, colour over life,
// movement and the bounds.

#include "game/particles/particle_system.h"
#include "particle_test_support.h"
#include "platform/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <utility>

namespace plorix {
namespace {

using test::fillTo;
using test::particleAt;

// Steps particle systems through chosen time slices and compares the outcome with values worked
// out by hand. A spawner is itself a particle: it sits in the owning particle list and is also
// listed by pointer among the spawners, so it counts towards the size and the capacity. The
// fixture seeds the random generator before each test, because a burst draws its speed at random.
// Many steps are binary fractions such as 0.5 or 0.25, which add up without rounding and allow
// exact comparison; where a random draw decides the result, the tests check a range.
constexpr unsigned kSeed = 7331;
constexpr double kFrameS = 1.0 / 60.0;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { platform::seedRandom(kSeed); }

    /// Adds a frozen spawner at (100, 100) that emits plain copies of its
    /// motion, and returns it.
    ParticleSpawner* addSpawner(std::int32_t rate, double lifetime, std::int32_t maxCount = -1,
                                const ParticleFactory* factory = nullptr) {
        auto spawner = std::make_unique<ParticleSpawner>(factory);
        spawner->frozen = true;
        spawner->position = {100.0F, 100.0F};
        spawner->rate = rate;
        spawner->lifetime = lifetime;
        spawner->maxCount = maxCount;
        // The address is taken before the move empties the pointer. Once added, the spawner
        // belongs to the system, so the returned pointer is good only while the spawner stays in
        // it.
        ParticleSpawner* raw = spawner.get();
        // EXPECT_TRUE, because ASSERT_TRUE returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(system.add(std::move(spawner)));
        return raw;
    }

    [[nodiscard]] std::size_t count() const { return system.particles().size(); }

    ParticleSystem system;
};

// --------------------------------------------------------------- bursts

struct RateCase {
    double distance;
    double spread;
    double density;
    std::int32_t rate;
};

TEST_F(ParticleSystemTest, BurstRateFollowsTheAreaOfItsSector) {
    const RateCase cases[] = {
        {40.0, 30.0, 0.6, 100},  // the turn sparks
        {20.0, 360.0, 0.1, 50},  // landing dust
        {20.0, 360.0, 0.5, 251}, // landing dust with the drop held
        {1.0, 30.0, 0.1, 0},     // too small to emit
    };
    for (const RateCase& c : cases) {
        ParticleSystem bursts;
        ASSERT_TRUE(bursts.spawnBurst({10.0F, 20.0F}, c.distance, 45.0, c.spread, 2, 300.0, 1.0,
                                      c.density));
        ASSERT_EQ(bursts.spawners().size(), 1U);
        EXPECT_EQ(bursts.spawners()[0]->rate, c.rate)
            << "distance " << c.distance << " spread " << c.spread << " density " << c.density;
    }
}

TEST_F(ParticleSystemTest, BurstIsAFrozenSpawnerLivingForItsDistance) {
    ASSERT_TRUE(system.spawnBurst({10.0F, 20.0F}, 40.0, 45.0, 30.0, 2, 300.0, 1.0, 0.6));
    ASSERT_EQ(count(), 1U);
    ASSERT_EQ(system.spawners().size(), 1U);
    const ParticleSpawner& s = *system.spawners()[0];
    // Comparing addresses shows that one object stands in both lists, not a copy in each.
    EXPECT_EQ(static_cast<const Particle*>(&s), system.particles()[0].get());

    EXPECT_TRUE(s.frozen);
    EXPECT_EQ(s.position, Vec2f(10.0F, 20.0F));
    EXPECT_EQ(s.angle, 45.0);
    EXPECT_EQ(s.radius, Vec2f(5.0F, 5.0F));
    EXPECT_EQ(s.texture, nullptr) << "the spawner itself is not drawn";
    EXPECT_EQ(s.factory, &system.windFactory());
    EXPECT_EQ(s.childFactory, &system.bubbleFactory());

    // The base speed of 300 gains a random part below 40. The life is therefore checked against
    // the drawn speed: 40 / 300 is 0.133 s at the slowest, 40 / 340 is 0.118 s at the fastest.
    const double speed = s.params[burst_param::kSpeed];
    EXPECT_GE(speed, 300.0);
    EXPECT_LT(speed, 340.0);
    EXPECT_DOUBLE_EQ(s.lifetime, 40.0 / speed);
    EXPECT_EQ(s.params[burst_param::kDistance], 40.0);
    EXPECT_EQ(s.params[burst_param::kDirection], 45.0);
    EXPECT_EQ(s.params[burst_param::kSpread], 30.0);
    EXPECT_EQ(s.params[burst_param::kMode], 2.0);
}

TEST_F(ParticleSystemTest, TurnSparkBurstEmitsAboutADozenOverItsLife) {
    // The sheet gives the sparks a texture. The count below needs it to tell them from the
    // spawner, whose texture is null.
    system.setSheet(test::fakeSheet());
    ASSERT_TRUE(system.spawnBurst({400.0F, 300.0F}, 40.0, 0.0, 30.0, 2, 300.0, 1.0, 0.6));
    int sparks = 0;
    int frames = 0;
    while (!system.spawners().empty()) {
        system.update(kFrameS);
        // A spark born in this frame has aged by this one frame.
        for (const auto& p : system.particles()) {
            // The exact comparison holds because 0 plus one step is that step. An older spark has
            // a larger age, so each is counted once, in its first frame. The spawner has the same
            // age after the first frame, and the texture test leaves it out.
            sparks += p->texture != nullptr && p->age == kFrameS ? 1 : 0;
        }
        ASSERT_LT(++frames, 20) << "the spawner outlives its 0.13 seconds";
    }
    // 100 per second for 0.118 to 0.133 seconds, emitted in whole frames.
    EXPECT_GE(sparks, 10);
    EXPECT_LE(sparks, 13);
    EXPECT_GT(count(), 0U) << "its sparks outlive it";

    for (int frame = 0; frame < 12; ++frame) {
        system.update(kFrameS);
    }
    EXPECT_EQ(count(), 0U) << "every spark has flown its distance";
}

TEST_F(ParticleSystemTest, BurstsThatWouldNeverEndAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Vec2f at(10.0F, 10.0F);
    EXPECT_FALSE(system.spawnBurst({std::numeric_limits<float>::quiet_NaN(), 10.0F}, 40.0, 0.0,
                                   30.0, 2, 300.0, 1.0, 0.6));
    EXPECT_FALSE(system.spawnBurst(at, inf, 0.0, 30.0, 2, 300.0, 1.0, 0.6));
    EXPECT_FALSE(system.spawnBurst(at, 40.0, nan, 30.0, 2, 300.0, 1.0, 0.6));
    EXPECT_FALSE(system.spawnBurst(at, 40.0, 0.0, 30.0, 2, 300.0, 1.0, nan));
    EXPECT_FALSE(system.spawnBurst(at, -40.0, 0.0, 30.0, 2, 300.0, 1.0, 0.6))
        << "a negative life counts as unlimited";
    EXPECT_FALSE(system.spawnBurst(at, 40.0, 0.0, 30.0, 2, 300.0, -1.0, 0.6));
    // A speed below zero is refused like a negative distance: 40 pixels divided by it make a
    // negative life.
    EXPECT_FALSE(system.spawnBurst(at, 40.0, 0.0, 30.0, 2, -100.0, 1.0, 0.6));
    EXPECT_FALSE(system.spawnBurst(at, 40.0, 0.0, 30.0, 2, -40.0, 1.0, 0.6));
    EXPECT_EQ(count(), 0U);
}

TEST_F(ParticleSystemTest, BurstWithoutRateEmitsNothingAndExpires) {
    // A negative spread or density gives a sector without area.
    ASSERT_TRUE(system.spawnBurst({10.0F, 10.0F}, 40.0, 0.0, -30.0, 2, 300.0, 1.0, 0.6));
    ASSERT_TRUE(system.spawnBurst({10.0F, 10.0F}, 40.0, 0.0, 30.0, 2, 300.0, 1.0, -0.6));
    EXPECT_EQ(system.spawners()[0]->rate, 0);
    EXPECT_EQ(system.spawners()[1]->rate, 0);
    // The life is between 0.118 and 0.133 s whatever speed was drawn, so both spawners survive 0.1
    // s and neither survives 0.2 s.
    system.update(0.1);
    EXPECT_EQ(count(), 2U) << "nothing emitted";
    system.update(0.1);
    EXPECT_EQ(count(), 0U);
}

// ------------------------------------------------------------- emission

TEST_F(ParticleSystemTest, SpawnerEmitsPerIntervalUntilItsLifeEnds) {
    auto* spawner = addSpawner(8, 0.6); // one every 0.125 s
    spawner->velocity = {30.0F, 0.0F};

    // 0.5 s holds four intervals, but only more than an interval emits:
    // 0.5 → 0.375 → 0.25 → 0.125.
    system.update(0.5);
    EXPECT_EQ(spawner->emitted, 3);
    ASSERT_EQ(count(), 4U);
    // Index 0 is the spawner, which was added first; its copies follow.
    for (std::size_t i = 1; i < count(); ++i) {
        const Particle& p = *system.particles()[i];
        EXPECT_EQ(p.velocity, Vec2f(30.0F, 0.0F)) << "a plain copy of the spawner's motion";
        EXPECT_FALSE(p.frozen);
        // Emitted before the particles move, so each moved 0.5 s already,
        // starting within the spawner's 1-pixel ellipse.
        EXPECT_NEAR(p.position.x, 115.0F, 1.0F);
        EXPECT_NEAR(p.position.y, 100.0F, 1.0F);
    }
    EXPECT_EQ(spawner->position, Vec2f(100.0F, 100.0F)) << "frozen";

    // From age 0.5 one more fits (at 0.5); the next would come at 0.625,
    // past the life. The spawner ends in the same frame.
    system.update(0.5);
    // From here the test reads the lists and not the spawner pointer, since the system has dropped
    // that object. The 4 particles are now the three earlier copies and one new one.
    EXPECT_TRUE(system.spawners().empty());
    EXPECT_EQ(count(), 4U);
}

// Emission stops when the number emitted is greater than maxCount, not equal to it, so a limit of
// 2 lets 3 through. The first 2 s would hold 15 at this rate, so it is the limit that stops it and
// not the time. The default of −1 sets no limit.
TEST_F(ParticleSystemTest, SpawnerStopsOnceItsCountIsExceeded) {
    auto* spawner = addSpawner(8, -1.0, 2);
    system.update(2.0);
    EXPECT_EQ(spawner->emitted, 3);
    system.update(2.0);
    EXPECT_EQ(spawner->emitted, 3);
    EXPECT_EQ(count(), 4U);
}

// Makes each emitted particle a spawner of plain copies.
class NestingFactory final : public ParticleFactory {
public:
    [[nodiscard]] std::unique_ptr<Particle> create(const ParticleSpawner& spawner,
                                                   ParticleTexture*) const override {
        // Without a factory the nested spawner emits plain copies, so the nesting ends after one
        // level.
        auto nested = std::make_unique<ParticleSpawner>(nullptr);
        nested->frozen = true;
        nested->position = spawner.position;
        nested->rate = 8;
        return nested;
    }
};

TEST_F(ParticleSystemTest, SpawnersMadeDuringAFrameEmitInThatFrame) {
    // The spawner gets the factory by address, so the factory has to live through the update that
    // calls it.
    const NestingFactory nesting;
    addSpawner(8, -1.0, -1, &nesting);
    system.update(0.5);
    // The spawner, its 3 nested spawners and their 3 plain copies each.
    EXPECT_EQ(system.spawners().size(), 4U);
    // A nested spawner reaches 3 only if it gets the whole 0.5 s in the frame that made it. If new
    // spawners had to wait for the next frame, the count would be 4.
    EXPECT_EQ(count(), 1U + 3U + 9U);
}

// ------------------------------------------------------------- capacity

TEST_F(ParticleSystemTest, FullSystemRefusesBurstsAndParticles) {
    // Should an add fail, the assertion inside fillTo returns from the helper, so its loop cannot
    // run for ever.
    fillTo(system, ParticleSystem::kMaxParticles);
    EXPECT_FALSE(system.hasRoom());
    EXPECT_FALSE(system.spawnBurst({10.0F, 10.0F}, 40.0, 0.0, 30.0, 2, 300.0, 1.0, 0.6));
    EXPECT_FALSE(system.add(particleAt({1.0F, 1.0F})));
    EXPECT_EQ(count(), static_cast<std::size_t>(ParticleSystem::kMaxParticles));
    EXPECT_TRUE(system.spawners().empty());
}

TEST_F(ParticleSystemTest, SpawnerEmitsOnlyIntoFreeRoom) {
    fillTo(system, ParticleSystem::kMaxParticles - 2);
    // The spawner takes one of the two free slots itself. At 100 per second the step has time for
    // dozens, yet emitted ends at 1: it counts the particles that got in, not the attempts.
    auto* spawner = addSpawner(100, -1.0);
    system.update(0.5);
    EXPECT_EQ(spawner->emitted, 1);
    EXPECT_EQ(count(), static_cast<std::size_t>(ParticleSystem::kMaxParticles));
}

// ------------------------------------------------------ ageing and colour

TEST_F(ParticleSystemTest, HalfSecondLifeEndsExactlyOnItsEndColour) {
    auto p = particleAt({100.0F, 100.0F});
    p->lifetime = 0.5;
    p->startColor = {1.0F, 0.0F, 0.0F, 1.0F};
    p->endColor = {0.0F, 0.0F, 1.0F, 0.25F};
    p->color = p->startColor;
    ASSERT_TRUE(system.add(std::move(p)));
    const Particle& live = *system.particles()[0];

    system.update(0.25);
    // Half the life gives the midpoint of each channel; alpha goes from 1 to 0.25, so 1 − 0.5 ·
    // 0.75 is 0.625.
    EXPECT_EQ(live.color, ColourF(0.5F, 0.0F, 0.5F, 0.625F));
    system.update(0.25);
    ASSERT_EQ(count(), 1U) << "still alive at exactly its lifetime";
    EXPECT_EQ(live.age, 0.5);
    EXPECT_EQ(live.color, ColourF(0.0F, 0.0F, 1.0F, 0.25F));
    // 0.5 + 1/1024 is exact in binary and just above the lifetime. Removal needs an age greater
    // than the lifetime.
    system.update(1.0 / 1024.0);
    EXPECT_EQ(count(), 0U);
}

TEST_F(ParticleSystemTest, UnlimitedLifeKeepsItsColour) {
    auto p = particleAt({100.0F, 100.0F});
    p->color = {0.2F, 0.4F, 0.6F, 0.8F};
    // A transparent end colour makes a blend towards it visible at once; an unlimited life has no
    // fraction to blend by.
    p->endColor = {0.0F, 0.0F, 0.0F, 0.0F};
    ASSERT_TRUE(system.add(std::move(p)));
    system.update(100.0);
    ASSERT_EQ(count(), 1U);
    EXPECT_EQ(system.particles()[0]->color, ColourF(0.2F, 0.4F, 0.6F, 0.8F));
}

TEST_F(ParticleSystemTest, LifeOfZeroShowsItsEndColour) {
    auto p = particleAt({100.0F, 100.0F});
    p->lifetime = 0.0;
    p->endColor = {0.0F, 1.0F, 0.0F, 0.5F};
    ASSERT_TRUE(system.add(std::move(p)));
    // A step of 0 keeps the age equal to the lifetime, so the particle stays. Age over lifetime
    // would be 0 / 0 here, so this case needs a defined answer, the end colour.
    system.update(0.0);
    ASSERT_EQ(count(), 1U);
    EXPECT_EQ(system.particles()[0]->color, ColourF(0.0F, 1.0F, 0.0F, 0.5F));
    system.update(kFrameS);
    EXPECT_EQ(count(), 0U);
}

// ------------------------------------------------------------- movement

TEST_F(ParticleSystemTest, MotionIntegratesVelocityBeforePosition) {
    auto p = particleAt({100.0F, 100.0F}, {10.0F, 0.0F});
    p->acceleration = {0.0F, 4.0F};
    p->angularVelocity = 90.0;
    p->angularAcceleration = 20.0;
    p->scaleVelocity = {1.0F, 0.0F};
    p->scaleAcceleration = {0.0F, 2.0F};
    ASSERT_TRUE(system.add(std::move(p)));
    system.update(0.5);

    // The new rate, not the old one, moves each value. For y: 0 + 4 · 0.5 is 2, then 100 + 2 · 0.5
    // is 101, where the old velocity would leave 100. For the angle: 90 + 20 · 0.5 is 100, then
    // 100 · 0.5 is 50 and not 45.
    const Particle& moved = *system.particles()[0];
    EXPECT_EQ(moved.velocity, Vec2f(10.0F, 2.0F));
    EXPECT_EQ(moved.position, Vec2f(105.0F, 101.0F));
    EXPECT_EQ(moved.angularVelocity, 100.0);
    EXPECT_EQ(moved.angle, 50.0);
    EXPECT_EQ(moved.scaleVelocity, Vec2f(1.0F, 1.0F));
    EXPECT_EQ(moved.scale, Vec2f(1.5F, 1.5F));
}

struct BoundsCase {
    const char* name;
    Vec2f start;
    Vec2f velocity;
    bool kept;
};

// Landing exactly on an edge still counts as inside: 1022 + 2 is 1024 and stays, 1023 + 2 is 1025
// and goes. In the corner case 2 − 2 gives (0, 0), which stays too.
TEST_F(ParticleSystemTest, ParticleLeavingTheBoundsIsRemovedAtOnce) {
    // 0.25 s at 8 pixels per second is 2 pixels.
    const BoundsCase cases[] = {
        {"past the right edge", {1023.0F, 100.0F}, {8.0F, 0.0F}, false},
        {"past the bottom edge", {100.0F, 767.0F}, {0.0F, 8.0F}, false},
        {"past the left edge", {1.0F, 100.0F}, {-8.0F, 0.0F}, false},
        {"past the top edge", {100.0F, 1.0F}, {0.0F, -8.0F}, false},
        {"onto the right edge", {1022.0F, 100.0F}, {8.0F, 0.0F}, true},
        {"onto the top-left corner", {2.0F, 2.0F}, {-8.0F, -8.0F}, true},
    };
    for (const BoundsCase& c : cases) {
        // A system of its own per case, so that a particle that was kept does not add to the next
        // count.
        ParticleSystem bounded;
        ASSERT_TRUE(bounded.add(particleAt(c.start, c.velocity)));
        bounded.update(0.25);
        EXPECT_EQ(bounded.particles().size(), c.kept ? 1U : 0U) << c.name;
    }
}

TEST_F(ParticleSystemTest, FrozenParticleIsNeitherMovedNorBounded) {
    auto p = particleAt({2000.0F, -50.0F}, {100.0F, 0.0F});
    p->frozen = true;
    ASSERT_TRUE(system.add(std::move(p)));
    system.update(1.0);
    ASSERT_EQ(count(), 1U);
    EXPECT_EQ(system.particles()[0]->position, Vec2f(2000.0F, -50.0F));
}

TEST_F(ParticleSystemTest, RemovalKeepsTheOrderAndForgetsSpawners) {
    ASSERT_TRUE(system.add(particleAt({10.0F, 10.0F})));
    ASSERT_TRUE(system.add(particleAt({1023.0F, 10.0F}, {100.0F, 0.0F}))); // leaves
    addSpawner(0, 0.25);
    ASSERT_TRUE(system.add(particleAt({30.0F, 10.0F})));
    addSpawner(0, -1.0);
    ASSERT_EQ(system.spawners().size(), 2U);

    // One step removes two entries for different reasons: 1023 + 100 · 0.5 is 1073, out of bounds,
    // and the first spawner reaches age 0.5, past its 0.25. The rest close up in order, which puts
    // the second spawner at index 2. The spawner list holds bare pointers, so the expired one must
    // leave it as well.
    system.update(0.5);
    ASSERT_EQ(count(), 3U);
    EXPECT_EQ(system.particles()[0]->position, Vec2f(10.0F, 10.0F));
    EXPECT_EQ(system.particles()[1]->position, Vec2f(30.0F, 10.0F));
    ASSERT_EQ(system.spawners().size(), 1U);
    EXPECT_EQ(static_cast<const Particle*>(system.spawners()[0]), system.particles()[2].get());
}

} // namespace
} // namespace plorix
