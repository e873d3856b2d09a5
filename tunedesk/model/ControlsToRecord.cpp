/*
 * Writes the window's control values into a parameter record field by field, with helpers for the
 * battery, start PWM, governor, gain, speed-estimation and torque groups. Texts are read as
 * numbers, and a text without one leaves its field alone; the fixed voltage is the exception and
 * counts as 0. Order matters in several places. The recorded RPM-Control choice is taken before
 * DisableGovMode is overwritten, MaxStartPwm is stored before the minimum is checked against it,
 * and CurrentLimit is stored before the torque limits are clamped to it. Some helpers also write
 * back into the controls, clamping or enabling them.
 */
#include "ControlsToRecord.h"

#include <limits>

#include "NumberText.h"
#include "PresetTable.h"
#include "RecordToControls.h"

namespace {

// A text read as a single-precision number, as the window's "%f" and "%g"
// readings do; nothing when it holds no number.
std::optional<float> ReadFloat(const std::string& text)
{
    // Values beyond single precision become infinities of their sign instead of an out-of-range
    // float conversion.
    const auto v = ParseLeadingNumber(text);
    if (!v)
        return std::nullopt;
    if (*v > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (*v < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(*v);
}

// A choice with no selection leaves its field as it is.
void StoreSelection(uint8_t& field, int selection, int offset = 0)
{
    // Example: selection 2 with offset 3 stores 5, and -1 stores nothing.
    if (selection >= 0)
        field = static_cast<uint8_t>(selection + offset);
}

// A field that takes the truncated number of a text, or keeps its value.
template <typename T>
void StoreTruncated(T& field, const std::string& text)
{
    if (const auto v = ReadFloat(text))
        field = TruncatedLowBits<T>(*v);
}

// Volts in a text as tenths, rounded to the nearest tenth, computed in the
// precision the number was read in.
template <typename T, typename N>
T VoltsToTenths(N volts)
{
    // Example: 5.06 volts gives 50.6 + 0.5 = 51.1 before TruncatedLowBits, and 5.04 gives 50.9.
    return TruncatedLowBits<T>(volts * 10 + 0.5);
}

void StoreBattery(ControlValues& c, EEConfig_tag& rec, bool keepBatteryType)
{
    // A kept battery type stays here, but "Off" below stores Custom with a limit of 0, and a
    // ticked "Fixed:" also stores Custom, overwriting it in either case.
    if (!keepBatteryType)
        rec.BattType = static_cast<uint8_t>(c.accuType);
    if (c.radioBoxPowerCut == 0) {
        rec.BattType = static_cast<uint8_t>(AccuType::Custom);
        rec.BattLimit = 0;
    }
    if (c.checkBoxFixedVoltage) {
        c.choiceCellCountEnabled = false;
        c.choicePerCellEnabled = false;
        c.textCtrlFixedVoltageEnabled = true;
        rec.BattType = static_cast<uint8_t>(AccuType::Custom);
        // A text without a number is 0 volts.
        const auto volts = ParseLeadingNumber(FirstLine(c.textCtrlFixedVoltage));
        rec.BattLimit = VoltsToTenths<uint16_t>(volts.value_or(0.0));
    } else {
        c.choiceCellCountEnabled = true;
        c.choicePerCellEnabled = true;
        c.textCtrlFixedVoltageEnabled = false;
    }
    // Item 0 stores 0xFF. Any other item k stores k + 3, so item 1 stores 4.
    if (c.choiceCellCount == 0)
        rec.LiCellCount = 0xFF;
    else
        StoreSelection(rec.LiCellCount, c.choiceCellCount, 3);
    StoreSelection(rec.CutOffVoltageNr, c.choicePerCell);
    // "Slow down" and "Cut off"; "Off" is the battery limit above. Any value
    // but 1 shows as "Slow down", so that choice keeps such a value.
    if (c.radioBoxPowerCut == 2)
        rec.PowerCutOffType = 1;
    else if (c.radioBoxPowerCut == 1 && rec.PowerCutOffType == 1)
        rec.PowerCutOffType = 0;
}

void StoreStartPwm(const ControlValues& c, EEConfig_tag& rec)
{
    // The spin counts in tens. With initial torque item 1, spin 2 gives 20 and spin 4 gives 40,
    // capped to 30; item 0 caps at 255. A spin above the MaxStartPwm that the caller stored first
    // gives ten times that maximum instead.
    int x = c.spinCtrlMinStartPwm * 10;
    const int cap = c.choiceInitialTorque == 0 ? 255 : 30;
    if (x > cap)
        x = cap;
    if (c.spinCtrlMinStartPwm > rec.MaxStartPwm)
        x = rec.MaxStartPwm * 10;
    rec.MinStartPwm = static_cast<uint8_t>(x);
}

// "Motor const." shows the record's KMotorExt, and a new governor choice
// replaces it with "0" or "1". Only that replacement changes KMotor: the text
// as shown must not turn a KMotorExt of 256 or 257 into a KMotor of 0 or 1,
// which would withdraw a taught governor store.
void StoreGovernorState(const ControlValues& c, EEConfig_tag& rec, int recordedRpm, bool rpmKept)
{
    const auto value = ParseLeadingInteger(c.textCtrlMotConst);
    if (!value)
        return;
    // Example: KMotorExt 257 shown as "257" with no new governor choice returns here. Once "Gov.
    // store(Heli)" is newly picked, its text "1" is stored as KMotor 1.
    const bool showsRecord = *value == rec.KMotorExt;
    // A governor counts as chosen only when it differs from what the record showed and the
    // record's RPM-Control value was not a kept one.
    const bool governorChosen = c.radioBoxRpm != 0 && !rpmKept && c.radioBoxRpm != recordedRpm;
    if (showsRecord && !governorChosen)
        return;
    rec.KMotor = static_cast<uint8_t>(*value);
}

void StoreGains(const ControlValues& c, EEConfig_tag& rec)
{
    // Gains in the texts are whole units; the record holds 1/128.
    if (const auto p = ReadFloat(c.textCtrlPGain))
        rec.PGain = TruncatedLowBits<uint8_t>(*p * 128);
    if (const auto i = ReadFloat(c.textCtrlIGain))
        rec.IGain = TruncatedLowBits<uint8_t>(*i * 128);
    if (const auto kpt1 = ReadFloat(c.textCtrlKpt1)) {
        rec.PGainFilt = TruncatedLowBits<uint8_t>(*kpt1 * 128);
        rec.DGain = rec.PGainFilt;
    }
    rec.PGainFilter = static_cast<uint8_t>(c.spinCtrlTpt1);

    if (c.spinCtrlPValue >= 1 && c.spinCtrlPValue <= 10) {
        const GovernorPLevel& p = kPresetTable.governorP[c.spinCtrlPValue - 1];
        rec.PGain = p.PGain;
        rec.PGainFilt = p.PGainFilt;
        rec.PGainFilter = p.PGainFilter;
        rec.DGain = p.PGainFilt;
    }
    if (c.spinCtrlIValue >= 1 && c.spinCtrlIValue <= 10)
        rec.IGain = kPresetTable.governorI[c.spinCtrlIValue - 1];

    // Milliseconds to timer ticks, rounded: 1 ms gives (255 + 8.192) / 16.384, about 16.06, so 16.
    if (const auto ms = ReadFloat(c.textCtrlGovSpeed))
        rec.GovTmrTicks = TruncatedLowBits<uint8_t>((*ms * 255 + 8.192) / 16.384);
}

void StoreRpmEstimation(ControlValues& c, EEConfig_tag& rec)
{
    // Halving drops an odd count to the even count below, so 7 magnets store 3 poles and the spin
    // then shows 6. A count of 0 or 1 becomes 2.
    if (c.spinCtrlMagnets <= 1)
        c.spinCtrlMagnets = 2;
    rec.MagnetPoles = static_cast<uint8_t>(c.spinCtrlMagnets / 2);
    c.spinCtrlMagnets = 2 * rec.MagnetPoles;

    // A main gear of 0 resets both spins to 1 and keeps the record's PinionTooths; MainGearTooths
    // still takes the 1.
    if (c.spinCtrlMainGear == 0) {
        c.spinCtrlMotorPinion = 1;
        c.spinCtrlMainGear = 1;
    } else {
        rec.PinionTooths = static_cast<uint8_t>(c.spinCtrlMotorPinion);
    }
    rec.MainGearTooths = static_cast<uint16_t>(c.spinCtrlMainGear);
}

int16_t CalibrationValue(int integerPart, int hundredths)
{
    // The sign sits on the integer part, or on the hundredths when that part is 0. So (2, 35)
    // gives 235, (-2, 35) gives -235 and (0, -35) gives -35.
    return static_cast<int16_t>(integerPart >= 0 ? integerPart * 100 + hundredths : integerPart * 100 - hundredths);
}

void StoreTorque(ControlValues& c, EEConfig_tag& rec)
{
    if (!c.checkBoxTorqueType) {
        rec.CurGov = 0;
        c.spinCtrlMinCurrentEnabled = false;
        return;
    }
    rec.CurGov = 1;
    rec.TorqueMax = static_cast<uint16_t>(c.spinCtrlMaxCurrentPeaks * 100);
    rec.TorqueMin = static_cast<uint16_t>(c.spinCtrlMinCurrent * 100);
    // Both limits are clamped to the CurrentLimit that the caller stored just before. Example:
    // peaks 12 and minimum 15 give TorqueMax 1200 and TorqueMin 1500, which is clamped to 1200.
    if (rec.CurrentLimit < rec.TorqueMax)
        rec.TorqueMax = rec.CurrentLimit;
    if (rec.CurrentLimit < rec.TorqueMin)
        rec.TorqueMin = rec.CurrentLimit;
    c.spinCtrlMinCurrentEnabled = true;
}

} // namespace

ControlsToRecordResult ControlsToRecord(ControlValues& c, EEConfig_tag& rec, const KeptRecordValues& kept)
{
    ControlsToRecordResult result;
    // Taken before DisableGovMode is rewritten below, so StoreGovernorState compares the radio box
    // with the record as it was shown.
    const int recordedRpm = RpmControlSelection(rec);

    if (!kept.autotiming)
        rec.Autotiming = c.checkBoxAutotiming ? 1 : 0;
    if (c.choiceTiming >= 0)
        rec.Timing = static_cast<uint8_t>(5 - c.choiceTiming);  // the record counts from the other end
    StoreBattery(c, rec, kept.batteryType);

    rec.PpmPeriod = static_cast<uint16_t>(c.spinCtrlPpmPeriod);
    rec.StickZero = static_cast<uint16_t>(c.spinCtrlStZero);
    rec.StickRange = static_cast<uint16_t>(c.spinCtrlStRange);
    rec.SoftAccel = static_cast<uint8_t>(c.spinCtrlThrRespStart);
    rec.SoftPower = static_cast<uint8_t>(c.spinCtrlThrottleRespRun);
    rec.MaxStartPwm = static_cast<uint8_t>(c.spinCtrlMaxStartPwm);
    StoreStartPwm(c, rec);
    rec.PwmFreq = static_cast<uint8_t>(c.spinCtrlPwmFreq);
    // Clamping first keeps 252 minus the value within 2 to 252; the default 120 stores 132.
    c.spinCtrlThrottleRespExpo = SpinRanges::kThrottleRespExpo.Clamp(c.spinCtrlThrottleRespExpo);
    rec.SoftBlending = static_cast<uint8_t>(252 - c.spinCtrlThrottleRespExpo);

    if (!kept.rpmControl)
        rec.DisableGovMode = c.radioBoxRpm == 1 || c.radioBoxRpm == 2 ? 0 : 1;

    if (c.radioBoxBrake == 0) {
        rec.BrakePwm = 0;
    } else {
        rec.BrakePwm = static_cast<uint8_t>(c.spinCtrlBrakeStrength);
        // Item 1 stores a brake limit of 0xFF and item 2 stores 200. Other items and "Off" leave
        // BrakeLimit unchanged.
        if (c.radioBoxBrake == 1)
            rec.BrakeLimit = 0xFF;
        else if (c.radioBoxBrake == 2)
            rec.BrakeLimit = 200;
    }
    // 0 without freewheel, 1 with it, and 3 with freewheel and regenerative braking.
    rec.FreeRunDemand = !c.checkBoxFreewheel ? 0 : (c.checkBoxRegBraking ? 3 : 1);

    StoreGovernorState(c, rec, recordedRpm, kept.rpmControl);
    // Uses the KMotor just stored, so a newly chosen "Gov. store(Heli)" (KMotor 1, DisableGovMode
    // 0) sets the pattern to 1.
    rec.DilaPattern = rec.KMotor == 1 && rec.DisableGovMode == 0 ? 1 : 0;
    StoreGains(c, rec);

    rec.LockSetup = c.checkBoxLockSetup ? 0xFE : 0;
    StoreSelection(rec.InitialTorque, c.choiceInitialTorque);
    rec.BeepSilentNot = c.checkBoxBeepShort ? 0 : 1;
    rec.ID1 = static_cast<uint8_t>(c.spinCtrlId1);
    rec.ID2 = static_cast<uint8_t>(c.spinCtrlId2);
    StoreSelection(rec.SigInType, c.choiceSigInType);

    if (const auto volts = ReadFloat(c.textCtrlBecVoltage))
        rec.BecVoltage = VoltsToTenths<uint8_t>(*volts);

    StoreTruncated(rec.TxDropout, c.textCtrlRxFails);
    StoreTruncated(rec.TempHigh, c.textCtrlOvertemps);
    StoreTruncated(rec.OverCurrent, c.textCtrlOvercurrents);
    StoreTruncated(rec.BrownOutResets, c.textCtrlResets);
    StoreTruncated(rec.BattLow, c.textCtrlBatteryLows);

    // The spin is in whole amperes and the record in hundredths, so 10 stores 1000. StoreTorque
    // below clamps against this value.
    rec.CurrentLimit = static_cast<uint16_t>(c.spinCtrlMaxCurrentPeaks * 100);
    StoreRpmEstimation(c, rec);
    rec.CalIOffset = CalibrationValue(c.spinCtrlIOffset, c.spinCtrlIOffsetFract);
    rec.CalIGain = CalibrationValue(c.spinCtrlIGain, c.spinCtrlIGainFract);
    StoreTorque(c, rec);

    // Items 0 to 4 store 1 to 5; the last item and no selection store 0xFF.
    rec.Telemrie = c.choiceTeleType >= 0 && c.choiceTeleType <= 4 ? static_cast<uint8_t>(c.choiceTeleType + 1) : 0xFF;
    rec.mAhLimit = static_cast<uint16_t>(c.spinCtrlAlarmMah / 10);

    // A record lacking the marker gets it here, and the result tells the caller to warn.
    if (rec.CRC != kRecordMarker) {
        result.wrongSignature = true;
        rec.CRC = kRecordMarker;
    }
    StoreSelection(rec.FuncModeID2, c.choiceFuncId2);
    return result;
}
