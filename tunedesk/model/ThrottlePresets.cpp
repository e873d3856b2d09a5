/*
 * Maps a choice and a mode to a preset row, and a row to the spin-up model's inputs. fade is
 * stored inverted, so the model's reload, 252 - fade, equals SoftBlending.
 */
#include "ThrottlePresets.h"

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
        // "Middle" (1) in mode 4 takes row 5, while mode 0 always takes row 3.
        return choice + 4;
    default:
        return -1;
    }
}

ThrottleResponse ThrottleResponseOfRow(const ThrottlePreset& row)
{
    return {row.SoftAccel, row.SoftPower, 252 - row.SoftBlending};
}
