// The throttle response in the main window: presets by mode, the run >= start
// rule of the spins, the spin-up label and the calculator opened from the
// window, answered while it is up.
#include "case_name.h"
#include "DialogSpinUpCalculator.h"
#include "dialog_probe.h"
#include "event_pump.h"
#include "modal_answers.h"
#include "tunedesk_probe.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

namespace {

// These are the start, run and fade labels and spins that the tests expect a preset to disable and
// "Customized" to enable.
std::vector<wxWindow*> CustomControls(const TunedeskProbe& f)
{
    return {f.m_staticTextThrRespStart,     f.m_spinCtrlThrRespStart,     f.m_staticTextThrottleRespRun,
            f.m_spinCtrlThrottleRespRun,    f.m_staticTextThrottleRespExpo, f.m_spinCtrlThrottleRespExpo};
}

// Compared as a whole, so one `EXPECT_EQ` checks all three spins; the `operator<<` lets gtest
// print both sides on a mismatch.
struct Response {
    int start, run, fade;
    bool operator==(const Response& o) const { return start == o.start && run == o.run && fade == o.fade; }
};

std::ostream& operator<<(std::ostream& out, const Response& r)
{
    return out << "(" << r.start << ", " << r.run << ", " << r.fade << ")";
}

class WindowSpinUpTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new TunedeskProbe;
        // The weak reference turns null once the frame is really deleted, so TearDown can tell
        // whether a test already got rid of it.
        frameRef = frame;
        frame->Show();
        PumpEvents();
    }
    void TearDown() override
    {
        // `Destroy` only defers deletion, so events are pumped until the weak reference clears, up
        // to ten seconds, before the next test builds a new frame.
        if (frameRef)
            frame->Destroy();
        PumpUntil([&] { return !frameRef; }, std::chrono::seconds(10));
    }

    Response Spins() const
    {
        return {frame->m_spinCtrlThrRespStart->GetValue(), frame->m_spinCtrlThrottleRespRun->GetValue(),
                frame->m_spinCtrlThrottleRespExpo->GetValue()};
    }
    // `wxSpinCtrl::SetValue` sends no change events, so this neither applies the run >= start rule
    // nor updates the label; tests call `EvalSpinUp` or use `Spin` when they need that.
    void SetSpins(const Response& r)
    {
        frame->m_spinCtrlThrRespStart->SetValue(r.start);
        frame->m_spinCtrlThrottleRespRun->SetValue(r.run);
        frame->m_spinCtrlThrottleRespExpo->SetValue(r.fade);
    }
    std::string Label() const { return frame->m_buttonShowSpinUp->GetLabel().ToStdString(); }
    // True only when every custom control's own enabled state equals `enabled`; one mismatch
    // returns false.
    bool CustomControlsEnabled(bool enabled) const
    {
        for (wxWindow* control : CustomControls(*frame))
            if (control->IsThisEnabled() != enabled)  // the pages wait for a connect
                return false;
        return true;
    }

    // The user picks an entry of the throttle-response choice.
    void ChooseResponse(int entry) { Choose(frame->m_choiceThrResp, entry); }

    // Declared first, so it is built before and destroyed after the other members, and any
    // assertion while the modal answers or the frame are torn down still fails the test.
    AssertsFailTest asserts;
    ModalAnswers answers;
    TunedeskProbe* frame = nullptr;
    wxWeakRef<wxWindow> frameRef;
};

// --- Presets -----------------------------------------------------------------

struct PresetCase {
    const char* name;
    int mode;
    int choice;
    Response expected;
};

class ThrottlePresetChoice : public WindowSpinUpTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(ThrottlePresetChoice, SetsTheSpinsAndLocksThem)
{
    const PresetCase& c = GetParam();
    // `SetSelection` sends no event, so the mode is in place before the choice is made without
    // evaluating anything itself.
    frame->m_radioBoxModeSetting->SetSelection(c.mode);
    // Unlocked first, as after "Customized".
    for (wxWindow* control : CustomControls(*frame))
        control->Enable(true);

    // Each case also requires that no modal box was shown while the preset was applied.
    ChooseResponse(c.choice);
    EXPECT_EQ(Spins(), c.expected);
    EXPECT_TRUE(CustomControlsEnabled(false));
    EXPECT_NE(Label(), "-");
    EXPECT_TRUE(answers.Shown().empty());
}

// Mode 0 gives (2, 50, 150) for every speed, modes 1 and 2 share the same values for Slow and
// Fast, and modes 3 to 6 end in a fade of 238.
INSTANTIATE_TEST_SUITE_P(
    Modes, ThrottlePresetChoice,
    testing::Values(PresetCase{"ExtGovSlow", 0, 0, {2, 50, 150}}, PresetCase{"ExtGovMiddle", 0, 1, {2, 50, 150}},
                    PresetCase{"ExtGovFast", 0, 2, {2, 50, 150}}, PresetCase{"GovSlow", 1, 0, {1, 17, 200}},
                    PresetCase{"GovMiddle", 1, 1, {2, 20, 230}}, PresetCase{"GovFast", 1, 2, {4, 45, 248}},
                    PresetCase{"GovStoreSlow", 2, 0, {1, 17, 200}}, PresetCase{"GovStoreFast", 2, 2, {4, 45, 248}},
                    PresetCase{"GliderSlow", 3, 0, {8, 17, 238}}, PresetCase{"MotorMiddle", 4, 1, {17, 35, 238}},
                    PresetCase{"F3AFast", 5, 2, {50, 100, 238}}, PresetCase{"FreeSlow", 6, 0, {8, 17, 238}},
                    PresetCase{"FreeFast", 6, 2, {50, 100, 238}}),
    CaseName());

// Mode 1 with choice 2 sets (4, 45, 248); with range 1000 in governor mode that yields "5.6 sec.",
// the same as the GrowingStep label case.
TEST_F(WindowSpinUpTest, PresetShowsItsSpinUpTime)
{
    frame->m_radioBoxModeSetting->SetSelection(1);
    frame->m_radioBoxRpm->SetSelection(1);
    frame->m_spinCtrlStRange->SetValue(1000);
    ChooseResponse(2);
    EXPECT_EQ(Label(), "5.6 sec.");
}

// --- Label -------------------------------------------------------------------

struct LabelCase {
    const char* name;
    int rpmControl;      // 0 "Off", else a governor mode
    int ppmPeriod;       // µs
    Response response;
    int range;
    const char* label;
};

class SpinUpLabel : public WindowSpinUpTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(SpinUpLabel, ShowsTheTimeToFullThrottle)
{
    const LabelCase& c = GetParam();
    // A freshly shown window shows "-" until something evaluates the spin-up.
    EXPECT_EQ(Label(), "-");
    frame->m_radioBoxRpm->SetSelection(c.rpmControl);
    frame->m_spinCtrlPpmPeriod->SetValue(c.ppmPeriod);
    frame->m_spinCtrlStRange->SetValue(c.range);
    SetSpins(c.response);
    // Called directly because neither the radio boxes nor the spins sent events when set above.
    frame->EvalSpinUp();
    EXPECT_EQ(Label(), c.label);

    // The whole text fits on the button.
    PumpEvents();
    EXPECT_GE(frame->m_buttonShowSpinUp->GetSize().x, frame->m_buttonShowSpinUp->GetBestSize().x);
}

// Only the RPM control differs between the first three cases: both governor modes give "2.9 sec.",
// while "Off" gives "1.0 sec." for the same spins, following the PPM period instead.
INSTANTIATE_TEST_SUITE_P(
    Settings, SpinUpLabel,
    testing::Values(LabelCase{"Governor", 1, 18000, {35, 70, 120}, 1000, "2.9 sec."},
                    LabelCase{"GovernorStore", 2, 18000, {35, 70, 120}, 1000, "2.9 sec."},
                    LabelCase{"OffFollowsThePpmPeriod", 0, 18000, {35, 70, 120}, 1000, "1.0 sec."},
                    LabelCase{"GrowingStep", 1, 18000, {4, 45, 248}, 1000, "5.6 sec."},
                    LabelCase{"StartZeroDoublesTheTick", 1, 18000, {0, 8, 200}, 1000, "43.1 sec."},
                    LabelCase{"LongestRamp", 1, 18000, {1, 1, 0}, 1500, "150.0 sec."}),
    CaseName());

// --- Start and run rule ------------------------------------------------------

struct SpinMove {
    const char* name;
    Response before;
    int which;  // 0 StartResp, 1 RunResp, 2 FadeSpeed
    int to;
    Response after;
    const char* label;  // range 1000, governor mode
};

class StartRunRule : public WindowSpinUpTest, public testing::WithParamInterface<SpinMove> {};

TEST_P(StartRunRule, RunNeverStaysBelowStart)
{
    const SpinMove& m = GetParam();
    // Governor mode and range 1000 are fixed, so every case's label is computed under the same
    // settings.
    frame->m_radioBoxRpm->SetSelection(1);
    frame->m_spinCtrlStRange->SetValue(1000);
    SetSpins(m.before);
    // Indexed by `which`: 0 start, 1 run, 2 fade.
    wxSpinCtrl* spins[] = {frame->m_spinCtrlThrRespStart, frame->m_spinCtrlThrottleRespRun,
                           frame->m_spinCtrlThrottleRespExpo};
    // Unlike `SetSpins`, `Spin` acts as the user does, so the window's handlers run the start/run
    // rule and update the label.
    Spin(spins[m.which], m.to);
    EXPECT_EQ(Spins(), m.after);
    EXPECT_EQ(Label(), m.label);
}

// Raising start from 35 to 80 lifts run from 70 to 80. Lowering run to 10, below start 35, puts it
// back at 35. Changing only fade still updates the label.
INSTANTIATE_TEST_SUITE_P(
    Moves, StartRunRule,
    testing::Values(
        // 80 in every tick: 25 ticks make 2000, the 25th has index 24
        SpinMove{"StartAboveRunPullsRun", {35, 70, 120}, 0, 80, {80, 80, 120}, "1.2 sec."},
        SpinMove{"RunBelowStartSpringsBack", {35, 70, 120}, 1, 10, {35, 35, 120}, "2.9 sec."},
        SpinMove{"RunAboveStartStays", {35, 70, 120}, 1, 100, {35, 100, 120}, "2.9 sec."},
        // the step reaches only 32 before the ramp completes, below either run value
        SpinMove{"StartBelowRunLeavesRun", {35, 70, 248}, 0, 4, {4, 70, 248}, "5.6 sec."},
        SpinMove{"FadeOnlyEvaluates", {4, 45, 120}, 2, 248, {4, 45, 248}, "5.6 sec."}),
    CaseName());

// --- Calculator ----------------------------------------------------------------

TEST_F(WindowSpinUpTest, CalculatorOpensWithTheWindowsValues)
{
    // RPM control "Off" is why the dialog must report no governor mode.
    frame->m_radioBoxRpm->SetSelection(0);
    frame->m_spinCtrlPpmPeriod->SetValue(20000);
    frame->m_spinCtrlStRange->SetValue(1200);
    SetSpins({12, 90, 200});

    bool seen = false;
    // Other dialogs are passed over with -1. For the calculator, it checks the values the dialog
    // was given and then cancels; `seen` proves the calculator really opened.
    answers.onDialog = [&](wxDialog* shown) {
        auto* dialog = dynamic_cast<DialogSpinUpCalculator*>(shown);
        if (!dialog)
            return -1;
        seen = true;
        EXPECT_EQ(dialog->GetParent(), frame);
        EXPECT_EQ(dialog->GetStartValue(), 12);
        EXPECT_EQ(dialog->GetRunValue(), 90);
        EXPECT_EQ(dialog->GetFadeValue(), 200);
        EXPECT_EQ(dialog->GetRange(), 1200);
        EXPECT_EQ(dialog->GetPpmPeriod(), 20000);
        EXPECT_FALSE(dialog->GetGovMode());
        return static_cast<int>(wxID_CANCEL);
    };
    Press(frame->m_buttonShowSpinUp);
    EXPECT_TRUE(seen);
}

// How the calculator ends, and what the window shows afterwards. The window
// starts on "Slow" (spins locked), in "(Heli)Gov.", range 1000.
struct CalculatorEnd {
    const char* name;
    bool viaCustomized;   // opened from the choice's "Customized" instead of the "-" button
    int startSlider;      // moved while the dialog is up; the run slider follows
    int code;             // how the dialog ends
    Response spinsAfter;
    int choiceAfter;
    bool unlockedAfter;
    const char* labelAfter;
};

class CalculatorEnds : public WindowSpinUpTest, public testing::WithParamInterface<CalculatorEnd> {};

TEST_P(CalculatorEnds, OkTakesTheSliders)
{
    const CalculatorEnd& e = GetParam();
    frame->m_radioBoxModeSetting->SetSelection(1);
    frame->m_radioBoxRpm->SetSelection(1);
    frame->m_spinCtrlStRange->SetValue(1000);
    // The label shown for Slow is kept, so the cancel cases can expect it unchanged.
    ChooseResponse(0);  // "Slow": 1, 17, 200
    ASSERT_EQ(Spins(), (Response{1, 17, 200}));
    const std::string slowLabel = Label();

    int opened = 0;
    // While the calculator is up, start moves to 40 and fade to 248, then the dialog ends with the
    // case's code; `opened` catches a calculator shown more than once.
    answers.onDialog = [&](wxDialog* shown) {
        if (!dynamic_cast<DialogSpinUpCalculator*>(shown))
            return -1;
        ++opened;
        const CalculatorControls c = FindCalculatorControls(shown);
        MoveSlider(c.start, e.startSlider);
        MoveSlider(c.fade, 248);
        return e.code;
    };
    // Entry 3 of the choice is "Customized".
    if (e.viaCustomized)
        ChooseResponse(3);
    else
        Press(frame->m_buttonShowSpinUp);

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Spins(), e.spinsAfter);
    EXPECT_EQ(frame->m_choiceThrResp->GetSelection(), e.choiceAfter);
    EXPECT_TRUE(CustomControlsEnabled(e.unlockedAfter));
    // A null `labelAfter` means the label must not have changed from the Slow one.
    EXPECT_EQ(Label(), e.labelAfter ? e.labelAfter : slowLabel);
}

// OK takes the sliders (40, 40, 248) and moves the choice to 3 from either path, but only the
// "Customized" path leaves the spins unlocked. Cancel keeps the Slow spins; the choice stays at 0
// from the button but stays at 3 from "Customized".
INSTANTIATE_TEST_SUITE_P(
    Ends, CalculatorEnds,
    testing::Values(
        // start 40 pushes run 17 up to 40: 40 in every tick, 2000 after 50 ticks
        CalculatorEnd{"OkFromButton", false, 40, wxID_OK, {40, 40, 248}, 3, false, "2.5 sec."},
        CalculatorEnd{"CancelFromButton", false, 40, wxID_CANCEL, {1, 17, 200}, 0, false, nullptr},
        CalculatorEnd{"OkFromCustomized", true, 40, wxID_OK, {40, 40, 248}, 3, true, "2.5 sec."},
        CalculatorEnd{"CancelFromCustomized", true, 40, wxID_CANCEL, {1, 17, 200}, 3, true, nullptr}),
    CaseName());

}  // namespace
