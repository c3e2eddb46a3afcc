/*
 * Checks that automaticLogicalSize scales a window by a percentage while keeping its aspect ratio,
 * first through a table of parameterised cases and then for windows too small to scale.
 */
#include "engine/app/logical_size.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace VoZerada {
namespace {

struct LogicalSizeCase {
    int windowWidth;
    int windowHeight;
    double scalePercent;
    ZuPixelSize expected;
};

class AutomaticLogicalSize : public testing::TestWithParam<LogicalSizeCase> {};

TEST_P(AutomaticLogicalSize, KeepsTheAspectClosestToTheScale) {
    const LogicalSizeCase& c = GetParam();
    EXPECT_EQ(automaticLogicalSize(c.windowWidth, c.windowHeight, c.scalePercent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutomaticLogicalSize,
    testing::Values(LogicalSizeCase{1000, 700, 100.0, {1000, 700}},
                    LogicalSizeCase{1000, 700, 50.0, {500, 350}},
                    LogicalSizeCase{1600, 900, 50.0, {800, 450}},
                    // 1920x1080 at 33 % asks for 633.6 x 356.4; sizes that keep
                    // 16:9 exactly come in steps of 16 x 9, the nearest is 640 x 360.
                    LogicalSizeCase{1920, 1080, 33.0, {640, 360}},
                    // Scales outside (0, 100] fall back to the window size.
                    LogicalSizeCase{1000, 700, 0.0, {1000, 700}},
                    LogicalSizeCase{1000, 700, 150.0, {1000, 700}},
                    LogicalSizeCase{1000, 700, -5.0, {1000, 700}}),
    [](const testing::TestParamInfo<LogicalSizeCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so a negative scale is spelt out: -5 gives 1000x700atminus5percent. The cast
        // drops any fraction, so scales that differ only there would clash.
        const LogicalSizeCase& c = param.param;
        return std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) + "at" +
               (c.scalePercent < 0 ? std::string("minus") : std::string()) +
               std::to_string(static_cast<int>(std::abs(c.scalePercent))) + "percent";
    });

TEST(AutomaticLogicalSizeEdge, DegenerateWindowGivesTheWindowSize) {
    EXPECT_EQ(automaticLogicalSize(0, 700, 50.0), (ZuPixelSize{0, 700}));
    // Half of 1x1 would be less than one pixel, and no smaller whole size keeps the ratio, so the
    // window size comes back.
    EXPECT_EQ(automaticLogicalSize(1, 1, 50.0), (ZuPixelSize{1, 1}));
}

} // namespace
} // namespace VoZerada
