/*
 * Applies the configuration window's dependent-control rules to a ControlValues, along with the
 * small calculations behind them: hundredths ranges, the BEC voltage text and the speed estimate.
 * Each handler reads its trigger's new state from the struct and writes enabled states, selections
 * or texts. Only OnGovStoreTeachedInToggled also changes the record.
 */
#include "DependentControls.h"

#include "NumberText.h"

void OnAccuNixxSelected(ControlValues& c)
{
    c.choiceCellCountEnabled = false;
    c.choicePerCellEnabled = false;
    c.checkBoxFixedVoltageEnabled = false;
    c.checkBoxFixedVoltage = false;
}

void OnAccuLithiumSelected(ControlValues& c)
{
    c.choiceCellCountEnabled = true;
    c.choicePerCellEnabled = true;
    c.checkBoxFixedVoltageEnabled = false;
    c.checkBoxFixedVoltage = false;
}

void OnAccuCustomSelected(ControlValues& c)
{
    c.choiceCellCountEnabled = false;
    c.choicePerCellEnabled = false;
    c.checkBoxFixedVoltageEnabled = true;
    c.checkBoxFixedVoltage = true;
    c.textCtrlFixedVoltageEnabled = true;
}

void OnFixedVoltageToggled(ControlValues& c)
{
    const bool fixed = c.checkBoxFixedVoltage;
    c.choiceCellCountEnabled = !fixed;
    c.choicePerCellEnabled = !fixed;
    c.textCtrlFixedVoltageEnabled = fixed;
    c.radioBtnsNixxLiPoLiFeEnabled = !fixed;
    // Ticking "Fixed:" selects Custom and leaves it the only enabled type button; unticking falls
    // back to LiPo.
    if (fixed) {
        c.radioBtnAccuCustomEnabled = true;
        c.accuType = AccuType::Custom;
    } else {
        c.accuType = AccuType::LiPo;
    }
}

void OnPowerCutChanged(ControlValues& c, uint8_t recordBattType, bool customBattery)
{
    // The test uses the record's battery type rather than the selected button, so an unsaved
    // choice of Custom does not disable the controls here.
    if (c.radioBoxPowerCut == 0 && recordBattType == static_cast<uint8_t>(AccuType::Custom)) {
        c.choiceCellCountEnabled = false;
        c.choicePerCellEnabled = false;
        c.radioBtnsNixxLiPoLiFeEnabled = false;
        c.staticTextCellCountEnabled = false;
        c.textCtrlFixedVoltageEnabled = false;
        c.checkBoxFixedVoltageEnabled = false;
        return;
    }
    c.choiceCellCountEnabled = true;
    c.radioBtnsNixxLiPoLiFeEnabled = true;
    c.staticTextCellCountEnabled = true;
    // The fixed-voltage controls come back only when the shown record has a Custom battery.
    if (customBattery) {
        c.textCtrlFixedVoltageEnabled = true;
        c.checkBoxFixedVoltageEnabled = true;
    }
}

void OnAutotimingToggled(ControlValues& c)
{
    c.choiceTimingEnabled = !c.checkBoxAutotiming;
}

void OnFreewheelToggled(ControlValues& c)
{
    c.checkBoxRegBrakingEnabled = c.checkBoxFreewheel;
    if (!c.checkBoxFreewheel)
        c.checkBoxRegBraking = false;
}

void OnBrakeTypeChanged(ControlValues& c)
{
    c.spinCtrlBrakeStrengthEnabled = c.radioBoxBrake != 0;
    c.spinCtrlBrakeLimitEnabled = c.radioBoxBrake == 2;
}

void OnRpmControlChanged(ControlValues& c)
{
    const bool governor = c.radioBoxRpm != 0;
    c.govTextsEnabled = governor;
    c.spinCtrlTpt1Enabled = governor;
    // Item 1 writes "0" and item 2 writes "1". ControlsToRecord stores this as KMotor only when
    // the choice is new.
    if (governor)
        c.textCtrlMotConst = c.radioBoxRpm == 1 ? "0" : "1";
}

bool OnGovStoreTeachedInToggled(ControlValues& c, EEConfig_tag& rec)
{
    // Only unticking the box while item 2 is selected changes anything.
    if (c.checkBoxGovStoreTeachedIn || c.radioBoxRpm != 2)
        return false;
    rec.KMotor = 1;
    rec.KMotorExt = 1;
    c.textCtrlMotConst = "1";
    return true;
}

void OnTorqueTypeToggled(ControlValues& c)
{
    c.spinCtrlMinCurrentEnabled = c.checkBoxTorqueType;
}

bool UsesMultiChannel(int sigInType)
{
    return sigInType != 0;
}

void OnSigInTypeChanged(ControlValues& c)
{
    c.multiChannelEnabled = UsesMultiChannel(c.choiceSigInType);
}

int HundredthsRangeMin(int integerPart)
{
    // Example: for 0 A the hundredths run from -99 to 99, so -0.35 is (0, -35). For 2 or -2 they
    // run from 0 to 99.
    return integerPart == 0 ? -99 : 0;
}

void CorrectHundredths(int integerPart, int& fract, int& fractMin)
{
    fractMin = HundredthsRangeMin(integerPart);
    // Example: integer part 3 with hundredths -20 moves them to 0.
    fract = SpinRange{fractMin, 99}.Clamp(fract);
}

int CorrectSpinGain(ControlValues& c)
{
    CorrectHundredths(c.spinCtrlIGain, c.spinCtrlIGainFract, c.spinCtrlIGainFractMin);
    return 0;
}

int CorrectSpinOffset(ControlValues& c)
{
    CorrectHundredths(c.spinCtrlIOffset, c.spinCtrlIOffsetFract, c.spinCtrlIOffsetFractMin);
    return 0;
}

std::string BecVoltageText(int tenths)
{
    return FormatFixed2(tenths / 10.0);
}

std::optional<double> EstimateRpm(int poles, int pinionTeeth, int mainGearTeeth, int stickRange,
                                  uint16_t kMotorExt, int throttlePercent)
{
    // Checked first because poles / 2 below is integer division, and a 0 would divide by zero.
    if (poles == 0 || poles % 2 != 0 || mainGearTeeth == 0)
        return std::nullopt;
    const long long product = 2LL * stickRange * kMotorExt;
    // Example: 2 poles, pinion 10, main gear 100, stick range 1000, KMotorExt 256 and 100 %
    // throttle give 512000 / 256 / 1 * 6 * 0.1 = 1200.
    return product / 256.0 / (poles / 2) * 6 * (static_cast<double>(pinionTeeth) / mainGearTeeth) *
           throttlePercent / 100;
}

bool OnRpmCalc(ControlValues& c, const EEConfig_tag& rec)
{
    const auto rpm = EstimateRpm(c.spinCtrlMagnets, c.spinCtrlMotorPinion, c.spinCtrlMainGear, c.spinCtrlStRange,
                                 rec.KMotorExt, c.spinCtrlThrottle);
    if (!rpm)
        return false;
    c.textCtrlRpm = FormatFixed2(*rpm);
    return true;
}
