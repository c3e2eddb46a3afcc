// The scenes of the six background themes, each in three stages.

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/themes.h"

#include <cmath>

namespace plorix::assetgen {

namespace {

// The scenes below also use literal positions chosen for 800 by 600, such as horizons at 420 or
// 440. Changing these constants alone would stretch skies and ridges but leave suns, houses and
// trees where they are.
constexpr double kW = 800;
constexpr double kH = 600;

// --- Theme 0: Starlight Hills --------------------------------------------------

void starlightHills(cairo_t* cr, int stage) {
    // The seed depends only on theme and stage, so a scene comes out the same on each run while
    // its stages differ. Each theme starts at its own hundred. Stages 0 and 1 return early; any
    // other value reaches the last scene.
    Random random(100 + stage);
    if (stage == 0) {
        skyGradient(cr, kW, kH,
                    {{0, hex(0x1E1646)},
                     {0.35, hex(0x5B2C6F)},
                     {0.62, hex(0xD8607A)},
                     {0.78, hex(0xF6A55E)},
                     {1, hex(0xF9C97C)}});
        // Stars are kept to the top 180 units, where the dusk gradient is still dark.
        starField(cr, random, 60, 0, 0, kW, 180, 0.6);
        // The sun has to come before the ridges. At x = 640 the first ridge lies near y = 465, so
        // it hides the lower half of a disc that spans 424 to 516.
        sun(cr, 640, 470, 46, hex(0xFFD27A), hex(0xFF9A5A), 180);
        cloud(cr, 120, 250, 1.1, hex(0xF2A0A8), 0.55);
        cloud(cr, 700, 300, 0.8, hex(0xF5B08F), 0.5);
        hills(cr, kW, kH, 470, 40, 0.9, 0.5, hex(0x7A3E7D), hex(0x4A2558));
        hills(cr, kW, kH, 520, 34, 1.3, 2.0, hex(0x4B2660), hex(0x2D1642));
        // The remainders break up the even spacing: x becomes 40, 220, 340, 520 and 640. The
        // houses go in before the nearest ridge, so that ridge can overlap their feet.
        for (int i = 0; i < 5; ++i) {
            house(cr, 40 + i * 150 + (i % 2) * 30, 560 + (i % 3) * 6, 26, hex(0x3B1E4A),
                  hex(0xFFD27A));
        }
        hills(cr, kW, kH, 575, 18, 2.1, 0.7, hex(0x2A1438), hex(0x1A0C26));
        return;
    }
    if (stage == 1) {
        skyGradient(
            cr, kW, kH,
            {{0, hex(0x070B26)}, {0.5, hex(0x1B2360)}, {0.85, hex(0x3C3F86)}, {1, hex(0x4C4C93)}});
        starField(cr, random, 260, 0, 0, kW, 420, 0.9);
        moon(cr, 140, 300, 34, 0.0);
        cloud(cr, 690, 330, 0.9, hex(0x4A4F8F), 0.45);
        hills(cr, kW, kH, 470, 46, 0.8, 1.5, hex(0x242A62), hex(0x151A44));
        // These trees stand between the two ridges in paint order; the nearer ridge, which ranges
        // from 510 to 570, may cover their trunks.
        for (int i = 0; i < 6; ++i) {
            pineTree(cr, 20 + i * 140 + (i % 2) * 50, 520 + (i % 3) * 8, 60 + (i % 3) * 16,
                     hex(0x101433), false);
        }
        hills(cr, kW, kH, 540, 30, 1.4, 0.2, hex(0x14183E), hex(0x0B0E29));
        for (int i = 0; i < 4; ++i) {
            house(cr, 70 + i * 200, 578, 24, hex(0x1D2150), hex(0xFFD98A));
        }
        return;
    }
    skyGradient(cr, kW, kH, {{0, hex(0x01020B)}, {0.55, hex(0x0A1033)}, {1, hex(0x1B1E4C)}});
    // The milky way: a diagonal haze full of tiny stars.
    isolated(cr, [&] {
        // The glow is squashed to an ellipse about 1040 by 229 and tilted by 0.5 radians so that
        // it rises to the right. Centre and tilt have to match the star band painted next.
        cairo_translate(cr, 400, 260);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, 1.0, 0.22);
        glow(cr, 0, 0, 520, hex(0x8D86D9), 0.35);
    });
    for (int i = 0; i < 500; ++i) {
        const double t = random.unit();
        const double x = t * kW;
        // The band falls from y = 470 at the left edge to 50 at the right, passing through (400,
        // 260), the centre of the haze. Its slope is about 0.48 radians, close to the haze's tilt,
        // and each star strays up to 65 units from it.
        const double y = 470 - t * 420 + (random.unit() - 0.5) * 130;
        circle(cr, x, y, 0.4 + random.unit() * 0.7);
        setColour(cr, kWhite, 0.3 + random.unit() * 0.5);
        cairo_fill(cr);
    }
    // Some stars land below the skyline; the ridges painted afterwards cover them.
    starField(cr, random, 240, 0, 0, kW, 480, 1.0);
    moon(cr, 110, 110, 22, 0.55);
    hills(cr, kW, kH, 500, 50, 0.7, 3.0, hex(0x111437), hex(0x070920));
    hills(cr, kW, kH, 555, 26, 1.6, 1.0, hex(0x080A22), hex(0x030412));
}

// --- Theme 1: Coral Lagoon ------------------------------------------------------

void coralLagoon(cairo_t* cr, int stage) {
    Random random(200 + stage);
    if (stage == 0) {
        skyGradient(cr, kW, kH, {{0, hex(0x7FE3F2)}, {0.45, hex(0x2BB3D3)}, {1, hex(0x1579A8)}});
        // The rays reach the bottom of the picture, so the sand must follow to cover their lower
        // ends.
        lightRays(cr, kW, kH, 0.16);
        // Sandy floor with ripples.
        dunes(cr, kW, kH, 540, 14, 0.5, hex(0xF2DDA4), hex(0xD9B56E));
        for (int i = 0; i < 40; ++i) {
            const double x = random.unit() * kW;
            const double y = 548 + random.unit() * 45;
            circle(cr, x, y, 1 + random.unit() * 2);
            setColour(cr, hex(0xFFF4D6), 0.7);
            cairo_fill(cr);
        }
        // The strands run from x = 20 to 774 with heights cycling through 50, 72, 94 and 116, so
        // the row needs no random numbers.
        for (int i = 0; i < 14; ++i) {
            seaweed(cr, 20 + i * 58, 560, 50 + (i % 4) * 22, 12, hex(0x2E9E5B));
        }
        fish(cr, 120, 250, 40, 1, hex(0xFFB238), hex(0xF26B1D));
        fish(cr, 690, 200, 34, -1, hex(0xFF6F91), hex(0xD6336C));
        fish(cr, 620, 420, 28, 1, hex(0xFFE066), hex(0x4DABF7));
        for (int i = 0; i < 24; ++i) {
            bubble(cr, random.unit() * kW, random.unit() * 500, 2 + random.unit() * 5, 0.8);
        }
        return;
    }
    if (stage == 1) {
        skyGradient(cr, kW, kH, {{0, hex(0x1D98BE)}, {0.5, hex(0x0E6A97)}, {1, hex(0x08406B)}});
        lightRays(cr, kW, kH, 0.1);
        dunes(cr, kW, kH, 560, 12, 2.0, hex(0xC9A86A), hex(0x8C7046));
        const Rgb corals[5] = {hex(0xFF6F91), hex(0xFF9F43), hex(0xC56CF0), hex(0xFF4D6D),
                               hex(0xFFC048)};
        // Nine corals cycle through five colours. Each one takes 14 numbers from the shared
        // generator, so adding or removing a coral also moves all the bubbles painted later.
        for (int i = 0; i < 9; ++i) {
            coral(cr, random, 30 + i * 92, 572, 70 + (i % 3) * 35, corals[i % 5]);
        }
        // Painted after the corals, so the weed stands in front of them.
        for (int i = 0; i < 8; ++i) {
            seaweed(cr, 60 + i * 100, 575, 90 + (i % 3) * 30, 16, hex(0x1E8A52));
        }
        fish(cr, 110, 190, 36, 1, hex(0x4DD0E1), hex(0x00838F));
        fish(cr, 160, 230, 26, 1, hex(0x4DD0E1), hex(0x00838F));
        fish(cr, 680, 260, 42, -1, hex(0xFFD43B), hex(0x5C7CFA));
        for (int i = 0; i < 30; ++i) {
            bubble(cr, random.unit() * kW, random.unit() * 520, 2 + random.unit() * 5, 0.7);
        }
        return;
    }
    skyGradient(cr, kW, kH, {{0, hex(0x0A2C52)}, {0.5, hex(0x051733)}, {1, hex(0x010610)}});
    // Each speck is a soft glow of radius 3 to 7 with no solid core, in one of two colours at even
    // odds.
    for (int i = 0; i < 160; ++i) {
        const double x = random.unit() * kW;
        const double y = random.unit() * kH;
        glow(cr, x, y, 3 + random.unit() * 4, random.chance(0.5) ? hex(0x5CF2FF) : hex(0x9B7CFF),
             0.25 + random.unit() * 0.4);
    }
    // The jellyfish centres keep to x up to 120 or from 690, leaving the middle of the picture
    // free.
    jellyfish(cr, 120, 180, 40, hex(0xC77DFF));
    jellyfish(cr, 690, 300, 34, hex(0x5CE1E6));
    jellyfish(cr, 80, 420, 24, hex(0xFF8FAB));
    jellyfish(cr, 720, 120, 22, hex(0x9BF6FF));
    dunes(cr, kW, kH, 575, 10, 4.0, hex(0x0C2138), hex(0x030A14));
    for (int i = 0; i < 10; ++i) {
        seaweed(cr, 30 + i * 80, 585, 60 + (i % 3) * 20, 10, hex(0x0D3B3A));
    }
}

// --- Theme 2: Green Valley --------------------------------------------------------

void greenValley(cairo_t* cr, int stage) {
    Random random(300 + stage);
    if (stage == 0) {
        skyGradient(cr, kW, kH, {{0, hex(0x5DB8F5)}, {0.6, hex(0xB9E4FF)}, {1, hex(0xE9F8FF)}});
        sun(cr, 700, 90, 38, hex(0xFFF1A8), hex(0xFFE066), 140);
        cloud(cr, 120, 120, 1.0, kWhite, 0.95);
        cloud(cr, 640, 230, 0.8, kWhite, 0.9);
        cloud(cr, 380, 80, 0.7, kWhite, 0.85);
        hills(cr, kW, kH, 420, 40, 0.7, 0.0, hex(0x8BD66A), hex(0x5FB24A));
        hills(cr, kW, kH, 480, 36, 1.1, 2.2, hex(0x6CC24A), hex(0x3E9A36));
        const Rgb petals[4] = {hex(0xFF6B9E), hex(0xFFD43B), hex(0xFFFFFF), hex(0xB197FC)};
        // The palette cycles by index, so each of the four colours gets exactly 15 of the 60
        // flowers, wherever they land.
        for (int i = 0; i < 60; ++i) {
            flower(cr, random.unit() * kW, 500 + random.unit() * 90, 3 + random.unit() * 3,
                   petals[i % 4]);
        }
        // The trunks end at 470 or 480 and the blooms start no higher than about 494, so painting
        // the trees last covers no flower.
        for (int i = 0; i < 4; ++i) {
            roundTree(cr, 60 + i * 230, 470 + (i % 2) * 10, 110, hex(0x4CAF50), hex(0x6D4C41));
        }
        return;
    }
    if (stage == 1) {
        skyGradient(cr, kW, kH, {{0, hex(0x3E8ED0)}, {0.55, hex(0x9ACDEE)}, {1, hex(0xD8F0E0)}});
        cloud(cr, 650, 110, 0.9, kWhite, 0.9);
        cloud(cr, 150, 70, 0.7, kWhite, 0.85);
        // The range uses its 65 random numbers before the forest does; moving this call would
        // change both the ridge and the trees.
        mountains(cr, random, kW, kH, 330, 120, hex(0x7FA6C9), hex(0x5C86AA), true);
        // Rows run from back to front: bases at 420, 480 and 540, with colours darkening from the
        // first green to the second in equal steps.
        for (int row = 0; row < 3; ++row) {
            const double base = 420 + row * 60;
            const Rgb c = mix(hex(0x2F6B45), hex(0x123D25), row / 2.0);
            for (int i = 0; i < 18; ++i) {
                // Trees are 48 apart and the middle row is shifted by half of that, so its trees
                // fill the gaps between those behind. The random part adds less than 10 units.
                pineTree(cr, i * 48 + (row % 2) * 24 + random.unit() * 10, base,
                         90 + random.unit() * 40 - row * 6, c, false);
            }
        }
        hills(cr, kW, kH, 560, 14, 1.6, 0.3, hex(0x5DAA4A), hex(0x3B7F31));
        const Rgb petals[3] = {hex(0xFF8FAB), hex(0xFFE066), hex(0xFFFFFF)};
        for (int i = 0; i < 30; ++i) {
            flower(cr, random.unit() * kW, 565 + random.unit() * 25, 3, petals[i % 3]);
        }
        return;
    }
    skyGradient(cr, kW, kH, {{0, hex(0xE98A4E)}, {0.5, hex(0xF6C27A)}, {1, hex(0xFBE3B5)}});
    sun(cr, 120, 150, 40, hex(0xFFE2A0), hex(0xFFB36B), 160);
    cloud(cr, 470, 90, 0.8, hex(0xFFD8B0), 0.7);
    hills(cr, kW, kH, 440, 40, 0.8, 1.0, hex(0xC9884A), hex(0xA0652F));
    // Shared by the crowns and the loose leaves so that both show the same autumn colours.
    const Rgb crowns[4] = {hex(0xE4572E), hex(0xF3A712), hex(0xD1495B), hex(0xC97C22)};
    for (int i = 0; i < 7; ++i) {
        roundTree(cr, 20 + i * 125 + (i % 2) * 20, 500 + (i % 3) * 12, 120 + (i % 2) * 30,
                  crowns[i % 4], hex(0x5D4037));
    }
    hills(cr, kW, kH, 545, 20, 1.5, 0.4, hex(0x9C6B30), hex(0x6E4A22));
    // The leaves are painted last and spread over the upper 560 units, so they drift in front of
    // sky, trees and hills alike.
    for (int i = 0; i < 40; ++i) {
        leaf(cr, random.unit() * kW, random.unit() * 560, 4 + random.unit() * 4,
             random.unit() * 2 * kPi, crowns[i % 4]);
    }
}

// --- Theme 3: Desert Sun ------------------------------------------------------------

void desertSun(cairo_t* cr, int stage) {
    // Only the last stage draws from this generator, for its stars; the first two are placed
    // entirely by fixed numbers.
    Random random(400 + stage);
    if (stage == 0) {
        skyGradient(cr, kW, kH, {{0, hex(0x3E9BE0)}, {0.55, hex(0x9FD3F2)}, {1, hex(0xF6E3B0)}});
        sun(cr, 120, 110, 42, hex(0xFFF6C9), hex(0xFFE38A), 180);
        dunes(cr, kW, kH, 430, 40, 0.0, hex(0xF3C77B), hex(0xE2A655));
        pyramid(cr, 690, 420, 180, hex(0xEBC27C), hex(0xC9964F));
        pyramid(cr, 570, 430, 110, hex(0xEBC27C), hex(0xC9964F));
        dunes(cr, kW, kH, 500, 34, 2.0, hex(0xE9B465), hex(0xD08F3E));
        dunes(cr, kW, kH, 565, 22, 4.0, hex(0xDDA052), hex(0xB97731));
        cactus(cr, 80, 560, 80, hex(0x3F8F4A));
        cactus(cr, 740, 575, 60, hex(0x3F8F4A));
        return;
    }
    if (stage == 1) {
        skyGradient(
            cr, kW, kH,
            {{0, hex(0x2A1650)}, {0.4, hex(0x8E2E63)}, {0.7, hex(0xEF6A45)}, {1, hex(0xFFB553)}});
        // The disc ends at y = 490 and the dune surface at x = 660 lies near 494, so the sun
        // appears to rest just above the sand.
        sun(cr, 660, 420, 70, hex(0xFFC05A), hex(0xFF6A3D), 240);
        cloud(cr, 160, 200, 1.0, hex(0xF08A6A), 0.5);
        pyramid(cr, 150, 440, 220, hex(0x7A3A3E), hex(0x4F2331));
        pyramid(cr, 320, 450, 130, hex(0x7A3A3E), hex(0x4F2331));
        dunes(cr, kW, kH, 470, 36, 1.0, hex(0xA8493F), hex(0x73302F));
        dunes(cr, kW, kH, 540, 28, 3.0, hex(0x6F2C33), hex(0x451B26));
        cactus(cr, 700, 560, 90, hex(0x2D1420));
        cactus(cr, 90, 585, 60, hex(0x2D1420));
        return;
    }
    skyGradient(cr, kW, kH, {{0, hex(0x070A24)}, {0.6, hex(0x1F1D4D)}, {1, hex(0x473463)}});
    starField(cr, random, 300, 0, 0, kW, 460, 1.0);
    moon(cr, 680, 110, 26, 0.6);
    // The dune painted next lies at about 451 to 458 across the pyramid's width, so it buries the
    // base line at 460.
    pyramid(cr, 120, 460, 200, hex(0x3A2F57), hex(0x231C3B));
    dunes(cr, kW, kH, 480, 34, 0.5, hex(0x3B2E5C), hex(0x241B3D));
    dunes(cr, kW, kH, 550, 26, 2.5, hex(0x271E42), hex(0x150F27));
    cactus(cr, 640, 560, 100, hex(0x100B1E));
    cactus(cr, 720, 585, 60, hex(0x100B1E));
}

// --- Theme 4: Aurora Peaks --------------------------------------------------------------

void auroraPeaks(cairo_t* cr, int stage) {
    Random random(500 + stage);
    if (stage == 0) {
        skyGradient(cr, kW, kH, {{0, hex(0x7CC0F5)}, {0.6, hex(0xCDE8FF)}, {1, hex(0xF3F9FF)}});
        sun(cr, 640, 100, 30, hex(0xFFFBEA), hex(0xFFF3C4), 120);
        cloud(cr, 160, 140, 0.9, kWhite, 0.9);
        // The farther range comes first, and the lower one in front hides its foot. Both draw from
        // the same generator in turn, so their outlines differ.
        mountains(cr, random, kW, kH, 360, 200, hex(0x9DB7D6), hex(0x6F8FB8), true);
        mountains(cr, random, kW, kH, 450, 120, hex(0xC9D9EC), hex(0x9FB5D3), true);
        hills(cr, kW, kH, 540, 20, 1.2, 0.2, hex(0xF5F9FF), hex(0xDCE8F6));
        // The remainders 2, 3 and 4 shift position, ground line and height separately, so the same
        // combination returns only after all 12 trees.
        for (int i = 0; i < 12; ++i) {
            pineTree(cr, 20 + i * 70 + (i % 2) * 20, 560 + (i % 3) * 8, 70 + (i % 4) * 12,
                     hex(0x2E5E4E), true);
        }
        return;
    }
    if (stage == 1) {
        skyGradient(cr, kW, kH, {{0, hex(0x060D28)}, {0.6, hex(0x17305F)}, {1, hex(0x2F4E80)}});
        // 200 stars use 1200 random numbers before the mountains take theirs, so changing the star
        // count here also reshapes both ranges.
        starField(cr, random, 200, 0, 0, kW, 400, 0.9);
        moon(cr, 120, 120, 24, 0.0);
        mountains(cr, random, kW, kH, 380, 200, hex(0x3C5A8C), hex(0x243E68), true);
        mountains(cr, random, kW, kH, 470, 110, hex(0x5A78A8), hex(0x33507E), true);
        hills(cr, kW, kH, 550, 16, 1.3, 1.0, hex(0xA9C0E0), hex(0x7F9AC4));
        for (int i = 0; i < 12; ++i) {
            pineTree(cr, 30 + i * 68 + (i % 2) * 14, 565 + (i % 3) * 8, 60 + (i % 4) * 12,
                     hex(0x10283A), true);
        }
        return;
    }
    skyGradient(cr, kW, kH, {{0, hex(0x020814)}, {0.6, hex(0x0A1E33)}, {1, hex(0x123247)}});
    starField(cr, random, 220, 0, 0, kW, 420, 0.8);
    // The curtains go over the stars and under the mountains. Their fades cover y = 70 to 320 and
    // 160 to 360, so the colours blend where they overlap.
    aurora(cr, kW, 110, 170, hex(0x3CFFB0), hex(0x8E6BFF));
    aurora(cr, kW, 200, 120, hex(0x2EE6D6), hex(0x54FF7A));
    mountains(cr, random, kW, kH, 420, 190, hex(0x1D3448), hex(0x0E1C2A), true);
    hills(cr, kW, kH, 545, 18, 1.1, 2.0, hex(0x5C7F95), hex(0x33505F));
    for (int i = 0; i < 12; ++i) {
        pineTree(cr, 25 + i * 70, 565 + (i % 3) * 8, 60 + (i % 4) * 14, hex(0x06121B), true);
    }
}

// --- Theme 5: Neon City ---------------------------------------------------------------

void neonCity(cairo_t* cr, int stage) {
    Random random(600 + stage);
    if (stage == 0) {
        // The stops at 0.7 and 0.7001 form a hard horizon at 0.7 * 600 = 420. The sun's clip and
        // the grid below use the same 420, so the three have to change together.
        skyGradient(cr, kW, kH,
                    {{0, hex(0x14052E)},
                     {0.45, hex(0x5A1A6B)},
                     {0.62, hex(0xFF3D8B)},
                     {0.7, hex(0xFFA24B)},
                     {0.7001, hex(0x1A0530)},
                     {1, hex(0x0B0218)}});
        // Striped sun on the horizon.
        isolated(cr, [&] {
            // Successive clips intersect: this one cuts at the horizon and the circle limits the
            // rest, leaving a disc with a flat bottom.
            cairo_rectangle(cr, 0, 0, kW, 420);
            cairo_clip(cr);
            circle(cr, 400, 380, 120);
            cairo_clip(cr);
            const Pattern p =
                Pattern::linear(0, 260, 0, 420, {{0, hex(0xFFE66B)}, {1, hex(0xFF3D8B)}});
            p.use(cr);
            cairo_paint(cr);
            for (int i = 0; i < 7; ++i) {
                // The bars start 13 units apart and grow from 3 to 10.2 thick, so the glowing
                // strips between them get thinner downward. The last one ends at 418.2, just above
                // the horizon.
                cairo_rectangle(cr, 250, 330 + i * 13, 300, 3 + i * 1.2);
            }
            // This is the colour of the sky stop at 0.45, so the bars look like gaps in the sun.
            setColour(cr, hex(0x5A1A6B));
            cairo_fill(cr);
        });
        // Stars stay above y = 220 and the disc begins at 260, so none lands on it.
        starField(cr, random, 80, 0, 0, kW, 220, 0.7);
        neonGrid(cr, kW, kH, 420, hex(0xFF4FD8));
        return;
    }
    if (stage == 1) {
        skyGradient(cr, kW, kH, {{0, hex(0x090222)}, {0.6, hex(0x2C0A52)}, {1, hex(0x4A0E6B)}});
        starField(cr, random, 120, 0, 0, kW, 300, 0.7);
        moon(cr, 680, 100, 28, 0.3);
        // The tall row is painted first and the lower one stands before it. The amount of random
        // numbers the first row uses depends on its widths and lit windows, so altering it also
        // changes the second.
        skyline(cr, random, kW, kH, 600, 330, hex(0x1A0838), hex(0xFFD166), 0.25);
        skyline(cr, random, kW, kH, 600, 200, hex(0x12052A), hex(0x5CE1E6), 0.3);
        // The glows are painted over the buildings, alternating in colour and between heights 420
        // and 460.
        for (int i = 0; i < 5; ++i) {
            glow(cr, 60 + i * 170, 420 + (i % 2) * 40, 40, i % 2 ? hex(0xFF4FD8) : hex(0x4FE3FF),
                 0.45);
        }
        return;
    }
    skyGradient(cr, kW, kH, {{0, hex(0x00000A)}, {0.55, hex(0x0C0030)}, {1, hex(0x1E0046)}});
    starField(cr, random, 200, 0, 0, kW, 330, 0.9);
    skyline(cr, random, kW, kH, 440, 200, hex(0x0D0426), hex(0xFF4FD8), 0.18);
    isolated(cr, [&] {
        // The skyline fills its buildings down to the bottom of the picture. This rectangle covers
        // them below 440, giving the grid a dark floor that begins at its own horizon.
        cairo_rectangle(cr, 0, 440, kW, kH - 440);
        setColour(cr, hex(0x07001A));
        cairo_fill(cr);
    });
    neonGrid(cr, kW, kH, 440, hex(0x3CF0FF));
}

} // namespace

// Themes 0 to 4 have their own case and any other value paints the neon city, so no input leaves
// the canvas empty. The stage is passed on unchecked, and each scene treats values other than 0
// and 1 as its last stage.
void paintScene(cairo_t* cr, int theme, int stage) {
    isolated(cr, [&] {
        switch (theme) {
        case 0:
            starlightHills(cr, stage);
            break;
        case 1:
            coralLagoon(cr, stage);
            break;
        case 2:
            greenValley(cr, stage);
            break;
        case 3:
            desertSun(cr, stage);
            break;
        case 4:
            auroraPeaks(cr, stage);
            break;
        default:
            neonCity(cr, stage);
            break;
        }
    });
}

} // namespace plorix::assetgen
