// Holds a job's drain of the line at its start, as a line that keeps talking
// would hold it, so that a test can act while the job is in that very drain
// (LineHold). Then the drain runs as usual.
#pragma once

#include "line_hold.h"

#include <functional>

class DrainHold : public LineHold {
public:
    // Holds every drain that begins while `holdWhen` (called on the job's
    // thread) is true, until Release().
    explicit DrainHold(std::function<bool()> holdWhen) : m_holdWhen(std::move(holdWhen))
    {
        m_ops.drain = Drain;
        s_active = this;
        Install();
    }
    ~DrainHold()
    {
        s_active = nullptr;
        Uninstall();
    }

private:
    static int Drain(SerPort* port, int display)
    {
        Call call;
        DrainHold* self = s_active.load();
        serdev_ops* const previous = self ? self->m_previous : &serial_serdev;
        if (self && !self->Released() && self->m_holdWhen())
            self->Hold();
        return previous->drain(port, display);
    }

    inline static std::atomic<DrainHold*> s_active{nullptr};
    std::function<bool()> m_holdWhen;
};
