/*
 * Gives the spin-up calculator layout its behaviour: a change on any of the three sliders keeps
 * the run slider at or above the start slider and repaints the graph, and a change of governor
 * mode, range or period repaints it as well. The constructor adds one dialog-level connection for
 * the sliders' command events and the destructor removes it, while the layout's own connections
 * deliver scroll, check box, spin and button events to the overrides here. OK and cancel end the
 * modal loop with wxID_OK or wxID_CANCEL.
 */
#include "DialogSpinUpCalculator.h"

#include "SpinUpWidget.h"

DialogSpinUpCalculator::DialogSpinUpCalculator(wxWindow* parent)
    : MyDialogSpinUpCalculator(parent, wxID_ANY, wxT("Velkor ESC Spin-Up calculator"), wxDefaultPosition,
                               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxDEFAULT_DIALOG_STYLE)
{
    // Start, fade and run all carry kSpinUpSliderId, so each of them reaches this handler; the
    // layout's scroll connections reach the run slider only.
    Connect(kSpinUpSliderId, wxEVT_COMMAND_SLIDER_UPDATED,
            wxCommandEventHandler(DialogSpinUpCalculator::OnSliderUpdated));
    CentreOnParent(wxBOTH);
}

DialogSpinUpCalculator::~DialogSpinUpCalculator()
{
    Disconnect(kSpinUpSliderId, wxEVT_COMMAND_SLIDER_UPDATED,
               wxCommandEventHandler(DialogSpinUpCalculator::OnSliderUpdated));
}

int DialogSpinUpCalculator::GetStartValue() const { return m_sliderStart->GetValue(); }

int DialogSpinUpCalculator::GetRunValue() const { return m_sliderRun->GetValue(); }

int DialogSpinUpCalculator::GetFadeValue() const { return m_sliderFade->GetValue(); }

int DialogSpinUpCalculator::GetRange() const { return m_spinCtrlRange->GetValue(); }

int DialogSpinUpCalculator::GetPpmPeriod() const { return m_spinCtrlPeriod->GetValue(); }

bool DialogSpinUpCalculator::GetGovMode() const { return m_checkBoxGovStatus->GetValue(); }

void DialogSpinUpCalculator::SetStartValue(int value) { m_sliderStart->SetValue(value); }

void DialogSpinUpCalculator::SetRunValue(int value) { m_sliderRun->SetValue(value); }

void DialogSpinUpCalculator::SetFadeValue(int value) { m_sliderFade->SetValue(value); }

void DialogSpinUpCalculator::SetRange(int value) { m_spinCtrlRange->SetValue(value); }

void DialogSpinUpCalculator::SetPpmPeriod(int value) { m_spinCtrlPeriod->SetValue(value); }

void DialogSpinUpCalculator::SetGovMode(bool on) { m_checkBoxGovStatus->SetValue(on); }

void DialogSpinUpCalculator::RefreshGraph() { m_spinUpWidget->Refresh(true, NULL); }

void DialogSpinUpCalculator::RaiseRunToStartAndRepaint()
{
    const int start = m_sliderStart->GetValue();
    // Only ever raises run: with start 40 and run 15 the run slider moves to 40, with start 10 and
    // run 15 it stays at 15. Start's maximum of 100 lies inside run's range of 1 to 200, and a
    // start of 0 never passes this test.
    if (start > m_sliderRun->GetValue())
        m_sliderRun->SetValue(start);
    RefreshGraph();
}

void DialogSpinUpCalculator::OnScroll(wxScrollEvent&) { RaiseRunToStartAndRepaint(); }

void DialogSpinUpCalculator::OnSliderUpdated(wxCommandEvent&) { RaiseRunToStartAndRepaint(); }

void DialogSpinUpCalculator::OnGovStatusChanged(wxCommandEvent&) { RefreshGraph(); }

void DialogSpinUpCalculator::OnRangeChanged(wxSpinEvent&) { RefreshGraph(); }

void DialogSpinUpCalculator::OnPeriodChanged(wxSpinEvent&) { RefreshGraph(); }

void DialogSpinUpCalculator::OnButtonOKClicked(wxCommandEvent&) { EndModal(wxID_OK); }

void DialogSpinUpCalculator::OnButtonCancelClicked(wxCommandEvent&) { EndModal(wxID_CANCEL); }
