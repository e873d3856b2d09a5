// Throttle-response presets: which row of the preset table's throttle triples
// a choice of "Slow", "Middle" or "Fast" takes in each operating mode, and the
// spin values a row stands for.
#pragma once

#include "PresetTable.h"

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
