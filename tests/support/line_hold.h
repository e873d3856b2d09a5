// Holds a job at one moment of its talk with the controller, so that a test
// can act at that very moment: the base of DrainHold and LastRecordHold,
// which put their own operations into the serial table and call Hold() where
// the moment comes. Like every wait on the line, a hold ends when the job's
// stop would end the wait (LineWaitShouldEnd); otherwise it lasts until
// Release(). Header only: each test program builds it against its own
// variant of the link. Install one before the job starts and keep it until
// the job has ended.
#pragma once

#include "JobStop.h"
#include "ser_posix.h"

#include <atomic>
#include <chrono>
#include <thread>

class LineHold {
public:
    LineHold(const LineHold&) = delete;
    LineHold& operator=(const LineHold&) = delete;

    // Waits until the job is held; false when it is not within `timeout`.
    bool WaitHeld(std::chrono::milliseconds timeout) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!m_holding.load()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool Holding() const { return m_holding.load(); }

    // Lets the held job, and every later one, go on.
    void Release() { m_released = true; }

protected:
    // The serial table in use now, which `ops` (a copy of it) replaces
    // until the hold goes.
    LineHold() : m_previous(serdev), m_ops(*serdev) {}
    ~LineHold() = default;

    void Install() { serdev = &m_ops; }
    // Puts the table back and waits until no call is inside the replaced
    // operations; for the destructor of the class that installed them, whose
    // members those calls may still use. A test that failed early may leave
    // a job held: it goes on before the hold goes.
    void Uninstall()
    {
        serdev = m_previous;
        m_released = true;
        while (s_inCall.load() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Holds the calling job unless released.
    void Hold()
    {
        if (m_released.load())
            return;
        m_holding = true;
        while (!m_released.load() && !LineWaitShouldEnd())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        m_holding = false;
    }
    bool Released() const { return m_released.load(); }

    // The operations replaced count the calls inside them, so that the hold
    // outlives every call that may still use it.
    struct Call {
        Call() { ++s_inCall; }
        ~Call() { --s_inCall; }
    };

    serdev_ops* const m_previous;
    serdev_ops m_ops;

private:
    inline static std::atomic<int> s_inCall{0};
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_released{false};
};
