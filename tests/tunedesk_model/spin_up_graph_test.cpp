/*
 * Checks the spin-up and bail-out curves that ComputeSpinUpGraph builds from a SpinUpSettings and
 * a zeroed SpinUpStepTable. Each curve is checked for its points, the fall per pixel column, its
 * marker column and its text label with that label's position. GrowingExample supplies one
 * settings set, and most tests change a single field of it. RunSpinUpModel and SpinUpCurvePoints
 * are also called directly, to check a curve whose last point lies above the top.
 */
#include "SpinUpGraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<SpinUpGraphPoint>;

SpinUpSettings GrowingExample()
{
    SpinUpSettings settings;
    settings.start = 4;
    settings.run = 45;
    settings.fade = 248;
    settings.range = 1000;
    settings.governorMode = true;
    return settings;
}

TEST(SpinUpGraph, CurvesOfTheGrowingExample)
{
    // Zero-initialised scratch table in which the model leaves its per-tick steps.
    SpinUpStepTable table{};
    const SpinUpGraph graph = ComputeSpinUpGraph(table, GrowingExample());

    const SpinUpGraphCurve& red = graph.spinUp;
    // There are 113 points: one at x 0, then one per column from x 2 to 113, one column past the
    // marker at 112. The first four points show that x 1 is skipped.
    ASSERT_EQ(red.points.size(), 113u);
    EXPECT_EQ(Points(red.points.begin(), red.points.begin() + 4), (Points{{0, 400}, {2, 398}, {3, 398}, {4, 397}}));
    EXPECT_EQ(red.points.back().x, 113);
    EXPECT_EQ(red.points.back().y, 0);
    EXPECT_EQ(red.markerX, 112);
    // The label sits on the marker column, and 5.6 sec. is 112 ticks times 0.05 s.
    EXPECT_EQ(red.textAt, (SpinUpGraphPoint{112, 320}));
    EXPECT_EQ(red.text, "SpinUp:5.6 sec.(100%)");

    // Bail-out: the ramp restarted at the running response, a constant 45.
    const SpinUpGraphCurve& blue = graph.bailOut;
    // 44 ticks at 0.05 s give the 2.2 sec. of the label, which sits at kSpinUpMarkerBottom instead
    // of on the curve.
    EXPECT_EQ(blue.outcome.ticks, 44);
    EXPECT_EQ(blue.points.back().x, 45);
    EXPECT_EQ(blue.markerX, 44);
    EXPECT_EQ(blue.textAt, (SpinUpGraphPoint{44, kSpinUpMarkerBottom}));
    EXPECT_EQ(blue.text, "Bailout:2.2 sec.(100%)");
}

// The curve falls monotonically from the bottom, one pixel column per tick.
TEST(SpinUpGraph, CurveFallsOneColumnPerTick)
{
    SpinUpStepTable table{};
    const SpinUpGraph graph = ComputeSpinUpGraph(table, GrowingExample());
    const Points& points = graph.spinUp.points;
    // Starts at 2 so that the jump from x 0 to x 2 between the first two points is not checked.
    for (size_t i = 2; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, points[i - 1].x + 1);
        EXPECT_LE(points[i].y, points[i - 1].y);
    }
}

// A total of at most 400 lets the last point go above the top, truncated toward zero.
TEST(SpinUpGraph, SmallTotalEndsAboveTheTop)
{
    SpinUpStepTable table{};
    // Start and run of 10 keep the step at 10. Only the tick count and the table reach
    // SpinUpCurvePoints, whose last point lies at x ticks + 1.
    const SpinUpOutcome outcome = RunSpinUpModel(table, 10, 10, 0, 20, 0.05f);  // 10 per tick, limit 40
    ASSERT_EQ(outcome.ticks, 3);                                                 // total before it 30
    EXPECT_EQ(SpinUpCurvePoints(table, outcome.ticks),
              (Points{{0, 400}, {2, 253}, {3, 120}, {4, -13}}));
}

TEST(SpinUpGraph, RangeZeroDrawsNoCurve)
{
    // Range 0 gives zero ticks, so both curves are empty and marker and label fall back to column
    // 0.
    SpinUpSettings settings = GrowingExample();
    settings.range = 0;
    SpinUpStepTable table{};
    const SpinUpGraph graph = ComputeSpinUpGraph(table, settings);
    for (const SpinUpGraphCurve* curve : {&graph.spinUp, &graph.bailOut}) {
        EXPECT_TRUE(curve->points.empty());
        EXPECT_EQ(curve->markerX, 0);
        EXPECT_EQ(curve->textAt.x, 0);
    }
    EXPECT_EQ(graph.spinUp.text, "SpinUp:0.0 sec.(100%)");
}

TEST(SpinUpGraph, PeriodFollowsTheReceiverWithoutGovernor)
{
    SpinUpSettings settings = GrowingExample();
    settings.governorMode = false;
    // Without governor the tick period comes from ppmPeriodMicroseconds, so 20000 gives 0.02 s per
    // tick.
    settings.ppmPeriodMicroseconds = 20000;
    SpinUpStepTable table{};
    const SpinUpGraph graph = ComputeSpinUpGraph(table, settings);
    EXPECT_EQ(graph.spinUp.text, "SpinUp:2.2 sec.(100%)");   // 112 x 0.02
    EXPECT_EQ(graph.bailOut.text, "Bailout:0.9 sec.(100%)");  // 44 x 0.02
}

TEST(SpinUpGraph, RunZeroBailsOutFromOneAtDoubleTime)
{
    SpinUpSettings settings = GrowingExample();
    // Start 0 counts as 1 and doubles the period to 0.1 s, so the 19 bail-out ticks read as 1.9
    // sec.
    settings.start = 0;
    settings.run = 0;
    settings.range = 10;
    SpinUpStepTable table{};
    const SpinUpGraph graph = ComputeSpinUpGraph(table, settings);
    EXPECT_EQ(graph.bailOut.outcome.ticks, 19);
    EXPECT_EQ(graph.bailOut.text, "Bailout:1.9 sec.(100%)");
}

}  // namespace
