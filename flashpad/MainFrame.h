// The updater's main window: the state every part of the program shares (the
// worker's command and result, the controller's records, the chosen update
// file), the worker thread it hosts and the events through which the worker
// reports back.
//
// Files by job: MainFrame.cpp (construction, menus, Quit), WorkerJobs.cpp
// (the worker's commands), JobResults.cpp (what the window does with each
// result, the connect sequence), SerCommunication.cpp (the link object's
// progress), UpdateFile.cpp (choosing the update file, Connect and Update),
// WorkerEvents.cpp (the worker's events, what a job starts with and what it
// hands back).
#pragma once

#include "code.h"
#include "IncompleteFirmwares.h"
#include "RThread.h"
#include "Records.h"
#include "UpdateNotices.h"
#include "WorkerEvents.h"

#include <wx/statbmp.h>

#include <atomic>
#include <string>
#include <vector>

// Baud rate at which the next job opens the port: 9600 for a connect, then
// the rate the controller agreed to. Both threads: the window sets 9600, the
// connect job the agreed rate; a job takes its copy when it starts.
extern std::atomic<int> gBaud;

// Command numbers the window stores in m_cmd for the worker; 0 = idle.
constexpr int kCmdConnect = 1;
constexpr int kCmdCheckFirmware = 3;
constexpr int kCmdReadHwInfo = 4;
constexpr int kCmdReadFwInfo = 5;
constexpr int kCmdWriteFirmware = 8;
constexpr int kCmdReadParams = 12;

class FW_MainFrame : public MainFrame, public RThread {
public:
    explicit FW_MainFrame(wxWindow* parent);
    ~FW_MainFrame() override;

    // Takes `path` as the update file, shows its version when it is made for
    // the connected hardware, and with `autoConnect` starts connecting.
    void SetFilePath(wxString path, bool autoConnect);

    // Stores the percentage and posts it to the gauge; callable from either thread.
    void SetGaugeProcessValue(int percent);
    // The worker's firmware write tells whether its image is at risk
    // (m_imageAtRisk); callable from either thread.
    void SetImageAtRisk(bool atRisk) { m_imageAtRisk = atRisk; }

    // Parameter backup of the connected controller (file named after its
    // serial number and hardware identifier). `previousCopyLost` receives the
    // progress log's line when the earlier backup could not be kept
    // (ParamBackup.h).
    int SaveEEConfig(EEConfig_tag* record, wxString* previousCopyLost = nullptr);
    int LoadEEConfig(EEConfig_tag* record);

protected:
    void OnMenuLoadClicked(wxCommandEvent& event) override;
    void OnMenuExitClicked(wxCommandEvent& event) override;
    void OnMenuConnection(wxCommandEvent& event) override;
    void OnMenuAbout(wxCommandEvent& event) override;
    void OnMenuSpecialInfo(wxCommandEvent& event) override;
    void OnButtonConnectClicked(wxCommandEvent& event) override;
    void OnButtonUpdateClicked(wxCommandEvent& event) override;
    void OnButtonExitClicked(wxCommandEvent& event) override;

    wxThread::ExitCode Entry() override;

    // The worker's job: runs the command in m_cmd once.
    int DoStateMachine();

    // Worker events, handled on the window thread in posting order.
    void OnThreadEndEvent(wxCommandEvent& event);
    void OnThreadMsgEvent(wxCommandEvent& event);
    void OnUpdateProcessGaugeEvent(wxCommandEvent& event);
    void OnShowErrorSerialEvent(wxCommandEvent& event);
    void OnShowWorkerStateEvent(wxCommandEvent& event);
    // An update that the close waited for (its restore, from the
    // firmware's last record on), or whose result it came before, and that
    // did not end whole is told before the window goes.
    void AwaitedWriteEnded(bool recordBytesSent) override;
    // So is a firmware write that the close stopped before it ended whole.
    void StoppedWorkerEnded(bool endShown) override;
    // Tells in a box without parent what an update whose end the window has
    // not shown left undone, if anything.
    void TellUnshownUpdateEnd(bool recordBytesSent);
    // A stop the user may still take back (the close box, Abort): while
    // the firmware write's image is at risk it asks first; false when the
    // user lets the update go on.
    bool MayStopTheImage(ImageStop stop);
    // "Actual Version" shows the firmware the controller now holds.
    void ShowWrittenFirmwareVersion();

    void InvalidateConnectStatus();
    void DisplayConnectSuccess();
    bool CheckDataConsistency();
    wxString GetTypeString(unsigned int type, unsigned int family);

    void FileOpen(wxCommandEvent& event);
    // What follows the file dialog's OK: the file is taken (also when it does
    // not open, after a notice), and Update is offered when connected.
    void TakeChosenFile(const wxString& path, const wxString& folder, const wxString& name);
    // The file field's first line in UTF-8, whole.
    std::string ChosenFilePath() const;
    // Reads the header of the file named in the file field and, when it is
    // made for the connected hardware, shows its version in the colour of
    // its comparison with the controller's firmware.
    void ReadAndJudgeChosenFile();

    // Stops a worker of an earlier command that still runs, then stores the
    // command in m_cmd, takes the job's copies and starts the worker on it; a
    // worker that cannot start ends the command as a failed connect.
    void StartCommand(int command);
    // Takes over what a job read, before its result is shown.
    void AdoptJobOutcome(const WorkerJobOutcome& outcome);
    // Posts a text for the progress log; callable from either thread.
    void PostMessage(const wxString& text);

    // Which thread may touch each field: "both" fields are atomic; the worker
    // gets everything else it needs as copies in m_jobInput and hands back
    // what it read with its end event (WorkerJobOutcome).
    std::atomic<int> m_cmd{0};        // both: command of the running or next job; 0 = idle (set by the
                                      // worker once the job no longer holds the window back)
    std::atomic<int> m_result{0};     // both: result of the last job
    wxStaticBitmap* m_bitmapLogo = nullptr;  // window thread only
    std::atomic<int> m_gaugeValue{0}; // both: last percentage posted to the gauge
    // Both: the latest job's FirmwareWriteStage; set by the window before the
    // job, by the worker when its firmware write has ended, read by the
    // window after the job's end.
    std::atomic<int> m_firmwareWrite{0};
    // Both: set by the worker while the firmware write's image is at risk,
    // from its start command's send until its last record goes out: a close
    // then asks first.
    std::atomic<bool> m_imageAtRisk{false};
    // Both: the controllers left with an incomplete firmware.
    IncompleteFirmwares m_incompleteFirmwares;
    // Window thread only, all of the following.
    bool m_connected = false;
    bool m_connectSequence = true;
    bool m_fileSelected = false;
    EEConfig_tag m_eeConfig{};        // the parameters read, or loaded from the backup
    bool m_restoreParams = false;
    bool m_deviceFwValid = false;
    Boot_Header_tag m_bootHeader{};   // the controller's hardware header
    FW_Header_tag m_deviceFwHeader{}; // the controller's firmware header
    FW_Header_tag m_fileFwHeader{};   // the chosen update file's header
    bool m_backupSaved = false;       // the latest connect backed up the parameters

private:
    void RunFirmwareWrite(class SerCommunication& link, const WorkerJobInput& input, int& result,
                          WorkerJobOutcome& outcome);
    // The failure tail of a firmware write that did not end whole: the log,
    // and what the window's box is to say.
    void TellFailedFirmwareWrite(const FailedFirmwareWrite& failure, int result, WorkerJobOutcome& outcome);
    void DisableControlsButConnect();
    // A failed parameter read keeps the panel off, but for Connect, until
    // the next good connect.
    bool ReadFailureHoldsControls() const { return !m_disabledByReadFailure.empty(); }

    // Written by the window thread only while no worker runs (StartCommand),
    // read by the worker of the job it was taken for.
    WorkerJobInput m_jobInput;
    std::vector<wxWindow*> m_disabledByReadFailure;  // window thread only
    bool m_askingToStop = false;                     // window thread only
};
