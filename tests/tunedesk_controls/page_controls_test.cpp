// The dependent controls of pages "General" and "Advanced".
#include <gtest/gtest.h>

#include "controls_window.h"
#include "sample_records.h"

// Every scroll event kind updates the BEC voltage text. The slider position is in tenths of a
// volt, so 52 shows as "5.20".
TEST(BecSlider, EveryScrollEventShowsTheVoltage)
{
    const wxEventType kinds[] = {wxEVT_SCROLL_TOP,      wxEVT_SCROLL_BOTTOM,     wxEVT_SCROLL_LINEUP,
                                 wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,     wxEVT_SCROLL_PAGEDOWN,
                                 wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED};
    WindowPtr w = MakeWindow();
    w->ShowRecord(SampleRecord());
    int position = 48;
    // Nine kinds, each moving the position by 4, take it from 48 to 84.
    for (wxEventType kind : kinds) {
        position += 4;
        ScrollSlider(w->m_sliderBecVoltage, position, kind);
        EXPECT_EQ(Text(w->m_textCtrlBecVoltage), wxString::Format("%d.%d0", position / 10, position % 10).utf8_string())
            << "event " << kind;
    }
    EXPECT_EQ(position, 84);
    EXPECT_EQ(Text(w->m_textCtrlBecVoltage), "8.40");
}

// The hundredths of a calibration value carry its sign only while the whole
// amperes are 0.
TEST(FineCalibration, IntegerPartSetsTheHundredthsRange)
{
    // Each pair joins a whole-ampere spin control with its hundredths spin control.
    struct Pair {
        wxSpinCtrl* integer;
        wxSpinCtrl* hundredths;
    };
    WindowPtr w = MakeWindow();
    w->ShowRecord(SampleRecord());
    for (const Pair& p : {Pair{w->m_spinCtrlIGain, w->m_spinCtrlIGainFract},
                          Pair{w->m_spinCtrlIOffset, w->m_spinCtrlIOffsetFract}}) {
        SCOPED_TRACE(p.integer->GetName().utf8_string());
        // With the integer at 0, the hundredths take -99 to 99 so they can carry the sign.
        Spin(p.integer, 0);
        EXPECT_EQ(p.hundredths->GetMin(), -99);
        EXPECT_EQ(p.hundredths->GetMax(), 99);
        Spin(p.hundredths, -50);
        EXPECT_EQ(p.hundredths->GetValue(), -50);

        // A nonzero integer narrows the hundredths to 0..99, and the -50 already there becomes 0.
        Spin(p.integer, 2);
        EXPECT_EQ(p.hundredths->GetMin(), 0);
        EXPECT_EQ(p.hundredths->GetMax(), 99);
        EXPECT_EQ(p.hundredths->GetValue(), 0);

        Spin(p.integer, -2);
        EXPECT_EQ(p.hundredths->GetMin(), 0);
        Spin(p.integer, 0);
        EXPECT_EQ(p.hundredths->GetMin(), -99);
    }
}

// Negative values between -1 and 0 keep their sign on the way in and out.
TEST(FineCalibration, RecordValuesShowAndReturn)
{
    // Record values are in hundredths. For example, -150 shows as -1 and 50, with the sign on the
    // integer, while -50 shows as 0 and -50, with the sign on the hundredths.
    struct Case {
        int16_t value;
        int integer;
        int hundredths;
    };
    WindowPtr w = MakeWindow();
    for (const Case& k : {Case{-150, -1, 50}, Case{-50, 0, -50}, Case{250, 2, 50}, Case{-99, 0, -99}}) {
        SCOPED_TRACE(k.value);
        EEConfig_tag r = SampleRecord();
        r.CalIGain = k.value;
        r.CalIOffset = k.value;
        w->ShowRecord(r);
        EXPECT_EQ(w->m_spinCtrlIGain->GetValue(), k.integer);
        EXPECT_EQ(w->m_spinCtrlIGainFract->GetValue(), k.hundredths);
        EXPECT_EQ(w->m_spinCtrlIOffset->GetValue(), k.integer);
        EXPECT_EQ(w->m_spinCtrlIOffsetFract->GetValue(), k.hundredths);
        // Zeroing the record first means only the copy back can restore the original values.
        w->m_config.CalIGain = 0;
        w->m_config.CalIOffset = 0;
        w->CopyWidgetValuesToConfig();
        EXPECT_EQ(w->m_config.CalIGain, k.value);
        EXPECT_EQ(w->m_config.CalIOffset, k.value);
    }
}

// The five second-channel controls are enabled only for some input types: SigInType 3 and choice 1
// enable them, while choice 0 and SampleRecord's type disable them.
TEST(ComOptions, MultiChannelControlsFollowTheComType)
{
    WindowPtr w = MakeWindow();
    const std::vector<wxWindow*> multiChannel = {w->m_spinCtrlId1, w->m_spinCtrlId2, w->m_choiceFuncId2,
                                                 w->m_spinCtrlStRangeId2, w->m_spinCtrlStZeroId2};
    auto allEnabled = [&](bool enabled) {
        for (wxWindow* c : multiChannel)
            if (c->IsThisEnabled() != enabled)
                return false;
        return true;
    };
    // Already disabled in a fresh window, before any record is shown.
    EXPECT_TRUE(allEnabled(false));

    EEConfig_tag r = SampleRecord();
    r.SigInType = 3;
    w->ShowRecord(r);
    EXPECT_TRUE(allEnabled(true));

    Choose(w->m_choiceSigInType, 0);
    EXPECT_TRUE(allEnabled(false));
    Choose(w->m_choiceSigInType, 1);
    EXPECT_TRUE(allEnabled(true));

    w->ShowRecord(SampleRecord());
    EXPECT_TRUE(allEnabled(false));
}

// Brake 1 enables the strength only, brake 2 enables the limit, and Off disables both. Autotiming
// disables the timing choice, and torque type enables the minimum current.
TEST(MotorAndBrake, ChoicesEnableTheirDependentControls)
{
    WindowPtr w = MakeWindow();
    w->ShowRecord(SampleRecord());  // brake "Off", freewheel with regenerative braking

    Choose(w->m_radioBoxBrake, 1);
    EXPECT_TRUE(w->m_spinCtrlBrakeStrength->IsThisEnabled());
    EXPECT_FALSE(w->m_spinCtrlBrakeLimit->IsThisEnabled());
    Choose(w->m_radioBoxBrake, 2);
    EXPECT_TRUE(w->m_spinCtrlBrakeLimit->IsThisEnabled());
    Choose(w->m_radioBoxBrake, 0);
    EXPECT_FALSE(w->m_spinCtrlBrakeStrength->IsThisEnabled());
    EXPECT_FALSE(w->m_spinCtrlBrakeLimit->IsThisEnabled());

    Tick(w->m_checkBoxAutotiming, true);
    EXPECT_FALSE(w->m_choiceTiming->IsThisEnabled());
    Tick(w->m_checkBoxAutotiming, false);
    EXPECT_TRUE(w->m_choiceTiming->IsThisEnabled());

    // The regenerative box must start ticked so the test can see that unticking freewheel clears
    // and disables it.
    ASSERT_TRUE(w->m_checkBoxRegBraking->GetValue());
    Tick(w->m_checkBoxFreewheel, false);
    EXPECT_FALSE(w->m_checkBoxRegBraking->GetValue());
    EXPECT_FALSE(w->m_checkBoxRegBraking->IsThisEnabled());
    Tick(w->m_checkBoxFreewheel, true);
    EXPECT_TRUE(w->m_checkBoxRegBraking->IsThisEnabled());

    Tick(w->m_checkBoxTorqueType, true);
    EXPECT_TRUE(w->m_spinCtrlMinCurrent->IsThisEnabled());
    Tick(w->m_checkBoxTorqueType, false);
    EXPECT_FALSE(w->m_spinCtrlMinCurrent->IsThisEnabled());
}
