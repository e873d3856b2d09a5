// The record in the controls and back, and the handlers of controls that
// depend on one another. The rules live in RecordToControls, ControlsToRecord,
// DependentControls and LogValues; these members only move the control values
// in and out (ControlsBinding) and show the message boxes.
#include "Velkor_ConfigMainFrame.h"

#include <wx/msgdlg.h>

#include "ControlsBinding.h"
#include "ControlsToRecord.h"
#include "DependentControls.h"
#include "LogValues.h"
#include "RecordToControls.h"

void Velkor_ConfigMainFrame::CopyValuesToWidgets()
{
    // The mode index and the custom-battery flag go in through the state, and RecordToControls may
    // change them; m_customBattery is stored as an int, so true and false become 1 and 0.
    ShownRecordState state;
    state.modeIndex = m_modeIndex;
    state.customBattery = m_customBattery != 0;
    UpdateControls(*this, [&](ControlValues& c) { RecordToControls(m_config, c, state); });
    m_modeIndex = state.modeIndex;
    m_customBattery = state.customBattery ? 1 : 0;
    // state.kept marks the record values that RecordToControls left out of the controls;
    // ControlsToRecord gets the same flags back, and each user handler below clears its own flag
    // before it changes the matching control.
    m_keptRecordValues = state.kept;
    // The spin-up time depends on the throttle-response spins, the stick
    // values and whether speed control is on: all of them are set by now.
    EvalSpinUp();
}

void Velkor_ConfigMainFrame::CopyWidgetValuesToConfig()
{
    // The result is filled inside the lambda and checked only after UpdateControls returns, so the
    // message box opens after the controls have been updated.
    ControlsToRecordResult result;
    UpdateControls(*this, [&](ControlValues& c) { result = ControlsToRecord(c, m_config, m_keptRecordValues); });
    if (result.wrongSignature)
        wxMessageBox(wxString::FromUTF8(kWrongSignatureMessage), wxString::FromUTF8(kWrongSignatureCaption),
                     wxOK | wxICON_INFORMATION, this);
}

// These five controls form the multiChannelEnabled group of the binding table, so the next
// ReadControls sees the state set here.
void Velkor_ConfigMainFrame::DisableMultiChannelFunc()
{
    m_spinCtrlId1->Disable();
    m_spinCtrlId2->Disable();
    m_choiceFuncId2->Disable();
    m_spinCtrlStRangeId2->Disable();
    m_spinCtrlStZeroId2->Disable();
}

void Velkor_ConfigMainFrame::EnableMultiChannelFunc()
{
    m_spinCtrlId1->Enable();
    m_spinCtrlId2->Enable();
    m_choiceFuncId2->Enable();
    m_spinCtrlStRangeId2->Enable();
    m_spinCtrlStZeroId2->Enable();
}

// The member has the same name as the free function, so the :: is needed to reach the free one;
// the member always returns 0.
int Velkor_ConfigMainFrame::CorrectSpinGain()
{
    UpdateControls(*this, [](ControlValues& c) { ::CorrectSpinGain(c); });
    return 0;
}

int Velkor_ConfigMainFrame::CorrectSpinOffset()
{
    UpdateControls(*this, [](ControlValues& c) { ::CorrectSpinOffset(c); });
    return 0;
}

// --- Page "General" ---------------------------------------------------------

void Velkor_ConfigMainFrame::onBecSlider(wxScrollEvent&)
{
    // Only the voltage text follows the slider; the slider value itself is read and not changed.
    UpdateControls(*this, [](ControlValues& c) { c.textCtrlBecVoltage = BecVoltageText(c.sliderBecVoltage); });
}

void Velkor_ConfigMainFrame::OnRadioBoxPowerCutClicked(wxCommandEvent&)
{
    // The battery type comes from the record and the custom flag from the window, not from the
    // controls.
    UpdateControls(*this, [&](ControlValues& c) { OnPowerCutChanged(c, m_config.BattType, m_customBattery != 0); });
}

// The battery handlers below are the user's picks in the "Accu type" group
// (the fixed-voltage box selects a button too): from then on the group's
// button is stored.
void Velkor_ConfigMainFrame::OnCheckBoxFixedVoltageClicked(wxCommandEvent&)
{
    // The flag is cleared before the controls change, so the new button is what ControlsToRecord
    // stores.
    m_keptRecordValues.batteryType = false;
    UpdateControls(*this, OnFixedVoltageToggled);
}

void Velkor_ConfigMainFrame::OnRadioButtonAccuNixxClicked(wxCommandEvent&)
{
    m_keptRecordValues.batteryType = false;
    UpdateControls(*this, OnAccuNixxSelected);
}

void Velkor_ConfigMainFrame::OnRadioButtonLiPoClicked(wxCommandEvent&)
{
    m_keptRecordValues.batteryType = false;
    UpdateControls(*this, OnAccuLithiumSelected);
}

void Velkor_ConfigMainFrame::OnRadioButtonLiFeClicked(wxCommandEvent&)
{
    m_keptRecordValues.batteryType = false;
    // LiFe uses the same lithium handler as LiPo; the button that was clicked is what tells the
    // two apart.
    UpdateControls(*this, OnAccuLithiumSelected);
}

void Velkor_ConfigMainFrame::OnRadioButtonAccuCustomClicked(wxCommandEvent&)
{
    m_keptRecordValues.batteryType = false;
    UpdateControls(*this, OnAccuCustomSelected);
}

// The user's toggle: from then on the box's state is stored.
void Velkor_ConfigMainFrame::OnCheckBoxAutotimingClicked(wxCommandEvent&)
{
    m_keptRecordValues.autotiming = false;
    UpdateControls(*this, OnAutotimingToggled);
}

void Velkor_ConfigMainFrame::OnCheckBoxFreewheelClicked(wxCommandEvent&)
{
    // Freewheel and brake have no kept flag, so these handlers only update the dependent controls.
    UpdateControls(*this, OnFreewheelToggled);
}

void Velkor_ConfigMainFrame::OnRadioBoxBrakeClicked(wxCommandEvent&)
{
    UpdateControls(*this, OnBrakeTypeChanged);
}

// These controls take effect only when the record is written or saved.
void Velkor_ConfigMainFrame::OnChoiceTimingSelected(wxCommandEvent&) {}
void Velkor_ConfigMainFrame::OnSpinCtrlPwmFreqUpdated(wxSpinEvent&) {}
void Velkor_ConfigMainFrame::OnSpinCtrlMinStartPwmUpdated(wxSpinEvent&) {}
void Velkor_ConfigMainFrame::OnSpinCtrlMaxStartPwmUpdated(wxSpinEvent&) {}

// --- Page "Special" ---------------------------------------------------------

void Velkor_ConfigMainFrame::OnRadioBoxRpmClicked(wxCommandEvent&)
{
    m_keptRecordValues.rpmControl = false;
    UpdateControls(*this, OnRpmControlChanged);
    // The spin-up time depends on whether speed control is on, so it is recomputed after
    // OnRpmControlChanged has set the controls.
    EvalSpinUp();
}

void Velkor_ConfigMainFrame::onGovStoreTeachedInClicked(wxCommandEvent&)
{
    // The handler receives the record too, because the teach-in box depends on values held in
    // m_config.
    UpdateControls(*this, [&](ControlValues& c) { OnGovStoreTeachedInToggled(c, m_config); });
}

void Velkor_ConfigMainFrame::OnButtonRpmCalcClicked(wxCommandEvent&)
{
    bool estimated = true;
    UpdateControls(*this, [&](ControlValues& c) { estimated = OnRpmCalc(c, m_config); });
    // The message is shown only when OnRpmCalc returns false; the value of estimated comes from
    // the lambda.
    if (!estimated)
        wxMessageBox(wxString::FromUTF8(kImpossiblePolesMessage), wxString::FromUTF8(kImpossiblePolesCaption),
                     wxOK | wxICON_INFORMATION, this);
}

void Velkor_ConfigMainFrame::OnSpinCtrlRangeUpdated(wxSpinEvent&)
{
    // The stick range only changes the spin-up time, so no other control is updated here.
    EvalSpinUp();
}

void Velkor_ConfigMainFrame::OnTextCtrlMotConstUpdated(wxCommandEvent&) {}
void Velkor_ConfigMainFrame::OnSpinCtrlStZeroUpdated(wxSpinEvent&) {}
void Velkor_ConfigMainFrame::OnCheckBoxRevClicked(wxCommandEvent&) {}

// --- Page "Advanced" --------------------------------------------------------

void Velkor_ConfigMainFrame::OnTorqueTypeChoice(wxCommandEvent&)
{
    UpdateControls(*this, OnTorqueTypeToggled);
}

void Velkor_ConfigMainFrame::OnSpinCtrlIGainUpdated(wxSpinEvent&)
{
    // The integer part and the hundredths spin form one value, so both handlers run the same
    // correction.
    CorrectSpinGain();
}

void Velkor_ConfigMainFrame::OnSpinCtrlIGainFractUpdated(wxSpinEvent&)
{
    CorrectSpinGain();
}

void Velkor_ConfigMainFrame::OnSpinCtrlIOffsetUpdated(wxSpinEvent&)
{
    CorrectSpinOffset();
}

void Velkor_ConfigMainFrame::OnSpinCtrlIOffsetFractUpdated(wxSpinEvent&)
{
    CorrectSpinOffset();
}

void Velkor_ConfigMainFrame::OnSigInTypeChoice(wxCommandEvent&)
{
    UpdateControls(*this, OnSigInTypeChanged);
}

void Velkor_ConfigMainFrame::OnCheckBoxLockSetupClicked(wxCommandEvent&) {}
void Velkor_ConfigMainFrame::OnCheckBoxBeepShortClicked(wxCommandEvent&) {}

// --- Page "Log" -------------------------------------------------------------

void Velkor_ConfigMainFrame::OnButtonClearClicked(wxCommandEvent&)
{
    // Both the record's counters and their text controls are cleared in one update.
    UpdateControls(*this, [&](ControlValues& c) { ClearFailCounters(m_config, c); });
}

void Velkor_ConfigMainFrame::onButtonResetClicked(wxCommandEvent&)
{
    UpdateControls(*this, [&](ControlValues& c) { ResetLogValues(m_config, c); });
}

void Velkor_ConfigMainFrame::onChoiceRpmSi(wxCommandEvent&)
{
    // The spin speeds are shown again from m_config in the unit that choiceRpmSi now selects.
    UpdateControls(*this, [&](ControlValues& c) { ShowSpinSpeed(m_config, c); });
}

// --- Menu -------------------------------------------------------------------

void Velkor_ConfigMainFrame::OnMenuLoadClicked(wxCommandEvent& event)
{
    // The menu items forward their event to the same file routines that the other file commands
    // use.
    FileOpen(event);
}

void Velkor_ConfigMainFrame::OnMenuSaveClicked(wxCommandEvent& event)
{
    FileSave(event);
}
