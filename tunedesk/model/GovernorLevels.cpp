/*
 * Maps a stored governor gain to its level by counting the preset thresholds it reaches.
 */
#include "GovernorLevels.h"

#include "PresetTable.h"

#include <iterator>

namespace {

// 1 plus the number of thresholds that the value reaches.
template <size_t N>
int LevelOf(uint8_t value, const uint8_t (&thresholds)[N])
{
    // Example: thresholds {10, 20, 30} and value 20 give 3.
    int level = 1;
    for (uint8_t t : thresholds)
        if (t <= value)
            ++level;
    return level;
}

} // namespace

int TranslateSetupGovPGainToUserVal(uint8_t pGainFilt)
{
    return LevelOf(pGainFilt, kGovernorPThresholds);
}

int TranslateSetupGovIGainToUserVal(uint8_t iGain)
{
    return LevelOf(iGain, kGovernorIThresholds);
}
