// How the configuration window's controls depend on each other: what each
// dependent-control handler does to the control values, and the small
// calculations behind them. The window handlers read their controls into a
// ControlValues, call the function here and write the values back.
#pragma once

#include <optional>
#include <string>

#include "ControlValues.h"
#include "Records.h"

// "Accu type" buttons, selected by the user.
void OnAccuNixxSelected(ControlValues& c);
void OnAccuLithiumSelected(ControlValues& c);  // "LiPo" or "LiFe"
void OnAccuCustomSelected(ControlValues& c);
// "Fixed:" ticked or unticked (c.checkBoxFixedVoltage holds the new state).
void OnFixedVoltageToggled(ControlValues& c);
// "Cutoff type": "Off" for a record with a custom battery disables every
// battery control; any other case enables them.
void OnPowerCutChanged(ControlValues& c, uint8_t recordBattType, bool customBattery);

void OnAutotimingToggled(ControlValues& c);
void OnFreewheelToggled(ControlValues& c);
void OnBrakeTypeChanged(ControlValues& c);
// "RPM-Control": "Off" disables the governor parameters; a governor choice
// enables them and writes "0" ("Gov.(Heli) ") or "1" ("Gov. store(Heli)")
// into "Motor const.". The window then re-evaluates the spin-up time.
void OnRpmControlChanged(ControlValues& c);
// "Gov. Store teached in" unticked under "Gov. store(Heli)" withdraws the
// taught store. Returns whether the record changed.
bool OnGovStoreTeachedInToggled(ControlValues& c, EEConfig_tag& rec);
void OnTorqueTypeToggled(ControlValues& c);
// "Com-Type": the multi-channel controls are used by every type but the
// first ("PPM(Std.)").
bool UsesMultiChannel(int sigInType);
void OnSigInTypeChanged(ControlValues& c);

// The hundredths of a calibration value carry its sign only while the whole
// amperes are 0: the lower end of the hundredths range for an integer part.
int HundredthsRangeMin(int integerPart);
// Sets that lower end for the integer part and moves the hundredths into the
// range it gives.
void CorrectHundredths(int integerPart, int& fract, int& fractMin);
// Applies that range to the gain or the offset pair; a hundredths value
// outside the new range becomes its nearest end, as the spin does. Both
// return 0.
int CorrectSpinGain(ControlValues& c);
int CorrectSpinOffset(ControlValues& c);

// The BEC voltage text for a value in tenths of a volt (the slider position
// or the record's BecVoltage).
std::string BecVoltageText(int tenths);

// The motor speed estimate of "Calculate": nothing when the pole count is odd
// or 0 (or, which its spin does not allow, the main gear has no teeth).
std::optional<double> EstimateRpm(int poles, int pinionTeeth, int mainGearTeeth, int stickRange,
                                  uint16_t kMotorExt, int throttlePercent);
// "Calculate" on the controls: writes the estimate into c.textCtrlRpm, or
// leaves it and returns false when the pole count is impossible.
bool OnRpmCalc(ControlValues& c, const EEConfig_tag& rec);

constexpr const char* kImpossiblePolesMessage = "impossible count of poles/magnets";
constexpr const char* kImpossiblePolesCaption = "Error";
