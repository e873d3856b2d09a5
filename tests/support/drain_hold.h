// Holds a job's drain of the line at its start, as a line that keeps talking
// would hold it, so that a test can act while the job is in that very drain.
// Like every wait on the line, a hold ends when the job's stop would end the
// wait (LineWaitShouldEnd); otherwise it lasts until Release(). Then the
// drain runs as usual. Header only: each test program builds it against its
// own variant of the link. Install it before the job starts and keep it until
// the job has ended.
#pragma once

#include "JobStop.h"
#include "ser_posix.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

class DrainHold {
public:
    // Holds every drain that begins while `holdWhen` (called on the job's
    // thread) is true, until Release().
    explicit DrainHold(std::function<bool()> holdWhen) : m_holdWhen(std::move(holdWhen)), m_previous(serdev)
    {
        m_ops = *serdev;
        m_ops.drain = Drain;
        s_active = this;
        serdev = &m_ops;
    }
    ~DrainHold()
    {
        serdev = m_previous;
        s_active = nullptr;
        // A test that failed early may leave a job in a held drain: it goes
        // on before this object does.
        m_released = true;
        while (s_inDrain.load() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    DrainHold(const DrainHold&) = delete;
    DrainHold& operator=(const DrainHold&) = delete;

    // Waits until a drain is held; false when none is within `timeout`.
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
    // How many drains were held so far.
    int Held() const { return m_held.load(); }

    // Lets the held drain, and every later one, run.
    void Release() { m_released = true; }

private:
    static int Drain(SerPort* port, int display)
    {
        ++s_inDrain;
        DrainHold* self = s_active.load();
        serdev_ops* const previous = self ? self->m_previous : &serial_serdev;
        if (self && !self->m_released.load() && self->m_holdWhen()) {
            self->m_holding = true;
            ++self->m_held;
            while (!self->m_released.load() && !LineWaitShouldEnd())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            self->m_holding = false;
        }
        const int result = previous->drain(port, display);
        --s_inDrain;
        return result;
    }

    inline static std::atomic<DrainHold*> s_active{nullptr};
    inline static std::atomic<int> s_inDrain{0};
    std::function<bool()> m_holdWhen;
    serdev_ops* m_previous;
    serdev_ops m_ops{};
    std::atomic<bool> m_holding{false};
    std::atomic<int> m_held{0};
    std::atomic<bool> m_released{false};
};
