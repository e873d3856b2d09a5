// Operating modes and their presets.
//
// PLACEHOLDER: mode switching is not built yet; the radio box changes nothing.
#include "Velkor_ConfigMainFrame.h"

bool Velkor_ConfigMainFrame::PerformModeSwitch(int) { return false; }

void Velkor_ConfigMainFrame::OnRadioModeChanged(wxCommandEvent& event) { event.Skip(); }
