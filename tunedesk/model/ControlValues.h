// The values of the configuration window's controls that the parameter record
// decides or that are copied back into it, without the window itself.
//
// Every member is named after the control it stands for: `choiceTiming` is
// the selection of m_choiceTiming, `textCtrlBecVoltage` the text of
// m_textCtrlBecVoltage, `spinCtrlMagnets` the value of m_spinCtrlMagnets, and
// a member ending in `Enabled` is that control's enabled state. A few flags
// cover a group of controls that always change together; their comments name
// the group. The default values are those of a freshly built window.
//
// The window moves this struct into and out of its controls member by member:
// it reads every control into a ControlValues, lets a conversion or handler
// work on it, and writes the members back (texts with ChangeValue, radio
// buttons and check boxes without events). A conversion that leaves a control
// as it is simply does not change its member, so the window can skip every
// setter whose member still equals what it read; a record value that a
// control cannot take never reaches a member. Selections stay within the
// items (a choice's -1 is no selection), spin values within the ranges below;
// a hundredths spin's range is set before its value.
#pragma once

#include <string>

// The four "Accu type" radio buttons form one group; the value is the record's
// battery type of the selected button.
enum class AccuType { NiXX = 0, LiPo = 1, Custom = 2, LiFe = 3 };

struct SpinRange {
    int min;
    int max;
    int Clamp(long long v) const { return v < min ? min : (v > max ? max : static_cast<int>(v)); }
};

// Ranges of the spins and the slider as the window builds them. A spin takes
// a value outside its range as its nearest end.
namespace SpinRanges {
constexpr SpinRange kBecVoltage{48, 84};   // the slider
constexpr SpinRange kPwmFreq{8, 32};
constexpr SpinRange kMinStartPwm{0, 26};
constexpr SpinRange kMaxStartPwm{0, 31};
constexpr SpinRange kThrRespStart{0, 100};
constexpr SpinRange kThrottleRespRun{1, 200};
constexpr SpinRange kThrottleRespExpo{0, 250};
constexpr SpinRange kBrakeStrength{5, 200};
constexpr SpinRange kBrakeLimit{0, 255};
constexpr SpinRange kLevel{1, 10};         // P-Value, I-Value
constexpr SpinRange kTpt1{1, 255};
constexpr SpinRange kMotorPinion{1, 255};
constexpr SpinRange kMagnets{0, 40};
constexpr SpinRange kMainGear{1, 1800};
constexpr SpinRange kThrottle{0, 100};
constexpr SpinRange kAlarmMah{0, 65535};
constexpr SpinRange kStZero{600, 1900};
constexpr SpinRange kStRange{300, 1500};
constexpr SpinRange kPpmPeriod{3000, 100000};
constexpr SpinRange kMaxCurrentPeaks{1, 655};
constexpr SpinRange kMinCurrent{1, 65536};
constexpr SpinRange kIGain{-15, 30};
constexpr SpinRange kIOffset{-5, 5};
constexpr SpinRange kId{1, 255};
} // namespace SpinRanges

// Item counts of the choices and radio boxes.
namespace ChoiceItems {
constexpr int kModeSetting = 7;
constexpr int kPowerCut = 3;
constexpr int kPerCell = 6;
constexpr int kCellCount = 13;
constexpr int kTiming = 6;
constexpr int kInitialTorque = 4;
constexpr int kThrResp = 4;
constexpr int kBrake = 3;
constexpr int kRpm = 3;
constexpr int kTeleType = 6;
constexpr int kSigInType = 7;
constexpr int kFuncId2 = 3;
constexpr int kRpmSi = 4;
} // namespace ChoiceItems

struct ControlValues {
    // Page "General"
    int radioBoxModeSetting = 0;
    bool becEnabled = true; // m_staticTextBecVoltage, m_sliderBecVoltage, m_textCtrlBecVoltage,
                            // m_staticTextLogBecVoltage, m_textCtrlBecVoltageMin, m_textCtrlBecVoltageMax
    int sliderBecVoltage = 50;
    std::string textCtrlBecVoltage = "?,?";
    int radioBoxPowerCut = 0;
    int choicePerCell = 3;
    bool choicePerCellEnabled = true;
    bool checkBoxFixedVoltage = false;
    bool checkBoxFixedVoltageEnabled = true;
    std::string textCtrlFixedVoltage;
    bool textCtrlFixedVoltageEnabled = true;
    AccuType accuType = AccuType::LiPo;  // m_radioBtnAccuNixx, m_radioBtnLiPo, m_radioBtnAccuCustom, m_radioBtnLiFe
    bool radioBtnsNixxLiPoLiFeEnabled = true; // m_radioBtnAccuNixx, m_radioBtnLiPo, m_radioBtnLiFe
    bool radioBtnAccuCustomEnabled = true;
    bool staticTextCellCountEnabled = true;
    int choiceCellCount = 0;
    bool choiceCellCountEnabled = true;
    int choiceTiming = 3;
    bool choiceTimingEnabled = true;
    bool checkBoxAutotiming = false;
    int spinCtrlPwmFreq = 24;
    bool checkBoxFreewheel = false;
    bool checkBoxRegBraking = false;
    bool checkBoxRegBrakingEnabled = true;
    int spinCtrlMinStartPwm = 0;
    int spinCtrlMaxStartPwm = 3;
    int choiceInitialTorque = 3;
    int choiceThrResp = -1;              // no entry selected
    int spinCtrlThrRespStart = 35;
    int spinCtrlThrottleRespRun = 70;
    int spinCtrlThrottleRespExpo = 120;
    int radioBoxBrake = 0;
    int spinCtrlBrakeStrength = 5;
    bool spinCtrlBrakeStrengthEnabled = true;
    int spinCtrlBrakeLimit = 0;
    bool spinCtrlBrakeLimitEnabled = true;

    // Page "Special"
    int radioBoxRpm = 1;
    bool checkBoxGovStoreTeachedIn = true;
    int spinCtrlPValue = 0;
    int spinCtrlIValue = 0;
    std::string textCtrlMotConst;
    std::string textCtrlPGain;
    std::string textCtrlIGain;
    std::string textCtrlKpt1;
    std::string textCtrlGovSpeed;
    bool govTextsEnabled = false; // m_textCtrlMotConst, m_textCtrlPGain, m_textCtrlIGain,
                                  // m_textCtrlKpt1, m_textCtrlGovSpeed
    int spinCtrlTpt1 = 78;
    bool spinCtrlTpt1Enabled = true;
    int spinCtrlMotorPinion = 1;
    int spinCtrlMagnets = 2;
    int spinCtrlMainGear = 1;
    int spinCtrlThrottle = 83;
    std::string textCtrlRpm;
    bool buttonRpmCalcEnabled = false;
    int choiceTeleType = 0;
    int spinCtrlAlarmMah = 2500;
    int spinCtrlStZero = 1000;
    int spinCtrlStRange = 1000;
    int spinCtrlPpmPeriod = 18000;

    // Page "Advanced"
    int spinCtrlMaxCurrentPeaks = 1;
    bool checkBoxTorqueType = false;
    int spinCtrlMinCurrent = 1;
    bool spinCtrlMinCurrentEnabled = true;
    int spinCtrlIGain = 0;
    int spinCtrlIGainFract = 0;
    int spinCtrlIGainFractMin = -99;     // the range is this to 99
    int spinCtrlIOffset = 0;
    int spinCtrlIOffsetFract = 0;
    int spinCtrlIOffsetFractMin = -99;   // the range is this to 99
    std::string staticTextAmpCalGain = "AmpCalGain";
    std::string textCtrlAmpCalGain = "????";
    bool checkBoxLockSetup = false;
    bool checkBoxBeepShort = false;
    int choiceSigInType = 0;
    int spinCtrlId1 = 0;
    int spinCtrlId2 = 0;
    int choiceFuncId2 = 0;
    bool multiChannelEnabled = false; // m_spinCtrlId1, m_spinCtrlId2, m_choiceFuncId2,
                                      // m_spinCtrlStRangeId2, m_spinCtrlStZeroId2

    // Page "Log"
    std::string textCtrlRxFails = "0";
    std::string textCtrlOvertemps = "0";
    std::string textCtrlOvercurrents = "0";
    std::string textCtrlResets = "0";
    std::string textCtrlBatteryLows = "0";
    std::string textCtrlBecVoltageMin = "0";
    std::string textCtrlBecVoltageMax = "0";
    std::string textCtrlBatVoltageMin = "0";
    std::string textCtrlBatVoltageMax = "0";
    int choiceRpmSi = 0;
    std::string textCtrlSpinSpeedMin = "0";
    std::string textCtrlSpinSpeedMax = "0";
    std::string textCtrlSetpointMin = "0";
    std::string textCtrlSetpointMax = "0";
    std::string textCtrlPwmMin = "0";
    std::string textCtrlPwmMax = "0";
    std::string textCtrlTempAmpMin = "0";
    std::string textCtrlTempAmpMax = "0";
    std::string textCtrlCurPrimMin = "0";
    std::string textCtrlCurPrimMax = "0";
    std::string textCtrlMahConsumed = "0";
    std::string textCtrlAccuRi;
    std::string textCtrlLastMessage = "NO_ERROR_NO_WARNING";
};

// Record values that their control cannot show: one that no button of a radio
// group stands for (a GTK radio group always has a button selected), or one
// other than 0 and 1 behind a check box. Such a control goes on showing what it
// showed before; copying the controls back keeps the record's value until the
// user picks a button of that group or toggles that box.
struct KeptRecordValues {
    bool batteryType = false;   // BattType 4 or more ("Accu type")
    bool rpmControl = false;    // DisableGovMode 2 or more ("RPM-Control")
    bool autotiming = false;    // Autotiming 2 or more ("Autotiming")
};

// What the window remembers about the record it shows besides the controls.
struct ShownRecordState {
    int modeIndex = 0;          // (ProgrammedMode & 7) - 1: -1 to 6
    bool customBattery = false; // the shown record's battery type is Custom
    KeptRecordValues kept;
};
