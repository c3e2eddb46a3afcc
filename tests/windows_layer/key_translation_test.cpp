// The game's key identifiers against the engine key codes, as one table.

#include "engine/app/input_events.h"
#include "windows_layer/key_translation.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace WindowsLayer {
namespace {

// Checks TranslateKey in three passes: a full table for game keys 0 to 61, spot checks by name
// together with out-of-range input, and a bounds check on the results. The table pins the raw
// numbers, the named checks tie some of them to ZuKeyCode, and the bounds check keeps a result
// usable as an array index.
TEST(TranslateKey, MapsEveryGameKeyToItsEngineCode) {
    // Engine code of game keys 0 to 61.
    constexpr std::array<std::int32_t, 62> kExpected = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, //  0..15: A..P
        16, 17, 18, 19, 20, 21, 22, 23, 25, 26,                         // 16..25: Q..Z
        27, 28, 29, 30, 31, 32, 33, 34, 35, 36,                         // 26..35: digits
        37, 38, 39, 40, 40, 41, 43, 42, 44, 45,                         // 36..45
        47, 48, 46, 49, 50, 51, 55, 54, 66, 76,                         // 46..55
        77, 77, 72, 73, 74, 75,                                         // 56..61
    };
    // The key indexes the table, so kLastGameKey must not pass 61. Codes need not be unique: keys
    // 39 and 40 both give 40, and keys 56 and 57 both give 77.
    for (std::int32_t key = 0; key <= kLastGameKey; ++key) {
        EXPECT_EQ(TranslateKey(key), kExpected[static_cast<std::size_t>(key)]) << key;
    }
}

TEST(TranslateKey, NamedKeysAndOutOfRangeValues) {
    using VoZerada::toInt;
    using VoZerada::ZuKeyCode;
    EXPECT_EQ(TranslateKey(41), toInt(ZuKeyCode::Escape));
    // The two arrows swap order between the numberings: key 42 gives code 43 and key 43 gives code
    // 42.
    EXPECT_EQ(TranslateKey(42), toInt(ZuKeyCode::Right));
    EXPECT_EQ(TranslateKey(43), toInt(ZuKeyCode::Left));
    EXPECT_EQ(TranslateKey(24), toInt(ZuKeyCode::Y));
    EXPECT_EQ(TranslateKey(58), toInt(ZuKeyCode::LeftCtrl));
    // -1 and 62 are the nearest values on either side of the valid range.
    for (const std::int32_t key : {-1, 62, 200, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(TranslateKey(key), toInt(ZuKeyCode::Unmapped)) << key;
    }
}

TEST(TranslateKey, EveryResultIndexesTheKeyState) {
    // Two keys beyond each end are included, so the result for an unmapped key is checked as an
    // index too.
    for (std::int32_t key = -2; key <= kLastGameKey + 2; ++key) {
        EXPECT_GE(TranslateKey(key), 0);
        EXPECT_LT(TranslateKey(key), VoZerada::kZuKeyCodeCount);
    }
}

} // namespace
} // namespace WindowsLayer
