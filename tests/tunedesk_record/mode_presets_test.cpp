/*
 * Checks the mode presets in four areas: which record fields each radio item of the mode setting
 * writes, how mode codes map to radio items and mode indices, which mode changes are refused, and
 * which questions and notices PlanModeSwitch prepares. The column test compares, byte for byte, a
 * record filled with 0xEE against an expected record built from FieldValue lists, so a stray write
 * or a wrong width shows up as differing offsets. ApplyModePreset follows the order of a confirmed
 * switch: ApplyPresetFields first, then the mode code.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "case_name.h"
#include "ModePresets.h"
#include "RecordToControls.h"
#include "sample_records.h"

namespace {

// One expected field holds its byte offset and size inside EEConfig_tag and its value, which is
// cut to that size when the expected record is built.
struct FieldValue {
    size_t offset;
    size_t size;
    unsigned value;
};

#define FV(field, v) FieldValue{offsetof(EEConfig_tag, field), sizeof(EEConfig_tag::field), unsigned(v)}

// The fields all six presets write, with the same values.
const std::vector<FieldValue> kAllPresets = {
    FV(BattType, 1),         FV(Timing, 2),          FV(Autotiming, 0), FV(PwmFreq, 18),
    FV(LockSetup, 0xFF),     FV(MaxPwmTicksPerRev, 30), FV(LiCellCount, 0xFF), FV(CutOffVoltageNr, 2),
};

// These fields are shared by the three helicopter items 0 to 2; kPlane below is shared by items 3
// to 5.
const std::vector<FieldValue> kHelicopter = {
    FV(BrakePwm, 0),    FV(MinStartPwm, 0), FV(MaxStartPwm, 10), FV(PGainFilt, 40),      FV(PGainFilter, 78),
    FV(PGain, 130),     FV(IGain, 6),       FV(DGain, 0),        FV(GovTmrTicks, 23),    FV(PowerCutOffType, 0),
    FV(InitialTorque, 1),
};

const std::vector<FieldValue> kPlane = {
    FV(SoftAccel, 17),       FV(SoftPower, 35),     FV(SoftBlending, 14),  FV(MinStartPwm, 1),
    FV(MaxStartPwm, 32),     FV(BeepSilentNot, 0xFF), FV(FreeRunDemand, 1), FV(DisableGovMode, 1),
    FV(DilaPattern, 0),
};

std::vector<FieldValue> Column(std::initializer_list<std::vector<FieldValue>> parts)
{
    std::vector<FieldValue> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct ColumnCase {
    const char* name;
    int item;
    std::vector<FieldValue> fields;
};

std::ostream& operator<<(std::ostream& os, const ColumnCase& k)
{
    return os << "item " << k.item;
}

class PresetColumn : public ::testing::TestWithParam<ColumnCase> {};

// What a confirmed switch leaves in the record: the preset, then the mode code.
// An item outside the radio box changes nothing.
void ApplyModePreset(EEConfig_tag& rec, int item)
{
    // Items outside 0 to 6 return before anything is written, so kModeCodes is indexed only after
    // this check.
    if (!IsModeItem(item))
        return;
    ApplyPresetFields(rec, item);
    rec.ProgrammedMode = kModeCodes[item];
}

} // namespace

// Each column writes exactly its fields, byte for byte, into a record whose
// every byte was 0xEE.
TEST_P(PresetColumn, WritesExactlyItsFields)
{
    const ColumnCase& k = GetParam();
    EEConfig_tag rec;
    // Both records start from the same 0xEE fill, so fields no preset writes compare equal and
    // only written bytes can differ.
    std::memset(&rec, 0xEE, sizeof rec);
    ApplyModePreset(rec, k.item);

    EEConfig_tag expected;
    std::memset(&expected, 0xEE, sizeof expected);
    auto* bytes = reinterpret_cast<uint8_t*>(&expected);
    for (const FieldValue& f : k.fields)
        for (size_t i = 0; i < f.size; ++i)
            bytes[f.offset + i] = static_cast<uint8_t>(f.value >> (8 * i));

    EXPECT_EQ(DifferingOffsets(expected, rec), std::vector<size_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PresetColumn,
    ::testing::Values(
        ColumnCase{"ExtGov", 0, Column({kAllPresets, kHelicopter,
                              {FV(SoftAccel, 2), FV(SoftPower, 50), FV(SoftBlending, 102), FV(FreeRunDemand, 1),
                               FV(DisableGovMode, 1), FV(DilaPattern, 0), FV(ProgrammedMode, 0x71)}})},
        ColumnCase{"Gov", 1, Column({kAllPresets, kHelicopter,
                              {FV(SoftAccel, 2), FV(SoftPower, 20), FV(SoftBlending, 22), FV(FreeRunDemand, 3),
                               FV(KMotor, 0), FV(KMotorExt, 0), FV(DisableGovMode, 0), FV(DilaPattern, 0),
                               FV(ProgrammedMode, 0x72)}})},
        ColumnCase{"GovStore", 2, Column({kAllPresets, kHelicopter,
                              {FV(SoftAccel, 2), FV(SoftPower, 20), FV(SoftBlending, 22), FV(FreeRunDemand, 3),
                               FV(KMotor, 1), FV(KMotorExt, 1), FV(DisableGovMode, 0), FV(DilaPattern, 1),
                               FV(ProgrammedMode, 0x73)}})},
        ColumnCase{"Glider", 3, Column({kAllPresets, kPlane,
                              {FV(BrakePwm, 50), FV(BrakeLimit, 0xFF), FV(PowerCutOffType, 1), FV(InitialTorque, 0),
                               FV(ProgrammedMode, 0x74)}})},
        ColumnCase{"Motor", 4, Column({kAllPresets, kPlane,
                              {FV(BrakePwm, 0), FV(PowerCutOffType, 0), FV(InitialTorque, 1),
                               FV(ProgrammedMode, 0x75)}})},
        ColumnCase{"F3A", 5, Column({kAllPresets, kPlane,
                              {FV(BrakePwm, 50), FV(BrakeLimit, 200), FV(PowerCutOffType, 0), FV(InitialTorque, 1),
                               FV(ProgrammedMode, 0x76)}})},
        ColumnCase{"Free", 6, {FV(ProgrammedMode, 0x7F)}},
        ColumnCase{"PastTheLastItem", 7, {}},
        ColumnCase{"BeforeTheFirstItem", -1, {}}),
    CaseName());

TEST(ModeCodes, IndexAndRadioItem)
{
    struct Case {
        uint8_t code;
        int index;
        int selection;
        bool notTaught;
    };
    // 0xF2 and 0xF5 keep the index of 0x72 and 0x75, but they select item 6 and count as sticks
    // not taught. 0x70 and 0x00 have neither an index nor an item.
    for (const Case& k : {Case{0x71, 0, 0, false}, Case{0x75, 4, 4, false}, Case{0x7F, 6, 6, false},
                          Case{0xF2, 1, 6, true}, Case{0xF5, 4, 6, true}, Case{0x70, -1, -1, false},
                          Case{0x00, -1, -1, false}}) {
        EXPECT_EQ(ModeIndexOfCode(k.code), k.index) << std::hex << int(k.code);
        EXPECT_EQ(ModeSettingSelection(k.code), k.selection) << std::hex << int(k.code);
        EXPECT_EQ(SticksNotTaught(k.code), k.notTaught) << std::hex << int(k.code);
    }
}

TEST(ModeSwitch, UntaughtSticksOnlyAllowTheFirstItem)
{
    // With the untaught code 0xF2 only item 0 may be chosen, while the taught 0x72 allows a switch
    // to item 4.
    EXPECT_FALSE(ModeChangeRefused(0xF2, 0));
    for (int item = 1; item <= 6; ++item)
        EXPECT_TRUE(ModeChangeRefused(0xF2, item)) << item;
    EXPECT_FALSE(ModeChangeRefused(0x72, 4));

    // Refused or declined, the radio returns to the item of the mode index,
    // which for 0xF2 is "(Heli)Gov.", not "Free (Attention!)".
    EXPECT_EQ(ModeSelectionToRestore(ModeIndexOfCode(0xF2)), 1);
    EXPECT_EQ(ModeSelectionToRestore(6), 6);
    EXPECT_EQ(ModeSelectionToRestore(-1), std::nullopt);
}

TEST(ModeSwitch, QuestionsAndNotices)
{
    EEConfig_tag rec = SampleRecord();
    // The lambda captures rec by reference, so the KMotorExt changes below reach the later plans.
    const auto plan = [&](uint8_t current, int item) {
        rec.ProgrammedMode = current;
        return PlanModeSwitch(rec, item);
    };

    // Throttle notice for helicopter presets unless coming from 0x71-0x73 or 0x75.
    ModeSwitchPlan p = plan(0x75, 1);
    ASSERT_TRUE(p.valid);
    EXPECT_STREQ(p.question->message, "Preset settings to new mode Gov. Heli?");
    EXPECT_STREQ(p.question->caption, "Reset settings to new mode?");
    EXPECT_FALSE(p.notice);
    // Coming from 0x74 to item 1 brings the throttle notice, shown before the fields are written;
    // coming from 0x75 brings none.
    p = plan(0x74, 1);
    ASSERT_TRUE(p.notice);
    EXPECT_STREQ(p.notice->caption, "Throttle activation and full position");
    EXPECT_FALSE(p.noticeAfterFields);
    EXPECT_TRUE(plan(0xF2, 0).notice);
    EXPECT_FALSE(plan(0x73, 0).notice);
    EXPECT_STREQ(plan(0x73, 0).question->message, "Preset settings to new mode Ext. Gov.?");

    // Glider: the brake notice comes after the fields, unless already a glider.
    p = plan(0x72, 3);
    ASSERT_TRUE(p.notice);
    EXPECT_STREQ(p.notice->caption, "Brake activation position");
    EXPECT_TRUE(p.noticeAfterFields);
    EXPECT_FALSE(plan(0x74, 3).notice);
    // F3A gets its brake notice before the fields, and no notice when the code is already 0x76;
    // Motor gets no notice.
    EXPECT_TRUE(plan(0x72, 5).notice);
    EXPECT_FALSE(plan(0x72, 5).noticeAfterFields);
    EXPECT_FALSE(plan(0x76, 5).notice);
    EXPECT_FALSE(plan(0x72, 4).notice);
    EXPECT_STREQ(plan(0x72, 4).question->message, "Preset settings to new mode Motor (Plane)?");

    // Governor store: a taught store is reset with its own question.
    rec.KMotorExt = 500;
    p = plan(0x72, 2);
    EXPECT_STREQ(p.question->message, "Do you really want to reset Gov.-Store-Mode?");
    EXPECT_STREQ(p.question->caption, "Resettig teached Gov. Store values");
    rec.KMotorExt = 1;
    p = plan(0x72, 2);
    EXPECT_STREQ(p.question->message, "Preset settings to new mode Gov.-Store (Heli)?");
    EXPECT_STREQ(p.question->caption, "Reset Settings to new Mode?");

    // Free mode: a notice and no question.
    p = plan(0x72, 6);
    EXPECT_FALSE(p.question);
    ASSERT_TRUE(p.notice);
    EXPECT_STREQ(p.notice->caption, "Free parameter setting");

    EXPECT_FALSE(plan(0x72, 7).valid);
    EXPECT_FALSE(plan(0x72, -1).valid);
}

TEST(ModeSwitch, GovStoreResetWithdrawsTheTaughtStore)
{
    EEConfig_tag rec = SampleRecord();
    rec.KMotor = 9;
    rec.KMotorExt = 500;
    // Starting from KMotor 9 and KMotorExt 500, the GovStore preset leaves both at 1 and sets
    // DilaPattern to 1.
    ApplyModePreset(rec, 2);
    EXPECT_EQ(rec.KMotor, 1);
    EXPECT_EQ(rec.KMotorExt, 1);
    EXPECT_EQ(rec.DilaPattern, 1);
}

TEST(ModeSwitch, GliderFieldsComeBeforeTheModeCode)
{
    EEConfig_tag rec = SampleRecord();
    // ApplyPresetFields alone leaves ProgrammedMode at the sample record's 0x72 while BrakeLimit
    // is already 0xFF, so the mode code is written only by the caller afterwards.
    ApplyPresetFields(rec, 3);
    EXPECT_EQ(rec.ProgrammedMode, 0x72);
    EXPECT_EQ(rec.BrakeLimit, 0xFF);
}

// Every preset shows "Middle" as its throttle response.
TEST(ModeSwitch, PresetsShowMiddleThrottleResponse)
{
    for (int item = 0; item <= 5; ++item) {
        EEConfig_tag rec = SampleRecord();
        ApplyModePreset(rec, item);
        ControlValues c;
        ShownRecordState state;
        RecordToControls(rec, c, state);
        EXPECT_EQ(c.choiceThrResp, 1) << item;
        EXPECT_EQ(c.radioBoxModeSetting, item);
        EXPECT_EQ(state.modeIndex, item);
    }
}
