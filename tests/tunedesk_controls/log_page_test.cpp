// The Log page: clearing the fail counters, resetting the logged values and
// the spin-speed units.
#include <gtest/gtest.h>

#include "case_name.h"
#include "controls_window.h"
#include "sample_records.h"

namespace {

// The five fail-counter fields that Clear zeroes and Reset keeps.
std::vector<wxTextCtrl*> FailCounterTexts(const TunedeskProbe& w)
{
    return {w.m_textCtrlRxFails, w.m_textCtrlOvertemps, w.m_textCtrlOvercurrents, w.m_textCtrlResets,
            w.m_textCtrlBatteryLows};
}

// A record with a distinct nonzero count in each fail counter, plus a logged pattern and charge
// for Reset to clear.
EEConfig_tag LoggedRecord()
{
    EEConfig_tag r = SampleRecord();
    r.TxDropout = 7;
    r.TempHigh = 1;
    r.OverCurrent = 3;
    r.BrownOutResets = 2;
    r.BattLow = 4;
    r.DilaPattern = 15;
    r.mAhPrim = 120;
    return r;
}

} // namespace

// Clear shows "0" in each counter, and only the bytes of those five record fields change. The last
// message stays "OVER CURRENT".
TEST(LogPage, ClearZeroesTheFailCountersOnly)
{
    WindowPtr w = MakeWindow();
    const EEConfig_tag shown = LoggedRecord();
    w->ShowRecord(shown);
    EXPECT_EQ(Text(w->m_textCtrlRxFails), "7");

    Press(w->m_buttonClear);

    for (wxTextCtrl* text : FailCounterTexts(*w))
        EXPECT_EQ(Text(text), "0") << text->GetName();
    EXPECT_EQ(DifferingOffsets(shown, w->m_config),
              Join({FIELD_BYTES(BrownOutResets), FIELD_BYTES(TempHigh), FIELD_BYTES(TxDropout),
                    FIELD_BYTES(OverCurrent), FIELD_BYTES(BattLow)}));
    EXPECT_EQ(w->m_config.TxDropout, 0);
    EXPECT_EQ(w->m_config.BattLow, 0);
    EXPECT_EQ(Text(w->m_textCtrlLastMessage), "OVER CURRENT");
}

// Reset empties the logged value fields but keeps the resistance and the fail counters. In the
// record it zeroes the pattern and charge and stores each minimum above its maximum; such a record
// then shows empty rows.
TEST(LogPage, ResetEmptiesTheLoggedValuesAndKeepsTheResistance)
{
    WindowPtr w = MakeWindow();
    w->ShowRecord(LoggedRecord());
    const std::string resistance = Text(w->m_textCtrlAccuRi);
    ASSERT_FALSE(resistance.empty());

    Press(w->m_buttonReset);

    for (wxTextCtrl* text : {w->m_textCtrlSpinSpeedMin, w->m_textCtrlSpinSpeedMax, w->m_textCtrlTempAmpMin,
                             w->m_textCtrlMahConsumed, w->m_textCtrlLastMessage})
        EXPECT_EQ(Text(text), "") << text->GetName();
    EXPECT_EQ(Text(w->m_textCtrlAccuRi), resistance);
    for (wxTextCtrl* text : FailCounterTexts(*w))
        EXPECT_NE(Text(text), "") << text->GetName();

    const EEConfig_tag& r = w->m_config;
    EXPECT_EQ(r.DilaPattern, 0);
    EXPECT_EQ(r.mAhPrim, 0);
    EXPECT_EQ(r.FreqMinDigits, 0xFFFF);
    EXPECT_EQ(r.FreqMaxDigits, 0);
    EXPECT_GT(r.TempAmpMinDigits, r.TempAmpMaxDigits);
    EXPECT_EQ(r.TxDropout, 7);

    // The reset record shows empty rows when shown again, in every unit.
    for (int unit = 0; unit < 4; ++unit) {
        Choose(w->m_choiceRpmSi, unit);
        EXPECT_EQ(Text(w->m_textCtrlSpinSpeedMin), "") << unit;
        EXPECT_EQ(Text(w->m_textCtrlSpinSpeedMax), "") << unit;
    }
    w->ShowRecord(w->m_config);
    EXPECT_EQ(Text(w->m_textCtrlTempAmpMin), "");
}

// One spin-speed unit: its choice index and the min and max texts expected.
struct SpinSpeedCase {
    const char* name;
    int unit;
    const char* min;
    const char* max;
};

class SpinSpeedUnit : public ::testing::TestWithParam<SpinSpeedCase> {};

// Worked through for FreqMinDigits 1234: 123.40 Hz; times 60 gives 7404 rpm; divided by the 10
// magnet poles gives 740.40; divided by the 120:12 gear ratio gives 74.04.
TEST_P(SpinSpeedUnit, ConvertsTheLoggedFrequency)
{
    const SpinSpeedCase& k = GetParam();
    WindowPtr w = MakeWindow();
    EEConfig_tag r = SampleRecord();
    r.FreqMinDigits = 1234;
    r.FreqMaxDigits = 2345;
    r.MagnetPoles = 10;
    r.PinionTooths = 12;
    r.MainGearTooths = 120;
    w->ShowRecord(r);

    Choose(w->m_choiceRpmSi, k.unit);
    EXPECT_EQ(Text(w->m_textCtrlSpinSpeedMin), k.min);
    EXPECT_EQ(Text(w->m_textCtrlSpinSpeedMax), k.max);

    // A record shown later uses the unit chosen.
    w->ShowRecord(r);
    EXPECT_EQ(Text(w->m_textCtrlSpinSpeedMax), k.max);
}

// Case names come from each case's name field, as in "RpmShaft".
INSTANTIATE_TEST_SUITE_P(Units, SpinSpeedUnit,
                         ::testing::Values(SpinSpeedCase{"HzTwoPole", 0, "123.40", "234.50"},
                                           SpinSpeedCase{"RpmTwoPole", 1, "7404.00", "14070.00"},
                                           SpinSpeedCase{"RpmShaft", 2, "740.40", "1407.00"},
                                           SpinSpeedCase{"RpmTransmission", 3, "74.04", "140.70"}),
                         CaseName());
