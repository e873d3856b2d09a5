// Choosing the update file and judging it against the connected controller,
// the Connect button (connect, or abort the running job) and the Update
// button with its checks and questions.
#include "ComThread.h"
#include "MainFrame.h"
#include "ParentlessBoxes.h"
#include "StatusColours.h"
#include "StatusField.h"
#include "FirmwareVersion.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int kWorkerPollMs = 90;

// Update files carry the controller's serial number and hardware identifier
// in their name; the dialog lists only those of the connected controller.
wxString UpdateFileWildcard(const Boot_Header_tag& hw)
{
    return wxString::Format("*%d#%10.10X.vkf", static_cast<int>(hw.SN), static_cast<unsigned>(hw.ID));
}

const wxColour& JudgementColour(uint32_t fileVersion, uint32_t deviceVersion)
{
    if (fileVersion > deviceVersion)
        return kColourGreen;
    if (fileVersion == deviceVersion)
        return kColourYellow;
    return kColourRed;
}

}  // namespace

void FW_MainFrame::OnMenuLoadClicked(wxCommandEvent& event)
{
    // A running command may bring new records to judge the file against
    // with its result; a file is chosen between commands only.
    if (m_cmd != 0) {
        wxBell();
        return;
    }
    if (IsWorkerRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(kWorkerPollMs));
    FileOpen(event);
}

void FW_MainFrame::FileOpen(wxCommandEvent&)
{
    const wxString wildcard = UpdateFileWildcard(m_bootHeader);
    wxFileDialog dialog(this, "Open Velkor-Firmware-Update-File", "", "", "Specific file (Serial#Id.vkf)|" + wildcard,
                        wxFD_OPEN);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;

    TakeChosenFile(dialog.GetPath(), dialog.GetDirectory(), dialog.GetFilename());
}

void FW_MainFrame::TakeChosenFile(const wxString& path, const wxString& folder, const wxString& name)
{
    if (FILE* probe = std::fopen(path.utf8_str(), "rb")) {
        std::fclose(probe);
    } else {
        wxMessageBox(wxString::Format("Can't open %s\nPath: %s\nName: %s", path, folder, name), "Selected file", wxOK,
                     this);
    }

    SetFilePath(path, false);

    if (m_connected) {
        // After a failed parameter read only the next good connect gives
        // Update back, whatever is chosen meanwhile.
        if (!ReadFailureHoldsControls()) {
            m_buttonUpdate->Enable();
            m_textCtrlFileName->Enable();
            m_textCtrlFileName->SetEditable(false);
        }
    } else {
        m_buttonUpdate->Disable();
        m_textCtrlProgress->ChangeValue("");
    }
}

void FW_MainFrame::SetFilePath(wxString path, bool autoConnect)
{
    m_textCtrlFileName->ChangeValue(path);
    ReadAndJudgeChosenFile();

    if (autoConnect) {
        StartCommand(kCmdConnect);
    }
    m_fileSelected = true;
}

void FW_MainFrame::ReadAndJudgeChosenFile()
{
    const std::string filePath = ChosenFilePath();
    FILE* file = std::fopen(filePath.c_str(), "rb");
    if (!file)
        return;
    // A short file replaces only the header bytes it holds.
    std::fread(&m_fileFwHeader, 1, sizeof m_fileFwHeader, file);
    std::fclose(file);
    if (m_fileFwHeader.ID == m_bootHeader.ID) {
        ShowStatusColour(m_textCtrlUpdateVersion, JudgementColour(m_fileFwHeader.Version, m_deviceFwHeader.Version));
        m_textCtrlUpdateVersion->ChangeValue(FirmwareVersionText(m_fileFwHeader.Version));
    }
}

void FW_MainFrame::OnButtonConnectClicked(wxCommandEvent&)
{
    // Abort during the firmware image asks first; answered No, it changes
    // nothing. A write that ended while the question was up needs no abort,
    // and the click that meant one starts no connect.
    if (m_cmd != 0 && m_imageAtRisk) {
        if (!MayStopTheImage(ImageStop::Abort) || m_cmd == 0)
            return;
    }
    m_textCtrlFileName->ChangeValue("No Update File!");
    m_textCtrlProgress->ChangeValue("");
    m_buttonUpdate->Disable();
    gBaud = 9600;
    m_fileSelected = false;

    const int running = m_cmd;
    if (running != 0) {
        // The running job sees the byte and ends through its result.
        gAbortWorkerThread = 1;
        if (running == kCmdConnect) {
            m_buttonConnect->SetLabel("Connect");
            m_buttonUpdate->Disable();
        }
        return;
    }

    gAbortWorkerThread = 0;
    m_buttonConnect->SetLabel("Abort");
    m_gaugeProgress->SetValue(0);
    m_textCtrlProgress->ChangeValue("");
    StartCommand(kCmdConnect);
}

void FW_MainFrame::OnButtonUpdateClicked(wxCommandEvent&)
{
    // A command still running may bring records with its result (the
    // parameter record, for one) that replace what this handler reads and
    // loads: no second job meanwhile.
    if (m_cmd != 0) {
        wxBell();
        return;
    }

    if (m_fileFwHeader.ID != m_bootHeader.ID || m_fileFwHeader.SN != m_bootHeader.SN) {
        NoticeWithoutParent("The selected firmware does not fit to the connected hardware!\nUpdate will not be "
                            "proceeded\nPlease check your file!",
                            "Attention!", wxICON_WARNING);
        return;
    }

    m_restoreParams = false;
    if (m_fileFwHeader.Version < m_deviceFwHeader.Version && m_deviceFwValid) {
        if (!AskWithoutParent("Do you really want to downgrade your actual firmware?", "Attention!"))
            return;
    } else if (m_checkBoxSaveConfig->GetValue() && LoadEEConfig(&m_eeConfig) > 0 && m_eeConfig.Id == kRecordIdValid) {
        m_restoreParams = AskWithoutParent("Use saved configuration(vkp) instead of factory-defaults?", "Restoring parameters");
    }

    // The questions ran the event loop, in which a result may have started
    // the next command of a connect sequence.
    if (m_cmd != 0) {
        wxBell();
        return;
    }

    m_textCtrlProgress->ChangeValue("");
    m_buttonConnect->SetLabel("Abort");
    m_buttonUpdate->Disable();
    StartCommand(kCmdWriteFirmware);
}
