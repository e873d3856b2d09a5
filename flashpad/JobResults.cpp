// The window's reactions to what the worker reports. The end-of-job handler
// also drives the connect sequence: connect, hardware header, firmware header
// and, with "Save config(vkp)" ticked, the firmware check and the parameter
// read that ends in the backup.
#include "ComThread.h"
#include "HardwareTypeNames.h"
#include "MainFrame.h"
#include "StatusColours.h"
#include "StatusField.h"
#include "FirmwareVersion.h"
#include "OpenFailureBox.h"
#include "UpdateNotices.h"

#include <wx/msgdlg.h>

void FW_MainFrame::OnThreadMsgEvent(wxCommandEvent& event)
{
    // The log is a few lines high: a text longer than that (how an update
    // failed) is shown from its first line, which says what happened.
    const long start = m_textCtrlProgress->GetLastPosition();
    m_textCtrlProgress->AppendText(event.GetString());
    m_textCtrlProgress->ShowPosition(start);
}

void FW_MainFrame::OnUpdateProcessGaugeEvent(wxCommandEvent& event)
{
    m_gaugeProgress->SetValue(event.GetInt());
}

void FW_MainFrame::OnShowErrorSerialEvent(wxCommandEvent& event)
{
    if (CloseBegun())
        return;
    // The event carries the port the worker tried and why it did not open.
    ShowOpenFailureBox(this, "Interface could not be opend!\nplease click Config to manage the Connection",
                       event.GetString());
}

void FW_MainFrame::OnShowWorkerStateEvent(wxCommandEvent& event)
{
    // A window that closes keeps its controls as the close left them.
    if (CloseBegun())
        return;
    switch (static_cast<WorkerState>(event.GetInt())) {
    case WorkerState::NoFirmware:
        ShowStatusColour(m_textCtrlProgress, kColourRedOrange);
        m_textCtrlProgress->ChangeValue("");
        m_buttonConnect->SetLabel("Reconnect");
        m_textCtrlProgress->AppendText("No Firmware Please Update-Firmware first!!\n");
        break;
    case WorkerState::ToolTooOld:
        m_buttonUpdate->Disable();
        m_textCtrlProgress->SetForegroundColour(kColourBlack);
        ShowStatusColour(m_textCtrlProgress, kColourRedOrange);
        m_textCtrlProgress->ChangeValue("");
        break;
    case WorkerState::UpdateFailed:
        ShowStatusColour(m_textCtrlProgress, kColourRedOrange);
        m_buttonConnect->Enable();
        m_buttonConnect->SetLabel("Connect");
        break;
    }
}

void FW_MainFrame::AwaitedWriteEnded(bool recordBytesSent)
{
    TellUnshownUpdateEnd(recordBytesSent);
}

void FW_MainFrame::StoppedWorkerEnded(bool endShown)
{
    // Once the window has shown how the update ended, there is nothing more
    // to tell.
    if (!endShown)
        TellUnshownUpdateEnd(false);
}

void FW_MainFrame::TellUnshownUpdateEnd(bool recordBytesSent)
{
    // The job stored its result and stage before it ended.
    const FirmwareWriteInput& update = m_jobInput.write;
    switch (static_cast<FirmwareWriteStage>(m_firmwareWrite.load())) {
    case FirmwareWriteStage::None:
        break;
    case FirmwareWriteStage::Begun:
        TellIncompleteFirmware(update.hasBackup ? BackupPathText(update.bootHeader) : wxString());
        break;
    case FirmwareWriteStage::Whole:
        if (update.restoreParams && m_result != WriteMemoryOk)
            TellUnfinishedRestore(recordBytesSent, BackupPathText(update.bootHeader));
        break;
    }
}

void FW_MainFrame::ShowWrittenFirmwareVersion()
{
    ShowStatusColour(m_textCtrlActualVersion, kColourGreen);
    m_textCtrlActualVersion->ChangeValue(FirmwareVersionText(m_jobInput.write.fileHeader.Version));
}

void FW_MainFrame::AdoptJobOutcome(const WorkerJobOutcome& outcome)
{
    if (outcome.hwHeaderRead)
        m_bootHeader = outcome.hwHeader;
    if (outcome.fwHeaderRead)
        m_deviceFwHeader = outcome.fwHeader;
    if (outcome.recordRead)
        m_eeConfig = outcome.record;
}

void FW_MainFrame::OnThreadEndEvent(wxCommandEvent& event)
{
    if (ClosingAfterWorker(*this))
        return;
    if (m_cmd != 0)
        return;  // a new job was set already; this result and what it read are stale
    if (event.GetInt() != Connecting)
        NoteWorkerEndShown();

    const WorkerJobOutcome* outcome = WorkerJobEvent::OutcomeOf(event);
    if (outcome)
        AdoptJobOutcome(*outcome);
    // A failed update is told in one box, whatever result it ended with.
    const bool updateFailureTold = outcome && !outcome->failureParagraphs.empty();

    switch (event.GetInt()) {
    case LoginOk:
        ShowStatusColour(m_textCtrlProgress, kColourGreen);
        PostMessage("Reading HW-Info...\n");
        StartCommand(kCmdReadHwInfo);
        break;
    case LoginFailed:
        ShowStatusColour(m_textCtrlProgress, kColourRedOrange);
        m_textCtrlProgress->ChangeValue("");
        PostMessage("Connection Failed!!!!\nPlease check connections an Retry!\n");
        gBaud = 9600;
        m_connected = false;
        m_buttonConnect->SetLabel("Reconnect");
        break;
    case Connecting:
        InvalidateConnectStatus();
        m_connectSequence = true;
        m_backupSaved = false;
        ShowStatusColour(m_textCtrlProgress, kColourYellow);
        m_textCtrlProgress->ChangeValue("");
        PostMessage("connecting... please wait...\n");
        break;
    case HwInfoOk:
        if (m_connectSequence) {
            StartCommand(kCmdReadFwInfo);
            PostMessage("got HW-Info\nReading FW-Info...\n");
        } else {
            PostMessage("got HW-Info\n");
        }
        break;
    case FwInfoOk:
        if (!m_connectSequence)
            break;
        m_deviceFwValid = FirmwareBelongsTo(m_deviceFwHeader, m_bootHeader);
        if (m_checkBoxSaveConfig->GetValue()) {
            if ((m_bootHeader.Version & 0xFFFF) != 0) {
                PostMessage("InitFirmware...\n");
                StartCommand(kCmdCheckFirmware);
            }
            // A boot loader of version 0 cannot hand out the parameters: the
            // sequence ends here.
        } else {
            DisplayConnectSuccess();
        }
        break;
    case InitEeAck:
        PostMessage("Read config\n");
        StartCommand(kCmdReadParams);
        break;
    case ReadEepromOk:
        if (!m_connectSequence)
            break;
        DisplayConnectSuccess();
        if (m_checkBoxSaveConfig->GetValue()) {
            wxString previousCopyLost;
            if (SaveEEConfig(&m_eeConfig, &previousCopyLost) > 0) {
                m_backupSaved = true;
                PostMessage("Saving params to vkp-File...\nDone\n" + previousCopyLost);
            } else {
                m_textCtrlProgress->ChangeValue("");
                PostMessage("Error saving params vkp-File!\n");
            }
        }
        m_connectSequence = false;
        break;
    case ReadEepromFailed:
        DisableControlsButConnect();
        ShowStatusColour(m_textCtrlProgress, kColourRedOrange);
        m_textCtrlProgress->ChangeValue("");
        m_buttonConnect->SetLabel("Reconnect");
        PostMessage("Read Failed! Connect again!!\n");
        break;
    case WriteMemoryOk:
        m_connectSequence = false;
        m_buttonConnect->Enable();
        m_buttonConnect->SetLabel("Reconnect");
        ShowWrittenFirmwareVersion();
        break;
    case InitEeNak:
    case FwInfoFailed:
    case WriteMemoryRejected:
        if (!updateFailureTold)
            wxMessageBox("Connection Error!", "Error", wxOK | wxICON_INFORMATION, this);
        break;
    case ComError:
        // A restore that failed after a whole firmware: the controller holds
        // the new firmware all the same.
        if (static_cast<FirmwareWriteStage>(m_firmwareWrite.load()) == FirmwareWriteStage::Whole)
            ShowWrittenFirmwareVersion();
        break;
    default:
        if (updateFailureTold)
            break;
        wxMessageBox("no suitable Handler found! Thread Execution end!", "Thread completed!", wxOK | wxICON_INFORMATION,
                     this);
        break;
    }
    if (updateFailureTold)
        wxMessageBox(BoxText(outcome->failureParagraphs), outcome->failureCaption, wxOK | wxICON_ERROR, this);
}

void FW_MainFrame::DisableControlsButConnect()
{
    // GTK hides a control inside a disabled panel whatever its own state, so
    // the controls are disabled one by one and Connect stays usable.
    for (wxWindow* child : m_panelMain->GetChildren()) {
        if (child == m_buttonConnect || !child->IsThisEnabled())
            continue;
        child->Disable();
        m_disabledByReadFailure.push_back(child);
    }
}

void FW_MainFrame::InvalidateConnectStatus()
{
    m_textCtrlSerialNumber->ChangeValue("");
    ShowStatusColour(m_textCtrlActualVersion, kColourWhite);
    m_textCtrlActualVersion->ChangeValue("");
    ShowStatusColour(m_textCtrlUpdateVersion, kColourRed);
    m_textCtrlUpdateVersion->ChangeValue("Not loaded");
}

void FW_MainFrame::DisplayConnectSuccess()
{
    ShowStatusColour(m_textCtrlProgress, kColourGreen);
    m_buttonConnect->SetLabel("Reconnect");

    m_connected = true;
    m_panelLogo->Enable();
    m_panelMain->Enable();
    for (wxWindow* child : m_disabledByReadFailure)
        child->Enable();
    m_disabledByReadFailure.clear();

    if (!CheckDataConsistency()) {
        ShowStatusColour(m_textCtrlProgress, kColourRed);
        m_textCtrlProgress->ChangeValue("");
        PostMessage("actual parameters are not consistent!\nConnection problem!!\n");
    }

    m_textCtrlSerialNumber->ChangeValue(wxString::Format("%u", static_cast<unsigned>(m_bootHeader.SN)));
    m_textCtrlSerialNumber->Enable();

    m_textCtrlType->ChangeValue(GetTypeString(m_bootHeader.Type, m_bootHeader.Variant));

    if (FirmwareBelongsTo(m_deviceFwHeader, m_bootHeader)) {
        m_deviceFwValid = true;
        m_checkBoxSaveConfig->Enable();
        ShowStatusColour(m_textCtrlActualVersion, kColourWhite);
        m_textCtrlActualVersion->ChangeValue(FirmwareVersionText(m_deviceFwHeader.Version));
        PostMessage("Please select file\nand press Update\n");
    } else {
        m_deviceFwValid = false;
        m_checkBoxSaveConfig->SetValue(false);
        m_checkBoxSaveConfig->Disable();
        m_textCtrlActualVersion->ChangeValue("  Not Valid!");
    }

    m_menuItemLoad->Enable();
    if (m_fileSelected) {
        // A file given at start-up was read before the controller was known:
        // judge it now.
        ReadAndJudgeChosenFile();
        m_buttonUpdate->Enable();
    }
}

bool FW_MainFrame::CheckDataConsistency()
{
    return !m_checkBoxSaveConfig->GetValue() || IsConsistentRecord(m_eeConfig);
}

wxString FW_MainFrame::GetTypeString(unsigned int type, unsigned int family)
{
    if (const char* name = HardwareTypeName(type, family))
        return name;
    return wxString::Format("%X", type);
}
