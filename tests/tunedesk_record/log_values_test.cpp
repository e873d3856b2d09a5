/*
 * Checks how logged minimum and maximum pairs in an EEConfig_tag become display texts, and how the
 * log is cleared. ShowSpinSpeed and ShowLogValues read digit pairs from the record and fill
 * ControlValues texts, leaving a text empty when its pair holds no value. ClearFailCounters,
 * ResetLogValues and ResetLogForWrite write the record, and DifferingOffsets checks byte by byte
 * that nothing else changed. A pair with min 0xFFFF and max 0 is the empty state the reset
 * functions write and the display functions skip; for temperature that state is 210 and -40.
 */
#include <gtest/gtest.h>

#include "case_name.h"
#include "LogValues.h"
#include "sample_records.h"

namespace {

// One parameter row holds the unit item, the frequency pair in digits, the pole, pinion and gear
// counts, and the two expected texts.
struct SpinSpeedCase {
    const char* name;
    int unit;
    uint16_t min, max;
    uint8_t poles, pinion;
    uint16_t gear;
    const char* minText;
    const char* maxText;
};

class SpinSpeedUnits : public ::testing::TestWithParam<SpinSpeedCase> {};

} // namespace

TEST_P(SpinSpeedUnits, ShowTheLoggedFrequency)
{
    const auto& k = GetParam();
    EEConfig_tag rec = SampleRecord();
    rec.FreqMinDigits = k.min;
    rec.FreqMaxDigits = k.max;
    rec.MagnetPoles = k.poles;
    rec.PinionTooths = k.pinion;
    rec.MainGearTooths = k.gear;
    ControlValues c;
    c.choiceRpmSi = k.unit;
    ShowSpinSpeed(rec, c);
    EXPECT_EQ(c.textCtrlSpinSpeedMin, k.minText);
    EXPECT_EQ(c.textCtrlSpinSpeedMax, k.maxText);
}

// The expected texts follow from 1234 digits. They show as 123.40 Hz; times 60 gives 7404.00;
// divided by the pole count 10 gives 740.40; times pinion 12 over gear 120 gives 74.04.
INSTANTIATE_TEST_SUITE_P(
    Units, SpinSpeedUnits,
    ::testing::Values(SpinSpeedCase{"HzTwoPole", 0, 1234, 2345, 10, 12, 120, "123.40", "234.50"},
                      SpinSpeedCase{"RpmTwoPole", 1, 1234, 2345, 10, 12, 120, "7404.00", "14070.00"},
                      SpinSpeedCase{"RpmShaft", 2, 1234, 2345, 10, 12, 120, "740.40", "1407.00"},
                      SpinSpeedCase{"RpmTransmission", 3, 1234, 2345, 10, 12, 120, "74.04", "140.70"},
                      // An empty pair stays empty in every unit.
                      SpinSpeedCase{"EmptyPairHzTwoPole", 0, 0xFFFF, 0, 10, 12, 120, "", ""},
                      SpinSpeedCase{"EmptyPairRpmTwoPole", 1, 0xFFFF, 0, 10, 12, 120, "", ""},
                      SpinSpeedCase{"EmptyPairRpmShaft", 2, 0xFFFF, 0, 10, 12, 120, "", ""},
                      SpinSpeedCase{"EmptyPairRpmTransmission", 3, 0xFFFF, 0, 10, 12, 120, "", ""},
                      // Units that divide by a count of 0 show nothing.
                      SpinSpeedCase{"RpmShaftWithoutPoles", 2, 1234, 2345, 0, 12, 120, "", ""},
                      SpinSpeedCase{"RpmTransmissionWithoutPinion", 3, 1234, 2345, 5, 0, 120, "", ""},
                      SpinSpeedCase{"RpmTransmissionWithoutGear", 3, 1234, 2345, 5, 12, 0, "", ""},
                      SpinSpeedCase{"UnknownUnit", 4, 1234, 2345, 10, 12, 120, "", ""}),
    CaseName());

TEST(LogValues, RowsShowPairsThatHoldValues)
{
    EEConfig_tag rec = SampleRecord();
    // Each pair's scale, as the expected texts show: BEC 5010 is 5.01, setpoint 10 is 10.00, PWM
    // 8192 is 50.00 and 16384 is 100.00. Temperature -5 is -45, current 12345 is 123.45, and 180
    // in mAhPrim shows 1800.
    rec.VoltageBECMinDigits = 5010;
    rec.VoltageBECMaxDigits = 5120;
    rec.VoltageBattMinDigits = 0xFFFF;
    rec.VoltageBattMaxDigits = 0;
    rec.SetpointMinDigits = 10;
    rec.SetpointMaxDigits = 100;
    rec.PowerAmpMinDigits = 8192;
    rec.PowerAmpMaxDigits = 16384;
    rec.TempAmpMinDigits = -5;
    rec.TempAmpMaxDigits = 90;
    rec.PrimCurrentMinDigits = 0;
    rec.PrimCurrentMaxDigits = 12345;
    rec.mAhPrim = 180;
    ControlValues c;
    ShowLogValues(rec, c);
    EXPECT_EQ(c.textCtrlBecVoltageMin, "5.01");
    EXPECT_EQ(c.textCtrlBecVoltageMax, "5.12");
    EXPECT_EQ(c.textCtrlBatVoltageMin, "");
    EXPECT_EQ(c.textCtrlBatVoltageMax, "");
    EXPECT_EQ(c.textCtrlSetpointMin, "10.00");
    EXPECT_EQ(c.textCtrlSetpointMax, "100.00");
    EXPECT_EQ(c.textCtrlPwmMin, "50.00");
    EXPECT_EQ(c.textCtrlPwmMax, "100.00");
    EXPECT_EQ(c.textCtrlTempAmpMin, "-45");
    EXPECT_EQ(c.textCtrlTempAmpMax, "50");
    EXPECT_EQ(c.textCtrlCurPrimMin, "0.00");
    EXPECT_EQ(c.textCtrlCurPrimMax, "123.45");
    EXPECT_EQ(c.textCtrlMahConsumed, "1800");
}

TEST(LogValues, TemperaturePairsCompareSigned)
{
    struct Case {
        int16_t min, max;
        const char* minText;
        const char* maxText;
    };
    // The temperature pair is signed. -1 to 0 is a real pair shown as -41 and -40, while 210 to
    // -40 has its min above its max and shows nothing. Equal ends 55 and 55 both show 15.
    for (const Case& k : {Case{-5, 90, "-45", "50"}, Case{-1, 0, "-41", "-40"}, Case{210, -40, "", ""},
                          Case{55, 55, "15", "15"}}) {
        EEConfig_tag rec = SampleRecord();
        rec.TempAmpMinDigits = k.min;
        rec.TempAmpMaxDigits = k.max;
        ControlValues c;
        ShowLogValues(rec, c);
        EXPECT_EQ(c.textCtrlTempAmpMin, k.minText) << k.min << " " << k.max;
        EXPECT_EQ(c.textCtrlTempAmpMax, k.maxText) << k.min << " " << k.max;
    }
}

TEST(LogValues, InternalResistanceNeedsBothPairsAndACurrentSpan)
{
    struct Case {
        uint16_t vMin, vMax, iMin, iMax;
        const char* text;
    };
    // The first case has a voltage span of 290 and a current span of 5000, which gives 58.00. Any
    // empty pair, or a zero current span, leaves the text empty. A zero voltage span with a
    // current span still gives 0.00.
    for (const Case& k : {Case{2210, 2500, 100, 5100, "58.00"}, Case{0xFFFF, 0, 0xFFFF, 0, ""},
                          Case{2210, 2500, 0xFFFF, 0, ""}, Case{0xFFFF, 0, 100, 5100, ""},
                          Case{2210, 2500, 300, 300, ""}, Case{2500, 2500, 100, 200, "0.00"}}) {
        EEConfig_tag rec = SampleRecord();
        rec.VoltageBattMinDigits = k.vMin;
        rec.VoltageBattMaxDigits = k.vMax;
        rec.PrimCurrentMinDigits = k.iMin;
        rec.PrimCurrentMaxDigits = k.iMax;
        ControlValues c;
        ShowLogValues(rec, c);
        EXPECT_EQ(c.textCtrlAccuRi, k.text) << k.vMin << " " << k.vMax << " " << k.iMin << " " << k.iMax;
    }
}

TEST(LogValues, LastMessageTexts)
{
    EXPECT_EQ(LastMessageText(0), "NO ERROR, NO WARNING");
    EXPECT_EQ(LastMessageText(1), "GOV STORE");
    EXPECT_EQ(LastMessageText(31), "PPM LOST OR NOISE");
    EXPECT_EQ(LastMessageText(127), "BEC OVERLOAD");
    EXPECT_EQ(LastMessageText(2), "");
    EXPECT_EQ(LastMessageText(255), "");
}

TEST(LogValues, ClearZeroesTheCountersOnly)
{
    EEConfig_tag rec = SampleRecord();
    // OverCurrent is set to 9 so that at least one counter is known to change when the clear runs.
    rec.OverCurrent = 9;
    const EEConfig_tag before = rec;
    ControlValues c;
    ClearFailCounters(rec, c);
    for (const std::string& text : {c.textCtrlRxFails, c.textCtrlOvertemps, c.textCtrlOvercurrents,
                                    c.textCtrlResets, c.textCtrlBatteryLows})
        EXPECT_EQ(text, "0");
    // Only the bytes of the five counters may differ from the record as it was before the clear.
    EXPECT_EQ(DifferingOffsets(before, rec),
              Join({FIELD_BYTES(TxDropout), FIELD_BYTES(TempHigh), FIELD_BYTES(OverCurrent),
                    FIELD_BYTES(BrownOutResets), FIELD_BYTES(BattLow)}));
    EXPECT_EQ(rec.TxDropout + rec.TempHigh + rec.OverCurrent + rec.BrownOutResets + rec.BattLow, 0);
}

TEST(LogValues, ResetEmptiesEveryPair)
{
    EEConfig_tag rec = SampleRecord();
    // DilaPattern is set to 3 so its return to 0 is visible. ShowLogValues runs first so the texts
    // hold values the reset must empty.
    rec.DilaPattern = 3;
    ControlValues c;
    ShowLogValues(rec, c);
    ResetLogValues(rec, c);

    EXPECT_EQ(rec.DilaPattern, 0);
    EXPECT_EQ(rec.mAhPrim, 0);
    EXPECT_EQ(rec.TempAmpMinDigits, 210);
    EXPECT_EQ(rec.TempAmpMaxDigits, -40);
    for (uint16_t min : {rec.VoltageBattMinDigits, rec.PrimCurrentMinDigits, rec.FreqMinDigits,
                         rec.SetpointMinDigits, rec.PowerAmpMinDigits, rec.VoltageBECMinDigits})
        EXPECT_EQ(min, 0xFFFF);
    for (uint16_t max : {rec.VoltageBattMaxDigits, rec.PrimCurrentMaxDigits, rec.FreqMaxDigits,
                         rec.SetpointMaxDigits, rec.PowerAmpMaxDigits, rec.VoltageBECMaxDigits})
        EXPECT_EQ(max, 0);
    EXPECT_EQ(c.textCtrlTempAmpMin, "");
    EXPECT_EQ(c.textCtrlMahConsumed, "");
    EXPECT_EQ(c.textCtrlLastMessage, "");
    EXPECT_EQ(c.textCtrlAccuRi, "58.00");  // kept until the record is shown again

    // Shown again, the emptied log stays empty: no -41 / -40 degrees.
    for (int unit = 0; unit < 4; ++unit) {
        c.choiceRpmSi = unit;
        ShowLogValues(rec, c);
        for (const std::string& text :
             {c.textCtrlBecVoltageMin, c.textCtrlBecVoltageMax, c.textCtrlBatVoltageMin, c.textCtrlBatVoltageMax,
              c.textCtrlSpinSpeedMin, c.textCtrlSpinSpeedMax, c.textCtrlSetpointMin, c.textCtrlSetpointMax,
              c.textCtrlPwmMin, c.textCtrlPwmMax, c.textCtrlTempAmpMin, c.textCtrlTempAmpMax,
              c.textCtrlCurPrimMin, c.textCtrlCurPrimMax, c.textCtrlAccuRi})
            EXPECT_EQ(text, "") << unit;
        EXPECT_EQ(c.textCtrlMahConsumed, "0");
        EXPECT_EQ(c.textCtrlLastMessage, "NO ERROR, NO WARNING");
    }
}

TEST(LogValues, WriteResetsFourPairs)
{
    EEConfig_tag rec = SampleRecord();
    const EEConfig_tag before = rec;
    ResetLogForWrite(rec);
    // Everything but the eight fields keeps its bytes.
    EEConfig_tag others = rec;
    others.VoltageBattMinDigits = before.VoltageBattMinDigits;
    others.VoltageBattMaxDigits = before.VoltageBattMaxDigits;
    others.PrimCurrentMinDigits = before.PrimCurrentMinDigits;
    others.PrimCurrentMaxDigits = before.PrimCurrentMaxDigits;
    others.TempAmpMinDigits = before.TempAmpMinDigits;
    others.TempAmpMaxDigits = before.TempAmpMaxDigits;
    others.FreqMinDigits = before.FreqMinDigits;
    others.FreqMaxDigits = before.FreqMaxDigits;
    EXPECT_EQ(DifferingOffsets(before, others), std::vector<size_t>{});
    // Only four pairs are reset for a write: battery voltage, primary current, temperature and
    // frequency. The setpoint, PWM and BEC pairs keep their values, as the comparison above
    // proves.
    EXPECT_EQ(rec.VoltageBattMinDigits, 0xFFFF);
    EXPECT_EQ(rec.VoltageBattMaxDigits, 0);
    EXPECT_EQ(rec.PrimCurrentMinDigits, 0xFFFF);
    EXPECT_EQ(rec.PrimCurrentMaxDigits, 0);
    EXPECT_EQ(rec.TempAmpMinDigits, 210);
    EXPECT_EQ(rec.TempAmpMaxDigits, -40);
    EXPECT_EQ(rec.FreqMinDigits, 0xFFFF);
    EXPECT_EQ(rec.FreqMaxDigits, 0);
}
