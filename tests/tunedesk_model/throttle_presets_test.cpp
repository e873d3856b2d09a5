/*
 * Checks that ThrottlePresetRow maps a mode and a throttle choice to a row of
 * kPresetTable.throttle, with -1 meaning there is no preset. ThrottleResponseOfRow must read
 * start, run and fade from that row. The parametrised cases give the expected values per mode and
 * choice. The last test covers the customised choice and modes or choices out of range.
 */
#include "ThrottlePresets.h"

#include <gtest/gtest.h>

namespace {

struct PresetCase {
    int mode;
    int choice;
    int start, run, fade;
};

class ThrottlePresetsByMode : public testing::TestWithParam<PresetCase> {};

TEST_P(ThrottlePresetsByMode, SpinValues)
{
    const PresetCase& c = GetParam();
    // ASSERT ends the case before a row of -1 could index the table.
    const int row = ThrottlePresetRow(c.mode, c.choice);
    ASSERT_GE(row, 0);
    const ThrottleResponse values = ThrottleResponseOfRow(kPresetTable.throttle[row]);
    EXPECT_EQ(values.start, c.start);
    EXPECT_EQ(values.run, c.run);
    EXPECT_EQ(values.fade, c.fade);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, ThrottlePresetsByMode,
    testing::Values(
        // (Heli)Ext.-Gov.: the same values whatever the choice
        PresetCase{0, 0, 2, 50, 150}, PresetCase{0, 1, 2, 50, 150}, PresetCase{0, 2, 2, 50, 150},
        // (Heli)Gov. and (Heli)Gov. Store
        PresetCase{1, 0, 1, 17, 200}, PresetCase{1, 1, 2, 20, 230}, PresetCase{1, 2, 4, 45, 248},
        PresetCase{2, 0, 1, 17, 200}, PresetCase{2, 2, 4, 45, 248},
        // plane modes and free mode
        PresetCase{3, 0, 8, 17, 238}, PresetCase{4, 1, 17, 35, 238}, PresetCase{5, 2, 50, 100, 238},
        PresetCase{6, 0, 8, 17, 238}, PresetCase{6, 2, 50, 100, 238}),
    [](const testing::TestParamInfo<PresetCase>& info) {
        // Names each case by mode and choice, for example Mode1Choice2.
        return "Mode" + std::to_string(info.param.mode) + "Choice" + std::to_string(info.param.choice);
    });

TEST(ThrottlePresets, NoRowForCustomizedOrOutOfRange)
{
    EXPECT_EQ(ThrottlePresetRow(1, kThrottleChoiceCustomized), -1);
    EXPECT_EQ(ThrottlePresetRow(0, kThrottleChoiceCustomized), -1);
    EXPECT_EQ(ThrottlePresetRow(1, -1), -1);
    EXPECT_EQ(ThrottlePresetRow(7, 0), -1);
    EXPECT_EQ(ThrottlePresetRow(-1, 0), -1);
}

}  // namespace
