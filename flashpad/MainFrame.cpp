#include "MainFrame.h"

#include "ComThread.h"
#include "ConfigDialogComm.h"
#include "DestroyedFromOutside.h"
#include "GrowsWithWindow.h"
#include "HardwareTypeNames.h"
#include "ParentlessBoxes.h"
#include "ParamBackup.h"
#include "resources.h"
#include "TypeField.h"

#include <wx/msgdlg.h>

#include <cstdio>

std::atomic<int> gBaud{9600};

namespace {

// Before the first connect no controller is known; this serial number
// belongs to none.
constexpr uint32_t kNoSerialNumber = 0xFFFFFFF1;

// A backup's notices, as message boxes over the window.
BackupNotice NoticeIn(wxWindow* window)
{
    return [window](const wxString& message, const wxString& caption) { wxMessageBox(message, caption, wxOK, window); };
}

}  // namespace

FW_MainFrame::FW_MainFrame(wxWindow* parent)
    : MainFrame(parent, wxID_ANY, "FW-Updater", wxDefaultPosition, wxSize(-1, -1), wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
{
    m_bootHeader.SN = kNoSerialNumber;

    m_bitmapLogo = new wxStaticBitmap(m_panelLogo, wxID_ANY, LoadLogoBitmap(), wxDefaultPosition, wxDefaultSize, 0);

    m_buttonUpdate->Disable();
    m_buttonConnect->Enable();

    m_textCtrlProgress->SetEditable(false);
    m_textCtrlActualVersion->SetEditable(false);
    m_textCtrlUpdateVersion->SetEditable(false);
    m_textCtrlSerialNumber->SetEditable(false);
    m_textCtrlType->SetEditable(false);
    FitTypeField(m_textCtrlType, EveryHardwareTypeName());

    m_checkBoxSaveConfig->SetValue(false);
    // The keyboard starts at the first control: Space connects, Tab reaches
    // the other buttons and the check box in their row.
    m_buttonConnect->SetFocus();

    Connect(SerialErrorPopupEvent.GetId(), MyWorkerThreadEvent, wxCommandEventHandler(FW_MainFrame::OnShowErrorSerialEvent));
    Connect(GaugeProcessUpdateEvent.GetId(), MyWorkerThreadEvent, wxCommandEventHandler(FW_MainFrame::OnUpdateProcessGaugeEvent));
    Connect(ThreadEndEvent.GetId(), MyWorkerThreadEvent, wxCommandEventHandler(FW_MainFrame::OnThreadEndEvent));
    Connect(ThreadMsgEvent.GetId(), MyWorkerThreadEvent, wxCommandEventHandler(FW_MainFrame::OnThreadMsgEvent));
    Connect(ShowWorkerStateEvent.GetId(), MyWorkerThreadEvent, wxCommandEventHandler(FW_MainFrame::OnShowWorkerStateEvent));
    // A parameter restore under way ends whole before the window goes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // Exit and Quit have asked already and close with force; so do the
        // session's end and a window destroyed from outside, which cannot wait.
        if (event.CanVeto() && !MayStopTheImage(ImageStop::Close)) {
            event.Veto();
            return;
        }
        CloseAfterWorker(*this, {m_gaugeProgress, m_textCtrlProgress});
    });
    CloseWhenDestroyedFromOutside(*this);
    // A failed update's words run to several paragraphs: a user who
    // enlarges the window reads more of them in the log.
    GrowWithWindow(*this, *m_textCtrlProgress);
}

FW_MainFrame::~FW_MainFrame()
{
    // Closing has waited for the worker already; a window destroyed
    // otherwise stops it here, whatever it waits for on the line.
    gAbortWorkerThread = 1;
    JoinWorker();
}

wxThread::ExitCode FW_MainFrame::Entry()
{
    DoStateMachine();
    return 0;
}

void FW_MainFrame::StartCommand(int command)
{
    // A worker that has set m_cmd to 0 may still be finishing its command (a
    // connect agreeing on the rate, a write closing its file); its result is
    // out of date. It is stopped before anything of the new command is set,
    // so that nothing it still writes (m_cmd, gBaud) reaches the new one and
    // no worker reads the copies while they are replaced.
    // A worker that writes the parameter record is never waited for.
    if (!StopWorker())
        return;
    // A stop request was meant for the command that ran when it was made,
    // which has ended now.
    gAbortWorkerThread = 0;
    if (command == kCmdConnect)
        gBaud = 9600;  // a connect always starts at the controller's first rate
    m_cmd = command;
    m_firmwareWrite = static_cast<int>(FirmwareWriteStage::None);

    m_jobInput.command = command;
    m_jobInput.baud = static_cast<unsigned>(gBaud.load());
    m_jobInput.updateFilePath = ChosenFilePath();
    // The written firmware's version is shown when the write's result comes,
    // also after a later command that failed at once: only a write replaces it.
    if (command == kCmdWriteFirmware) {
        m_jobInput.write.fileHeader = m_fileFwHeader;
        m_jobInput.write.bootHeader = m_bootHeader;
        m_jobInput.write.restoreParams = m_restoreParams;
        m_jobInput.write.params = m_eeConfig;
        m_jobInput.write.hasBackup = m_restoreParams || m_backupSaved;
    }
    if (!StartWorker()) {
        // Ends as a failed connect, so that the window stays usable.
        std::fprintf(stderr, "the worker thread could not be started\n");
        m_cmd = 0;
        m_result = LoginFailed;
        PostWorkerEvent(this, ThreadEndEvent, LoginFailed);
    }
}

std::string FW_MainFrame::ChosenFilePath() const
{
    // Whole: a path may be far longer than a file name, and a cut one could
    // name another file.
    return m_textCtrlFileName->GetLineText(0).utf8_string();
}

void FW_MainFrame::PostMessage(const wxString& text)
{
    PostWorkerText(this, ThreadMsgEvent, text);
}

int FW_MainFrame::SaveEEConfig(EEConfig_tag* record, wxString* previousCopyLost)
{
    return SaveParamBackup(m_bootHeader, *record, NoticeIn(this), previousCopyLost);
}

int FW_MainFrame::LoadEEConfig(EEConfig_tag* record)
{
    return LoadParamBackup(m_bootHeader, *record, NoticeIn(this));
}

void FW_MainFrame::OnMenuExitClicked(wxCommandEvent&)
{
    if (AskWithoutParent("Do you really want to Exit?", "Exit"))
        Close(true);
}

void FW_MainFrame::OnButtonExitClicked(wxCommandEvent&)
{
    // As File > Exit: a No changes nothing, so a running update goes on. The
    // close stops the job itself.
    if (AskWithoutParent("Do you really want to Exit?", "Exit"))
        Close(true);
}

bool FW_MainFrame::MayStopTheImage(ImageStop stop)
{
    if (CloseBegun() || !m_imageAtRisk)
        return true;
    // A second click while the question is up asks nothing more.
    if (m_askingToStop)
        return false;
    m_askingToStop = true;
    const FirmwareWriteInput& update = m_jobInput.write;
    const bool stopIt = AskToStopDuringTheImage(stop, update.hasBackup ? BackupPathText(update.bootHeader) : wxString());
    m_askingToStop = false;
    return stopIt;
}

void FW_MainFrame::OnMenuConnection(wxCommandEvent&)
{
    ShowConnectionDialog();
}

void FW_MainFrame::OnMenuAbout(wxCommandEvent&)
{
    wxMessageBox("flashpad", "About", wxOK | wxICON_INFORMATION, this);
}

void FW_MainFrame::OnMenuSpecialInfo(wxCommandEvent&)
{
}
