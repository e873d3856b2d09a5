/*
 * Checks the handlers that keep dependent window controls consistent. Each handler works on a
 * ControlValues snapshot instead of real widgets, and some also read or write an EEConfig_tag
 * taken from SampleRecord. A test sets only the fields a handler reads, calls it, and checks the
 * flags, values and texts it leaves behind. Calls made on one snapshot therefore build on each
 * other.
 */
#include <gtest/gtest.h>

#include "DependentControls.h"
#include "sample_records.h"

TEST(RpmEstimate, FromStickRangeMotorConstantAndGear)
{
    // Poles 10, pinion 10, main gear 100, stick range 1000, motor constant 256 and throttle 83
    // must give 199.2. OnRpmCalc takes the motor constant from the record's KMotorExt and prints
    // the same result with two decimals.
    const auto rpm = EstimateRpm(10, 10, 100, 1000, 256, 83);
    ASSERT_TRUE(rpm);
    EXPECT_NEAR(*rpm, 199.2, 1e-9);

    EEConfig_tag rec = SampleRecord();
    rec.KMotorExt = 256;
    ControlValues c;
    c.spinCtrlStRange = 1000;
    c.spinCtrlMagnets = 10;
    c.spinCtrlMotorPinion = 10;
    c.spinCtrlMainGear = 100;
    c.spinCtrlThrottle = 83;
    EXPECT_TRUE(OnRpmCalc(c, rec));
    EXPECT_EQ(c.textCtrlRpm, "199.20");
}

TEST(RpmEstimate, ImpossiblePoleCountKeepsTheText)
{
    EEConfig_tag rec = SampleRecord();
    // An odd count of 7 and a count of 0 both give no estimate. OnRpmCalc then returns false and
    // leaves the earlier "123.00" in place instead of clearing it.
    for (int poles : {7, 0}) {
        ControlValues c;
        c.spinCtrlMagnets = poles;
        c.textCtrlRpm = "123.00";
        EXPECT_FALSE(EstimateRpm(poles, 10, 100, 1000, 256, 83)) << poles;
        EXPECT_FALSE(OnRpmCalc(c, rec));
        EXPECT_EQ(c.textCtrlRpm, "123.00");
    }
}

TEST(BecSlider, ShowsVolts)
{
    EXPECT_EQ(BecVoltageText(50), "5.00");
    EXPECT_EQ(BecVoltageText(84), "8.40");
    EXPECT_EQ(BecVoltageText(48), "4.80");
}

TEST(Calibration, HundredthsCarryTheSignOnlyBelowOneAmpere)
{
    // Only an integer part of 0 lets the hundredths spin go down to -99 and carry the sign. A
    // positive or negative integer part carries the sign itself, so the hundredths start at 0.
    EXPECT_EQ(HundredthsRangeMin(0), -99);
    EXPECT_EQ(HundredthsRangeMin(2), 0);
    EXPECT_EQ(HundredthsRangeMin(-2), 0);

    ControlValues c;
    c.spinCtrlIGain = 0;
    c.spinCtrlIGainFract = -50;
    EXPECT_EQ(CorrectSpinGain(c), 0);
    EXPECT_EQ(c.spinCtrlIGainFractMin, -99);
    EXPECT_EQ(c.spinCtrlIGainFract, -50);

    c.spinCtrlIGain = 2;
    CorrectSpinGain(c);
    EXPECT_EQ(c.spinCtrlIGainFractMin, 0);
    EXPECT_EQ(c.spinCtrlIGainFract, 0);  // the spin holds its new lowest value

    c.spinCtrlIOffset = -2;
    c.spinCtrlIOffsetFract = 30;
    EXPECT_EQ(CorrectSpinOffset(c), 0);
    EXPECT_EQ(c.spinCtrlIOffsetFractMin, 0);
    EXPECT_EQ(c.spinCtrlIOffsetFract, 30);
}

TEST(BatteryControls, TypeButtons)
{
    ControlValues c;
    OnAccuNixxSelected(c);
    EXPECT_FALSE(c.choiceCellCountEnabled);
    EXPECT_FALSE(c.choicePerCellEnabled);
    EXPECT_FALSE(c.checkBoxFixedVoltageEnabled);
    EXPECT_FALSE(c.checkBoxFixedVoltage);

    OnAccuCustomSelected(c);
    EXPECT_FALSE(c.choiceCellCountEnabled);
    EXPECT_TRUE(c.checkBoxFixedVoltageEnabled);
    EXPECT_TRUE(c.checkBoxFixedVoltage);
    EXPECT_TRUE(c.textCtrlFixedVoltageEnabled);

    OnAccuLithiumSelected(c);
    EXPECT_TRUE(c.choiceCellCountEnabled);
    EXPECT_TRUE(c.choicePerCellEnabled);
    EXPECT_FALSE(c.checkBoxFixedVoltage);
    EXPECT_TRUE(c.textCtrlFixedVoltageEnabled);  // unchanged
}

TEST(BatteryControls, UntickingFixedSelectsLiPo)
{
    ControlValues c;
    c.accuType = AccuType::Custom;
    OnAccuCustomSelected(c);
    // Unticking the box while Custom is shown switches the type to LiPo, disables the voltage text
    // and re-enables the type buttons and the cell count.
    c.checkBoxFixedVoltage = false;
    OnFixedVoltageToggled(c);
    EXPECT_EQ(c.accuType, AccuType::LiPo);
    EXPECT_FALSE(c.textCtrlFixedVoltageEnabled);
    EXPECT_TRUE(c.radioBtnsNixxLiPoLiFeEnabled);
    EXPECT_TRUE(c.choiceCellCountEnabled);

    c.checkBoxFixedVoltage = true;
    c.radioBtnAccuCustomEnabled = false;
    OnFixedVoltageToggled(c);
    EXPECT_EQ(c.accuType, AccuType::Custom);
    EXPECT_TRUE(c.radioBtnAccuCustomEnabled);
    EXPECT_FALSE(c.radioBtnsNixxLiPoLiFeEnabled);
    EXPECT_TRUE(c.textCtrlFixedVoltageEnabled);
}

TEST(BatteryControls, CutOffFollowsTheRecordsBatteryType)
{
    // "Off" with a LiPo record enables the battery controls, whatever button
    // the window shows.
    ControlValues c;
    c.accuType = AccuType::Custom;
    c.radioBtnsNixxLiPoLiFeEnabled = false;
    c.choiceCellCountEnabled = false;
    c.staticTextCellCountEnabled = false;
    c.choicePerCellEnabled = false;
    c.radioBoxPowerCut = 0;
    // The third argument says whether the record's battery type is custom. With false, item 1
    // re-enables the type buttons and cell count even though the shown type is Custom.
    OnPowerCutChanged(c, 1, false);
    EXPECT_TRUE(c.radioBtnsNixxLiPoLiFeEnabled);
    EXPECT_TRUE(c.choiceCellCountEnabled);
    EXPECT_TRUE(c.staticTextCellCountEnabled);
    EXPECT_FALSE(c.choicePerCellEnabled);  // kept

    OnPowerCutChanged(c, 2, true);
    EXPECT_FALSE(c.radioBtnsNixxLiPoLiFeEnabled);
    EXPECT_FALSE(c.choiceCellCountEnabled);
    EXPECT_FALSE(c.checkBoxFixedVoltageEnabled);
    EXPECT_FALSE(c.textCtrlFixedVoltageEnabled);

    // This call differs from the one above only by radioBoxPowerCut being set to 1 beforehand, and
    // that is what turns the fixed voltage box and text back on.
    c.radioBoxPowerCut = 1;
    OnPowerCutChanged(c, 2, true);
    EXPECT_TRUE(c.checkBoxFixedVoltageEnabled);
    EXPECT_TRUE(c.textCtrlFixedVoltageEnabled);
}

TEST(GovernorControls, RpmControlAndTaughtStore)
{
    ControlValues c;
    c.radioBoxRpm = 0;
    c.textCtrlMotConst = "300";
    OnRpmControlChanged(c);
    EXPECT_FALSE(c.govTextsEnabled);
    EXPECT_FALSE(c.spinCtrlTpt1Enabled);
    EXPECT_EQ(c.textCtrlMotConst, "300");

    c.radioBoxRpm = 2;
    OnRpmControlChanged(c);
    EXPECT_TRUE(c.govTextsEnabled);
    EXPECT_EQ(c.textCtrlMotConst, "1");

    EEConfig_tag rec = SampleRecord();
    rec.KMotor = 5;
    rec.KMotorExt = 500;
    c.radioBoxRpm = 1;
    c.textCtrlMotConst = "500";
    // The checkbox is unticked in both calls. With item 1 the handler returns false and changes
    // neither record nor text. With item 2 it returns true, sets KMotor and KMotorExt to 1 and
    // sets the text to "1".
    c.checkBoxGovStoreTeachedIn = false;
    EXPECT_FALSE(OnGovStoreTeachedInToggled(c, rec));
    EXPECT_EQ(rec.KMotor, 5);
    EXPECT_EQ(c.textCtrlMotConst, "500");

    c.radioBoxRpm = 2;
    EXPECT_TRUE(OnGovStoreTeachedInToggled(c, rec));
    EXPECT_EQ(rec.KMotor, 1);
    EXPECT_EQ(rec.KMotorExt, 1);
    EXPECT_EQ(c.textCtrlMotConst, "1");
}

TEST(OtherControls, SimpleDependencies)
{
    ControlValues c;
    c.checkBoxAutotiming = true;
    OnAutotimingToggled(c);
    EXPECT_FALSE(c.choiceTimingEnabled);

    c.checkBoxFreewheel = false;
    c.checkBoxRegBraking = true;
    OnFreewheelToggled(c);
    EXPECT_FALSE(c.checkBoxRegBraking);
    EXPECT_FALSE(c.checkBoxRegBrakingEnabled);

    // Brake item 0 disables both spins, item 1 enables only the strength, and item 2 enables both.
    for (auto [item, strength, limit] : {std::tuple{0, false, false}, {1, true, false}, {2, true, true}}) {
        c.radioBoxBrake = item;
        OnBrakeTypeChanged(c);
        EXPECT_EQ(c.spinCtrlBrakeStrengthEnabled, strength);
        EXPECT_EQ(c.spinCtrlBrakeLimitEnabled, limit);
    }

    c.checkBoxTorqueType = true;
    OnTorqueTypeToggled(c);
    EXPECT_TRUE(c.spinCtrlMinCurrentEnabled);

    c.choiceSigInType = 2;
    OnSigInTypeChanged(c);
    EXPECT_TRUE(c.multiChannelEnabled);
    c.choiceSigInType = 0;
    OnSigInTypeChanged(c);
    EXPECT_FALSE(c.multiChannelEnabled);
}
