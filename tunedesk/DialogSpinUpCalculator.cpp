#include "DialogSpinUpCalculator.h"

#include "SpinUpWidget.h"

DialogSpinUpCalculator::DialogSpinUpCalculator(wxWindow* parent)
    : MyDialogSpinUpCalculator(parent, wxID_ANY, wxT("Velkor ESC Spin-Up calculator"), wxDefaultPosition,
                               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxDEFAULT_DIALOG_STYLE),
      m_parentWindow(parent),
      m_startValue(1),
      m_runValue(8),
      m_fadeValue(111)
{
    Connect(kSpinUpSliderId, wxEVT_COMMAND_SLIDER_UPDATED,
            wxCommandEventHandler(DialogSpinUpCalculator::OnSliderUpdated));
    CentreOnParent(wxBOTH);
}

DialogSpinUpCalculator::~DialogSpinUpCalculator()
{
    Disconnect(kSpinUpSliderId, wxEVT_COMMAND_SLIDER_UPDATED,
               wxCommandEventHandler(DialogSpinUpCalculator::OnSliderUpdated));
}

int DialogSpinUpCalculator::GetStartValue()
{
    m_startValue = m_sliderStart->GetValue();
    return m_startValue;
}

int DialogSpinUpCalculator::GetRunValue()
{
    m_runValue = m_sliderRun->GetValue();
    return m_runValue;
}

int DialogSpinUpCalculator::GetFadeValue()
{
    m_fadeValue = m_sliderFade->GetValue();
    return m_fadeValue;
}

int DialogSpinUpCalculator::GetRange() const { return m_spinCtrlRange->GetValue(); }

int DialogSpinUpCalculator::GetPpmPeriod() const { return m_spinCtrlPeriod->GetValue(); }

bool DialogSpinUpCalculator::GetGovMode() const { return m_checkBoxGovStatus->GetValue(); }

void DialogSpinUpCalculator::SetStartValue(int value)
{
    m_sliderStart->SetValue(value);
    m_startValue = value;
}

void DialogSpinUpCalculator::SetRunValue(int value)
{
    m_sliderRun->SetValue(value);
    m_runValue = value;
}

void DialogSpinUpCalculator::SetFadeValue(int value)
{
    m_sliderFade->SetValue(value);
    m_fadeValue = value;
}

void DialogSpinUpCalculator::SetRange(int value) { m_spinCtrlRange->SetValue(value); }

void DialogSpinUpCalculator::SetPpmPeriod(int value) { m_spinCtrlPeriod->SetValue(value); }

void DialogSpinUpCalculator::SetGovMode(bool on) { m_checkBoxGovStatus->SetValue(on); }

void DialogSpinUpCalculator::RefreshGraph() { m_spinUpWidget->Refresh(true, NULL); }

void DialogSpinUpCalculator::TakeSliderValues()
{
    m_startValue = m_sliderStart->GetValue();
    const int run = m_sliderRun->GetValue();
    if (m_startValue > run) {
        m_runValue = m_startValue;
        m_sliderRun->SetValue(m_runValue);
    } else {
        m_runValue = run;
    }
    m_fadeValue = m_sliderFade->GetValue();
    RefreshGraph();
}

void DialogSpinUpCalculator::OnScroll(wxScrollEvent&) { TakeSliderValues(); }

void DialogSpinUpCalculator::OnSliderUpdated(wxCommandEvent&) { TakeSliderValues(); }

void DialogSpinUpCalculator::OnGovStatusChanged(wxCommandEvent&) { RefreshGraph(); }

void DialogSpinUpCalculator::OnRangeChanged(wxSpinEvent&) { RefreshGraph(); }

void DialogSpinUpCalculator::OnPeriodChanged(wxSpinEvent&) { RefreshGraph(); }

void DialogSpinUpCalculator::OnButtonOKClicked(wxCommandEvent&) { EndModal(wxID_OK); }

void DialogSpinUpCalculator::OnButtonCancelClicked(wxCommandEvent&) { EndModal(wxID_CANCEL); }
