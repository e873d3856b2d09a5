/*
 * Turns a record's log counters and min/max pairs into the Log page texts, and resets them in the
 * record. A pair whose minimum exceeds its maximum is empty and shows blank texts. The resets
 * write 0xFFFF and 0, or kEmptyTempMin and kEmptyTempMax, so that each pair starts empty. Spin
 * speed depends on the unit in c.choiceRpmSi and on the record's pole and tooth counts, so
 * ShowSpinSpeed stands on its own.
 */
#include "LogValues.h"

#include "NumberText.h"

namespace {

double Thousandths(uint16_t v) { return v / 1000.0; }
double Hundredths(uint16_t v) { return v / 100.0; }
double Whole(uint16_t v) { return v; }
// 16384 is full PWM, so 8192 shows 50.
double PwmPercent(uint16_t v) { return v * 100.0 / 16384; }

// A logged pair holds values once its minimum is at or below its maximum.
bool HoldsValues(uint16_t min, uint16_t max)
{
    // Example: the reset values 0xFFFF and 0 fail this test.
    return min <= max;
}

// A logged unsigned pair, converted when it holds values.
void ShowPair(uint16_t min, uint16_t max, double (*convert)(uint16_t), std::string& minText, std::string& maxText)
{
    // Both texts are blanked first so an empty pair replaces older readings.
    minText.clear();
    maxText.clear();
    if (HoldsValues(min, max)) {
        minText = FormatFixed2(convert(min));
        maxText = FormatFixed2(convert(max));
    }
}

// Internal resistance in milliohms from the voltage and current spans, both in
// hundredths; nothing when either pair is empty or the current did not vary.
std::string AccuRiText(const EEConfig_tag& rec)
{
    if (!HoldsValues(rec.VoltageBattMinDigits, rec.VoltageBattMaxDigits) ||
        !HoldsValues(rec.PrimCurrentMinDigits, rec.PrimCurrentMaxDigits) ||
        rec.PrimCurrentMaxDigits == rec.PrimCurrentMinDigits)
        return std::string();
    const double voltageSpan = rec.VoltageBattMaxDigits - rec.VoltageBattMinDigits;
    const double currentSpan = rec.PrimCurrentMaxDigits - rec.PrimCurrentMinDigits;
    // Example: a voltage span of 50 and a current span of 1000 give 50.
    return FormatFixed2(voltageSpan * 1000.0 / currentSpan);
}

// One logged frequency (0.1 Hz of a two-pole motor) in the given unit;
// nothing when the unit needs a pole or tooth count of 0.
std::string SpinSpeedText(uint16_t f, int unit, const EEConfig_tag& rec)
{
    switch (unit) {
    case kHzTwoPole:
        // Example: f 1000 shows 100 Hz, or 6000 rpm for a two-pole motor. With MagnetPoles 7 the
        // shaft speed is 6000 / 7, about 857.14.
        return FormatFixed2(f / 10.0);
    case kRpmTwoPole:
        return FormatFixed2(f * 6.0);
    case kRpmShaft:
        if (rec.MagnetPoles == 0)
            return std::string();
        return FormatFixed2(f * 6.0 / rec.MagnetPoles);
    case kRpmTransmission: {
        if (rec.MagnetPoles == 0 || rec.PinionTooths == 0 || rec.MainGearTooths == 0)
            return std::string();
        // Single precision, the gear ratio rounded first.
        const float ratio = static_cast<float>(rec.MainGearTooths) / static_cast<float>(rec.PinionTooths);
        const float rpm = static_cast<float>(f) * 6.0f / (static_cast<float>(rec.MagnetPoles) * ratio);
        return FormatFixed2(rpm);
    }
    default:
        return std::string();
    }
}

} // namespace

std::string LastMessageText(uint8_t dilaPattern)
{
    switch (dilaPattern) {
    case 0: return "NO ERROR, NO WARNING";
    case 1: return "GOV STORE";
    case 3: return "BATT LOW";
    case 7: return "OVER TEMP";
    case 15: return "OVER CURRENT";
    case 31: return "PPM LOST OR NOISE";
    case 63: return "STARTUP FAILED";
    case 127: return "BEC OVERLOAD";
    // Patterns outside this list show an empty text.
    default: return std::string();
    }
}

void ShowFailCounters(const EEConfig_tag& rec, ControlValues& c)
{
    c.textCtrlRxFails = FormatInt(rec.TxDropout);
    c.textCtrlOvertemps = FormatInt(rec.TempHigh);
    c.textCtrlOvercurrents = FormatInt(rec.OverCurrent);
    c.textCtrlResets = FormatInt(rec.BrownOutResets);
    c.textCtrlBatteryLows = FormatInt(rec.BattLow);
}

void ShowSpinSpeed(const EEConfig_tag& rec, ControlValues& c)
{
    c.textCtrlSpinSpeedMin.clear();
    c.textCtrlSpinSpeedMax.clear();
    if (!HoldsValues(rec.FreqMinDigits, rec.FreqMaxDigits))
        return;
    // A unit that needs a zero pole or tooth count leaves both texts blank.
    c.textCtrlSpinSpeedMin = SpinSpeedText(rec.FreqMinDigits, c.choiceRpmSi, rec);
    c.textCtrlSpinSpeedMax = SpinSpeedText(rec.FreqMaxDigits, c.choiceRpmSi, rec);
}

void ShowLogValues(const EEConfig_tag& rec, ControlValues& c)
{
    ShowPair(rec.VoltageBECMinDigits, rec.VoltageBECMaxDigits, Thousandths, c.textCtrlBecVoltageMin,
             c.textCtrlBecVoltageMax);
    ShowPair(rec.VoltageBattMinDigits, rec.VoltageBattMaxDigits, Hundredths, c.textCtrlBatVoltageMin,
             c.textCtrlBatVoltageMax);
    ShowSpinSpeed(rec, c);
    ShowPair(rec.SetpointMinDigits, rec.SetpointMaxDigits, Whole, c.textCtrlSetpointMin, c.textCtrlSetpointMax);
    ShowPair(rec.PowerAmpMinDigits, rec.PowerAmpMaxDigits, PwmPercent, c.textCtrlPwmMin, c.textCtrlPwmMax);

    c.textCtrlTempAmpMin.clear();
    c.textCtrlTempAmpMax.clear();
    if (rec.TempAmpMinDigits <= rec.TempAmpMaxDigits) {
        // Stored with an offset of 40, so 65 shows 25.
        c.textCtrlTempAmpMin = FormatInt(rec.TempAmpMinDigits - 40);
        c.textCtrlTempAmpMax = FormatInt(rec.TempAmpMaxDigits - 40);
    }

    ShowPair(rec.PrimCurrentMinDigits, rec.PrimCurrentMaxDigits, Hundredths, c.textCtrlCurPrimMin,
             c.textCtrlCurPrimMax);

    // The record counts tens of mAh, so 250 shows 2500.
    c.textCtrlMahConsumed = FormatInt(rec.mAhPrim * 10);
    c.textCtrlAccuRi = AccuRiText(rec);
    c.textCtrlLastMessage = LastMessageText(rec.DilaPattern);
}

void ClearFailCounters(EEConfig_tag& rec, ControlValues& c)
{
    rec.TxDropout = 0;
    rec.TempHigh = 0;
    rec.OverCurrent = 0;
    rec.BrownOutResets = 0;
    rec.BattLow = 0;
    // Shows the counters again so their texts read 0.
    ShowFailCounters(rec, c);
}

void ResetLogValues(EEConfig_tag& rec, ControlValues& c)
{
    // Blanks the Log page texts directly instead of recomputing them from the reset record.
    for (std::string* text :
         {&c.textCtrlBecVoltageMin, &c.textCtrlBecVoltageMax, &c.textCtrlBatVoltageMin, &c.textCtrlBatVoltageMax,
          &c.textCtrlSpinSpeedMin, &c.textCtrlSpinSpeedMax, &c.textCtrlSetpointMin, &c.textCtrlSetpointMax,
          &c.textCtrlPwmMin, &c.textCtrlPwmMax, &c.textCtrlTempAmpMin, &c.textCtrlTempAmpMax,
          &c.textCtrlCurPrimMin, &c.textCtrlCurPrimMax, &c.textCtrlMahConsumed, &c.textCtrlLastMessage})
        text->clear();

    // The pairs that ResetLogForWrite leaves alone are emptied here as well, along with the
    // message pattern and the consumed mAh.
    ResetLogForWrite(rec);
    rec.DilaPattern = 0;
    rec.SetpointMinDigits = 0xFFFF;
    rec.SetpointMaxDigits = 0;
    rec.PowerAmpMinDigits = 0xFFFF;
    rec.PowerAmpMaxDigits = 0;
    rec.VoltageBECMinDigits = 0xFFFF;
    rec.VoltageBECMaxDigits = 0;
    rec.mAhPrim = 0;
}

void ResetLogForWrite(EEConfig_tag& rec)
{
    // Empties only the battery voltage, current, temperature and frequency pairs. The setpoint,
    // PWM and BEC pairs, DilaPattern and mAhPrim keep their values.
    rec.VoltageBattMinDigits = 0xFFFF;
    rec.VoltageBattMaxDigits = 0;
    rec.PrimCurrentMinDigits = 0xFFFF;
    rec.PrimCurrentMaxDigits = 0;
    rec.TempAmpMinDigits = kEmptyTempMin;
    rec.TempAmpMaxDigits = kEmptyTempMax;
    rec.FreqMinDigits = 0xFFFF;
    rec.FreqMaxDigits = 0;
}
