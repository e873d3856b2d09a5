// Holds a job at the firmware's last record: in the wait for the boot
// loader's answer to it (before that answer is read), or right after the
// answer has been read, so that a test can act at that very moment. Like
// every wait on the line, a hold ends when the job's stop would end the wait
// (LineWaitShouldEnd); otherwise it lasts until Release(). Header only: each
// test program builds it against its own variant of the link. Install it
// before the job starts and keep it until the job has ended.
#pragma once

#include "JobStop.h"
#include "ser_posix.h"

#include <atomic>
#include <chrono>
#include <thread>

class LastRecordHold {
public:
    enum class At { BeforeTheAnswer, AfterTheAnswer };

    explicit LastRecordHold(At at) : m_at(at), m_previous(serdev)
    {
        m_ops = *serdev;
        m_ops.send = Send;
        m_ops.recv = Recv;
        s_active = this;
        serdev = &m_ops;
    }
    ~LastRecordHold()
    {
        serdev = m_previous;
        s_active = nullptr;
        m_released = true;
        while (s_inCall.load() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    LastRecordHold(const LastRecordHold&) = delete;
    LastRecordHold& operator=(const LastRecordHold&) = delete;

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
    void Release() { m_released = true; }

private:
    // A firmware record whose length word carries the last-record flag.
    static bool IsLastRecord(const unsigned char* buf, int count)
    {
        return count > 6 && (buf[3] & 0xF0) == 0xF0 && 4 + ((buf[2] | (buf[3] << 8)) & 0x0FFF) + 2 == count;
    }

    void Hold()
    {
        if (m_released.load() || m_held.exchange(true))
            return;
        m_holding = true;
        while (!m_released.load() && !LineWaitShouldEnd())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        m_holding = false;
    }

    static int Send(SerPort* port, const unsigned char* buf, int count)
    {
        ++s_inCall;
        LastRecordHold* self = s_active.load();
        serdev_ops* const previous = self ? self->m_previous : &serial_serdev;
        if (self && IsLastRecord(buf, count))
            self->m_lastRecordSent = true;
        const int result = previous->send(port, buf, count);
        --s_inCall;
        return result;
    }

    static int Recv(SerPort* port, unsigned char* buf, int count)
    {
        ++s_inCall;
        LastRecordHold* self = s_active.load();
        serdev_ops* const previous = self ? self->m_previous : &serial_serdev;
        const bool answerToTheLastRecord = self && self->m_lastRecordSent.exchange(false);
        if (answerToTheLastRecord && self->m_at == At::BeforeTheAnswer)
            self->Hold();
        const int result = previous->recv(port, buf, count);
        if (answerToTheLastRecord && self->m_at == At::AfterTheAnswer)
            self->Hold();
        --s_inCall;
        return result;
    }

    inline static std::atomic<LastRecordHold*> s_active{nullptr};
    inline static std::atomic<int> s_inCall{0};
    const At m_at;
    serdev_ops* m_previous;
    serdev_ops m_ops{};
    std::atomic<bool> m_lastRecordSent{false};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_released{false};
};
