// The spin-up time of the throttle response, its presets and the calculator.
//
// PLACEHOLDER: the spin-up evaluation and its handlers are not built yet.
#include "Velkor_ConfigMainFrame.h"

int Velkor_ConfigMainFrame::EvaluateSpinUp(int, int, int, int, float) { return 0; }

void Velkor_ConfigMainFrame::EvalSpinUp() {}

void Velkor_ConfigMainFrame::OpenSpinUpCalculator() {}

void Velkor_ConfigMainFrame::OnChoiceThrRespSelected(wxCommandEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlThrRespStartUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlThrottleRespRunUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnSpinCtrlThrottleRespExpoUpdated(wxSpinEvent& event) { event.Skip(); }
void Velkor_ConfigMainFrame::OnShowSpinUpClicked(wxCommandEvent& event) { event.Skip(); }
