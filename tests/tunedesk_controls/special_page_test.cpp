// Page "Special": speed control, the taught-in governor store and the motor
// speed estimate.
#include <gtest/gtest.h>

#include "controls_window.h"
#include "modal_answers.h"
#include "sample_records.h"

namespace {

struct EstimateInput {
    int poles;
    int pinion;
    int mainGear;
};

// Shows a sample record with KMotor 5, KMotorExt 256 and StickRange 1000, then sets the poles,
// pinion, main gear and a throttle of 83 on the page's spin controls. The controls are set after
// ShowRecord, which fills the page from the record, so the estimate starts from these inputs.
void SetUpEstimate(TunedeskProbe& w, const EstimateInput& in)
{
    EEConfig_tag r = SampleRecord();
    r.KMotor = 5;
    r.KMotorExt = 256;
    r.StickRange = 1000;
    w.ShowRecord(r);
    w.m_spinCtrlMagnets->SetValue(in.poles);
    w.m_spinCtrlMotorPinion->SetValue(in.pinion);
    w.m_spinCtrlMainGear->SetValue(in.mainGear);
    w.m_spinCtrlThrottle->SetValue(83);
}

} // namespace

TEST(RpmEstimate, ShowsTheMotorSpeed)
{
    ModalAnswers answers;
    WindowPtr w = MakeWindow();
    SetUpEstimate(*w, {10, 10, 100});
    EXPECT_TRUE(w->m_buttonRpmCalc->IsThisEnabled());
    // Checks that the record's StickRange of 1000 reached its control before the estimate runs.
    ASSERT_EQ(w->m_spinCtrlStRange->GetValue(), 1000);

    Press(w->m_buttonRpmCalc);

    // With 10 poles, pinion 10, main gear 100 and throttle 83, the press must give exactly this
    // two-decimal text and open no message box.
    EXPECT_EQ(Text(w->m_textCtrlRpm), "199.20");
    EXPECT_TRUE(answers.Shown().empty());
}

// For each of 7 and 0, a valid estimate is made first, so the refused press can be shown to leave
// the earlier "199.20" in the field.
TEST(RpmEstimate, ImpossiblePoleCountsAreRefused)
{
    for (int poles : {7, 0}) {
        SCOPED_TRACE(poles);
        ModalAnswers answers;
        WindowPtr w = MakeWindow();
        SetUpEstimate(*w, {10, 10, 100});
        Press(w->m_buttonRpmCalc);
        w->m_spinCtrlMagnets->SetValue(poles);

        Press(w->m_buttonRpmCalc);

        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].message, "impossible count of poles/magnets");
        EXPECT_EQ(answers.Shown()[0].caption, "Error");
        // Only the OK and information-icon bits are required here; other style bits are not
        // checked.
        EXPECT_EQ(answers.Shown()[0].style & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
        EXPECT_TRUE(answers.Shown()[0].hasParent);
        EXPECT_EQ(Text(w->m_textCtrlRpm), "199.20");
    }
}

// DisableGovMode 1 shows item 0 with the motor-constant field disabled. Item 2 enables the field
// and puts "1" in it, item 1 puts "0" in it, and item 0 disables it again while keeping "0".
TEST(SpeedControl, GovernorChoicesSetTheMotorConstant)
{
    WindowPtr w = MakeWindow();
    EEConfig_tag r = SampleRecord();
    r.DisableGovMode = 1;
    w->ShowRecord(r);
    EXPECT_EQ(w->m_radioBoxRpm->GetSelection(), 0);
    EXPECT_FALSE(w->m_textCtrlMotConst->IsThisEnabled());

    Choose(w->m_radioBoxRpm, 2);
    EXPECT_TRUE(w->m_textCtrlMotConst->IsThisEnabled());
    EXPECT_EQ(Text(w->m_textCtrlMotConst), "1");

    Choose(w->m_radioBoxRpm, 1);
    EXPECT_EQ(Text(w->m_textCtrlMotConst), "0");

    Choose(w->m_radioBoxRpm, 0);
    EXPECT_FALSE(w->m_textCtrlMotConst->IsThisEnabled());
    EXPECT_EQ(Text(w->m_textCtrlMotConst), "0");
}

// KMotor 5 with KMotorExt 300 shows item 2, the taught-in box ticked and "300". Under item 1,
// unticking leaves the record at 5 and 300 and shows "0". Under item 2, the same untick writes 1
// into both fields and shows "1".
TEST(SpeedControl, UntickingTheTaughtStoreWithdrawsItOnlyUnderGovStore)
{
    WindowPtr w = MakeWindow();
    EEConfig_tag r = SampleRecord();
    r.KMotor = 5;
    r.KMotorExt = 300;
    w->ShowRecord(r);
    ASSERT_EQ(w->m_radioBoxRpm->GetSelection(), 2);
    ASSERT_TRUE(w->m_checkBoxGovStoreTeachedIn->GetValue());
    EXPECT_EQ(Text(w->m_textCtrlMotConst), "300");

    Choose(w->m_radioBoxRpm, 1);
    Tick(w->m_checkBoxGovStoreTeachedIn, false);
    EXPECT_EQ(w->m_config.KMotor, 5);
    EXPECT_EQ(w->m_config.KMotorExt, 300);
    EXPECT_EQ(Text(w->m_textCtrlMotConst), "0");

    Choose(w->m_radioBoxRpm, 2);
    Tick(w->m_checkBoxGovStoreTeachedIn, true);
    // ChangeValue sets the text without firing a change event, so the field holds "300" when the
    // untick is handled.
    w->m_textCtrlMotConst->ChangeValue("300");
    Tick(w->m_checkBoxGovStoreTeachedIn, false);
    EXPECT_EQ(w->m_config.KMotor, 1);
    EXPECT_EQ(w->m_config.KMotorExt, 1);
    EXPECT_EQ(Text(w->m_textCtrlMotConst), "1");
}
