// The configuration program's main window: the generated layout plus the
// program's whole state (job bookkeeping, the controller's record and headers,
// the texts shown about the controller, the spin-up steps and the presets).
//
// The implementation is split by concern:
//   Velkor_ConfigMainFrame.cpp  construction, view and page switches, menus
//   WorkerJobs.cpp              job buttons, the worker's state machine, events
//   JobResults.cpp              reactions to job results, compatibility checks
//   ControlHandlers.cpp         record <-> controls, dependent-control handlers
//   ModeHandlers.cpp            operating modes and their presets
//   FileHandlers.cpp            configuration files
//   SpinUpHandlers.cpp          spin-up evaluation, throttle response, calculator
//   SerCommunication.cpp        the link object's progress, posted to the gauge
//   WorkerEvents.cpp            the worker's events
// The window-free conversions, presets and files are in model/.
#pragma once

#include "PresetTable.h"
#include "RThread.h"
#include "SpinUpModel.h"
#include "ControlValues.h"
#include "WorkerEvents.h"
#include "code.h"
#include "Records.h"

#include <wx/statbmp.h>

#include <atomic>
#include <cstdint>

class SerCommunication;

// Job numbers.
enum ConfigJob : int {
    kJobIdle = 0,
    kJobConnect = 1,
    kJobWriteRecord = 10,
    kJobReadRecord = 11,
};

class Velkor_ConfigMainFrame : public MainFrame, public RThread {
public:
    explicit Velkor_ConfigMainFrame(wxWindow* parent);
    ~Velkor_ConfigMainFrame() override;

    // Shows or hides the expert controls.
    void DisplayAllSettings(bool show);
    // Enables or disables the four notebook pages.
    void EnableAllPanels(bool enable);

    // Compatibility of the record's data set and the controller's firmware;
    // shows a message box and returns false when they do not fit.
    bool CheckCompat();
    // Plausibility of the record (marker byte, stick range, current gain).
    bool CheckDataConsistency();
    // Model name of a firmware type in a family (the variant with bits 16-19
    // cleared); for an unknown family the hardware type in hexadecimal.
    wxString GetTypeString(unsigned int model, unsigned int family);

    // Record <-> controls.
    void CopyValuesToWidgets();
    void CopyWidgetValuesToConfig();

    // Operating modes: applies the preset of radio item `item` (0 to 6).
    bool PerformModeSwitch(int item);

    // Dependent controls.
    void DisableMultiChannelFunc();
    void EnableMultiChannelFunc();
    int CorrectSpinGain();
    int CorrectSpinOffset();

    // Configuration files.
    void FileOpen(wxCommandEvent& event);
    void FileSave(wxCommandEvent& event);

    // Spin-up model and calculator.
    int EvaluateSpinUp(int start, int run, int fade, int range, float period);
    void EvalSpinUp();
    void OpenSpinUpCalculator();

    // Worker.
    wxThread::ExitCode Entry() override;
    int DoStateMachine();
    void ConnectEvents();

protected:
    // Handlers of the generated layout, in its order.
    void OnMenuLoadClicked(wxCommandEvent& event) override;
    void OnMenuSaveClicked(wxCommandEvent& event) override;
    void OnMenuExitClicked(wxCommandEvent& event) override;
    void OnMenuConnection(wxCommandEvent& event) override;
    void OnMenuAbout(wxCommandEvent& event) override;
    void OnRadioModeChanged(wxCommandEvent& event) override;
    void onBecSlider(wxScrollEvent& event) override;
    void OnRadioBoxPowerCutClicked(wxCommandEvent& event) override;
    void OnCheckBoxFixedVoltageClicked(wxCommandEvent& event) override;
    void OnRadioButtonAccuNixxClicked(wxCommandEvent& event) override;
    void OnRadioButtonLiPoClicked(wxCommandEvent& event) override;
    void OnRadioButtonLiFeClicked(wxCommandEvent& event) override;
    void OnRadioButtonAccuCustomClicked(wxCommandEvent& event) override;
    void OnChoiceTimingSelected(wxCommandEvent& event) override;
    void OnCheckBoxAutotimingClicked(wxCommandEvent& event) override;
    void OnSpinCtrlPwmFreqUpdated(wxSpinEvent& event) override;
    void OnCheckBoxFreewheelClicked(wxCommandEvent& event) override;
    void OnSpinCtrlMinStartPwmUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlMaxStartPwmUpdated(wxSpinEvent& event) override;
    void OnChoiceThrRespSelected(wxCommandEvent& event) override;
    void OnSpinCtrlThrRespStartUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlThrottleRespRunUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlThrottleRespExpoUpdated(wxSpinEvent& event) override;
    void OnShowSpinUpClicked(wxCommandEvent& event) override;
    void OnRadioBoxBrakeClicked(wxCommandEvent& event) override;
    void OnRadioBoxRpmClicked(wxCommandEvent& event) override;
    void onGovStoreTeachedInClicked(wxCommandEvent& event) override;
    void OnTextCtrlMotConstUpdated(wxCommandEvent& event) override;
    void OnButtonRpmCalcClicked(wxCommandEvent& event) override;
    void OnSpinCtrlStZeroUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlRangeUpdated(wxSpinEvent& event) override;
    void OnCheckBoxRevClicked(wxCommandEvent& event) override;
    void OnTorqueTypeChoice(wxCommandEvent& event) override;
    void OnSpinCtrlIGainUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlIGainFractUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlIOffsetUpdated(wxSpinEvent& event) override;
    void OnSpinCtrlIOffsetFractUpdated(wxSpinEvent& event) override;
    void OnCheckBoxLockSetupClicked(wxCommandEvent& event) override;
    void OnCheckBoxBeepShortClicked(wxCommandEvent& event) override;
    void OnSigInTypeChoice(wxCommandEvent& event) override;
    void OnButtonClearClicked(wxCommandEvent& event) override;
    void onChoiceRpmSi(wxCommandEvent& event) override;
    void onButtonResetClicked(wxCommandEvent& event) override;
    void OnButtonReadClicked(wxCommandEvent& event) override;
    void OnButtonConnectClicked(wxCommandEvent& event) override;
    void OnButtonWriteClicked(wxCommandEvent& event) override;

    // The worker's events.
    void OnThreadEndEvent(wxCommandEvent& event);
    void OnProcessGaugeEvent(wxCommandEvent& event);
    void OnShowErrorSerialEvent(wxCommandEvent& event);
    // A write that the close waited for, or whose result it came before, and that did not
    // complete is told before the window goes.
    void AwaitedWriteEnded(bool recordBytesSent) override;

    // --- State -------------------------------------------------------------
    // Which thread may touch each field: "both" fields are atomic; the worker
    // gets everything else it needs as copies in m_jobInput and hands back
    // what it read with its end event (WorkerJobOutcome), so an edit made
    // while a job runs stays in the window's copy of the record.

    std::atomic<int> m_jobNumber;        // both: ConfigJob that runs; its worker sets it back to idle, a
                                         // connect already after its login
    std::atomic<int> m_jobResult;        // both: last job result (ComResult), also posted with the end event
    std::atomic<unsigned> m_baudRate;    // both: rate at which the next job opens the port
    wxStaticBitmap* m_logo;              // window thread only: logo on page "General"
    std::atomic<int> m_gaugePercent;     // both: progress of the running job, 0 to 100
    // Window thread only, all of the following.
    int m_jobEndsToCome;                 // jobs started whose final end event is not handled yet
    uint8_t m_connected;                 // 1 after a connect that read the record
    uint8_t m_customBattery;             // 1 when the shown record's battery type is Custom
    KeptRecordValues m_keptRecordValues; // controls that keep the shown record's value
    SpinUpStepTable m_spinUpSteps;       // step curve of the throttle start-up
    wxString m_fwVersionText;            // "%u.%5.5u"
    wxString m_serialNrText;             // "%u", or "  Not Valid!"
    wxString m_typeText;                 // hardware type for a family outside the model table
    wxColour m_statusColour;             // of the State and Connection fields, none before the first job
    int m_modeIndex;                     // operating mode last shown, -1 to 6
    PresetTable m_presets;               // the fixed presets, kPresetTable
    EEConfig_tag m_config;               // the window's copy of the parameter record
    uint8_t m_hwHeaderValid;             // 1 once a connect received the hardware header
    uint8_t m_fwHeaderValid;             // 1 once a connect received the firmware header
    uint8_t m_fwMatchesHw;               // 1 when the firmware header names this controller
    Boot_Header_tag m_hwHeader;
    FW_Header_tag m_fwHeader;

private:
    friend class SerCommunication;
    // Names the controls that ReadControls and WriteControls move values through.
    friend struct ControlTable;

    // Starts job `job` on a new worker with the given copies; when no thread
    // can start, the job ends at once as a failed one.
    void StartJob(int job);
    // True while the window counts as idle but the last job has not ended: a
    // connect that still reads the controller after its login, or any job
    // whose end event is still on its way. A Read or Write started then would
    // stop it, and its result would never be shown.
    bool LastJobStillEnding() const;
    // Takes over what a job read, before its result is shown.
    void AdoptJobOutcome(const WorkerJobOutcome& outcome);
    // Colours the State and Connection fields.
    void SetStatusColour(const wxColour& colour);
    void ShowState(const wxString& text);  // replaces the State text, on the status colour
    // Replaces the State text with what did not happen, on a failed transfer's
    // colour; the Connection field keeps the status colour.
    void ShowRefusedState(const wxString& text);

    void ShowConnected();
    void ShowConnectFailed();
    void ShowRecordRead();
    void ShowTransferFailed(const wxString& text);
    void ShowConnecting();
    // Whether the shown record may be written back; marks it doubtful otherwise.
    bool ShowConsistency();

    // Written by the window thread only while no worker runs (StartJob), read
    // by the worker of the job it was taken for.
    WorkerJobInput m_jobInput;
};
