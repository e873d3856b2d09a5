// Copies the configuration window's control values back into the parameter
// record before a Write or a Save.
#pragma once

#include "ControlValues.h"
#include "Records.h"

struct ControlsToRecordResult {
    // The record did not carry the record marker; it does now. The window
    // tells the user with kWrongSignatureMessage.
    bool wrongSignature = false;
};

// Writes every field that a control stands for, with rounding, clamps and the
// derived fields; all other fields, the reserved bytes among them, keep their
// values. A text that holds no number and a choice without a selection leave
// their fields as they are, and so does a radio group or check box that
// `kept` marks (the control cannot show the shown record's value, and the user
// has not picked a button or toggled the box since).
// A few controls change on the way (clamped spins, battery controls enabled by
// the fixed-voltage choice), as the window shows them afterwards.
ControlsToRecordResult ControlsToRecord(ControlValues& c, EEConfig_tag& rec, const KeptRecordValues& kept);

constexpr const char* kWrongSignatureMessage = " Wrong Signature!";
constexpr const char* kWrongSignatureCaption = "Warning!";
