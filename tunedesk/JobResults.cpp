// What the window shows when a job reports: status colours and texts, the
// buttons and pages, the controller's type, firmware and serial number; and
// the checks of the record and firmware behind it.
#include "Velkor_ConfigMainFrame.h"

#include "ComThread.h"
#include "ModelNames.h"
#include "ParentlessBoxes.h"
#include "StatusColours.h"
#include "StatusField.h"
#include "UnfinishedWriteBox.h"

#include <wx/msgdlg.h>

#include <cstdio>

namespace {

// Firmware versions up to this one are too old for this program.
constexpr uint32_t kLastUnsupportedFirmware = 103228;

const wxString kNotSuitable = wxT(" This ESC Software-Version is not suitable for this Config-Tool Version");
const wxString kToolTooOld =
    wxT("This Tool is too old for the actual Device-Firmware, please use newest Tool!! Program will exit now!");
const wxString kNotConsistent = wxT("actual parameters are not consistent!\nConnection problem!!\n");
const wxString kParametersRead = wxT("actual parameters read from device.\n");

// Why the controller's record size made a write send nothing; `size` is -1
// when the controller did not tell it.
wxString WriteRefusedText(int size)
{
    const int ours = static_cast<int>(sizeof(EEConfig_tag));
    wxString why;
    if (size < 0)
        why = wxT("the ESC did not tell the size of its parameter record");
    else if (size < ours)
        why = wxString::Format(wxT("the ESC's parameter record is %d bytes, this program's %d"), size, ours);
    else
        why = wxString::Format(wxT("the ESC's parameter record is %d bytes, more than this program can send (%d)"),
                               size, ComThread::kTransferBufferSize);
    return wxT("Write refused: ") + why + wxT("; nothing was written.\n");
}

}  // namespace

void Velkor_ConfigMainFrame::SetStatusColour(const wxColour& colour)
{
    m_statusColour = colour;
    ShowStatusColour(m_textCtrlState, colour);
    ShowStatusColour(m_textCtrlConnection, colour);
}

void Velkor_ConfigMainFrame::ShowState(const wxString& text)
{
    m_textCtrlState->ChangeValue(text);
    // The State may still show a refused write's colour.
    if (m_statusColour.IsOk() && m_textCtrlState->GetBackgroundColour() != m_statusColour)
        ShowStatusColour(m_textCtrlState, m_statusColour);
}

void Velkor_ConfigMainFrame::ShowRefusedState(const wxString& text)
{
    m_textCtrlState->ChangeValue(text);
    ShowStatusColour(m_textCtrlState, kColourRedOrange);
}

bool Velkor_ConfigMainFrame::CheckDataConsistency()
{
    return IsConsistentRecord(m_config);
}

bool Velkor_ConfigMainFrame::CheckCompat()
{
    const wxString* caption = nullptr;
    const wxString updateTool = wxT("Please Update PC-Tool !!");
    const wxString updateEsc = wxT("Please Update ESC-Software");
    if (m_config.DataSetVersion > kDataSetVersion)
        caption = &updateTool;
    else if (m_config.DataSetVersion < kDataSetVersion || m_fwHeader.Version <= kLastUnsupportedFirmware)
        caption = &updateEsc;
    if (!caption)
        return true;
    NoticeWithoutParent(kNotSuitable, *caption, wxICON_ERROR);
    return false;
}

wxString Velkor_ConfigMainFrame::GetTypeString(unsigned int model, unsigned int family)
{
    if (std::optional<std::string> name = ModelName(model, family))
        return wxString::FromUTF8(name->c_str());
    m_typeText = wxString::Format(wxT("%X"), static_cast<unsigned>(m_hwHeader.Type));
    return m_typeText;
}

void Velkor_ConfigMainFrame::AdoptJobOutcome(const WorkerJobOutcome& outcome)
{
    if (outcome.hwHeaderRead) {
        m_hwHeader = outcome.hwHeader;
        m_hwHeaderValid = 1;
    }
    if (outcome.fwHeaderRead) {
        m_fwHeader = outcome.fwHeader;
        m_fwHeaderValid = 1;
        m_fwMatchesHw = outcome.fwMatchesHw ? 1 : 0;
        m_serialNrText = wxString::FromUTF8(outcome.serialNrText.c_str());
        m_fwVersionText = wxString::FromUTF8(outcome.fwVersionText.c_str());
    }
    if (outcome.recordRead)
        m_config = outcome.record;
}

void Velkor_ConfigMainFrame::OnThreadEndEvent(wxCommandEvent& event)
{
    if (ClosingAfterWorker(*this))
        return;

    // Every job posts one final end event; a connect posts Connecting before it.
    const int result = event.GetInt();
    const bool finalEvent = result != Connecting;
    if (finalEvent && m_jobEndsToCome > 0)
        --m_jobEndsToCome;

    // A job started since this event was posted: its result is out of date.
    // The job number alone does not tell once a newer connect has logged in.
    if (m_jobNumber != kJobIdle || m_jobEndsToCome > (finalEvent ? 0 : 1))
        return;
    if (finalEvent)
        NoteWorkerEndShown();

    const WorkerJobOutcome* outcome = WorkerJobEvent::OutcomeOf(event);
    if (outcome)
        AdoptJobOutcome(*outcome);

    switch (result) {
    case ComError:
        // The write sent nothing of the record: the window stays as it was,
        // but the user must not take the record for written.
        ShowRefusedState(WriteRefusedText(outcome ? outcome->announcedRecordSize : -1));
        break;
    case LoginOk:
        ShowConnected();
        break;
    case LoginFailed:
        ShowConnectFailed();
        break;
    case ReadEepromOk:
        ShowRecordRead();
        break;
    case ReadEepromFailed:
        ShowTransferFailed(wxT("Read Failed! Connect again!!\n"));
        break;
    case WriteEepromOk:
        ShowState(wxT("new parameters written to device.\n"));
        break;
    case WriteEepromFailed:
        ShowTransferFailed(wxT("Write Failed! Connect again!!\n"));
        break;
    case Connecting:
        ShowConnecting();
        break;
    default:
        wxMessageBox(wxT("no suitable Handler found! Thread Execution end!"), wxT("Thread completed!"),
                     wxOK | wxICON_INFORMATION, this);
        std::printf("Thread-Return-Value: %d\n", result);
        std::fflush(stdout);
        break;
    }
}

void Velkor_ConfigMainFrame::AwaitedWriteEnded(bool recordBytesSent)
{
    // The record the window held goes with it: only the user can set it again.
    // The job stored its result before it ended.
    if (m_jobResult != WriteEepromOk)
        TellUnfinishedParameterWrite(UnfinishedParameterWriteText(recordBytesSent),
                                     wxT("Start Velkor Tunedesk again, connect the ESC, set the parameters again (or "
                                         "load them from a file) and press Write."));
}

void Velkor_ConfigMainFrame::ShowConnecting()
{
    SetStatusColour(kColourYellow);
    m_textCtrlConnection->ChangeValue(wxEmptyString);
    ShowState(wxT("connecting... please wait...\n"));
}

bool Velkor_ConfigMainFrame::ShowConsistency()
{
    if (CheckDataConsistency())
        return true;
    SetStatusColour(kColourYellow);
    ShowState(kNotConsistent);
    m_buttonWrite->Disable();
    return false;
}

void Velkor_ConfigMainFrame::ShowConnected()
{
    SetStatusColour(kColourGreen);
    m_textCtrlConnection->ChangeValue(wxEmptyString);
    m_buttonRead->Enable();
    m_buttonConnect->SetLabel(wxT("Reconnect"));
    ShowState(wxT("Connection OK!\nreading values...\n"));

    m_textCtrlType->ChangeValue(GetTypeString(m_fwHeader.Type, m_fwHeader.Variant & 0xFFF0FFFF));
    m_textCtrlFwVersion->ChangeValue(m_fwVersionText);
    m_textCtrlSerialNr->ChangeValue(m_serialNrText);

    EnableAllPanels(true);
    m_connected = 1;
    m_logo->Enable();

    CopyValuesToWidgets();
    CheckCompat();  // only for its message; a refusal is handled below

    if (!ShowConsistency())
        return;

    const bool supported = m_config.DataSetVersion <= kDataSetVersion &&
                           m_fwHeader.Version > kLastUnsupportedFirmware &&
                           m_config.Signature == kRecordSignatureCurrent;
    if (m_config.DataSetVersion > kDataSetVersion) {
        wxMessageBox(kToolTooOld, wxT("Warning!!!"), wxOK | wxICON_INFORMATION, this);
        Close(true);
    } else if (!supported) {
        wxMessageBox(wxT("Please update your ESC to use this Tool!  Firmware/DataSet seems to old\n"), wxT("Warning!!!"),
                     wxOK | wxICON_INFORMATION, this);
        Close(true);
    }
    ShowState(kParametersRead);
    m_buttonWrite->Enable();
}

void Velkor_ConfigMainFrame::ShowConnectFailed()
{
    SetStatusColour(kColourRedOrange);
    ShowState(wxT("Connection Failed!!!!\nPlease check connections an Retry!\n"));
    m_baudRate = 9600;
    m_connected = 0;
    m_buttonConnect->SetLabel(wxT("Reconnect"));
    EnableAllPanels(false);
}

void Velkor_ConfigMainFrame::ShowRecordRead()
{
    CopyValuesToWidgets();
    if (!ShowConsistency())
        return;

    if (m_config.DataSetVersion > kDataSetVersion) {
        wxMessageBox(kToolTooOld, wxT("Warning!!!"), wxOK | wxICON_INFORMATION, this);
        Close(true);
    } else if (m_config.DataSetVersion < kDataSetVersion) {
        wxMessageBox(wxT("Data-Set does not match to this tool, User older tool or update ESC!! Program will exit now!"),
                     wxT("Warning!!!"), wxOK | wxICON_INFORMATION, this);
        Close(true);
    }
    ShowState(kParametersRead);
    m_buttonWrite->Enable();
}

void Velkor_ConfigMainFrame::ShowTransferFailed(const wxString& text)
{
    m_panelGeneral->Disable();
    SetStatusColour(kColourRedOrange);
    m_buttonRead->Disable();
    m_buttonWrite->Disable();
    m_buttonConnect->SetLabel(wxT("Reconnect"));
    ShowState(text);
    EnableAllPanels(false);
}
