// What the spin-up graph draws, computed without a window: the spin-up curve
// (red), the bail-out curve (blue, the ramp restarted at the running response)
// and the marker line and text of each. Coordinates are pixels of the graph
// panel, y growing downwards; the drawing does not scale with the panel.
#pragma once

#include "SpinUpModel.h"

#include <string>
#include <vector>

struct SpinUpGraphPoint {
    int x = 0;
    int y = 0;
    bool operator==(const SpinUpGraphPoint& other) const { return x == other.x && y == other.y; }
};

struct SpinUpGraphCurve {
    std::vector<SpinUpGraphPoint> points;  // connected line segments; empty when nothing is drawn
    SpinUpOutcome outcome;
    int markerX = 0;                       // white line from (markerX, 0) to (markerX, kSpinUpMarkerBottom)
    SpinUpGraphPoint textAt;               // top left of the text
    std::string text;                      // "SpinUp:5.6 sec.(100%)"
};

struct SpinUpGraph {
    SpinUpGraphCurve spinUp;
    SpinUpGraphCurve bailOut;
};

struct SpinUpSettings {
    int start = 0;
    int run = 0;
    int fade = 0;
    int range = 0;
    bool governorMode = false;
    int ppmPeriodMicroseconds = 0;
};

constexpr int kSpinUpGraphBottom = 400;
constexpr int kSpinUpMarkerBottom = 308;

// The points of one curve from the steps of a model run: (0, 400), then one
// point per tick from x 2 on, falling to y 0 when the sum is complete.
std::vector<SpinUpGraphPoint> SpinUpCurvePoints(const SpinUpStepTable& steps, int ticks);

// Both curves for the given settings; `steps` is the caller's work table.
SpinUpGraph ComputeSpinUpGraph(SpinUpStepTable& steps, const SpinUpSettings& settings);
