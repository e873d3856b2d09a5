// Fixed presets of the configuration window: throttle-response triples and the
// governor gain levels behind the "P-Value" and "I-Value" spins.
#pragma once

#include "ThrottlePresets.h"

#include <cstdint>

struct GovernorPLevel {
    uint8_t PGain;
    uint8_t PGainFilt;   // DGain takes the same value
    uint8_t PGainFilter;
};

// Row n belongs to "P-Value" n + 1.
constexpr GovernorPLevel kGovernorPLevels[10] = {
    {40, 4, 78}, {60, 8, 78}, {80, 18, 78}, {100, 28, 78}, {130, 38, 78},
    {140, 50, 78}, {150, 60, 78}, {160, 80, 78}, {180, 100, 78}, {220, 150, 78},
};

// Entry n is the IGain of "I-Value" n + 1.
constexpr uint8_t kGovernorILevels[10] = {2, 3, 4, 5, 6, 10, 16, 24, 32, 64};
