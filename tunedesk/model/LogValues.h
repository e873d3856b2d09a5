// The Log page: fail counters, the logged minimum and maximum values, the
// consumed charge, the battery's internal resistance and the last message.
#pragma once

#include <string>

#include "ControlValues.h"
#include "Records.h"

// Spin-speed units of m_choiceRpmSi.
enum SpinSpeedUnit { kHzTwoPole = 0, kRpmTwoPole = 1, kRpmShaft = 2, kRpmTransmission = 3 };

// The text of "Last Message" for a DilaPattern value; empty for an unknown one.
std::string LastMessageText(uint8_t dilaPattern);

// The five fail counters, as integers.
void ShowFailCounters(const EEConfig_tag& rec, ControlValues& c);
// The rows of the log table, the consumed charge, the internal resistance and
// the last message. A pair whose minimum lies above its maximum holds no
// values and leaves its row empty.
void ShowLogValues(const EEConfig_tag& rec, ControlValues& c);
// The spin-speed row in the unit selected in c.choiceRpmSi.
void ShowSpinSpeed(const EEConfig_tag& rec, ControlValues& c);

// "Clear": the five counters become 0 in the record and the texts.
void ClearFailCounters(EEConfig_tag& rec, ControlValues& c);
// "Reset": every logged pair holds no values again, the charge and the last
// message are zeroed, and their texts are emptied.
void ResetLogValues(EEConfig_tag& rec, ControlValues& c);
// Before a Write: the battery voltage, current, spin speed and temperature
// pairs are emptied so the controller logs them afresh.
void ResetLogForWrite(EEConfig_tag& rec);

// The empty pair of the temperature log (a minimum above the maximum).
constexpr int16_t kEmptyTempMin = 210;
constexpr int16_t kEmptyTempMax = -40;
