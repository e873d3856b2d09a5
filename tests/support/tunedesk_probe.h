// The configuration window's controls and state opened to the tests. The
// generated frame's members come through a template, so that the tests of
// the bare generated frame and those of the whole window read the same names.
#pragma once

#include "Velkor_ConfigMainFrame.h"

#include <wx/event.h>

// Takes the frame class as a parameter and redeclares the listed members of MainFrame as public,
// so tests can read and drive them without being friends of the window. Frame must have MainFrame
// as a base for these using-declarations to compile. Instantiated with the generated frame alone
// or with the full window class, it gives both kinds of test the same names for the same controls,
// sizers and menus.
template <class Frame>
class MainFrameMembers : public Frame {
public:
    // explicit keeps a bare window pointer from converting to a frame; the parent goes unchanged
    // to Frame's constructor, and a null parent makes a top-level frame.
    explicit MainFrameMembers(wxWindow* parent) : Frame(parent) {}

    using MainFrame::m_buttonClear;
    using MainFrame::m_buttonConnect;
    using MainFrame::m_buttonRead;
    using MainFrame::m_buttonReset;
    using MainFrame::m_buttonRpmCalc;
    using MainFrame::m_buttonShowSpinUp;
    using MainFrame::m_buttonWrite;
    using MainFrame::m_checkBoxAutotiming;
    using MainFrame::m_checkBoxFixedVoltage;
    using MainFrame::m_checkBoxFreewheel;
    using MainFrame::m_checkBoxGovStoreTeachedIn;
    using MainFrame::m_checkBoxRegBraking;
    using MainFrame::m_checkBoxTorqueType;
    using MainFrame::m_checkBoxUserView;
    using MainFrame::m_choiceCellCount;
    using MainFrame::m_choiceFuncId2;
    using MainFrame::m_choiceInitialTorque;
    using MainFrame::m_choicePerCell;
    using MainFrame::m_choiceRpmSi;
    using MainFrame::m_choiceSigInType;
    using MainFrame::m_choiceTeleType;
    using MainFrame::m_choiceThrResp;
    using MainFrame::m_choiceTiming;
    using MainFrame::m_gaugeProgress;
    using MainFrame::m_menuConfig;
    using MainFrame::m_menuFile;
    using MainFrame::m_menuHelp;
    using MainFrame::m_menubar;
    using MainFrame::m_notebook;
    using MainFrame::m_panelAdvanced;
    using MainFrame::m_panelGeneral;
    using MainFrame::m_panelLog;
    using MainFrame::m_panelLogo;
    using MainFrame::m_panelSpecial;
    using MainFrame::m_radioBoxBrake;
    using MainFrame::m_radioBoxModeSetting;
    using MainFrame::m_radioBoxPowerCut;
    using MainFrame::m_radioBoxRpm;
    using MainFrame::m_radioBtnAccuCustom;
    using MainFrame::m_radioBtnAccuNixx;
    using MainFrame::m_radioBtnLiFe;
    using MainFrame::m_radioBtnLiPo;
    using MainFrame::m_sizerAdvanced;
    using MainFrame::m_sizerAdvancedFeatures;
    using MainFrame::m_sizerComOptions;
    using MainFrame::m_sizerMain;
    using MainFrame::m_sizerStickValues;
    using MainFrame::m_sliderBecVoltage;
    using MainFrame::m_spinCtrlAlarmMah;
    using MainFrame::m_spinCtrlBrakeLimit;
    using MainFrame::m_spinCtrlBrakeStrength;
    using MainFrame::m_spinCtrlIGain;
    using MainFrame::m_spinCtrlIGainFract;
    using MainFrame::m_spinCtrlIOffset;
    using MainFrame::m_spinCtrlIOffsetFract;
    using MainFrame::m_spinCtrlIValue;
    using MainFrame::m_spinCtrlId1;
    using MainFrame::m_spinCtrlId2;
    using MainFrame::m_spinCtrlMagnets;
    using MainFrame::m_spinCtrlMainGear;
    using MainFrame::m_spinCtrlMaxCurrentPeaks;
    using MainFrame::m_spinCtrlMaxStartPwm;
    using MainFrame::m_spinCtrlMinCurrent;
    using MainFrame::m_spinCtrlMinStartPwm;
    using MainFrame::m_spinCtrlMotorPinion;
    using MainFrame::m_spinCtrlPValue;
    using MainFrame::m_spinCtrlPpmPeriod;
    using MainFrame::m_spinCtrlPwmFreq;
    using MainFrame::m_spinCtrlStRange;
    using MainFrame::m_spinCtrlStRangeId2;
    using MainFrame::m_spinCtrlStZero;
    using MainFrame::m_spinCtrlStZeroId2;
    using MainFrame::m_spinCtrlThrRespStart;
    using MainFrame::m_spinCtrlThrottle;
    using MainFrame::m_spinCtrlThrottleRespExpo;
    using MainFrame::m_spinCtrlThrottleRespRun;
    using MainFrame::m_staticTextCellCount;
    using MainFrame::m_staticTextThrRespStart;
    using MainFrame::m_staticTextThrottleRespExpo;
    using MainFrame::m_staticTextThrottleRespRun;
    using MainFrame::m_textCtrlAccuRi;
    using MainFrame::m_textCtrlBatVoltageMax;
    using MainFrame::m_textCtrlBatVoltageMin;
    using MainFrame::m_textCtrlBatteryLows;
    using MainFrame::m_textCtrlBecVoltage;
    using MainFrame::m_textCtrlBecVoltageMax;
    using MainFrame::m_textCtrlBecVoltageMin;
    using MainFrame::m_textCtrlConnection;
    using MainFrame::m_textCtrlCurPrimMax;
    using MainFrame::m_textCtrlCurPrimMin;
    using MainFrame::m_textCtrlFixedVoltage;
    using MainFrame::m_textCtrlFwVersion;
    using MainFrame::m_textCtrlLastMessage;
    using MainFrame::m_textCtrlMahConsumed;
    using MainFrame::m_textCtrlMotConst;
    using MainFrame::m_textCtrlOvercurrents;
    using MainFrame::m_textCtrlOvertemps;
    using MainFrame::m_textCtrlPwmMax;
    using MainFrame::m_textCtrlPwmMin;
    using MainFrame::m_textCtrlResets;
    using MainFrame::m_textCtrlRpm;
    using MainFrame::m_textCtrlRxFails;
    using MainFrame::m_textCtrlSerialNr;
    using MainFrame::m_textCtrlSetpointMax;
    using MainFrame::m_textCtrlSetpointMin;
    using MainFrame::m_textCtrlSpinSpeedMax;
    using MainFrame::m_textCtrlSpinSpeedMin;
    using MainFrame::m_textCtrlState;
    using MainFrame::m_textCtrlTempAmpMax;
    using MainFrame::m_textCtrlTempAmpMin;
    using MainFrame::m_textCtrlType;
};

// The whole window, as the program opens it.
class TunedeskProbe : public MainFrameMembers<Velkor_ConfigMainFrame> {
public:
    // Builds the whole window with no parent, so it is top-level and its owner ends it with
    // Destroy rather than delete, as the window fixture does. The members listed below come from
    // the full window class, not the generated frame, so tests of the bare frame cannot use them.
    TunedeskProbe() : MainFrameMembers(nullptr) {}

    using Velkor_ConfigMainFrame::m_baudRate;
    using Velkor_ConfigMainFrame::m_config;
    using Velkor_ConfigMainFrame::m_connected;
    using Velkor_ConfigMainFrame::m_customBattery;
    using Velkor_ConfigMainFrame::m_fwHeader;
    using Velkor_ConfigMainFrame::m_gaugePercent;
    using Velkor_ConfigMainFrame::m_hwHeader;
    using Velkor_ConfigMainFrame::m_jobNumber;
    using Velkor_ConfigMainFrame::m_jobResult;
    using Velkor_ConfigMainFrame::m_logo;
    using Velkor_ConfigMainFrame::m_modeIndex;
    using Velkor_ConfigMainFrame::m_presets;
    using Velkor_ConfigMainFrame::m_typeText;

    using RThread::IsWorkerRunning;
    using Velkor_ConfigMainFrame::OnMenuAbout;
    using Velkor_ConfigMainFrame::OnMenuConnection;
    using Velkor_ConfigMainFrame::OnMenuExitClicked;

    // Shows `record` as a connect or a file load would.
    void ShowRecord(const EEConfig_tag& record)
    {
        // The record is copied whole into m_config first because CopyValuesToWidgets fills the
        // controls from there; swapping the two lines would show the previous record.
        m_config = record;
        CopyValuesToWidgets();
    }

    // Runs a menu command's handler as the menu would.
    void ChooseMenu(void (Velkor_ConfigMainFrame::*handler)(wxCommandEvent&))
    {
        // The handler is called straight through the member pointer on this object, so the menu
        // bar, its item ids and the event tables take no part. The event carries only the menu
        // type; a handler that reads its id or event object gets the defaults. Any handler of the
        // window with this signature can be passed, bound to a menu or not.
        wxCommandEvent event(wxEVT_MENU);
        (this->*handler)(event);
    }

    // Refuses new worker threads, as a system out of resources would.
    bool refuseWorkers = false;

protected:
    // Overrides the window's launch hook: while refuseWorkers is set it returns false before the
    // base is called, so no thread is started and the window gets the same false a failed launch
    // gives. When the flag is clear, the base's result passes through unchanged. Tests set the
    // flag before the action that would launch a worker.
    bool LaunchWorker() override { return !refuseWorkers && Velkor_ConfigMainFrame::LaunchWorker(); }
};
