// The controller's throttle ramp at start-up, as a step model over plain
// numbers: how many controller ticks the ramped throttle needs to reach 100 %,
// the seconds that makes and the texts that show it.
#pragma once

#include <cstdint>
#include <string>

constexpr int kSpinUpTableSize = 3000;
using SpinUpStepTable = uint16_t[kSpinUpTableSize];

// Tick period of a governor mode, in seconds.
constexpr float kGovernorTickPeriod = 0.05f;

struct SpinUpOutcome {
    int ticks = 0;         // index of the tick whose step makes the sum reach 100 %
    float period = 0.0f;   // tick period actually used (doubled for a start of 0)
    double Seconds() const { return ticks * static_cast<double>(period); }
};

// Runs the ramp: the step starts at `start` (0 counts as 1 with the period
// doubled), grows by one every (252 - fade)-th tick (fade clamped to 0..252,
// a reload of 0 or 1 grows it every tick) until it reaches `run`, and the ramp
// ends in the tick whose step brings the sum to 2 x range. Entry i of `steps`
// receives the step of tick i. The table is never written past its end: a
// range above 1500 stops at the last entry and reports 3000 ticks.
SpinUpOutcome RunSpinUpModel(SpinUpStepTable& steps, int start, int run, int fade, int range, float period);

// The tick period: 0.05 s in a governor mode, else the receiver's signal period.
float SpinUpTickPeriod(bool governorMode, int ppmPeriodMicroseconds);

// "2.9" for 2.94: one decimal, independent of the user's locale.
std::string FormatSpinUpSeconds(double seconds);
// The label of the main window's spin-up button: "2.9 sec.".
std::string SpinUpButtonLabel(double seconds);
