// The 1 to 10 levels that the "P-Value" and "I-Value" spins show for the
// governor gains stored in a record.
#pragma once

#include <cstdint>

int TranslateSetupGovPGainToUserVal(uint8_t pGainFilt);
int TranslateSetupGovIGainToUserVal(uint8_t iGain);
