// Notes the moment a child process lets go of a port, watched from a thread
// of its own: a program closes its port as its job ends, and that moment is
// not held up by the toolkit work around it, which a busy machine slows.
#pragma once

#include "child_process.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class PortReleaseWatch {
public:
    // Starts watching `child`, which must not be waited for (WaitForExit)
    // while the watch runs. Only a port seen open and then closed counts.
    PortReleaseWatch(const ChildProcess& child, std::string path);
    ~PortReleaseWatch();
    PortReleaseWatch(const PortReleaseWatch&) = delete;
    PortReleaseWatch& operator=(const PortReleaseWatch&) = delete;

    // Waits up to `timeout` for the release and ends the watch; true and the
    // moment in `releasedAt` once the port was let go.
    bool WaitForRelease(std::chrono::milliseconds timeout, std::chrono::steady_clock::time_point& releasedAt);

private:
    void Watch();

    const ChildProcess& m_child;
    const std::string m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::chrono::steady_clock::time_point m_releasedAt;  // set before m_released
    std::thread m_thread;
};
