/*
 * Simulates the start-up ramp tick by tick and fills the step table that the graph reads. It also
 * turns a tick count into seconds and into text that does not depend on the user's locale.
 */
#include "SpinUpModel.h"

#include <charconv>

SpinUpOutcome RunSpinUpModel(SpinUpStepTable& steps, int start, int run, int fade, int range, float period)
{
    SpinUpOutcome outcome;
    if (start == 0) {
        start = 1;
        period = 2 * period;
    }
    outcome.period = period;

    if (fade > 252)
        fade = 252;
    if (fade < 0)
        fade = 0;
    // With reload 252, countdown first reaches 0 at tick 251, which is when the step first grows.
    const int reload = 252 - fade;

    // The controller keeps the step in 16 bits; the sums are wide enough for any range.
    uint16_t step = static_cast<uint16_t>(start);
    long long sum = 0;
    const long long limit = 2LL * range;
    int countdown = reload;
    int n = 0;
    if (limit <= 0)
        return outcome;

    for (;;) {
        if (--countdown <= 0) {
            countdown = reload;
            if (step < run)
                ++step;
        }
        steps[n] = step;
        sum += step;
        // Example: start 1, run 1, range 10 gives limit 20 and a step of 1 each tick, so the sum
        // reaches 20 at n 19. ticks is then 19, and in a governor mode Seconds() gives 0.95.
        if (sum >= limit)
            break;
        ++n;
        if (n >= limit || n >= kSpinUpTableSize)
            break;
    }
    outcome.ticks = n;
    return outcome;
}

float SpinUpTickPeriod(bool governorMode, int ppmPeriodMicroseconds)
{
    if (governorMode)
        return kGovernorTickPeriod;
    // 20000 microseconds gives 0.02 s.
    return static_cast<float>(ppmPeriodMicroseconds / 1000000.0);
}

std::string FormatSpinUpSeconds(double seconds)
{
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 1);
    // On failure the label shows "?" instead of a number.
    if (result.ec != std::errc())
        return "?";
    return std::string(text, result.ptr);
}

std::string SpinUpButtonLabel(double seconds)
{
    return FormatSpinUpSeconds(seconds) + " sec.";
}
