// Construction and destruction of the main window, the expert view and page
// switches, and the Exit, Connection and About menu items.
#include "Velkor_ConfigMainFrame.h"

#include "ComThread.h"
#include "ConfigDialogComm.h"
#include "ModelNames.h"
#include "NotebookTeardown.h"
#include "PresetTable.h"
#include "ParentlessBoxes.h"
#include "resources.h"
#include "StatusField.h"
#include "TypeField.h"

#include <wx/msgdlg.h>

Velkor_ConfigMainFrame::Velkor_ConfigMainFrame(wxWindow* parent)
    : MainFrame(parent, wxID_ANY, wxT("Velkor Tunedesk"), wxDefaultPosition, wxSize(-1, -1),
                wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL),
      m_jobNumber(kJobIdle),
      m_jobResult(0),
      m_baudRate(9600),
      m_logo(nullptr),
      m_gaugePercent(0),
      m_jobEndsToCome(0),
      m_connected(0),
      m_customBattery(0),
      m_spinUpSteps{},
      m_modeIndex(-1),
      m_presets{},
      m_config{},
      m_hwHeaderValid(0),
      m_fwHeaderValid(0),
      m_fwMatchesHw(0),
      m_hwHeader{},
      m_fwHeader{}
{
    wxBitmap logo = LoadLogoBitmap();

    // The user view only: the check box that would show the expert controls
    // stays ticked and invisible.
    m_checkBoxUserView->SetValue(true);
    m_sizerUserView->ShowItems(false);
    m_sizerUserView->Layout();

    FitTypeField(m_textCtrlType, EveryModelName());
    m_spinCtrlPpmPeriod->Disable();
    DisplayAllSettings(false);

    m_logo = new wxStaticBitmap(m_panelLogo, wxID_ANY, logo, wxDefaultPosition, wxDefaultSize, 0,
                                wxT("staticBitmap"));
    m_logo->Disable();
    // A panel without a control that takes the focus would take it itself:
    // Tab would stop on the picture, and the focus would vanish from sight.
    m_panelLogo->SetCanFocus(false);

    m_buttonConnect->Enable();

    m_buttonConnect->SetToolTip(wxT("Click here and connect the ESC"));
    m_buttonRead->SetToolTip(wxT("Read out all settings from the ESC"));
    m_buttonWrite->SetToolTip(wxT("Write back all settings to the ESC"));

    m_textCtrlConnection->SetEditable(false);
    m_textCtrlState->SetEditable(false);
    UseStatusTextColour(m_textCtrlState);

    ConnectEvents();

    m_textCtrlFwVersion->SetEditable(false);
    m_textCtrlAmpCalGain->SetEditable(false);
    m_textCtrlConnection->SetCursor(*wxSTANDARD_CURSOR);
    m_textCtrlRxFails->SetEditable(false);
    m_textCtrlOvercurrents->SetEditable(false);
    m_textCtrlOvertemps->SetEditable(false);

    DisableMultiChannelFunc();

    EnableAllPanels(false);

    m_presets = kPresetTable;
}

Velkor_ConfigMainFrame::~Velkor_ConfigMainFrame()
{
    // Closing has waited for the worker already; a window destroyed
    // otherwise stops it here, whatever it waits for on the line.
    gAbortWorkerThread = 1;
    JoinWorker();
    HideTabsBeforeTeardown(*m_notebook);
}

void Velkor_ConfigMainFrame::DisplayAllSettings(bool show)
{
    m_spinCtrlPpmPeriod->Enable(show);

    wxSizer* expertSizers[] = {m_sizerAdvancedFeatures, m_sizerComOptions,     m_sizerPwmFreq,
                               m_sizerTorqueControl,    m_sizerMinCurrent,     m_sizerFineCalibration,
                               m_sizerGovParams};
    for (wxSizer* sizer : expertSizers) {
        sizer->ShowItems(show);
        sizer->Layout();
    }
    m_sizerAdvanced->Layout();

    for (wxSizer* sizer : {static_cast<wxSizer*>(m_sizerBrakeLimit), static_cast<wxSizer*>(m_sizerStickValues)}) {
        sizer->ShowItems(show);
        sizer->Layout();
    }
    Refresh(true);
}

void Velkor_ConfigMainFrame::EnableAllPanels(bool enable)
{
    m_panelGeneral->Enable(enable);
    m_panelAdvanced->Enable(enable);
    m_panelLog->Enable(enable);
    m_panelSpecial->Enable(enable);
}

void Velkor_ConfigMainFrame::OnMenuExitClicked(wxCommandEvent&)
{
    // Stops a login wait already while the question is open; answering No
    // leaves it set until the next job starts.
    gAbortWorkerThread = 1;
    if (AskWithoutParent(wxT("Do you really want to Exit?"), wxT("Exit")))
        Close(true);
}

void Velkor_ConfigMainFrame::OnMenuConnection(wxCommandEvent&)
{
    ShowConnectionDialog();
}

void Velkor_ConfigMainFrame::OnMenuAbout(wxCommandEvent&)
{
    wxMessageBox(wxT("Velkor Tunedesk"), wxT("About Velkor Tunedesk"), wxOK | wxICON_INFORMATION, this);
}
