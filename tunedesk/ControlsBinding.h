// Moves the configuration window's control values into a ControlValues and
// back. The conversions and the dependent-control rules work on the plain
// values; this is the only place that knows which control holds which value.
#pragma once

#include "ControlValues.h"

class Velkor_ConfigMainFrame;

// Every control value as the window shows it.
ControlValues ReadControls(const Velkor_ConfigMainFrame& frame);

// Sets each control whose value in `after` differs from `before` (the values
// read before the change); the others stay untouched. Nothing raises an event.
void WriteControls(Velkor_ConfigMainFrame& frame, const ControlValues& before, const ControlValues& after);

// Reads the controls, lets `change` work on the values and writes back what
// it changed.
template <typename Change>
void UpdateControls(Velkor_ConfigMainFrame& frame, Change&& change)
{
    const ControlValues before = ReadControls(frame);
    ControlValues after = before;
    change(after);
    WriteControls(frame, before, after);
}
