// Shows a parameter record in the configuration window's control values.
#pragma once

#include "ControlValues.h"
#include "Records.h"

// Sets every control value that stands for a record field, with unit
// conversions and the enabled states that depend on the record, and runs the
// dependent-control rules that the window would run on the user's clicks.
// `c` holds the controls as they are. A record value that no item of a choice
// stands for clears that choice's selection; one that no button of a radio
// group stands for leaves the group as it is, and so does an Autotiming of 2
// or more with its check box (each such control is then marked in
// `state.kept`); a spin takes a value outside its range as its nearest end.
// c.choiceRpmSi selects the unit of the spin-speed row.
//
// The record changes in one place: a PpmPeriod of 769 becomes 18000.
// The window re-evaluates the spin-up time afterwards.
void RecordToControls(EEConfig_tag& rec, ControlValues& c, ShownRecordState& state);

// The throttle-response entry ("Slow", "Middle", "Fast", "Customized") that a
// mode and its spin-up fields make.
int ClassifyThrottleResponse(uint8_t programmedMode, uint8_t softAccel, uint8_t softBlending);

// The mode radio item of a ProgrammedMode, or -1 when no item fits.
int ModeSettingSelection(uint8_t programmedMode);

// The "RPM-Control" item a record stands for: "Off" when DisableGovMode is 1;
// with 0, "Gov.(Heli) " for a KMotor of 0 and "Gov. store(Heli)" otherwise;
// -1 for any other DisableGovMode.
int RpmControlSelection(const EEConfig_tag& rec);
