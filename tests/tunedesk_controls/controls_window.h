// The configuration window with its controls and record open to the tests,
// and the user's actions on a control: set it, then raise the event that the
// control raises when the user changes it.
#pragma once

#include "Velkor_ConfigMainFrame.h"
#include "user_actions.h"
#include "window_ptr.h"

class ControlsWindow : public Velkor_ConfigMainFrame {
public:
    ControlsWindow() : Velkor_ConfigMainFrame(nullptr) {}

    // Shows `record` as a connect or a file load would.
    void ShowRecord(const EEConfig_tag& record);

    using Velkor_ConfigMainFrame::m_config;
    using Velkor_ConfigMainFrame::m_customBattery;
    using Velkor_ConfigMainFrame::m_modeIndex;

    using MainFrame::m_checkBoxAutotiming;
    using MainFrame::m_checkBoxFreewheel;
    using MainFrame::m_checkBoxRegBraking;
    using MainFrame::m_checkBoxTorqueType;
    using MainFrame::m_choiceFuncId2;
    using MainFrame::m_choiceInitialTorque;
    using MainFrame::m_choiceTiming;
    using MainFrame::m_radioBoxBrake;
    using MainFrame::m_spinCtrlBrakeLimit;
    using MainFrame::m_spinCtrlBrakeStrength;
    using MainFrame::m_spinCtrlId1;
    using MainFrame::m_spinCtrlId2;
    using MainFrame::m_spinCtrlMinCurrent;
    using MainFrame::m_spinCtrlStRangeId2;
    using MainFrame::m_spinCtrlStZeroId2;
    using MainFrame::m_buttonClear;
    using MainFrame::m_buttonReset;
    using MainFrame::m_buttonRpmCalc;
    using MainFrame::m_checkBoxFixedVoltage;
    using MainFrame::m_checkBoxGovStoreTeachedIn;
    using MainFrame::m_choiceCellCount;
    using MainFrame::m_choicePerCell;
    using MainFrame::m_choiceRpmSi;
    using MainFrame::m_choiceSigInType;
    using MainFrame::m_radioBoxPowerCut;
    using MainFrame::m_radioBoxRpm;
    using MainFrame::m_radioBtnAccuCustom;
    using MainFrame::m_radioBtnAccuNixx;
    using MainFrame::m_radioBtnLiFe;
    using MainFrame::m_radioBtnLiPo;
    using MainFrame::m_sliderBecVoltage;
    using MainFrame::m_spinCtrlIGain;
    using MainFrame::m_spinCtrlIGainFract;
    using MainFrame::m_spinCtrlIOffset;
    using MainFrame::m_spinCtrlIOffsetFract;
    using MainFrame::m_spinCtrlMagnets;
    using MainFrame::m_spinCtrlMainGear;
    using MainFrame::m_spinCtrlMotorPinion;
    using MainFrame::m_spinCtrlStRange;
    using MainFrame::m_spinCtrlThrottle;
    using MainFrame::m_staticTextCellCount;
    using MainFrame::m_textCtrlAccuRi;
    using MainFrame::m_textCtrlBatteryLows;
    using MainFrame::m_textCtrlBecVoltage;
    using MainFrame::m_textCtrlFixedVoltage;
    using MainFrame::m_textCtrlLastMessage;
    using MainFrame::m_textCtrlMahConsumed;
    using MainFrame::m_textCtrlMotConst;
    using MainFrame::m_textCtrlOvercurrents;
    using MainFrame::m_textCtrlOvertemps;
    using MainFrame::m_textCtrlResets;
    using MainFrame::m_textCtrlRpm;
    using MainFrame::m_textCtrlRxFails;
    using MainFrame::m_textCtrlSpinSpeedMax;
    using MainFrame::m_textCtrlSpinSpeedMin;
    using MainFrame::m_textCtrlTempAmpMin;
};

using WindowPtr = OwnedWindow<ControlsWindow>;
WindowPtr MakeWindow();
