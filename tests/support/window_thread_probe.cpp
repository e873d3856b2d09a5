/*
 * Runs a repeating 10 ms timer on the window thread and keeps the largest gap between successive
 * ticks, counted from construction.
 */
#include "window_thread_probe.h"

#include <algorithm>

namespace {

constexpr int kTickMs = 10;

}  // namespace

WindowThreadProbe::WindowThreadProbe() : m_last(Clock::now())
{
    Start(kTickMs);
}

WindowThreadProbe::~WindowThreadProbe()
{
    Stop();
}

void WindowThreadProbe::Notify()
{
    const auto now = Clock::now();
    m_longest = std::max(m_longest, now - m_last);
    m_last = now;
}

std::chrono::milliseconds WindowThreadProbe::Longest() const
{
    // Counting the time since the last tick as well catches a block that is still going on.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::max(m_longest, Clock::now() - m_last));
}
