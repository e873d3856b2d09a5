// The fixed presets of the configuration window, in one table: the
// throttle-response triples and the governor gain levels behind the "P-Value"
// and "I-Value" spins, with the thresholds that turn stored gains back into
// levels.
#pragma once

#include <cstdint>

struct ThrottlePreset {
    uint8_t SoftAccel;
    uint8_t SoftPower;
    uint8_t SoftBlending;
};

struct GovernorPLevel {
    uint8_t PGain;
    uint8_t PGainFilt;   // DGain takes the same value
    uint8_t PGainFilter;
};

struct PresetTable {
    // Rows 0-2: helicopter governor modes "Slow", "Middle", "Fast"; row 3:
    // external governor, any choice; rows 4-6: plane and free modes "Slow",
    // "Middle", "Fast"; row 7 is not used.
    ThrottlePreset throttle[8];
    GovernorPLevel governorP[10];  // row n belongs to "P-Value" n + 1
    uint8_t governorI[10];         // entry n is the IGain of "I-Value" n + 1
};
static_assert(sizeof(PresetTable) == 64, "one byte per preset value");

constexpr PresetTable kPresetTable = {
    {{1, 17, 52}, {2, 20, 22}, {4, 45, 4}, {2, 50, 102}, {8, 17, 14}, {17, 35, 14}, {50, 100, 14}, {0, 8, 52}},
    {{40, 4, 78}, {60, 8, 78}, {80, 18, 78}, {100, 28, 78}, {130, 38, 78},
     {140, 50, 78}, {150, 60, 78}, {160, 80, 78}, {180, 100, 78}, {220, 150, 78}},
    {2, 3, 4, 5, 6, 10, 16, 24, 32, 64},
};

// A stored PGainFilt (or IGain) shows as level 1 plus the number of these
// thresholds it reaches.
constexpr uint8_t kGovernorPThresholds[9] = {6, 13, 24, 34, 43, 56, 71, 91, 126};
constexpr uint8_t kGovernorIThresholds[9] = {3, 4, 5, 6, 7, 14, 21, 29, 49};
