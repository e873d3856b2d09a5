/*
 * Builds the spin-up calculator window and wires its controls to the virtual handlers. A panel in
 * the dialog holds a "Test settings" box with a grid of three labelled sliders and the governor
 * check box, then a row with the disabled stick-range and period inputs, OK and cancel; the graph
 * sits on the panel below the box. The constructor connects the run slider's scroll events, the
 * check box, both spin controls and both buttons to handlers that only skip the event until a
 * derived class overrides them, and the destructor removes the same connections with the same
 * arguments.
 */
#include "MyDialogSpinUpCalculator.h"

#include "SpinUpWidget.h"

#include <wx/statbox.h>

MyDialogSpinUpCalculator::MyDialogSpinUpCalculator(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxT("dialog"))
{
    // Default hints set neither a minimum nor a maximum size; the size comes from the Fit calls at
    // the end.
    this->SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxBoxSizer* bSizerDialog;
    bSizerDialog = new wxBoxSizer(wxVERTICAL);

    m_panelCalculator = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_panelCalculator->SetToolTip(wxT("Spin up calculator"));

    wxBoxSizer* bSizerPanel;
    bSizerPanel = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* sbSizerTest;
    sbSizerTest = new wxStaticBoxSizer(new wxStaticBox(m_panelCalculator, wxID_ANY, wxT("Test settings")),
                                       wxVERTICAL);
    // Controls inside the box take the static box as their parent, while the graph further down
    // uses the panel.
    wxStaticBox* boxTest = sbSizerTest->GetStaticBox();

    // Two columns and no gaps: each row holds a label in the first cell and its control in the
    // second.
    wxGridSizer* gSizerSliders;
    // Four rows are filled; empty rows would take a slider's height each.
    gSizerSliders = new wxGridSizer(4, 2, 0, 0);

    m_staticTextStart = new wxStaticText(boxTest, wxID_ANY, wxT("starting response:"), wxDefaultPosition,
                                         wxDefaultSize, 0);
    // Wrap(-1) turns wrapping off, so each label stays on one line.
    m_staticTextStart->Wrap(-1);
    gSizerSliders->Add(m_staticTextStart, 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, 5);

    // The sliders take kSpinUpSliderId instead of wxID_ANY, which lets the derived dialog's single
    // connection on that id hear all three. Start opens at 1 within 0 to 100, and wxSL_LABELS
    // shows the value and the limits.
    m_sliderStart = new wxSlider(boxTest, kSpinUpSliderId, 1, 0, 100, wxDefaultPosition, wxSize(250, -1),
                                 wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderStart->SetToolTip(wxT("The throttleresponse at the beginning of the Rampup"));
    gSizerSliders->Add(m_sliderStart, 0, wxALL, 5);

    m_staticTextRun = new wxStaticText(boxTest, wxID_ANY, wxT("running response:"), wxDefaultPosition,
                                       wxDefaultSize, 0);
    m_staticTextRun->Wrap(-1);
    gSizerSliders->Add(m_staticTextRun, 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, 5);

    // Run opens at 15 within 1 to 200, already at or above start's 1, in line with the derived
    // dialog's rule that raises run to start.
    m_sliderRun = new wxSlider(boxTest, kSpinUpSliderId, 15, 1, 200, wxDefaultPosition, wxSize(250, -1),
                               wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderRun->SetToolTip(wxT("the throttle response at the end of the rampup"));
    gSizerSliders->Add(m_sliderRun, 0, wxALL, 5);

    m_staticTextFade = new wxStaticText(boxTest, wxID_ANY, wxT("fading speed from start. to run. "),
                                        wxDefaultPosition, wxDefaultSize, 0);
    m_staticTextFade->Wrap(-1);
    gSizerSliders->Add(m_staticTextFade, 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, 5);

    m_sliderFade = new wxSlider(boxTest, kSpinUpSliderId, 210, 0, 250, wxDefaultPosition, wxSize(250, -1),
                                wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderFade->SetToolTip(wxT("the speed oft fading from starting to running"));
    gSizerSliders->Add(m_sliderFade, 0, wxALL, 5);

    m_checkBoxGovStatus = new wxCheckBox(boxTest, wxID_ANY, wxT("Internal Gov. Mode on"), wxDefaultPosition,
                                         wxDefaultSize, 0);
    // Checked and disabled, so the user cannot toggle it; it shows what the caller sets through
    // SetGovMode.
    m_checkBoxGovStatus->SetValue(true);
    m_checkBoxGovStatus->Enable(false);
    gSizerSliders->Add(m_checkBoxGovStatus, 0, wxALL, 5);

    // A stretchable empty cell fills the fourth row beside the check box.
    gSizerSliders->Add(0, 0, 1, wxEXPAND, 5);

    // Proportion 0 and no border: the slider grid keeps its natural height, and the bottom row
    // added with proportion 1 takes the spare space.
    sbSizerTest->Add(gSizerSliders, 0, 0, 0);

    wxFlexGridSizer* fgSizerBottom;
    // Two rows by three columns, but only three items are added: the inputs group, OK and cancel
    // fill the first row.
    fgSizerBottom = new wxFlexGridSizer(2, 3, 0, 0);
    fgSizerBottom->SetFlexibleDirection(wxBOTH);
    // No row or column is marked growable, so with this grow mode the cells keep their natural
    // sizes; the same holds for the inputs grid below.
    fgSizerBottom->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxFlexGridSizer* fgSizerInputs;
    fgSizerInputs = new wxFlexGridSizer(1, 2, 0, 0);
    fgSizerInputs->SetFlexibleDirection(wxBOTH);
    fgSizerInputs->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    wxBoxSizer* bSizerRange;
    bSizerRange = new wxBoxSizer(wxHORIZONTAL);

    m_staticTextRange = new wxStaticText(boxTest, wxID_ANY, wxT("StickRange:"), wxDefaultPosition,
                                         wxDefaultSize, 0);
    m_staticTextRange->Wrap(-1);
    // Label and spin control start disabled: range and period show the values the caller sets
    // through SetRange and SetPpmPeriod and cannot be edited.
    m_staticTextRange->Enable(false);
    bSizerRange->Add(m_staticTextRange, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Range runs 0 to 1600 and opens at 0; the period control below runs 0 to 65535, also opening
    // at 0.
    m_spinCtrlRange = new wxSpinCtrl(boxTest, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS, 0, 1600, 0);
    m_spinCtrlRange->Enable(false);
    bSizerRange->Add(m_spinCtrlRange, 0, wxALL, 5);

    fgSizerInputs->Add(bSizerRange, 1, wxEXPAND, 5);

    wxBoxSizer* bSizerPeriod;
    bSizerPeriod = new wxBoxSizer(wxHORIZONTAL);

    m_staticTextPeriod = new wxStaticText(boxTest, wxID_ANY, wxT("Imp. Period:"), wxDefaultPosition,
                                          wxDefaultSize, 0);
    m_staticTextPeriod->Wrap(-1);
    m_staticTextPeriod->Enable(false);
    bSizerPeriod->Add(m_staticTextPeriod, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_spinCtrlPeriod = new wxSpinCtrl(boxTest, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 0, 65535, 0);
    m_spinCtrlPeriod->Enable(false);
    bSizerPeriod->Add(m_spinCtrlPeriod, 0, wxALL, 5);

    fgSizerInputs->Add(bSizerPeriod, 1, wxEXPAND, 5);

    fgSizerBottom->Add(fgSizerInputs, 1, wxEXPAND, 5);

    // Both buttons use wxID_ANY rather than wxID_OK or wxID_CANCEL, so a click closes the dialog
    // only through the handlers connected below.
    m_buttonOK = new wxButton(boxTest, wxID_ANY, wxT("OK"), wxDefaultPosition, wxDefaultSize, 0);
    fgSizerBottom->Add(m_buttonOK, 0, wxALL, 5);

    m_buttonCancel = new wxButton(boxTest, wxID_ANY, wxT("cancel"), wxDefaultPosition, wxDefaultSize, 0);
    m_buttonCancel->SetToolTip(wxT("closes the calculator, values are NOT taken automatically!"));
    fgSizerBottom->Add(m_buttonCancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sbSizerTest->Add(fgSizerBottom, 1, wxEXPAND, 5);

    bSizerPanel->Add(sbSizerTest, 1, wxEXPAND, 5);

    // Parented to the panel rather than the box, the graph sits under the box; proportion 0 with
    // wxEXPAND widens it with the panel but keeps its own height.
    m_spinUpWidget = new SpinUpWidget(m_panelCalculator, wxID_ANY);
    m_spinUpWidget->SetToolTip(
        wxT("resulting spinup curve for normal spinup and spinup from 10-20% bailout throttle"));
    bSizerPanel->Add(m_spinUpWidget, 0, wxEXPAND | wxALL, 5);

    m_panelCalculator->SetSizer(bSizerPanel);
    m_panelCalculator->Layout();
    // The panel is fitted first, so the dialog's sizer sees the panel's final size when it fits
    // the dialog around it.
    bSizerPanel->Fit(m_panelCalculator);
    bSizerDialog->Add(m_panelCalculator, 1, wxEXPAND | wxALL, 5);

    this->SetSizer(bSizerDialog);
    this->Layout();
    bSizerDialog->Fit(this);

    // Connect Events
    m_sliderRun->Connect(wxEVT_SCROLL_TOP, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    // The handlers are virtual, so these member pointers dispatch to the derived dialog's
    // overrides; NULL is the user data and this dialog the sink. Only the run slider gets scroll
    // connections.
    m_sliderRun->Connect(wxEVT_SCROLL_BOTTOM, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_LINEUP, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_LINEDOWN, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_PAGEUP, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_PAGEDOWN, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_THUMBTRACK, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_THUMBRELEASE, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Connect(wxEVT_SCROLL_CHANGED, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_checkBoxGovStatus->Connect(wxEVT_COMMAND_CHECKBOX_CLICKED,
                                 wxCommandEventHandler(MyDialogSpinUpCalculator::OnGovStatusChanged), NULL, this);
    m_spinCtrlRange->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED,
                             wxSpinEventHandler(MyDialogSpinUpCalculator::OnRangeChanged), NULL, this);
    m_spinCtrlPeriod->Connect(wxEVT_COMMAND_SPINCTRL_UPDATED,
                              wxSpinEventHandler(MyDialogSpinUpCalculator::OnPeriodChanged), NULL, this);
    m_buttonOK->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                        wxCommandEventHandler(MyDialogSpinUpCalculator::OnButtonOKClicked), NULL, this);
    m_buttonCancel->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(MyDialogSpinUpCalculator::OnButtonCancelClicked), NULL, this);
}

MyDialogSpinUpCalculator::~MyDialogSpinUpCalculator()
{
    // Disconnect Events
    m_sliderRun->Disconnect(wxEVT_SCROLL_TOP, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    // Each Disconnect repeats its Connect's event type, handler, user data and sink so the
    // matching entry is found; this runs after the derived destructor has removed its own slider
    // connection.
    m_sliderRun->Disconnect(wxEVT_SCROLL_BOTTOM, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_LINEUP, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_LINEDOWN, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_PAGEUP, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_PAGEDOWN, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_THUMBTRACK, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_THUMBRELEASE, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_sliderRun->Disconnect(wxEVT_SCROLL_CHANGED, wxScrollEventHandler(MyDialogSpinUpCalculator::OnScroll), NULL, this);
    m_checkBoxGovStatus->Disconnect(wxEVT_COMMAND_CHECKBOX_CLICKED,
                                    wxCommandEventHandler(MyDialogSpinUpCalculator::OnGovStatusChanged), NULL,
                                    this);
    m_spinCtrlRange->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED,
                                wxSpinEventHandler(MyDialogSpinUpCalculator::OnRangeChanged), NULL, this);
    m_spinCtrlPeriod->Disconnect(wxEVT_COMMAND_SPINCTRL_UPDATED,
                                 wxSpinEventHandler(MyDialogSpinUpCalculator::OnPeriodChanged), NULL, this);
    m_buttonOK->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                           wxCommandEventHandler(MyDialogSpinUpCalculator::OnButtonOKClicked), NULL, this);
    m_buttonCancel->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                               wxCommandEventHandler(MyDialogSpinUpCalculator::OnButtonCancelClicked), NULL,
                               this);
}
