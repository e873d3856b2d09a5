// Layout of the spin-up calculator: three sliders for the throttle response,
// the governor mode, stick range and signal period the main window passes in,
// OK and cancel, and the graph. Handlers that do work are overridden by
// DialogSpinUpCalculator.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

class SpinUpWidget;

// The three sliders share this identifier, so one connection on the dialog
// hears all of them.
constexpr int kSpinUpSliderId = 1000;

class MyDialogSpinUpCalculator : public wxDialog {
protected:
    wxPanel* m_panelCalculator;
    wxStaticText* m_staticTextStart;
    wxSlider* m_sliderStart;
    wxStaticText* m_staticTextRun;
    wxSlider* m_sliderRun;
    wxStaticText* m_staticTextFade;
    wxSlider* m_sliderFade;
    wxCheckBox* m_checkBoxGovStatus;
    wxStaticText* m_staticTextRange;
    wxSpinCtrl* m_spinCtrlRange;
    wxStaticText* m_staticTextPeriod;
    wxSpinCtrl* m_spinCtrlPeriod;
    wxButton* m_buttonOK;
    wxButton* m_buttonCancel;
    SpinUpWidget* m_spinUpWidget;

    virtual void OnScroll(wxScrollEvent& event) { event.Skip(); }
    virtual void OnGovStatusChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRangeChanged(wxSpinEvent& event) { event.Skip(); }
    virtual void OnPeriodChanged(wxSpinEvent& event) { event.Skip(); }
    virtual void OnButtonOKClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnButtonCancelClicked(wxCommandEvent& event) { event.Skip(); }

public:
    MyDialogSpinUpCalculator(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_DIALOG_STYLE);
    ~MyDialogSpinUpCalculator() override;
};
