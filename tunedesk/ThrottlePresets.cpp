#include "ThrottlePresets.h"

const uint8_t kThrottlePresets[kThrottlePresetRows][3] = {
    {1, 17, 52},    // helicopter governor modes, "Slow"
    {2, 20, 22},    // helicopter governor modes, "Middle"
    {4, 45, 4},     // helicopter governor modes, "Fast"
    {2, 50, 102},   // external governor, any choice
    {8, 17, 14},    // planes and free mode, "Slow"
    {17, 35, 14},   // planes and free mode, "Middle"
    {50, 100, 14},  // planes and free mode, "Fast"
    {0, 8, 52},     // not used by any choice
};

int ThrottlePresetRow(int modeSelection, int choice)
{
    if (choice < 0 || choice >= kThrottleChoiceCustomized)
        return -1;
    switch (modeSelection) {
    case 0:  // (Heli)Ext.-Gov.
        return 3;
    case 1:  // (Heli)Gov.
    case 2:  // (Heli)Gov. Store
        return choice;
    case 3: case 4: case 5: case 6:  // plane modes and free mode
        return choice + 4;
    default:
        return -1;
    }
}

ThrottleResponse ThrottleResponseOfRow(const uint8_t row[3])
{
    return {row[0], row[1], 252 - row[2]};
}
