/*
 * Checks RecordToControls, which fills ControlValues from an EEConfig_tag and updates a
 * ShownRecordState. That state carries the mode index, the custom battery flag and marks for
 * values kept because no control item stands for them. Show builds each case from SampleRecord
 * with one edit, so expected values depend on that record wherever a test sets no field. Some
 * tests pass the controls or state of an earlier Show into the next one, because what happens to a
 * value without an item depends on what the controls already show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GovernorLevels.h"
#include "RecordToControls.h"
#include "sample_records.h"

namespace {

// One Show result: the record as RecordToControls left it, since it may rewrite fields such as
// PpmPeriod, plus the controls and the state.
struct Shown {
    EEConfig_tag rec;
    ControlValues c;
    ShownRecordState state;
};

// Shows the sample record, changed by `edit`, in controls that start as
// `before`.
Shown Show(const std::function<void(EEConfig_tag&)>& edit, ControlValues before = ControlValues{},
           ShownRecordState state = ShownRecordState{})
{
    Shown s{SampleRecord(), before, state};
    edit(s.rec);
    RecordToControls(s.rec, s.c, s.state);
    return s;
}

} // namespace

TEST(GovernorLevels, CountTheThresholdsReached)
{
    struct Case {
        uint8_t value;
        int p;
        int i;
    };
    for (const Case& k : {Case{0, 1, 1}, Case{2, 1, 1}, Case{3, 1, 2}, Case{5, 1, 4}, Case{6, 2, 5},
                          Case{13, 3, 6}, Case{48, 6, 9}, Case{49, 6, 10}, Case{125, 9, 10},
                          Case{126, 10, 10}, Case{255, 10, 10}}) {
        EXPECT_EQ(TranslateSetupGovPGainToUserVal(k.value), k.p) << int(k.value);
        EXPECT_EQ(TranslateSetupGovIGainToUserVal(k.value), k.i) << int(k.value);
    }
}

TEST(RecordToControls, ModeCodeSelectsTheRadioItemAndModeIndex)
{
    struct Case {
        uint8_t code;
        int selection;
        int modeIndex;
    };
    ControlValues before;
    before.radioBoxModeSetting = 3;
    // The controls start at item 3. A code with no item, such as 0x70, leaves the radio there with
    // mode index -1. 0xF2 selects Free but keeps index 1 of 0x72, and 0xF0 selects Free with no
    // index.
    for (const Case& k : {Case{0x71, 0, 0}, Case{0x72, 1, 1}, Case{0x76, 5, 5}, Case{0x7F, 6, 6},
                          Case{0xF2, 6, 1}, Case{0xF0, 6, -1}, Case{0x70, 3, -1}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.ProgrammedMode = k.code; }, before);
        EXPECT_EQ(s.c.radioBoxModeSetting, k.selection) << std::hex << int(k.code);
        EXPECT_EQ(s.state.modeIndex, k.modeIndex) << std::hex << int(k.code);
    }
}

TEST(RecordToControls, PpmPeriodMarkerIsRewritten)
{
    // The marker 769 is replaced by 18000 in the record itself, while 770 stays in the record
    // unchanged.
    Shown s = Show([](EEConfig_tag& r) { r.PpmPeriod = 769; });
    EXPECT_EQ(s.rec.PpmPeriod, 18000);
    EXPECT_EQ(s.c.spinCtrlPpmPeriod, 18000);

    s = Show([](EEConfig_tag& r) { r.PpmPeriod = 770; });
    EXPECT_EQ(s.rec.PpmPeriod, 770);
    EXPECT_EQ(s.c.spinCtrlPpmPeriod, 3000);  // the spin's lowest value
}

TEST(RecordToControls, MinimumStartPwmInTenths)
{
    // Stored values above 250 all show 26, 250 shows 25, and 9 truncates to 0.
    for (auto [stored, shown] : {std::pair{255, 26}, {251, 26}, {250, 25}, {9, 0}, {0, 0}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.MinStartPwm = uint8_t(stored); });
        EXPECT_EQ(s.c.spinCtrlMinStartPwm, shown) << stored;
    }
}

TEST(RecordToControls, CellCountAndTiming)
{
    ControlValues before;
    before.choiceCellCount = 5;
    before.choiceTiming = 1;
    before.checkBoxAutotiming = true;
    // A count that no item stands for shows no selection.
    for (auto [cells, item] : {std::pair{0, 0}, {255, 0}, {4, 1}, {6, 3}, {15, 12}, {16, -1}, {3, 0}, {2, -1}, {1, -1}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.LiCellCount = uint8_t(cells); }, before);
        EXPECT_EQ(s.c.choiceCellCount, item) << cells;
    }
    // Timing t selects item 5 - t, so 0 is item 5 and 2 is item 3; 6 and 255 have no item.
    for (auto [timing, item] : {std::pair{0, 5}, {5, 0}, {2, 3}, {6, -1}, {255, -1}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.Timing = uint8_t(timing); }, before);
        EXPECT_EQ(s.c.choiceTiming, item) << timing;
    }
    // Autotiming 2 leaves the box ticked, which keeps the timing disabled,
    // and marks the value as kept; 0 and 1 clear the mark again.
    Shown s = Show([](EEConfig_tag& r) { r.Autotiming = 2; }, before);
    EXPECT_TRUE(s.c.checkBoxAutotiming);
    EXPECT_FALSE(s.c.choiceTimingEnabled);
    EXPECT_TRUE(s.state.kept.autotiming);
    s = Show([](EEConfig_tag& r) { r.Autotiming = 0; }, before, s.state);
    EXPECT_FALSE(s.c.checkBoxAutotiming);
    EXPECT_TRUE(s.c.choiceTimingEnabled);
    EXPECT_FALSE(s.state.kept.autotiming);
    // With 0xFF the box keeps the unticked state of the fresh controls passed in, which shows that
    // a kept value leaves the checkbox as it was. Value 2 kept it ticked above only because
    // `before` had it ticked.
    s = Show([](EEConfig_tag& r) { r.Autotiming = 0xFF; }, ControlValues{}, s.state);
    EXPECT_FALSE(s.c.checkBoxAutotiming);
    EXPECT_TRUE(s.state.kept.autotiming);
    s = Show([](EEConfig_tag& r) { r.Autotiming = 1; }, s.c, s.state);
    EXPECT_TRUE(s.c.checkBoxAutotiming);
    EXPECT_FALSE(s.state.kept.autotiming);
}

TEST(RecordToControls, ThrottleResponseIsClassifiedByModeFamily)
{
    struct Case {
        uint8_t mode, accel, blending;
        int item;
    };
    // Helicopter codes 0x71 and 0x72 read the pair one way: 1 and 52 is item 0, and 7 and 4 is
    // item 3. Plane code 0x75 reads it another way: with blending 14, accelerations 8, 17, 50 and
    // 110 pick items 0 to 3. 0xF2 and 0x7F give the plane results for the same numbers.
    for (const Case& k : {Case{0x72, 1, 52, 0}, Case{0x72, 1, 22, 1}, Case{0x72, 2, 22, 1},
                          Case{0x72, 4, 4, 2}, Case{0x72, 7, 4, 3}, Case{0x71, 2, 102, 1},
                          Case{0x75, 8, 13, 3}, Case{0x75, 8, 14, 0}, Case{0x75, 17, 14, 1},
                          Case{0x75, 50, 14, 2}, Case{0x75, 110, 14, 3}, Case{0xF2, 8, 14, 0},
                          Case{0x7F, 50, 14, 2}}) {
        const Shown s = Show([&](EEConfig_tag& r) {
            r.ProgrammedMode = k.mode;
            r.SoftAccel = k.accel;
            r.SoftBlending = k.blending;
        });
        EXPECT_EQ(s.c.choiceThrResp, k.item) << std::hex << int(k.mode) << std::dec << " " << int(k.accel) << " "
                                             << int(k.blending);
    }
}

TEST(RecordToControls, BrakeTypeFollowsPwmAndLimit)
{
    struct Case {
        uint8_t pwm, limit;
        int item;
        bool strengthEnabled, limitEnabled;
    };
    // A brake PWM of 0 means item 0 whatever the limit. With PWM 20, a limit of 0xFF selects item
    // 1 and a limit of 100 selects item 2.
    for (const Case& k : {Case{0, 0xFF, 0, false, false}, Case{0, 200, 0, false, false},
                          Case{20, 0xFF, 1, true, false}, Case{20, 100, 2, true, true}}) {
        const Shown s = Show([&](EEConfig_tag& r) {
            r.BrakePwm = k.pwm;
            r.BrakeLimit = k.limit;
        });
        EXPECT_EQ(s.c.radioBoxBrake, k.item);
        EXPECT_EQ(s.c.spinCtrlBrakeStrengthEnabled, k.strengthEnabled);
        EXPECT_EQ(s.c.spinCtrlBrakeLimitEnabled, k.limitEnabled);
    }
}

TEST(RecordToControls, FreewheelStates)
{
    ControlValues before;
    before.checkBoxRegBraking = true;
    before.checkBoxRegBrakingEnabled = false;
    struct Case {
        uint8_t value;
        bool freewheel, regBraking, regEnabled;
    };
    // Value 1 ticks freewheel, 2 ticks regenerative braking and 3 ticks both. Braking is enabled
    // only with freewheel, so 2 shows braking ticked but disabled.
    for (const Case& k : {Case{0, false, false, false}, Case{1, true, false, true}, Case{3, true, true, true},
                          Case{2, false, true, false}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.FreeRunDemand = k.value; }, before);
        EXPECT_EQ(s.c.checkBoxFreewheel, k.freewheel) << int(k.value);
        EXPECT_EQ(s.c.checkBoxRegBraking, k.regBraking) << int(k.value);
        EXPECT_EQ(s.c.checkBoxRegBrakingEnabled, k.regEnabled) << int(k.value);
    }
}

TEST(RecordToControls, BatteryTypeAndCustomVoltage)
{
    Shown s = Show([](EEConfig_tag& r) { r.BattType = 3; });
    EXPECT_EQ(s.c.accuType, AccuType::LiFe);
    EXPECT_FALSE(s.state.customBattery);
    EXPECT_FALSE(s.c.checkBoxFixedVoltage);
    EXPECT_FALSE(s.c.checkBoxFixedVoltageEnabled);
    EXPECT_FALSE(s.c.textCtrlFixedVoltageEnabled);
    EXPECT_TRUE(s.c.choiceCellCountEnabled);
    EXPECT_TRUE(s.c.radioBtnsNixxLiPoLiFeEnabled);

    // A custom battery at 6 V or below means cut-off "Off".
    for (auto [limit, cut, text] : {std::tuple{60, 0, "6.00"}, {61, 1, "6.10"}, {222, 1, "22.20"}}) {
        s = Show([&](EEConfig_tag& r) {
            r.BattType = 2;
            r.BattLimit = uint16_t(limit);
        });
        EXPECT_EQ(s.c.accuType, AccuType::Custom);
        EXPECT_TRUE(s.state.customBattery);
        EXPECT_EQ(s.c.radioBoxPowerCut, cut) << limit;
        EXPECT_EQ(s.c.textCtrlFixedVoltage, text);
        EXPECT_TRUE(s.c.checkBoxFixedVoltage);
        EXPECT_TRUE(s.c.textCtrlFixedVoltageEnabled);
        EXPECT_FALSE(s.c.choiceCellCountEnabled);
        EXPECT_FALSE(s.c.choicePerCellEnabled);
        EXPECT_FALSE(s.c.radioBtnsNixxLiPoLiFeEnabled);
    }

    s = Show([](EEConfig_tag& r) { r.PowerCutOffType = 1; });
    EXPECT_EQ(s.c.radioBoxPowerCut, 2);
}

TEST(RecordToControls, UnknownBatteryTypeLeavesTheButtonsAndFlag)
{
    ControlValues before;
    before.accuType = AccuType::NiXX;
    // The state passed in already has the custom battery flag set. Type 4 has no button, so the
    // NiXX button and the flag both stay, and the type is marked as kept.
    const Shown s = Show([](EEConfig_tag& r) { r.BattType = 4; }, before, ShownRecordState{0, true, {}});
    EXPECT_EQ(s.c.accuType, AccuType::NiXX);
    EXPECT_TRUE(s.state.customBattery);
    EXPECT_TRUE(s.state.kept.batteryType);
    // The cut-off rule enables the battery controls again afterwards.
    EXPECT_TRUE(s.c.radioBtnsNixxLiPoLiFeEnabled);
    EXPECT_TRUE(s.c.checkBoxFixedVoltageEnabled);
}

// A choice shows no selection for a value none of its items stands for; a
// radio group, which cannot show none, stays as it is and keeps the value.
TEST(RecordToControls, ValuesWithoutAnItem)
{
    ControlValues before;
    before.choicePerCell = 1;
    before.choiceInitialTorque = 2;
    before.choiceSigInType = 4;
    before.choiceFuncId2 = 1;
    before.radioBoxRpm = 2;
    const Shown s = Show(
        [](EEConfig_tag& r) {
            r.CutOffVoltageNr = 6;
            r.InitialTorque = 4;
            r.SigInType = 7;
            r.FuncModeID2 = 3;
            r.DisableGovMode = 2;
        },
        before);
    EXPECT_EQ(s.c.choicePerCell, -1);
    EXPECT_EQ(s.c.choiceInitialTorque, -1);
    EXPECT_EQ(s.c.choiceSigInType, -1);
    EXPECT_TRUE(s.c.multiChannelEnabled);
    EXPECT_EQ(s.c.choiceFuncId2, -1);
    EXPECT_EQ(s.c.radioBoxRpm, 2);
    EXPECT_TRUE(s.c.govTextsEnabled);
    EXPECT_TRUE(s.state.kept.rpmControl);
    EXPECT_FALSE(s.state.kept.batteryType);

    // A value with an item clears the marks again.
    const Shown next = Show([](EEConfig_tag&) {}, s.c, s.state);
    EXPECT_FALSE(next.state.kept.rpmControl);
    EXPECT_EQ(next.c.radioBoxRpm, 1);
    EXPECT_EQ(next.c.choicePerCell, 2);
}

TEST(RecordToControls, GovernorControls)
{
    struct Case {
        uint8_t disable, kMotor;
        int item;
        bool enabled;
    };
    // While DisableGovMode is 0, KMotor 0 selects item 1, and KMotor 1 and 5 select item 2.
    // DisableGovMode 1 selects item 0 and disables the governor controls.
    for (const Case& k : {Case{0, 0, 1, true}, Case{0, 1, 2, true}, Case{0, 5, 2, true}, Case{1, 5, 0, false}}) {
        const Shown s = Show([&](EEConfig_tag& r) {
            r.DisableGovMode = k.disable;
            r.KMotor = k.kMotor;
            r.KMotorExt = 300;
        });
        EXPECT_EQ(s.c.radioBoxRpm, k.item);
        EXPECT_EQ(s.c.govTextsEnabled, k.enabled);
        EXPECT_EQ(s.c.spinCtrlTpt1Enabled, k.enabled);
        EXPECT_EQ(s.c.textCtrlMotConst, "300");  // the motor constant, not the handler's 0 or 1
        EXPECT_EQ(s.c.checkBoxGovStoreTeachedIn, k.kMotor > 1);
    }

    const Shown s = Show([](EEConfig_tag& r) {
        r.PGain = 130;
        r.IGain = 6;
        r.PGainFilt = 38;
        r.GovTmrTicks = 23;
    });
    EXPECT_EQ(s.c.textCtrlPGain, "1.02");
    EXPECT_EQ(s.c.textCtrlIGain, "0.05");
    EXPECT_EQ(s.c.textCtrlKpt1, "0.30");
    EXPECT_EQ(s.c.textCtrlGovSpeed, "1.48");
    EXPECT_EQ(s.c.spinCtrlPValue, 5);
    EXPECT_EQ(s.c.spinCtrlIValue, 5);
}

TEST(RecordToControls, RpmCalculationIsEnabledForATaughtStoreOnly)
{
    ControlValues before;
    Shown s = Show([](EEConfig_tag& r) { r.KMotor = 5; r.KMotorExt = 256; }, before);
    EXPECT_TRUE(s.c.buttonRpmCalcEnabled);
    // Never disabled here.
    s = Show([](EEConfig_tag& r) { r.KMotor = 0; r.KMotorExt = 256; }, s.c);
    EXPECT_TRUE(s.c.buttonRpmCalcEnabled);
    s = Show([](EEConfig_tag& r) { r.KMotor = 5; r.KMotorExt = 1; }, before);
    EXPECT_FALSE(s.c.buttonRpmCalcEnabled);
}

TEST(RecordToControls, BecVoltage)
{
    Shown s = Show([](EEConfig_tag& r) { r.BecVoltage = 51; });
    EXPECT_EQ(s.c.textCtrlBecVoltage, "5.10");
    EXPECT_EQ(s.c.sliderBecVoltage, 51);
    EXPECT_TRUE(s.c.becEnabled);

    s = Show([](EEConfig_tag& r) { r.BecVoltage = 0; });
    EXPECT_EQ(s.c.textCtrlBecVoltage, "");
    EXPECT_FALSE(s.c.becEnabled);
    EXPECT_EQ(s.c.sliderBecVoltage, 48);  // the slider's lowest position
}

TEST(RecordToControls, CurrentsMagnetsTelemetryAndAlarm)
{
    // A limit of 0 shows 600, 15050 shows 150, and 50 still shows 1.
    for (auto [limit, amps] : {std::pair{0, 600}, {15050, 150}, {50, 1}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.CurrentLimit = uint16_t(limit); });
        EXPECT_EQ(s.c.spinCtrlMaxCurrentPeaks, amps) << limit;
    }
    // Telemetry values 1 to 5 select items 0 to 4, and both 0 and 6 select item 5.
    for (auto [tele, item] : {std::pair{0, 5}, {1, 0}, {5, 4}, {6, 5}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.Telemrie = uint8_t(tele); });
        EXPECT_EQ(s.c.choiceTeleType, item) << tele;
    }
    Shown s = Show([](EEConfig_tag& r) {
        r.MagnetPoles = 7;
        r.mAhLimit = 250;
        r.CurGov = 1;
        r.TorqueMin = 2050;
    });
    // MagnetPoles 7 shows 14 and mAhLimit 250 shows 2500, but 0xFFFF shows 65535 rather than ten
    // times its value.
    EXPECT_EQ(s.c.spinCtrlMagnets, 14);
    EXPECT_EQ(s.c.spinCtrlAlarmMah, 2500);
    EXPECT_TRUE(s.c.checkBoxTorqueType);
    EXPECT_TRUE(s.c.spinCtrlMinCurrentEnabled);
    EXPECT_EQ(s.c.spinCtrlMinCurrent, 20);

    s = Show([](EEConfig_tag& r) { r.mAhLimit = 0xFFFF; });
    EXPECT_EQ(s.c.spinCtrlAlarmMah, 65535);
}

TEST(RecordToControls, FineCalibrationPairs)
{
    struct Case {
        int16_t value;
        int integerPart, hundredths, fractMin;
    };
    // A range left at 0 to 99 by an earlier value must not cut off the sign
    // of a value between -1 and 0.
    ControlValues before;
    before.spinCtrlIGainFractMin = 0;
    before.spinCtrlIOffsetFractMin = 0;
    // The value is in hundredths. -150 splits into -1 and 50, and 250 into 2 and 50. -50 splits
    // into 0 and -50, with the range lowered to -99 so its sign survives. -5000 shows -15 and 0.
    for (const Case& k : {Case{-150, -1, 50, 0}, Case{-50, 0, -50, -99}, Case{250, 2, 50, 0}, Case{0, 0, 0, -99},
                          Case{99, 0, 99, -99}, Case{-100, -1, 0, 0}, Case{-5000, -15, 0, 0}}) {
        const Shown s = Show([&](EEConfig_tag& r) { r.CalIGain = k.value; }, before);
        EXPECT_EQ(s.c.spinCtrlIGain, k.integerPart) << k.value;
        EXPECT_EQ(s.c.spinCtrlIGainFract, k.hundredths) << k.value;
        EXPECT_EQ(s.c.spinCtrlIGainFractMin, k.fractMin) << k.value;
    }
    const Shown s = Show([](EEConfig_tag& r) { r.CalIOffset = -50; }, before);
    EXPECT_EQ(s.c.spinCtrlIOffset, 0);
    EXPECT_EQ(s.c.spinCtrlIOffsetFract, -50);
}

TEST(RecordToControls, FixedTextsAndFlags)
{
    const Shown s = Show([](EEConfig_tag& r) {
        r.CurrentGain = 65535;
        r.LockSetup = 0xFE;
        r.BeepSilentNot = 0;
        r.SigInType = 3;
        r.ID1 = 0;
        r.ID2 = 17;
    });
    EXPECT_EQ(s.c.staticTextAmpCalGain, "AmpCal. Gain");
    EXPECT_EQ(s.c.textCtrlAmpCalGain, "65535");
    // LockSetup 0xFE ticks the lock box, BeepSilentNot 0 ticks the short beep box, and ID1 0 shows
    // as 1.
    EXPECT_TRUE(s.c.checkBoxLockSetup);
    EXPECT_TRUE(s.c.checkBoxBeepShort);
    EXPECT_EQ(s.c.choiceSigInType, 3);
    EXPECT_TRUE(s.c.multiChannelEnabled);
    EXPECT_EQ(s.c.spinCtrlId1, 1);
    EXPECT_EQ(s.c.spinCtrlId2, 17);
}
