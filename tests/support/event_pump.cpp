/*
 * Runs the toolkit's queued events from test code that may have no running event loop, making a
 * temporary loop when none is active and unsetting it afterwards. The waiting helpers repeat this
 * with short sleeps until a condition holds or the time runs out.
 */
#include "event_pump.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <thread>

void PumpEvents()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoop> own;
    if (!loop) {
        own = std::make_unique<wxEventLoop>();
        wxEventLoopBase::SetActive(own.get());
        loop = own.get();
    }
    while (loop->Pending())
        loop->Dispatch();
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    // Idle processing comes last, so work the toolkit defers to idle time, such as deleting closed
    // windows, happens within the same pump.
    loop->ProcessIdle();
    if (own)
        wxEventLoopBase::SetActive(nullptr);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        PumpEvents();
        if (done())
            return true;
        // done is checked before the deadline, so a condition met in the final pump still counts.
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void PumpFor(std::chrono::milliseconds time)
{
    PumpUntil([] { return false; }, time);
}
