// The record in the controls and back, and the handlers of controls that
// depend on one another.
//
// PLACEHOLDER: the record <-> controls mapping and the dependent-control
// handlers are not built yet. Until then the controls keep the layout's
// values, a connect shows only the headers and the record's state, and Write
// sends the record as it was read or loaded.
#include "Velkor_ConfigMainFrame.h"

void Velkor_ConfigMainFrame::CopyValuesToWidgets() {}

void Velkor_ConfigMainFrame::CopyWidgetValuesToConfig() {}

// Greys out the five controls tied to the second channel. The constructor calls this, so all five
// start disabled. Keep this list the same as EnableMultiChannelFunc's; a control named in only one
// of them would stay locked, or stay open, after a switch.
void Velkor_ConfigMainFrame::DisableMultiChannelFunc()
{
    m_spinCtrlId1->Disable();
    m_spinCtrlId2->Disable();
    m_choiceFuncId2->Disable();
    m_spinCtrlStRangeId2->Disable();
    m_spinCtrlStZeroId2->Disable();
}

// The counterpart of DisableMultiChannelFunc. It lists the same five controls, so one call undoes
// the other whatever order they come in.
void Velkor_ConfigMainFrame::EnableMultiChannelFunc()
{
    m_spinCtrlId1->Enable();
    m_spinCtrlId2->Enable();
    m_choiceFuncId2->Enable();
    m_spinCtrlStRangeId2->Enable();
    m_spinCtrlStZeroId2->Enable();
}

int Velkor_ConfigMainFrame::CorrectSpinGain() { return 0; }  // PLACEHOLDER
int Velkor_ConfigMainFrame::CorrectSpinOffset() { return 0; }  // PLACEHOLDER

// PLACEHOLDER handlers: each still does what the layout's default does.
void Velkor_ConfigMainFrame::onBecSlider(wxScrollEvent& event) { event.Skip(); }
// Skip lets wxWidgets go on looking for further handlers of the event, so the control's own
// processing still happens after this handler returns.
void Velkor_ConfigMainFrame::OnRadioBoxPowerCutClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnCheckBoxFixedVoltageClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnRadioButtonAccuNixxClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnRadioButtonLiPoClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnRadioButtonLiFeClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnRadioButtonAccuCustomClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnChoiceTimingSelected(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnCheckBoxAutotimingClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlPwmFreqUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnCheckBoxFreewheelClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlMinStartPwmUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlMaxStartPwmUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnRadioBoxBrakeClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnRadioBoxRpmClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::onGovStoreTeachedInClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnTextCtrlMotConstUpdated(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnButtonRpmCalcClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlStZeroUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlRangeUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnCheckBoxRevClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnTorqueTypeChoice(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlIGainUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlIGainFractUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlIOffsetUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlIOffsetFractUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnCheckBoxLockSetupClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnCheckBoxBeepShortClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSigInTypeChoice(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnButtonClearClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::onChoiceRpmSi(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::onButtonResetClicked(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnChoiceTeleType(wxCommandEvent& event) { event.Skip(); }
