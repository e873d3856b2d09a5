// The spin-up time of the throttle response, its presets and the calculator.
#include "Velkor_ConfigMainFrame.h"

#include "DialogSpinUpCalculator.h"
#include "SpinUpModel.h"
#include "ThrottlePresets.h"

namespace {

// Selection 0 of the RPM radio box is the only non-governor mode; every other item counts as
// governor mode.
bool IsGovernorMode(const wxRadioBox* rpmControl) { return rpmControl->GetSelection() != 0; }

}  // namespace

// The model writes its steps into the window's own table, m_spinUpSteps. The button shows the
// resulting seconds, and the return value is the tick count. A relayout happens only when the new
// label is wider than the button. The button never shrinks, so a shorter label later keeps the
// wider size.
int Velkor_ConfigMainFrame::EvaluateSpinUp(int start, int run, int fade, int range, float period)
{
    const SpinUpOutcome outcome = RunSpinUpModel(m_spinUpSteps, start, run, fade, range, period);
    m_buttonShowSpinUp->SetLabel(wxString::FromUTF8(SpinUpButtonLabel(outcome.Seconds())));
    // The button starts as "-"; let its row grow when a longer time needs the room.
    if (m_buttonShowSpinUp->GetBestSize().x > m_buttonShowSpinUp->GetSize().x)
        m_buttonShowSpinUp->GetParent()->Layout();
    return outcome.ticks;
}

void Velkor_ConfigMainFrame::EvalSpinUp()
{
    // The tick period depends on the mode. Governor mode and the PPM period together choose the
    // period that turns ticks into seconds.
    const float period = SpinUpTickPeriod(IsGovernorMode(m_radioBoxRpm), m_spinCtrlPpmPeriod->GetValue());
    EvaluateSpinUp(m_spinCtrlThrRespStart->GetValue(), m_spinCtrlThrottleRespRun->GetValue(),
                   m_spinCtrlThrottleRespExpo->GetValue(), m_spinCtrlStRange->GetValue(), period);
}

// The dialog is seeded with all six inputs and its graph is drawn before it shows. On OK, only
// start, run and fade come back; range, PPM period and governor mode are read-only inputs there.
// Cancel leaves the controls and the choice untouched.
void Velkor_ConfigMainFrame::OpenSpinUpCalculator()
{
    DialogSpinUpCalculator dialog(this);
    dialog.SetStartValue(m_spinCtrlThrRespStart->GetValue());
    dialog.SetRunValue(m_spinCtrlThrottleRespRun->GetValue());
    dialog.SetFadeValue(m_spinCtrlThrottleRespExpo->GetValue());
    dialog.SetRange(m_spinCtrlStRange->GetValue());
    dialog.SetPpmPeriod(m_spinCtrlPpmPeriod->GetValue());
    dialog.SetGovMode(IsGovernorMode(m_radioBoxRpm));
    dialog.RefreshGraph();

    if (dialog.ShowModal() != wxID_OK)
        return;
    m_spinCtrlThrRespStart->SetValue(dialog.GetStartValue());
    m_spinCtrlThrottleRespRun->SetValue(dialog.GetRunValue());
    m_spinCtrlThrottleRespExpo->SetValue(dialog.GetFadeValue());
    EvalSpinUp();
    // Marks the throttle response as Customized, because the values now come from the calculator
    // rather than a preset.
    m_choiceThrResp->SetSelection(kThrottleChoiceCustomized);
}

void Velkor_ConfigMainFrame::OnChoiceThrRespSelected(wxCommandEvent&)
{
    wxWindow* const customControls[] = {
        m_staticTextThrRespStart, m_spinCtrlThrRespStart,     m_staticTextThrottleRespRun,
        m_spinCtrlThrottleRespRun, m_staticTextThrottleRespExpo, m_spinCtrlThrottleRespExpo,
    };
    const int choice = m_choiceThrResp->GetSelection();
    // Customized unlocks the six start, run and fade controls, then opens the calculator seeded
    // with their current values.
    if (choice == kThrottleChoiceCustomized) {
        for (wxWindow* control : customControls)
            control->Enable(true);
        OpenSpinUpCalculator();
        EvalSpinUp();
        return;
    }

    const int row = ThrottlePresetRow(m_radioBoxModeSetting->GetSelection(), choice);
    // An unknown mode, or a choice outside the presets, leaves both the values and the enabled
    // state as they were.
    if (row < 0)
        return;
    // For example, mode 0 with any preset choice picks row 3, {2, 50, 102}. That gives start 2,
    // run 50 and fade 252 - 102 = 150.
    const ThrottleResponse values = ThrottleResponseOfRow(m_presets.throttle[row]);
    m_spinCtrlThrRespStart->SetValue(values.start);
    m_spinCtrlThrottleRespRun->SetValue(values.run);
    m_spinCtrlThrottleRespExpo->SetValue(values.fade);
    for (wxWindow* control : customControls)
        control->Enable(false);
    EvalSpinUp();
}

// The running response never stays below the start response.
void Velkor_ConfigMainFrame::OnSpinCtrlThrRespStartUpdated(wxSpinEvent&)
{
    EvalSpinUp();
    // For example, start raised to 20 while run is 17 lifts run to 20.
    if (m_spinCtrlThrRespStart->GetValue() > m_spinCtrlThrottleRespRun->GetValue())
        m_spinCtrlThrottleRespRun->SetValue(m_spinCtrlThrRespStart->GetValue());
}

void Velkor_ConfigMainFrame::OnSpinCtrlThrottleRespRunUpdated(wxSpinEvent& event)
{
    // Running the start handler applies the same rule when run is lowered: with start 17, run set
    // to 10 goes back to 17.
    OnSpinCtrlThrRespStartUpdated(event);
}

void Velkor_ConfigMainFrame::OnSpinCtrlThrottleRespExpoUpdated(wxSpinEvent&) { EvalSpinUp(); }

void Velkor_ConfigMainFrame::OnShowSpinUpClicked(wxCommandEvent&) { OpenSpinUpCalculator(); }
