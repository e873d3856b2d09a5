// Throttle-response presets: the rows of (SoftAccel, SoftPower, SoftBlending)
// that the window's preset table holds, which row a choice of "Slow",
// "Middle" or "Fast" takes in each operating mode, and the spin values a row
// stands for.
#pragma once

#include <cstdint>

struct ThrottlePreset {
    uint8_t SoftAccel;
    uint8_t SoftPower;
    uint8_t SoftBlending;
};

// Rows 0-2: helicopter governor modes "Slow", "Middle", "Fast"; row 3:
// external governor, any choice; rows 4-6: plane and free modes "Slow",
// "Middle", "Fast"; row 7 is not used.
constexpr int kThrottlePresetRows = 8;
constexpr ThrottlePreset kThrottlePresets[kThrottlePresetRows] = {
    {1, 17, 52}, {2, 20, 22}, {4, 45, 4}, {2, 50, 102},
    {8, 17, 14}, {17, 35, 14}, {50, 100, 14}, {0, 8, 52},
};
static_assert(sizeof kThrottlePresets == kThrottlePresetRows * 3, "three bytes per row");

// The throttle-response choice's "Customized" entry, which has no preset row.
constexpr int kThrottleChoiceCustomized = 3;

// Row for a choice (0 "Slow", 1 "Middle", 2 "Fast") in a mode (the "Mode
// Setting" radio item, 0 to 6); -1 for "Customized" or anything out of range.
int ThrottlePresetRow(int modeSelection, int choice);

struct ThrottleResponse {
    int start = 0;  // "StartResp:", the record's SoftAccel
    int run = 0;    // "RunResp:", SoftPower
    int fade = 0;   // "FadeSpeed:", 252 - SoftBlending
};

ThrottleResponse ThrottleResponseOfRow(const ThrottlePreset& row);
