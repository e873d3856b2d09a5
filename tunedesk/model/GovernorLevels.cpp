#include "GovernorLevels.h"

#include <iterator>

namespace {

// 1 plus the number of thresholds that the value reaches.
template <size_t N>
int LevelOf(uint8_t value, const uint8_t (&thresholds)[N])
{
    int level = 1;
    for (uint8_t t : thresholds)
        if (t <= value)
            ++level;
    return level;
}

constexpr uint8_t kPThresholds[] = {6, 13, 24, 34, 43, 56, 71, 91, 126};
constexpr uint8_t kIThresholds[] = {3, 4, 5, 6, 7, 14, 21, 29, 49};

} // namespace

int TranslateSetupGovPGainToUserVal(uint8_t pGainFilt)
{
    return LevelOf(pGainFilt, kPThresholds);
}

int TranslateSetupGovIGainToUserVal(uint8_t iGain)
{
    return LevelOf(iGain, kIThresholds);
}
