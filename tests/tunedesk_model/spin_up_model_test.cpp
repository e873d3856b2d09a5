/*
 * Runs RunSpinUpModel on sets of parameters and checks the tick count, the steps left in the
 * table, the period and the label SpinUpButtonLabel makes from the outcome's seconds. GuardedTable
 * lends the model a table followed by one extra entry. That entry holds a marker value that must
 * survive every run. SpinUpTickPeriod derives the period fed to the model from governor mode and
 * receiver period. FormatSpinUpSeconds is checked to write a decimal point even under a German
 * locale.
 */
#include "SpinUpModel.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <vector>

namespace {

// A table filled with a marker, one entry longer than the model's table, so
// that a write past the end shows.
struct GuardedTable {
    static constexpr uint16_t kUntouched = 0xBEEF;
    // kSpinUpTableSize + 1 entries, where the last one lies just outside the model's table and
    // serves as the guard.
    uint16_t entries[kSpinUpTableSize + 1];
    GuardedTable() { std::fill(std::begin(entries), std::end(entries), kUntouched); }
    // Reinterprets the array as the model's table type, so the model sees its own size and the
    // guard lies right after it.
    SpinUpStepTable& Table() { return *reinterpret_cast<SpinUpStepTable*>(entries); }
    uint16_t Guard() const { return entries[kSpinUpTableSize]; }
};

// One parameter set: the model inputs, the ticks the model must take and the expected button
// label. The what text describes the case.
struct ModelCase {
    const char* what;
    int start, run, fade, range;
    bool governor;
    int ppmPeriod;
    int ticks;
    const char* label;
};

// Lets gtest print a failing case by its description instead of its raw bytes.
void PrintTo(const ModelCase& c, std::ostream* os)
{
    *os << c.what;
}

class SpinUpExamples : public testing::TestWithParam<ModelCase> {};

TEST_P(SpinUpExamples, TicksAndLabel)
{
    const ModelCase& c = GetParam();
    GuardedTable table;
    const SpinUpOutcome outcome = RunSpinUpModel(table.Table(), c.start, c.run, c.fade, c.range,
                                                 SpinUpTickPeriod(c.governor, c.ppmPeriod));
    EXPECT_EQ(outcome.ticks, c.ticks);
    // The cases show the seconds are ticks times period: 57 x 0.05 is 2.85, shown as 2.9 sec., and
    // 57 x 0.018 is 1.026, shown as 1.0 sec.
    EXPECT_EQ(SpinUpButtonLabel(outcome.Seconds()), c.label);
    EXPECT_EQ(table.Guard(), GuardedTable::kUntouched);
}

// Ranges of 0 or below give 0 ticks, as does a first step of 100 that already covers range 40. A
// run below start keeps the step at start 50.
INSTANTIATE_TEST_SUITE_P(
    Model, SpinUpExamples,
    testing::Values(
        ModelCase{"constant step", 35, 70, 120, 1000, true, 0, 57, "2.9 sec."},
        ModelCase{"growing step", 4, 45, 248, 1000, true, 0, 112, "5.6 sec."},
        ModelCase{"start 0 counts as 1 with the period doubled", 0, 8, 200, 1000, true, 0, 431, "43.1 sec."},
        // 2999 x 0.05f is 149.95000... only when the product is taken in double.
        ModelCase{"largest range fills the table", 1, 1, 0, 1500, true, 0, 2999, "150.0 sec."},
        ModelCase{"period of the receiver signal without governor", 35, 70, 120, 1000, false, 18000, 57,
                  "1.0 sec."},
        ModelCase{"range 0", 35, 70, 120, 0, true, 0, 0, "0.0 sec."},
        ModelCase{"negative range", 35, 70, 120, -5, true, 0, 0, "0.0 sec."},
        ModelCase{"first step completes", 100, 100, 0, 40, true, 0, 0, "0.0 sec."},
        ModelCase{"run below start keeps the start step", 50, 10, 250, 1000, true, 0, 39, "2.0 sec."}),
    CaseNameFromWhat());

TEST(SpinUpModel, StepsOfTheGrowingExample)
{
    SpinUpStepTable table{};
    // The step grows by one every few ticks from 4 toward 45. Ticks counts the steps whose total
    // stays below 2000, here 1988. The step at index ticks carries the total over, to 2020.
    const SpinUpOutcome outcome = RunSpinUpModel(table, 4, 45, 248, 1000, 0.05f);
    const std::vector<uint16_t> first(table, table + 12);
    EXPECT_EQ(first, (std::vector<uint16_t>{4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7}));
    EXPECT_EQ(table[outcome.ticks], 32);
    long long before = 0;
    for (int i = 0; i < outcome.ticks; ++i)
        before += table[i];
    EXPECT_EQ(before, 1988);
    EXPECT_EQ(before + table[outcome.ticks], 2020);
}

TEST(SpinUpModel, StartZeroDoublesThePeriod)
{
    SpinUpStepTable table{};
    // Start 0 doubles the 0.05 passed in, while start 1 keeps it unchanged.
    EXPECT_FLOAT_EQ(RunSpinUpModel(table, 0, 8, 200, 1000, 0.05f).period, 0.1f);
    EXPECT_FLOAT_EQ(RunSpinUpModel(table, 1, 8, 200, 1000, 0.05f).period, 0.05f);
}

// Reload 252 - fade: 1 and 0 both raise the step in every tick; fades outside
// 0..252 are clamped.
TEST(SpinUpModel, StepGrowthByFade)
{
    // Start 1 and run 100 leave the step room to grow, and range 1000 lasts beyond the first six
    // entries.
    auto firstSteps = [](int fade) {
        SpinUpStepTable table{};
        RunSpinUpModel(table, 1, 100, fade, 1000, 0.05f);
        return std::vector<uint16_t>(table, table + 6);
    };
    const std::vector<uint16_t> everyTick{2, 3, 4, 5, 6, 7};
    EXPECT_EQ(firstSteps(251), everyTick);
    EXPECT_EQ(firstSteps(252), everyTick);
    EXPECT_EQ(firstSteps(253), everyTick);
    EXPECT_EQ(firstSteps(1000), everyTick);
    // Fade 250 gives reload 2, so the step grows every second tick.
    EXPECT_EQ(firstSteps(250), (std::vector<uint16_t>{1, 2, 2, 3, 3, 4}));
    // Fade 0 and below: reload 252, the step first grows in tick 252.
    for (int fade : {0, -1, -300}) {
        SpinUpStepTable table{};
        // Range 1500 makes the run long enough to reach index 251 with step 1.
        RunSpinUpModel(table, 1, 100, fade, 1500, 0.05f);
        EXPECT_EQ(table[250], 1) << fade;
        EXPECT_EQ(table[251], 2) << fade;
    }
}

TEST(SpinUpModel, StepStopsAtRun)
{
    SpinUpStepTable table{};
    // Fade 252 raises the step every tick, so it reaches run 5 within a few ticks and must not
    // pass it.
    const SpinUpOutcome outcome = RunSpinUpModel(table, 1, 5, 252, 1000, 0.05f);
    // The range includes the entry at outcome.ticks, the step that finishes the run.
    EXPECT_EQ(*std::max_element(table, table + outcome.ticks + 1), 5);
    EXPECT_EQ(table[outcome.ticks], 5);
}

// Ranges beyond the table (the calculator's spin reaches 1600) stop at its end.
TEST(SpinUpModel, NeverWritesPastTheTable)
{
    // Each range needs more steps of 1 than the table holds. Ticks stops at kSpinUpTableSize, the
    // last entry holds the step 1 and the guard entry stays unchanged.
    for (int range : {1501, 1600, 100000}) {
        GuardedTable table;
        const SpinUpOutcome outcome = RunSpinUpModel(table.Table(), 1, 1, 0, range, 0.05f);
        EXPECT_EQ(outcome.ticks, kSpinUpTableSize) << range;
        EXPECT_EQ(table.Guard(), GuardedTable::kUntouched) << range;
        EXPECT_EQ(table.entries[kSpinUpTableSize - 1], 1) << range;
    }
}

TEST(SpinUpModel, TickPeriod)
{
    // With governor the period is 0.05 s whatever the receiver period. Without it, the receiver
    // period in microseconds is used as seconds, so 18000 gives 0.018.
    EXPECT_FLOAT_EQ(SpinUpTickPeriod(true, 18000), 0.05f);
    EXPECT_FLOAT_EQ(SpinUpTickPeriod(false, 18000), 0.018f);
    EXPECT_FLOAT_EQ(SpinUpTickPeriod(false, 100000), 0.1f);
}

TEST(SpinUpModel, LabelIgnoresTheLocale)
{
    // A German locale uses a decimal comma. Two common locale names are tried so the label is
    // checked against it.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german)
        german = std::setlocale(LC_ALL, "de_DE");
    // 2.85 + 0.06 is 2.91, shown with one decimal as 2.9.
    EXPECT_EQ(SpinUpButtonLabel(2.85 + 0.06), "2.9 sec.");
    EXPECT_EQ(FormatSpinUpSeconds(0.0), "0.0");
    // 149.95000223 rounds up to 150.0 with one decimal.
    EXPECT_EQ(FormatSpinUpSeconds(149.95000223), "150.0");
    // Restores the C locale before a possible skip, so later tests do not run under German
    // formatting.
    std::setlocale(LC_ALL, "C");
    if (!german)
        GTEST_SKIP() << "no German locale installed; checked under C only";
}

}  // namespace
