/*
 * Fills the window's control values from a configuration record, one Show helper per group of
 * controls. ShownRecordState records what the controls could not show: the kept flags, the mode
 * index and whether the battery is custom. The order matters: ShowBatteryType sets customBattery
 * before ShowCutOff reads it, and ShowCutOff then overrides the battery controls' enabled flags.
 * The On…Changed calls run after their inputs are set, so dependent controls follow the new
 * values. The record itself is changed once: a PpmPeriod of 769 is rewritten.
 */
#include "RecordToControls.h"

#include "DependentControls.h"
#include "GovernorLevels.h"
#include "LogValues.h"
#include "ModePresets.h"
#include "NumberText.h"

namespace {

// For example, a PGain of 130 is 130/128 = 1.015625 and shows as "1.02". A GovTmrTicks of 23 times
// 16.384/255 gives about 1.478, shown as "1.48".
constexpr double kGainUnit = 0.0078125;          // gains in 1/128
constexpr double kGovTickMs = 16.384 / 255;      // governor timer tick

// Sets a radio box's selection only when it has that item: a radio box
// cannot show none.
void SelectIfValid(int& selection, long long item, int itemCount)
{
    // An out-of-range item leaves the earlier selection in place.
    if (item >= 0 && item < itemCount)
        selection = static_cast<int>(item);
}

// A choice shows no selection for a value that none of its items stands for,
// so that copying back keeps the record's value instead of a stale item.
void SelectOrClear(int& selection, long long item, int itemCount)
{
    // -1 stands for no selection.
    selection = item >= 0 && item < itemCount ? static_cast<int>(item) : -1;
}

void ShowMode(const EEConfig_tag& rec, ControlValues& c, ShownRecordState& state)
{
    // The index ignores the not-taught bit, but the radio box then shows the free item. For
    // example, 0xF2 gives index 1 with item 6 selected.
    state.modeIndex = ModeIndexOfCode(rec.ProgrammedMode);
    SelectIfValid(c.radioBoxModeSetting, ModeSettingSelection(rec.ProgrammedMode), ChoiceItems::kModeSetting);
}

void ShowTiming(const EEConfig_tag& rec, ControlValues& c, ShownRecordState& state)
{
    // A value above 1 leaves the checkbox as it was and sets the kept flag instead.
    if (rec.Autotiming == 0)
        c.checkBoxAutotiming = false;
    else if (rec.Autotiming == 1)
        c.checkBoxAutotiming = true;
    state.kept.autotiming = rec.Autotiming > 1;
    // Timing runs backwards: Timing 2 selects item 3, and a Timing above 5 gives a negative item,
    // so nothing is selected.
    SelectOrClear(c.choiceTiming, 5 - rec.Timing, ChoiceItems::kTiming);
}

// For example, 8 cells gives item 5. Both 0 and 0xFF select "Auto".
void ShowCellCount(const EEConfig_tag& rec, ControlValues& c)
{
    // Item 0 is "Auto", items 1 to 12 are 4 to 15 cells; a count of 3 also
    // lands on "Auto".
    if (rec.LiCellCount == 0 || rec.LiCellCount == 0xFF)
        c.choiceCellCount = 0;
    else
        SelectOrClear(c.choiceCellCount, rec.LiCellCount - 3, ChoiceItems::kCellCount);
}

void ShowBatteryType(const EEConfig_tag& rec, ControlValues& c, ShownRecordState& state)
{
    switch (rec.BattType) {
    case 0: c.accuType = AccuType::NiXX; state.customBattery = false; break;
    case 1: c.accuType = AccuType::LiPo; state.customBattery = false; break;
    case 2: c.accuType = AccuType::Custom; state.customBattery = true; break;
    case 3: c.accuType = AccuType::LiFe; state.customBattery = false; break;
    // An unknown type leaves accuType and customBattery as they were. It only disables the type
    // buttons and the voltage text, and the kept flag below marks the type.
    default:
        c.radioBtnsNixxLiPoLiFeEnabled = false;
        c.textCtrlFixedVoltageEnabled = false;
        break;
    }
    state.kept.batteryType = rec.BattType > 3;
    if (!state.customBattery) {
        c.checkBoxFixedVoltageEnabled = false;
        c.textCtrlFixedVoltageEnabled = false;
    }
    SelectOrClear(c.choicePerCell, rec.CutOffVoltageNr, ChoiceItems::kPerCell);
}

void ShowBrake(const EEConfig_tag& rec, ControlValues& c)
{
    c.spinCtrlBrakeLimit = SpinRanges::kBrakeLimit.Clamp(rec.BrakeLimit);
    c.spinCtrlBrakeStrength = SpinRanges::kBrakeStrength.Clamp(rec.BrakePwm);
    // Strength 0 means off. Otherwise a limit of 0xFF selects item 1, and any other limit selects
    // item 2.
    if (rec.BrakePwm == 0)
        c.radioBoxBrake = 0;
    else if (rec.BrakeLimit == 0xFF)
        c.radioBoxBrake = 1;
    else
        c.radioBoxBrake = 2;
    OnBrakeTypeChanged(c);
}

void ShowFreewheel(const EEConfig_tag& rec, ControlValues& c)
{
    // 0 means off, 1 means freewheel, and 3 means freewheel with regenerative braking. Any other
    // value only unchecks freewheel and leaves the braking checkbox as it was.
    switch (rec.FreeRunDemand) {
    case 0:
        c.checkBoxFreewheel = false;
        c.checkBoxRegBraking = false;
        c.checkBoxRegBrakingEnabled = false;
        break;
    case 1:
        c.checkBoxFreewheel = true;
        c.checkBoxRegBraking = false;
        c.checkBoxRegBrakingEnabled = true;
        break;
    case 3:
        c.checkBoxFreewheel = true;
        c.checkBoxRegBraking = true;
        c.checkBoxRegBrakingEnabled = true;
        break;
    default:
        c.checkBoxFreewheel = false;
        break;
    }
}

void ShowStickAndThrottle(EEConfig_tag& rec, ControlValues& c)
{
    if (rec.PpmPeriod == 769)  // an old firmware's marker for "not measured"
        rec.PpmPeriod = 18000;
    c.spinCtrlPpmPeriod = SpinRanges::kPpmPeriod.Clamp(rec.PpmPeriod);
    c.spinCtrlStZero = SpinRanges::kStZero.Clamp(rec.StickZero);
    c.spinCtrlStRange = SpinRanges::kStRange.Clamp(rec.StickRange);
    c.spinCtrlThrRespStart = SpinRanges::kThrRespStart.Clamp(rec.SoftAccel);
    c.spinCtrlThrottleRespRun = SpinRanges::kThrottleRespRun.Clamp(rec.SoftPower);
    // The expo spin shows the inverse of the stored value: a SoftBlending of 52 shows as 200.
    c.spinCtrlThrottleRespExpo = SpinRanges::kThrottleRespExpo.Clamp(252 - rec.SoftBlending);
    c.choiceThrResp = ClassifyThrottleResponse(rec.ProgrammedMode, rec.SoftAccel, rec.SoftBlending);
}

void ShowStartPwm(const EEConfig_tag& rec, ControlValues& c)
{
    // The spin shows tens, with values above 250 capped: 35 shows as 3, and 255 shows as 26.
    const int minStart = rec.MinStartPwm > 250 ? 260 : rec.MinStartPwm;
    c.spinCtrlMinStartPwm = SpinRanges::kMinStartPwm.Clamp(minStart / 10);
    c.spinCtrlMaxStartPwm = SpinRanges::kMaxStartPwm.Clamp(rec.MaxStartPwm);
    c.spinCtrlPwmFreq = SpinRanges::kPwmFreq.Clamp(rec.PwmFreq);
}

void ShowGovernor(const EEConfig_tag& rec, ControlValues& c, ShownRecordState& state)
{
    const int rpmItem = RpmControlSelection(rec);
    SelectIfValid(c.radioBoxRpm, rpmItem, ChoiceItems::kRpm);
    // A DisableGovMode other than 0 or 1 keeps the radio box as it was and marks the value as
    // kept.
    state.kept.rpmControl = rpmItem < 0;
    OnRpmControlChanged(c);

    c.checkBoxGovStoreTeachedIn = rec.KMotor > 1;
    c.textCtrlMotConst = FormatInt(rec.KMotorExt);
    c.textCtrlPGain = FormatFixed2(rec.PGain * kGainUnit);
    c.textCtrlIGain = FormatFixed2(rec.IGain * kGainUnit);
    c.textCtrlKpt1 = FormatFixed2(rec.PGainFilt * kGainUnit);
    c.textCtrlGovSpeed = FormatFixed2(rec.GovTmrTicks * kGovTickMs);

    c.spinCtrlIValue = TranslateSetupGovIGainToUserVal(rec.IGain);
    c.spinCtrlPValue = TranslateSetupGovPGainToUserVal(rec.PGainFilt);
}

void ShowCutOff(const EEConfig_tag& rec, ControlValues& c, const ShownRecordState& state)
{
    // Cut-off type 1 selects item 2 and every other type item 1. With a custom battery, a limit of
    // 60 or less selects item 0.
    c.radioBoxPowerCut = rec.PowerCutOffType == 1 ? 2 : 1;
    if (rec.BattType == static_cast<uint8_t>(AccuType::Custom)) {
        if (rec.BattLimit <= 60)
            c.radioBoxPowerCut = 0;
        c.choiceCellCountEnabled = false;
        c.choicePerCellEnabled = false;
        c.radioBtnsNixxLiPoLiFeEnabled = false;
        c.checkBoxFixedVoltageEnabled = true;
        c.checkBoxFixedVoltage = true;
        c.textCtrlFixedVoltageEnabled = true;
        // The limit is in tenths of a volt: 105 shows as "10.50".
        c.textCtrlFixedVoltage = FormatFixed2(rec.BattLimit / 10.0);
    } else {
        c.checkBoxFixedVoltage = false;
        c.checkBoxFixedVoltageEnabled = false;
        c.choiceCellCountEnabled = true;
        c.choicePerCellEnabled = true;
        c.textCtrlFixedVoltageEnabled = false;
        OnPowerCutChanged(c, rec.BattType, state.customBattery);
    }
}

void ShowComOptions(const EEConfig_tag& rec, ControlValues& c)
{
    c.spinCtrlId1 = SpinRanges::kId.Clamp(rec.ID1);
    c.spinCtrlId2 = SpinRanges::kId.Clamp(rec.ID2);
    c.multiChannelEnabled = UsesMultiChannel(rec.SigInType);
    SelectOrClear(c.choiceSigInType, rec.SigInType, ChoiceItems::kSigInType);
}

void ShowBec(const EEConfig_tag& rec, ControlValues& c)
{
    // A BEC voltage of 0 disables the BEC controls and empties the text, but the slider is still
    // set from the clamped value.
    c.becEnabled = rec.BecVoltage != 0;
    c.textCtrlBecVoltage = rec.BecVoltage != 0 ? BecVoltageText(rec.BecVoltage) : std::string();
    c.sliderBecVoltage = SpinRanges::kBecVoltage.Clamp(rec.BecVoltage);
}

// A calibration value in hundredths shown as whole amperes and hundredths;
// between -1 and 0 the hundredths carry the sign.
void ShowCalibration(int16_t value, const SpinRange& integerRange, int& integerPart, int& fract, int& fractMin)
{
    // Division truncates toward zero. For example, -250 gives -2 and 50, while -50 gives 0 and
    // -50, because with a zero integer part the remainder keeps its sign.
    integerPart = integerRange.Clamp(value / 100);
    fract = value >= 0 || integerPart == 0 ? value % 100 : (-value) % 100;
    // The range follows the integer part before the hundredths are set, so a
    // negative fraction is not cut to 0 by a range left from an earlier value.
    CorrectHundredths(integerPart, fract, fractMin);
}

void ShowCalibrationAndTorque(const EEConfig_tag& rec, ControlValues& c)
{
    ShowCalibration(rec.CalIOffset, SpinRanges::kIOffset, c.spinCtrlIOffset, c.spinCtrlIOffsetFract,
                    c.spinCtrlIOffsetFractMin);
    ShowCalibration(rec.CalIGain, SpinRanges::kIGain, c.spinCtrlIGain, c.spinCtrlIGainFract,
                    c.spinCtrlIGainFractMin);
    c.checkBoxTorqueType = rec.CurGov == 1;
    OnTorqueTypeToggled(c);
    c.spinCtrlMinCurrent = SpinRanges::kMinCurrent.Clamp(rec.TorqueMin / 100);
}

void ShowRpmEstimation(const EEConfig_tag& rec, ControlValues& c)
{
    // The spin shows twice the stored value: 7 shows as 14.
    c.spinCtrlMagnets = SpinRanges::kMagnets.Clamp(2 * rec.MagnetPoles);
    c.spinCtrlMotorPinion = SpinRanges::kMotorPinion.Clamp(rec.PinionTooths);
    c.spinCtrlMainGear = SpinRanges::kMainGear.Clamp(rec.MainGearTooths);
    // This only enables the button; nothing here disables it.
    if (rec.KMotor > 1 && rec.KMotorExt > 1)
        c.buttonRpmCalcEnabled = true;
}

void ShowTelemetry(const EEConfig_tag& rec, ControlValues& c)
{
    // Types 1 to 5 select items 0 to 4, and any other value selects item 5.
    c.choiceTeleType = rec.Telemrie >= 1 && rec.Telemrie <= 5 ? rec.Telemrie - 1 : 5;
    // Multiplying in long long keeps the product exact before it is clamped.
    c.spinCtrlAlarmMah = SpinRanges::kAlarmMah.Clamp(rec.mAhLimit * 10LL);
}

} // namespace

int ModeSettingSelection(uint8_t programmedMode)
{
    // While the sticks are not taught, the free item is shown whatever the low bits say.
    if (SticksNotTaught(programmedMode))
        return kFreeModeItem;
    return ModeIndexOfCode(programmedMode);
}

// DisableGovMode 1 selects item 0. DisableGovMode 0 selects item 1 when KMotor is 0, otherwise
// item 2. Any other value gives -1.
int RpmControlSelection(const EEConfig_tag& rec)
{
    if (rec.DisableGovMode == 1)
        return 0;
    if (rec.DisableGovMode == 0)
        return rec.KMotor == 0 ? 1 : 2;
    return -1;
}

// For example, helicopter row 1 of the preset table, {2, 20, 22}, fails a <= 1 but passes a <= 3
// && b > 4, giving 1. Plane row 5, {17, 35, 14}, gives 1 the same way. Anything that matches no
// range gives 3.
int ClassifyThrottleResponse(uint8_t programmedMode, uint8_t softAccel, uint8_t softBlending)
{
    const unsigned a = softAccel;
    const unsigned b = softBlending;
    if (IsHelicopterModeCode(programmedMode)) {
        if (a <= 1 && b > 22) return 0;
        if (a <= 3 && b > 4) return 1;
        if (a <= 6 && b <= 4) return 2;
    } else {
        if (a <= 16 && b > 13) return 0;
        if (a <= 49 && b > 13) return 1;
        if (a <= 109 && b > 13) return 2;
    }
    return 3;
}

void RecordToControls(EEConfig_tag& rec, ControlValues& c, ShownRecordState& state)
{
    // ShowMode runs first and ShowCutOff after ShowBatteryType; ShowCutOff depends on state that
    // ShowBatteryType sets.
    ShowMode(rec, c, state);
    c.staticTextAmpCalGain = "AmpCal. Gain";
    c.textCtrlAmpCalGain = FormatInt(rec.CurrentGain);
    ShowTiming(rec, c, state);
    ShowCellCount(rec, c);
    ShowBatteryType(rec, c, state);
    ShowBrake(rec, c);
    ShowFreewheel(rec, c);
    ShowStickAndThrottle(rec, c);
    ShowStartPwm(rec, c);
    ShowGovernor(rec, c, state);
    // Only 0xFE checks the box. The presets write 0xFF, which leaves it unchecked.
    c.checkBoxLockSetup = rec.LockSetup == 0xFE;
    // Runs after ShowTiming has set the autotiming checkbox.
    OnAutotimingToggled(c);
    ShowCutOff(rec, c, state);
    c.spinCtrlTpt1 = SpinRanges::kTpt1.Clamp(rec.PGainFilter);
    SelectOrClear(c.choiceInitialTorque, rec.InitialTorque, ChoiceItems::kInitialTorque);
    // The plane presets write 0xFF here, which unchecks short beeps.
    c.checkBoxBeepShort = rec.BeepSilentNot == 0;
    ShowComOptions(rec, c);
    ShowBec(rec, c);
    ShowFailCounters(rec, c);
    ShowLogValues(rec, c);
    c.spinCtrlMaxCurrentPeaks =
        SpinRanges::kMaxCurrentPeaks.Clamp(rec.CurrentLimit == 0 ? 600 : rec.CurrentLimit / 100);
    ShowRpmEstimation(rec, c);
    ShowCalibrationAndTorque(rec, c);
    ShowTelemetry(rec, c);
    SelectOrClear(c.choiceFuncId2, rec.FuncModeID2, ChoiceItems::kFuncId2);
}
