/*
 * Polls the child's open descriptors every 5 ms on a thread of its own and records when a path
 * seen open is no longer open. WaitForRelease waits for m_released, then stops and joins the
 * thread; the destructor joins only a thread still joinable.
 */
#include "port_release_watch.h"

#include <utility>

// m_thread is declared last, so the members Watch reads exist before the thread starts.
PortReleaseWatch::PortReleaseWatch(const ChildProcess& child, std::string path)
    : m_child(child), m_path(std::move(path)), m_thread([this] { Watch(); })
{
}

PortReleaseWatch::~PortReleaseWatch()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void PortReleaseWatch::Watch()
{
    bool seenOpen = false;
    while (!m_stop) {
        const bool open = m_child.HasOpen(m_path);
        if (open) {
            seenOpen = true;
        } else if (seenOpen) {
            // Stored before the flag, so a reader that sees m_released also sees this time.
            m_releasedAt = std::chrono::steady_clock::now();
            m_released = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PortReleaseWatch::WaitForRelease(std::chrono::milliseconds timeout,
                                      std::chrono::steady_clock::time_point& releasedAt)
{
    const bool released = WaitUntil([&] { return m_released.load(); }, timeout);
    m_stop = true;
    m_thread.join();
    if (released)
        releasedAt = m_releasedAt;
    return released;
}
