// Measures how long the window thread waited for a worker to end, in the
// join itself: a wall clock on the event loop cannot tell such a wait from a
// toolkit that is slow on a busy machine, this can.
#pragma once

#include "RThread.h"

#include <chrono>

class WorkerWaitProbe {
public:
    WorkerWaitProbe() { RThread::ForgetWorkerWaits(); }

    // The longest wait for a worker's end since the probe was made.
    std::chrono::milliseconds Longest() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(RThread::LongestWorkerWait());
    }
};
