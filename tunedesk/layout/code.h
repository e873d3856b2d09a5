// Generated layout of the configuration program's main window: menus, the four
// notebook pages, the bottom row and the event connections. The handlers only
// skip their events; Velkor_ConfigMainFrame overrides the ones that do work.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Base frame that creates every control and connects each to a virtual handler; the pointers below
// do not own their windows, which belong to the frame through their parents and are destroyed
// after ~MainFrame has disconnected them.
class MainFrame : public wxFrame
{
private:
    // F1 on a control shows its help text (GTK frames have no "?" button).
    void OnContextHelpKey(wxKeyEvent& event);

protected:
    // Owned by the frame once the constructor has passed it to SetMenuBar.
    wxMenuBar* m_menubar;
    // The destructor finds this menu's items by position: 0 Load, 1 Save, 2 Exit.
    wxMenu* m_menuFile;
    // Holds one item, Connection, at position 0.
    wxMenu* m_menuConfig;
    wxMenu* m_menuHelp;
    // Two-row grid: the notebook fills the growable row 0 and the bottom row fills row 1.
    wxFlexGridSizer* m_sizerMain;
    wxNotebook* m_notebook;

    // Page "General"
    wxPanel* m_panelGeneral;
    wxRadioBox* m_radioBoxModeSetting;
    wxStaticText* m_staticTextBecVoltage;
    // Every scroll event type of this slider, the drag steps included, goes to onBecSlider.
    wxSlider* m_sliderBecVoltage;
    wxTextCtrl* m_textCtrlBecVoltage;
    wxStaticText* m_staticTextBecVolt;
    wxRadioBox* m_radioBoxPowerCut;
    wxStaticText* m_staticTextPerCell;
    wxChoice* m_choicePerCell;
    wxCheckBox* m_checkBoxFixedVoltage;
    // Each change of its text, typed or set with SetValue, calls OnTextCtrlFixedVoltage;
    // ChangeValue does not.
    wxTextCtrl* m_textCtrlFixedVoltage;
    wxStaticText* m_staticTextFixedVoltageUnit;
    // One of four battery radio buttons with a handler each; only the button that becomes selected
    // sends an event.
    wxRadioButton* m_radioBtnAccuNixx;
    wxRadioButton* m_radioBtnLiPo;
    wxRadioButton* m_radioBtnLiFe;
    wxStaticText* m_staticTextCellCount;
    wxChoice* m_choiceCellCount;
    wxRadioButton* m_radioBtnAccuCustom;
    wxStaticText* m_staticTextTiming;
    wxChoice* m_choiceTiming;
    wxCheckBox* m_checkBoxAutotiming;
    wxStaticLine* m_staticLineTiming;
    // Kept as a member, so this sizer stays reachable after construction.
    wxBoxSizer* m_sizerPwmFreq;
    wxStaticText* m_staticTextPwmFreq;
    wxSpinCtrl* m_spinCtrlPwmFreq;
    wxStaticLine* m_staticLinePwmFreq;
    wxCheckBox* m_checkBoxFreewheel;
    // Shares OnCheckBoxFreewheelClicked with m_checkBoxFreewheel.
    wxCheckBox* m_checkBoxRegBraking;
    wxStaticText* m_staticTextFwVersion;
    wxTextCtrl* m_textCtrlFwVersion;
    wxStaticText* m_staticTextType;
    wxTextCtrl* m_textCtrlType;
    wxStaticText* m_staticTextSerialNr;
    wxTextCtrl* m_textCtrlSerialNr;
    wxStaticText* m_staticTextState;
    // OnButtonConnectClicked empties it with ChangeValue, which sends no text event, before a
    // connect starts.
    wxTextCtrl* m_textCtrlState;
    wxStaticText* m_staticTextMinStartPwm;
    wxSpinCtrl* m_spinCtrlMinStartPwm;
    wxStaticText* m_staticTextMaxStartPwm;
    wxSpinCtrl* m_spinCtrlMaxStartPwm;
    wxStaticLine* m_staticLineStartPwm;
    wxStaticText* m_staticTextInitialTorque;
    wxChoice* m_choiceInitialTorque;
    wxStaticText* m_staticTextThrResp;
    wxChoice* m_choiceThrResp;
    wxStaticText* m_staticTextThrRespStart;
    wxSpinCtrl* m_spinCtrlThrRespStart;
    wxStaticText* m_staticTextThrottleRespRun;
    wxSpinCtrl* m_spinCtrlThrottleRespRun;
    wxStaticText* m_staticTextThrottleRespExpo;
    wxSpinCtrl* m_spinCtrlThrottleRespExpo;
    wxStaticText* m_staticTextSpinUp100;
    wxButton* m_buttonShowSpinUp;
    wxPanel* m_panelLogo;
    wxStaticText* m_staticTextAddress;
    wxRadioBox* m_radioBoxBrake;
    wxStaticText* m_staticTextBrakeStrength;
    wxSpinCtrl* m_spinCtrlBrakeStrength;
    wxStaticText* m_staticTextBrakeBlank;
    wxFlexGridSizer* m_sizerBrakeLimit;
    wxStaticText* m_staticTextBrakeLimit;
    wxSpinCtrl* m_spinCtrlBrakeLimit;

    // Page "Special"
    wxPanel* m_panelSpecial;
    wxRadioBox* m_radioBoxRpm;
    wxCheckBox* m_checkBoxGovStoreTeachedIn;
    wxStaticText* m_staticTextPValue;
    wxSpinCtrl* m_spinCtrlPValue;
    wxStaticText* m_staticTextIValue;
    wxSpinCtrl* m_spinCtrlIValue;
    wxFlexGridSizer* m_sizerGovParams;
    wxStaticText* m_staticTextMotConst;
    // Each change of its text calls OnTextCtrlMotConstUpdated, a SetValue from code included.
    wxTextCtrl* m_textCtrlMotConst;
    wxStaticText* m_staticTextPGain;
    wxTextCtrl* m_textCtrlPGain;
    wxStaticText* m_staticTextIGain;
    wxTextCtrl* m_textCtrlIGain;
    wxStaticText* m_staticTextKpt1;
    wxTextCtrl* m_textCtrlKpt1;
    wxStaticText* m_staticTextTpt1;
    wxSpinCtrl* m_spinCtrlTpt1;
    wxStaticText* m_staticTextGovSpeed;
    wxTextCtrl* m_textCtrlGovSpeed;
    wxStaticText* m_staticTextMotorPinion;
    wxSpinCtrl* m_spinCtrlMotorPinion;
    wxStaticText* m_staticTextMagnets;
    wxSpinCtrl* m_spinCtrlMagnets;
    wxStaticText* m_staticTextMainGear;
    wxSpinCtrl* m_spinCtrlMainGear;
    wxStaticLine* m_staticLineRpm1;
    wxStaticLine* m_staticLineRpm2;
    wxStaticText* m_staticTextThrottle;
    wxSpinCtrl* m_spinCtrlThrottle;
    wxTextCtrl* m_textCtrlRpm;
    wxStaticText* m_staticTextRpm;
    wxButton* m_buttonRpmCalc;
    wxChoice* m_choiceTeleType;
    wxStaticLine* m_staticLineTelemetry1;
    wxStaticText* m_staticTextAlarmMah;
    wxSpinCtrl* m_spinCtrlAlarmMah;
    wxStaticLine* m_staticLineTelemetry2;
    wxStaticBoxSizer* m_sizerStickValues;
    wxStaticText* m_staticTextStZero;
    wxSpinCtrl* m_spinCtrlStZero;
    wxStaticText* m_staticTextStRange;
    wxSpinCtrl* m_spinCtrlStRange;
    wxStaticText* m_staticTextPpmPeriod;
    // Shares OnSpinCtrlRangeUpdated with m_spinCtrlStRange and m_spinCtrlStRangeId2.
    wxSpinCtrl* m_spinCtrlPpmPeriod;
    wxStaticLine* m_staticLineStick1;
    wxStaticLine* m_staticLineStick2;
    wxCheckBox* m_checkBoxReverse;

    // Page "Advanced"
    wxPanel* m_panelAdvanced;
    wxFlexGridSizer* m_sizerAdvanced;
    wxFlexGridSizer* m_sizerCurrentLimits;
    wxStaticText* m_staticTextMaxCurrentPeaks;
    wxSpinCtrl* m_spinCtrlMaxCurrentPeaks;
    wxStaticText* m_staticTextMaxCurrentPeaksUnit;
    wxFlexGridSizer* m_sizerTorqueControl;
    wxCheckBox* m_checkBoxTorqueType;
    wxFlexGridSizer* m_sizerMinCurrent;
    wxStaticText* m_staticTextMinCurrent;
    wxSpinCtrl* m_spinCtrlMinCurrent;
    wxStaticText* m_staticTextMinCurrentUnit;
    wxStaticLine* m_staticLineCurrent;
    wxFlexGridSizer* m_sizerFineCalibration;
    wxStaticText* m_staticTextFineIGain;
    wxSpinCtrl* m_spinCtrlIGain;
    wxStaticText* m_staticTextIGainPoint;
    // Its value changes go to OnSpinCtrlIGainFractUpdated, separately from m_spinCtrlIGain's
    // handler.
    wxSpinCtrl* m_spinCtrlIGainFract;
    wxStaticText* m_staticTextIGainUnit;
    wxStaticText* m_staticTextFineIOffset;
    wxSpinCtrl* m_spinCtrlIOffset;
    wxStaticText* m_staticTextIOffsetPoint;
    wxSpinCtrl* m_spinCtrlIOffsetFract;
    wxStaticText* m_staticTextIOffsetUnit;
    wxStaticText* m_staticTextAmpCalGain;
    wxTextCtrl* m_textCtrlAmpCalGain;
    wxStaticBoxSizer* m_sizerAdvancedFeatures;
    wxStaticText* m_staticTextPropPositioning;
    wxCheckBox* m_checkBoxPosAfterBrake;
    wxCheckBox* m_checkBoxLockSetup;
    wxCheckBox* m_checkBoxBeepShort;
    wxStaticBoxSizer* m_sizerComOptions;
    wxStaticText* m_staticTextSigInType;
    wxChoice* m_choiceSigInType;
    wxStaticText* m_staticTextId1;
    wxSpinCtrl* m_spinCtrlId1;
    wxStaticLine* m_staticLineComOptions;
    wxStaticText* m_staticTextId2;
    wxSpinCtrl* m_spinCtrlId2;
    wxStaticText* m_staticTextFuncId2;
    wxChoice* m_choiceFuncId2;
    wxStaticText* m_staticTextStZeroId2;
    // This pair reuses the handlers of m_spinCtrlStZero and m_spinCtrlStRange.
    wxSpinCtrl* m_spinCtrlStZeroId2;
    wxStaticText* m_staticTextStRangeId2;
    wxSpinCtrl* m_spinCtrlStRangeId2;

    // Page "Log"
    wxPanel* m_panelLog;
    wxStaticText* m_staticTextRxFails;
    wxTextCtrl* m_textCtrlRxFails;
    wxStaticLine* m_staticLineFail1;
    wxStaticText* m_staticTextOvertemps;
    wxTextCtrl* m_textCtrlOvertemps;
    wxStaticLine* m_staticLineFail2;
    wxStaticText* m_staticTextOvercurrents;
    wxTextCtrl* m_textCtrlOvercurrents;
    wxStaticLine* m_staticLineFail3;
    wxStaticText* m_staticTextResets;
    wxTextCtrl* m_textCtrlResets;
    wxStaticLine* m_staticLineFail4;
    wxStaticText* m_staticTextBatteryLows;
    wxTextCtrl* m_textCtrlBatteryLows;
    wxStaticLine* m_staticLineFail5;
    // Its click runs OnButtonClearClicked, which in this class only skips the event.
    wxButton* m_buttonClear;
    wxStaticText* m_staticTextHeadName;
    wxStaticText* m_staticTextHeadValue;
    wxStaticText* m_staticTextHeadMin;
    wxStaticText* m_staticTextHeadMax;
    wxStaticText* m_staticTextLogBecVoltage;
    wxTextCtrl* m_textCtrlBecVoltageValue;
    wxTextCtrl* m_textCtrlBecVoltageMin;
    wxTextCtrl* m_textCtrlBecVoltageMax;
    wxStaticText* m_staticTextLogBatVoltage;
    wxTextCtrl* m_textCtrlBatVoltageMin;
    wxTextCtrl* m_textCtrlBatVoltageMax;
    wxStaticText* m_staticTextLogSpinSpeed;
    // A selection here runs onChoiceRpmSi.
    wxChoice* m_choiceRpmSi;
    wxTextCtrl* m_textCtrlSpinSpeedMin;
    wxTextCtrl* m_textCtrlSpinSpeedMax;
    wxStaticText* m_staticTextLogSetpoint;
    wxTextCtrl* m_textCtrlSetpointMin;
    wxTextCtrl* m_textCtrlSetpointMax;
    wxStaticText* m_staticTextLogPwm;
    wxTextCtrl* m_textCtrlPwmMin;
    wxTextCtrl* m_textCtrlPwmMax;
    wxStaticText* m_staticTextLogTempAmp;
    wxTextCtrl* m_textCtrlTempAmpMin;
    wxTextCtrl* m_textCtrlTempAmpMax;
    wxStaticText* m_staticTextLogCurPrim;
    wxTextCtrl* m_textCtrlCurPrimMin;
    wxTextCtrl* m_textCtrlCurPrimMax;
    wxStaticText* m_staticTextLogMahConsumed;
    wxTextCtrl* m_textCtrlMahConsumed;
    // Its click runs onButtonResetClicked, which in this class only skips the event.
    wxButton* m_buttonReset;
    wxStaticText* m_staticTextLogAccuRi;
    wxTextCtrl* m_textCtrlAccuRi;
    wxStaticText* m_staticTextLastMessage;
    wxTextCtrl* m_textCtrlLastMessage;

    // Bottom row
    wxButton* m_buttonRead;
    // The only bottom-row button enabled at start; its label switches between Connect and Abort.
    wxButton* m_buttonConnect;
    // Created disabled, like m_buttonRead.
    wxButton* m_buttonWrite;
    wxBoxSizer* m_sizerUserView;
    wxCheckBox* m_checkBoxUserView;
    wxFlexGridSizer* m_sizerProgress;
    // Range 0 to 100; progress events set its value directly.
    wxGauge* m_gaugeProgress;
    wxTextCtrl* m_textCtrlConnection;

    // Page builders, called by the constructor in notebook order.
    void BuildPageGeneral();
    // Each builder runs before the constructor's Connect calls, which use the controls these
    // builders create.
    void BuildPageSpecial();
    void BuildPageAdvanced();
    void BuildPageLog();
    // Appends the second row of m_sizerMain, so the constructor calls it only after the notebook
    // has been added.
    void BuildBottomRow();

    // Virtual event handlers, override them in your derived class
    virtual void OnMenuLoadClicked(wxCommandEvent& event) { event.Skip(); }
    // Each base handler only skips, so the event travels on as if unhandled; an override that does
    // not call Skip ends the event's travel there.
    virtual void OnMenuSaveClicked(wxCommandEvent& event) { event.Skip(); }
    // With only this base version, choosing Exit or pressing Ctrl+Q closes nothing.
    virtual void OnMenuExitClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnMenuConnection(wxCommandEvent& event) { event.Skip(); }
    virtual void OnMenuAbout(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioModeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void onBecSlider(wxScrollEvent& event) { event.Skip(); }
    virtual void OnRadioBoxPowerCutClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCheckBoxFixedVoltageClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnTextCtrlFixedVoltage(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioButtonAccuNixxClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioButtonLiPoClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioButtonLiFeClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioButtonAccuCustomClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnChoiceTimingSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCheckBoxAutotimingClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlPwmFreqUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnCheckBoxFreewheelClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlMinStartPwmUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlMaxStartPwmUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnChoiceThrRespSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlThrRespStartUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlThrottleRespRunUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlThrottleRespExpoUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnShowSpinUpClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioBoxBrakeClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRadioBoxRpmClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void onGovStoreTeachedInClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnTextCtrlMotConstUpdated(wxCommandEvent& event) { event.Skip(); }
    virtual void OnButtonRpmCalcClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void onChoiceTeleType(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlStZeroUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlRangeUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnCheckBoxRevClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnTorqueTypeChoice(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlIGainUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlIGainFractUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlIOffsetUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnSpinCtrlIOffsetFractUpdated(wxSpinEvent& event) { event.Skip(); }
    virtual void OnCheckBoxLockSetupClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCheckBoxBeepShortClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSigInTypeChoice(wxCommandEvent& event) { event.Skip(); }
    virtual void OnButtonClearClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void onChoiceRpmSi(wxCommandEvent& event) { event.Skip(); }
    virtual void onButtonResetClicked(wxCommandEvent& event) { event.Skip(); }
    // Velkor_ConfigMainFrame overrides these three to start, abort and refuse worker jobs.
    virtual void OnButtonReadClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnButtonConnectClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnButtonWriteClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCheckBoxUserViewClicked(wxCommandEvent& event) { event.Skip(); }

public:
    // The size passed here is only a start: the constructor's Fit resizes the frame to its sizer's
    // minimum. wxTAB_TRAVERSAL lets Tab move the focus between the child controls.
    MainFrame(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxT("Velkor Tunedesk"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, -1),
              long style = wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL);
    // Virtual through wxFrame, so deleting the frame through a base pointer still disconnects
    // every handler before the children are destroyed.
    ~MainFrame();
};
