/*
 * Checks ControlsToRecord, which copies a ControlValues set of window controls back into an
 * EEConfig_tag record and updates the enabled flags of dependent controls. The fixture fills the
 * controls from SampleRecord with RecordToControls. That call's ShownRecordState carries kept
 * values, which Copy passes back so unedited state survives the round trip. Tests change single
 * controls and check the stored field, its clamping or scaling, and which fields stay when a text
 * or choice has no usable value. Where a governor choice changes, OnRpmControlChanged is called
 * first.
 */
#include <gtest/gtest.h>

#include "ControlsToRecord.h"
#include "DependentControls.h"
#include "PresetTable.h"
#include "RecordToControls.h"
#include "sample_records.h"

namespace {

// The sample record as the window shows it; tests edit the controls and copy
// them back.
class ControlsToRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rec = SampleRecord();
        RecordToControls(rec, c, state);
    }

    // Passes state.kept from the last RecordToControls. The governor tests show these kept values
    // preserve the store state of a record left unedited.
    ControlsToRecordResult Copy() { return ControlsToRecord(c, rec, state.kept); }

    EEConfig_tag rec;
    ControlValues c;
    ShownRecordState state;
};

} // namespace

TEST_F(ControlsToRecordTest, FixedVoltageMakesACustomBattery)
{
    c.accuType = AccuType::LiFe;
    c.checkBoxFixedVoltage = true;
    // Only the leading number counts, so 22.2 is stored as 222 tenths of a volt. A fixed voltage
    // stores BattType 2 even though LiFe was chosen.
    c.textCtrlFixedVoltage = "22.2\nrest";
    Copy();
    EXPECT_EQ(rec.BattLimit, 222);
    EXPECT_EQ(rec.BattType, 2);
    EXPECT_FALSE(c.choiceCellCountEnabled);
    EXPECT_FALSE(c.choicePerCellEnabled);
    EXPECT_TRUE(c.textCtrlFixedVoltageEnabled);

    // An empty voltage text stores 0.
    c.textCtrlFixedVoltage = "";
    Copy();
    EXPECT_EQ(rec.BattLimit, 0);
}

TEST_F(ControlsToRecordTest, CutOffOffWithoutFixedVoltage)
{
    // With power cut item 0 and no fixed voltage, the earlier limit of 35 is cleared.
    rec.BattLimit = 35;
    c.radioBoxPowerCut = 0;
    c.checkBoxFixedVoltage = false;
    Copy();
    EXPECT_EQ(rec.BattType, 2);
    EXPECT_EQ(rec.BattLimit, 0);
    EXPECT_TRUE(c.choiceCellCountEnabled);
    EXPECT_FALSE(c.textCtrlFixedVoltageEnabled);
}

TEST_F(ControlsToRecordTest, CutOffTypeIsStored)
{
    struct Case {
        uint8_t before;
        int item;
        uint8_t after;
    };
    // Item 2 stores 1, and item 1 stores 0 over a 0 or 1, but a stored 5 survives item 1. Item 0
    // leaves the field as it was.
    for (const Case& k : {Case{0, 2, 1}, Case{1, 1, 0}, Case{0, 1, 0}, Case{5, 1, 5}, Case{1, 0, 1}, Case{0, 0, 0}}) {
        rec.PowerCutOffType = k.before;
        c.radioBoxPowerCut = k.item;
        Copy();
        EXPECT_EQ(rec.PowerCutOffType, k.after) << int(k.before) << " " << k.item;
    }
}

TEST_F(ControlsToRecordTest, CellCountAndThreshold)
{
    // Item 0 stores 0xFF, and other items store item + 3 cells, so 1 gives 4 and 12 gives 15. The
    // per-cell item 4 is stored as it is.
    for (auto [item, cells] : {std::pair{0, 0xFF}, {1, 4}, {12, 15}}) {
        c.choiceCellCount = item;
        c.choicePerCell = 4;
        Copy();
        EXPECT_EQ(rec.LiCellCount, cells);
        EXPECT_EQ(rec.CutOffVoltageNr, 4);
    }
}

TEST_F(ControlsToRecordTest, MinimumStartPwmIsCapped)
{
    struct Case {
        int min, max, torque;
        uint8_t stored;
    };
    // Min 26 with max 31 stores 255 under torque item 0 but 30 under item 1. A min above its max
    // stores 30, and zeros store 0. MaxStartPwm is stored unchanged in every case.
    for (const Case& k : {Case{26, 31, 0, 255}, Case{26, 31, 1, 30}, Case{5, 3, 0, 30}, Case{2, 10, 3, 20},
                          Case{0, 0, 0, 0}}) {
        c.spinCtrlMinStartPwm = k.min;
        c.spinCtrlMaxStartPwm = k.max;
        c.choiceInitialTorque = k.torque;
        Copy();
        EXPECT_EQ(rec.MinStartPwm, k.stored) << k.min << " " << k.max << " " << k.torque;
        EXPECT_EQ(rec.MaxStartPwm, k.max);
    }
}

TEST_F(ControlsToRecordTest, FadeSpeedIsStoredFromTheTop)
{
    // The fade is clamped to 0..250 and written back to the control, then stored as 252 minus the
    // fade: 300 stores 2 and -5 stores 252.
    for (auto [fade, blending] : {std::pair{0, 252}, {250, 2}, {300, 2}, {-5, 252}}) {
        c.spinCtrlThrottleRespExpo = fade;
        Copy();
        EXPECT_EQ(rec.SoftBlending, blending) << fade;
        EXPECT_GE(c.spinCtrlThrottleRespExpo, 0);
        EXPECT_LE(c.spinCtrlThrottleRespExpo, 250);
    }
}

// The motor-constant text after the user picked an RPM-Control item.
TEST_F(ControlsToRecordTest, GovernorChoiceSetsTheStoreState)
{
    // Shows a record with KMotorExt 1000 and the governor disabled, so that the kept values come
    // from it.
    rec.KMotorExt = 1000;
    rec.DisableGovMode = 1;
    RecordToControls(rec, c, state);
    struct Case {
        int item;
        uint8_t kMotor, disable, dila;
    };
    // Item 2 stores KMotor 1 and DilaPattern 1, and item 1 stores both as 0. Both items enable the
    // governor.
    for (const Case& k : {Case{2, 1, 0, 1}, Case{1, 0, 0, 0}}) {
        rec.DisableGovMode = 1;
        c.radioBoxRpm = k.item;
        OnRpmControlChanged(c);
        Copy();
        EXPECT_EQ(rec.KMotor, k.kMotor) << k.item;
        EXPECT_EQ(rec.DisableGovMode, k.disable) << k.item;
        EXPECT_EQ(rec.DilaPattern, k.dila) << k.item;
    }
    c.radioBoxRpm = 0;
    OnRpmControlChanged(c);
    // With item 0 the motor-constant text is read, so "1" stores 1.
    c.textCtrlMotConst = "1";
    Copy();
    EXPECT_EQ(rec.KMotor, 1);
    EXPECT_EQ(rec.DisableGovMode, 1);
    EXPECT_EQ(rec.DilaPattern, 0);

    // 300 does not fit the byte and stores 44, the low byte of 300. An empty text then keeps 44.
    c.textCtrlMotConst = "300";
    Copy();
    EXPECT_EQ(rec.KMotor, 44);

    c.textCtrlMotConst = "";
    Copy();
    EXPECT_EQ(rec.KMotor, 44);
}

// A record shown and written back unedited keeps its governor-store state,
// whatever motor constant it carries.
TEST(ControlsToRecordGovernor, UneditedRecordKeepsTheStoreState)
{
    struct Case {
        uint8_t kMotor;
        uint16_t kMotorExt;
        uint8_t disable;
    };
    // Covers KMotorExt above and below 256, KMotor 0 and 1, and DisableGovMode 0, 1, 2 and 0xFF.
    // None of these may change when nothing is edited.
    for (const Case& k : {Case{5, 256, 0}, Case{7, 257, 0}, Case{5, 500, 0}, Case{0, 1, 0}, Case{1, 0, 0},
                          Case{1, 1, 0}, Case{0, 0, 0}, Case{5, 256, 1}, Case{9, 1, 1}, Case{5, 256, 2},
                          Case{1, 1, 0xFF}}) {
        EEConfig_tag rec = SampleRecord();
        rec.KMotor = k.kMotor;
        rec.KMotorExt = k.kMotorExt;
        rec.DisableGovMode = k.disable;
        ControlValues c;
        ShownRecordState state;
        RecordToControls(rec, c, state);
        ControlsToRecord(c, rec, state.kept);
        EXPECT_EQ(rec.KMotor, k.kMotor) << int(k.kMotor) << " " << k.kMotorExt << " " << int(k.disable);
        EXPECT_EQ(rec.DisableGovMode, k.disable);
    }
}

TEST(ControlsToRecordGovernor, ChangesOfTheGovernorChoiceStillCount)
{
    struct Case {
        uint8_t kMotor;
        uint16_t kMotorExt;
        uint8_t disable;
        int newItem;
        uint8_t kMotorAfter;
    };
    // Item 0 keeps KMotor, item 1 clears it and item 2 sets it to 1, whatever the previous store
    // state was.
    for (const Case& k : {Case{5, 256, 0, 1, 0},    // taught store to plain governor
                          Case{5, 256, 0, 0, 5},    // governor off keeps the taught store
                          Case{0, 1, 0, 2, 1},      // plain governor to a new store
                          Case{1, 0, 0, 1, 0},      // new store to plain governor
                          Case{5, 256, 1, 2, 1},    // off to a new store
                          Case{5, 256, 1, 1, 0},    // off to plain governor
                          Case{5, 256, 2, 2, 1},    // a mode without a button to a new store
                          Case{0, 1, 3, 0, 0}}) {   // a mode without a button to off
        EEConfig_tag rec = SampleRecord();
        rec.KMotor = k.kMotor;
        rec.KMotorExt = k.kMotorExt;
        rec.DisableGovMode = k.disable;
        ControlValues c;
        ShownRecordState state;
        RecordToControls(rec, c, state);
        // Setting the radio box and calling OnRpmControlChanged does what the user's pick in the
        // window would do.
        c.radioBoxRpm = k.newItem;
        OnRpmControlChanged(c);
        // The user picked in the group: nothing is kept any more.
        ControlsToRecord(c, rec, KeptRecordValues{});
        EXPECT_EQ(rec.KMotor, k.kMotorAfter) << int(k.kMotor) << " " << k.kMotorExt << " -> " << k.newItem;
        EXPECT_EQ(rec.DisableGovMode, k.newItem == 0 ? 1 : 0);
    }
}

TEST_F(ControlsToRecordTest, LevelsDecideTheGains)
{
    c.spinCtrlPValue = 3;
    c.spinCtrlIValue = 10;
    c.textCtrlPGain = "1.5";
    c.textCtrlIGain = "0.3";
    c.textCtrlKpt1 = "0.9";
    c.spinCtrlTpt1 = 12;
    Copy();
    EXPECT_EQ(rec.PGain, 80);
    EXPECT_EQ(rec.PGainFilt, 18);
    EXPECT_EQ(rec.DGain, 18);
    EXPECT_EQ(rec.PGainFilter, 78);
    EXPECT_EQ(rec.IGain, 64);
}

TEST_F(ControlsToRecordTest, GainTextsCountOnlyWithoutALevel)
{
    // With P level 0 the texts decide, and the stored values equal 128 times the text, truncated.
    // 1.5 gives 192, 0.3 gives 38.4 stored as 38, and 0.9 gives 115.2 stored as 115.
    c.spinCtrlPValue = 0;
    c.spinCtrlIValue = 11;
    c.textCtrlPGain = "1.5";
    c.textCtrlIGain = "0.3";
    c.textCtrlKpt1 = "0.9";
    c.spinCtrlTpt1 = 12;
    Copy();
    EXPECT_EQ(rec.PGain, 192);
    EXPECT_EQ(rec.IGain, 38);
    EXPECT_EQ(rec.PGainFilt, 115);
    EXPECT_EQ(rec.DGain, 115);
    EXPECT_EQ(rec.PGainFilter, 12);

    // An empty or unparsable text leaves its fields at their previous values.
    c.textCtrlPGain = "";
    c.textCtrlKpt1 = "-";
    Copy();
    EXPECT_EQ(rec.PGain, 192);
    EXPECT_EQ(rec.PGainFilt, 115);
}

TEST_F(ControlsToRecordTest, GovernorSpeedInTicks)
{
    // 16.38 reaches the byte's maximum of 255, and an empty text also stores 255.
    for (auto [text, ticks] : {std::pair{"1.29", 20}, {"0", 0}, {"1.48", 23}, {"16.38", 255}}) {
        c.textCtrlGovSpeed = text;
        Copy();
        EXPECT_EQ(rec.GovTmrTicks, ticks) << text;
    }
    c.textCtrlGovSpeed = "";
    Copy();
    EXPECT_EQ(rec.GovTmrTicks, 255);
}

TEST_F(ControlsToRecordTest, BecVoltageRoundsToTenths)
{
    // Rounded half up to tenths, so 5.14 stores 51 and 5.15 stores 52. Leading spaces are skipped.
    for (auto [text, tenths] : {std::pair{"5.10", 51}, {"5.14", 51}, {"5.15", 52}, {"8.4", 84}, {" 6", 60}}) {
        c.textCtrlBecVoltage = text;
        Copy();
        EXPECT_EQ(rec.BecVoltage, tenths) << text;
    }
    // A controller without BEC shows an empty text; its field stays.
    for (const char* text : {"", "?,?", "V"}) {
        rec.BecVoltage = 0;
        c.textCtrlBecVoltage = text;
        Copy();
        EXPECT_EQ(rec.BecVoltage, 0) << text;
    }
}

TEST_F(ControlsToRecordTest, FailCountersFromTheirTexts)
{
    // 12.9 is truncated to 12, and 1e30 is capped at 255. Empty or non-numeric texts keep the
    // stored 17 and 4.
    c.textCtrlRxFails = "300";
    c.textCtrlOvertemps = "12.9";
    c.textCtrlOvercurrents = "1e30";
    c.textCtrlResets = "";
    c.textCtrlBatteryLows = "many";
    rec.BrownOutResets = 17;
    rec.BattLow = 4;
    Copy();
    EXPECT_EQ(rec.TxDropout, 44);
    EXPECT_EQ(rec.TempHigh, 12);
    EXPECT_EQ(rec.OverCurrent, 255);
    EXPECT_EQ(rec.BrownOutResets, 17);
    EXPECT_EQ(rec.BattLow, 4);
}

TEST_F(ControlsToRecordTest, BrakeTypes)
{
    rec.BrakeLimit = 77;
    // Item 0 stores no brake PWM and keeps BrakeLimit, and item 1 stores the strength 40 with
    // BrakeLimit 0xFF.
    c.radioBoxBrake = 0;
    c.spinCtrlBrakeStrength = 40;
    Copy();
    EXPECT_EQ(rec.BrakePwm, 0);
    EXPECT_EQ(rec.BrakeLimit, 77);

    c.radioBoxBrake = 1;
    Copy();
    EXPECT_EQ(rec.BrakePwm, 40);
    EXPECT_EQ(rec.BrakeLimit, 0xFF);

    c.radioBoxBrake = 2;
    c.spinCtrlBrakeLimit = 123;
    Copy();
    EXPECT_EQ(rec.BrakeLimit, 200);
}

TEST_F(ControlsToRecordTest, FreewheelAndFlags)
{
    struct Case {
        bool freewheel, regBraking;
        uint8_t value;
    };
    // FreeRunDemand combines the checkboxes: regenerative braking alone gives 0, freewheel alone
    // 1, and both 3.
    for (const Case& k : {Case{false, true, 0}, Case{true, false, 1}, Case{true, true, 3}}) {
        c.checkBoxFreewheel = k.freewheel;
        c.checkBoxRegBraking = k.regBraking;
        Copy();
        EXPECT_EQ(rec.FreeRunDemand, k.value);
    }
    c.checkBoxLockSetup = true;
    c.checkBoxBeepShort = true;
    c.checkBoxAutotiming = true;
    c.choiceTiming = 0;
    Copy();
    EXPECT_EQ(rec.LockSetup, 0xFE);
    EXPECT_EQ(rec.BeepSilentNot, 0);
    EXPECT_EQ(rec.Autotiming, 1);
    EXPECT_EQ(rec.Timing, 5);
}

TEST_F(ControlsToRecordTest, MagnetsAndTeeth)
{
    // Magnet counts are made even and at least 2, then halved: 13 shows 12 and stores 6, while 0
    // and 1 show 2 and store 1.
    for (auto [spin, poles, shown] : {std::tuple{13, 6, 12}, {1, 1, 2}, {0, 1, 2}, {14, 7, 14}}) {
        c.spinCtrlMagnets = spin;
        Copy();
        EXPECT_EQ(rec.MagnetPoles, poles) << spin;
        EXPECT_EQ(c.spinCtrlMagnets, shown) << spin;
    }
    // With main gear 0, the record takes pinion 12 and gear 1, and both controls show 1. The next
    // step stores 9 and 1800 as given.
    c.spinCtrlMotorPinion = 9;
    c.spinCtrlMainGear = 0;
    Copy();
    EXPECT_EQ(rec.PinionTooths, 12);
    EXPECT_EQ(rec.MainGearTooths, 1);
    EXPECT_EQ(c.spinCtrlMotorPinion, 1);
    EXPECT_EQ(c.spinCtrlMainGear, 1);

    c.spinCtrlMotorPinion = 9;
    c.spinCtrlMainGear = 1800;
    Copy();
    EXPECT_EQ(rec.PinionTooths, 9);
    EXPECT_EQ(rec.MainGearTooths, 1800);
}

TEST_F(ControlsToRecordTest, FineCalibrationPairs)
{
    struct Case {
        int integerPart, hundredths;
        int16_t value;
    };
    // Integer part and hundredths combine into hundredths, with the fraction taking the sign of a
    // negative integer part: -1 and 50 give -150, and -15 and 99 give -1599.
    for (const Case& k : {Case{-1, 50, -150}, Case{0, -50, -50}, Case{2, 50, 250}, Case{-15, 99, -1599},
                          Case{0, 0, 0}}) {
        c.spinCtrlIGain = k.integerPart;
        c.spinCtrlIGainFract = k.hundredths;
        c.spinCtrlIOffset = k.integerPart;
        c.spinCtrlIOffsetFract = k.hundredths;
        Copy();
        EXPECT_EQ(rec.CalIGain, k.value);
        EXPECT_EQ(rec.CalIOffset, k.value);
    }
}

TEST_F(ControlsToRecordTest, TorqueLimitsFollowTheCurrentLimit)
{
    // With the torque type checked, the peak current 100 stores 10000 in all three limits, even
    // though the min current control holds 150.
    c.checkBoxTorqueType = true;
    c.spinCtrlMaxCurrentPeaks = 100;
    c.spinCtrlMinCurrent = 150;
    Copy();
    EXPECT_EQ(rec.CurGov, 1);
    EXPECT_EQ(rec.CurrentLimit, 10000);
    EXPECT_EQ(rec.TorqueMax, 10000);
    EXPECT_EQ(rec.TorqueMin, 10000);
    EXPECT_TRUE(c.spinCtrlMinCurrentEnabled);

    rec.TorqueMax = 1;
    rec.TorqueMin = 2;
    // Unchecked, the torque limits keep the values just set, and the min current control is
    // disabled.
    c.checkBoxTorqueType = false;
    Copy();
    EXPECT_EQ(rec.CurGov, 0);
    EXPECT_EQ(rec.TorqueMax, 1);
    EXPECT_EQ(rec.TorqueMin, 2);
    EXPECT_FALSE(c.spinCtrlMinCurrentEnabled);
}

TEST_F(ControlsToRecordTest, TelemetryAlarmAndComOptions)
{
    // Item 0 stores 1 and item 4 stores 5. Item 5 and no selection store 0xFF.
    for (auto [item, stored] : {std::pair{0, 1}, {4, 5}, {5, 0xFF}, {-1, 0xFF}}) {
        c.choiceTeleType = item;
        Copy();
        EXPECT_EQ(rec.Telemrie, stored) << item;
    }
    // 2509 mAh is stored in tens, truncated to 250.
    c.spinCtrlAlarmMah = 2509;
    c.spinCtrlId1 = 7;
    c.spinCtrlId2 = 8;
    c.choiceSigInType = 6;
    c.choiceFuncId2 = 2;
    Copy();
    EXPECT_EQ(rec.mAhLimit, 250);
    EXPECT_EQ(rec.ID1, 7);
    EXPECT_EQ(rec.ID2, 8);
    EXPECT_EQ(rec.SigInType, 6);
    EXPECT_EQ(rec.FuncModeID2, 2);
}

TEST_F(ControlsToRecordTest, RecordMarkerWarnsOnce)
{
    // A wrong CRC field is replaced by kRecordMarker and reported once. The second copy finds the
    // marker and reports nothing.
    rec.CRC = 0x1234;
    EXPECT_TRUE(Copy().wrongSignature);
    EXPECT_EQ(rec.CRC, kRecordMarker);
    EXPECT_FALSE(Copy().wrongSignature);
    EXPECT_EQ(rec.CRC, kRecordMarker);
}

TEST_F(ControlsToRecordTest, ChoicesWithoutSelectionKeepTheirFields)
{
    const EEConfig_tag before = rec;
    // -1 stands for a choice with no selection, and each such choice keeps its field.
    c.choiceCellCount = -1;
    c.choicePerCell = -1;
    c.choiceTiming = -1;
    c.choiceInitialTorque = -1;
    c.choiceSigInType = -1;
    c.choiceFuncId2 = -1;
    Copy();
    EXPECT_EQ(rec.LiCellCount, before.LiCellCount);
    EXPECT_EQ(rec.CutOffVoltageNr, before.CutOffVoltageNr);
    EXPECT_EQ(rec.Timing, before.Timing);
    EXPECT_EQ(rec.InitialTorque, before.InitialTorque);
    EXPECT_EQ(rec.SigInType, before.SigInType);
    EXPECT_EQ(rec.FuncModeID2, before.FuncModeID2);
}
