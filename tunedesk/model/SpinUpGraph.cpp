/*
 * Turns spin-up model runs into drawable curves. ComputeSpinUpGraph runs the model twice in the
 * caller's work table, once from the start response and once from the running response. Each run's
 * steps become falling points before the next run overwrites the table. A curve's marker and text
 * sit at its tick count.
 */
#include "SpinUpGraph.h"

std::vector<SpinUpGraphPoint> SpinUpCurvePoints(const SpinUpStepTable& steps, int ticks)
{
    std::vector<SpinUpGraphPoint> points;
    if (ticks < 1)
        return points;
    if (ticks > kSpinUpTableSize)
        ticks = kSpinUpTableSize;

    // The step of the completing tick is left out of the total, so the last
    // point lands at (or just above) the top.
    long long total = 0;
    for (int i = 0; i < ticks; ++i)
        total += steps[i];
    if (total == 0)
        return points;

    points.reserve(ticks + 1);
    points.push_back({0, kSpinUpGraphBottom});
    // Counting from 1 shifts every point: steps 2, 2, 2 (total 6) give (2, 200) and then (3, 66)
    // after (0, 400).
    long long reached = 1;
    for (int i = 0; i < ticks; ++i) {
        reached += steps[i];
        points.push_back({i + 2, static_cast<int>(kSpinUpGraphBottom * (total - reached) / total)});
    }
    return points;
}

namespace {

SpinUpGraphCurve ComputeCurve(SpinUpStepTable& steps, int start, const SpinUpSettings& settings,
                              const char* name, int textY)
{
    SpinUpGraphCurve curve;
    const float period = SpinUpTickPeriod(settings.governorMode, settings.ppmPeriodMicroseconds);
    curve.outcome = RunSpinUpModel(steps, start, settings.run, settings.fade, settings.range, period);
    curve.points = SpinUpCurvePoints(steps, curve.outcome.ticks);
    curve.markerX = curve.outcome.ticks;
    curve.textAt = {curve.outcome.ticks, textY};
    curve.text = std::string(name) + ":" + FormatSpinUpSeconds(curve.outcome.Seconds()) + " sec.(100%)";
    return curve;
}

}  // namespace

SpinUpGraph ComputeSpinUpGraph(SpinUpStepTable& steps, const SpinUpSettings& settings)
{
    SpinUpGraph graph;
    graph.spinUp = ComputeCurve(steps, settings.start, settings, "SpinUp", 320);
    // The ramp starts at run and cannot grow past it, so for a run that fits 16 bits the bail-out
    // step stays constant.
    graph.bailOut = ComputeCurve(steps, settings.run, settings, "Bailout", kSpinUpMarkerBottom);
    return graph;
}
