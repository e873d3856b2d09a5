// Measures how long the window thread is kept from its event loop: a timer
// on the window thread ticks every few milliseconds while the test pumps
// events, and the longest gap between two ticks is the longest time a click
// handler, an event handler or anything else held the thread.
#pragma once

#include <wx/timer.h>

#include <chrono>

class WindowThreadProbe : private wxTimer {
public:
    WindowThreadProbe();
    ~WindowThreadProbe() override;

    // The longest gap between two ticks so far, including the one running.
    std::chrono::milliseconds Longest() const;

private:
    using Clock = std::chrono::steady_clock;
    void Notify() override;

    Clock::time_point m_last;
    Clock::duration m_longest{};
};
