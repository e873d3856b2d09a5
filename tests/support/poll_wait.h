// Waiting by polling, without running the toolkit's events: for what other
// threads or processes bring about. On the window thread, what a worker posts
// meanwhile stays queued.
#pragma once

#include <chrono>
#include <thread>

// Polls `done` every 20 ms until it holds (true) or `timeout` has passed (false).
template <typename Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
