// Holds a job at the firmware's last record (LineHold), once: in the wait for
// the boot loader's answer to it (before that answer is read), or right
// after the answer has been read.
#pragma once

#include "line_hold.h"

class LastRecordHold : public LineHold {
public:
    enum class At { BeforeTheAnswer, AfterTheAnswer };

    explicit LastRecordHold(At at) : m_at(at)
    {
        m_ops.send = Send;
        m_ops.recv = Recv;
        s_active = this;
        Install();
    }
    ~LastRecordHold()
    {
        s_active = nullptr;
        Uninstall();
    }

private:
    // A firmware record whose length word carries the last-record flag.
    static bool IsLastRecord(const unsigned char* buf, int count)
    {
        return count > 6 && (buf[3] & 0xF0) == 0xF0 && 4 + ((buf[2] | (buf[3] << 8)) & 0x0FFF) + 2 == count;
    }

    void HoldOnce()
    {
        if (!m_heldOnce.exchange(true))
            Hold();
    }

    static int Send(SerPort* port, const unsigned char* buf, int count)
    {
        Call call;
        LastRecordHold* self = s_active.load();
        serdev_ops* const previous = self ? self->m_previous : &serial_serdev;
        if (self && IsLastRecord(buf, count))
            self->m_lastRecordSent = true;
        return previous->send(port, buf, count);
    }

    static int Recv(SerPort* port, unsigned char* buf, int count)
    {
        Call call;
        LastRecordHold* self = s_active.load();
        serdev_ops* const previous = self ? self->m_previous : &serial_serdev;
        const bool answerToTheLastRecord = self && self->m_lastRecordSent.exchange(false);
        if (answerToTheLastRecord && self->m_at == At::BeforeTheAnswer)
            self->HoldOnce();
        const int result = previous->recv(port, buf, count);
        if (answerToTheLastRecord && self->m_at == At::AfterTheAnswer)
            self->HoldOnce();
        return result;
    }

    inline static std::atomic<LastRecordHold*> s_active{nullptr};
    const At m_at;
    std::atomic<bool> m_lastRecordSent{false};
    std::atomic<bool> m_heldOnce{false};
};
