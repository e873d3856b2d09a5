// The updater's main window: the state every part of the program shares (the
// worker's command and result, the controller's records, the chosen update
// file), the worker thread it hosts and the events through which the worker
// reports back.
//
// Files by job: MainFrame.cpp (construction, menus, Quit), WorkerJobs.cpp
// (the worker's commands), JobResults.cpp (what the window does with each
// result, the connect sequence), SerCommunication.cpp (the link object's
// progress), UpdateFile.cpp (choosing the update file, Connect and Update).
#pragma once

#include "code.h"
#include "RThread.h"
#include "Records.h"

#include <wx/event.h>
#include <wx/statbmp.h>

#include <atomic>
#include <vector>

// Baud rate at which the next job opens the port: 9600 for a connect, then
// the rate the controller agreed to.
extern std::atomic<int> gBaud;

// The type of every event the worker (and the window itself) posts to the
// window; the event's identifier tells which one it is.
extern const wxEventType MyWorkerThreadEvent;
extern const wxCommandEvent SerialErrorPopupEvent;    // id 1: the port does not open
extern const wxCommandEvent GaugeProcessUpdateEvent;  // id 2: carries the percentage
extern const wxCommandEvent ThreadEndEvent;           // id 4: carries the result code
extern const wxCommandEvent ThreadMsgEvent;           // id 5: carries one text for the log
extern const wxCommandEvent ShowWorkerStateEvent;     // id 6: carries a WorkerState

// Command numbers the window stores in m_cmd for the worker; 0 = idle.
constexpr int kCmdConnect = 1;
constexpr int kCmdCheckFirmware = 3;
constexpr int kCmdReadHwInfo = 4;
constexpr int kCmdReadFwInfo = 5;
constexpr int kCmdWriteFirmware = 8;
constexpr int kCmdReadParams = 12;

// Window states the worker asks for; the window shows them in posting order
// together with the worker's messages.
enum class WorkerState : int {
    NoFirmware = 1,   // the controller has no firmware to read parameters from
    ToolTooOld = 2,   // the boot loader is newer than this program knows
    UpdateFailed = 3, // the firmware write or the parameter restore failed
};

// What one firmware write works with, fixed when the write starts: a file
// chosen or a backup loaded while it runs changes nothing of it.
struct FirmwareWriteInput {
    FW_Header_tag fileHeader{};
    Boot_Header_tag bootHeader{};
    bool restoreParams = false;
    EEConfig_tag params{};
};

class FW_MainFrame : public MainFrame, public RThread {
public:
    explicit FW_MainFrame(wxWindow* parent);
    ~FW_MainFrame() override;

    // Takes `path` as the update file, shows its version when it is made for
    // the connected hardware, and with `autoConnect` starts connecting.
    void SetFilePath(wxString path, bool autoConnect);

    // Stores the percentage and posts it to the gauge; callable from either thread.
    void SetGaugeProcessValue(int percent);

    // Parameter backup of the connected controller (file named after its
    // serial number and hardware identifier).
    int SaveEEConfig(EEConfig_tag* record);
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

    void InvalidateConnectStatus();
    void DisplayConnectSuccess();
    bool CheckDataConsistency();
    wxString GetTypeString(unsigned int type, unsigned int family);

    void FileOpen(wxCommandEvent& event);
    // What follows the file dialog's OK: the file is taken (also when it does
    // not open, after a notice), and Update is offered when connected.
    void TakeChosenFile(const wxString& path, const wxString& folder, const wxString& name);
    // Reads the header of the file named in the file field and, when it is
    // made for the connected hardware, shows its version in the colour of
    // its comparison with the controller's firmware.
    void ReadAndJudgeChosenFile();

    // Stops a worker of an earlier command that still runs, then stores the
    // command in m_cmd and starts the worker on it; a worker that cannot
    // start ends the command as a failed connect.
    void StartCommand(int command);
    // Posts a text for the progress log; callable from either thread.
    void PostMessage(const wxString& text);
    void PostWorkerEvent(const wxCommandEvent& prototype, int value, const wxString& text = wxString());

    std::atomic<int> m_cmd{0};      // command of the running or next job; 0 = idle
    std::atomic<int> m_result{0};   // result of the last job
    wxStaticBitmap* m_bitmapLogo = nullptr;
    std::atomic<int> m_gaugeValue{0};
    bool m_connected = false;
    bool m_connectSequence = true;
    bool m_fileSelected = false;
    EEConfig_tag m_eeConfig{};
    bool m_restoreParams = false;
    bool m_deviceFwValid = false;
    Boot_Header_tag m_bootHeader{};
    FW_Header_tag m_deviceFwHeader{};
    FW_Header_tag m_fileFwHeader{};
    char m_updateFilePath[256] = {};  // the file name field, copied for the worker when a job starts

private:
    void RunFirmwareWrite(class SerCommunication& link, int& result);
    void DisableControlsButConnect();
    // A failed parameter read keeps the panel off, but for Connect, until
    // the next good connect.
    bool ReadFailureHoldsControls() const { return !m_disabledByReadFailure.empty(); }

    FirmwareWriteInput m_writeInput;           // set before a write starts, read by the worker
    std::vector<wxWindow*> m_disabledByReadFailure;
};
