// A top-level window that a test owns: when the test is done with it, the
// window is destroyed the toolkit's way and the pending events run, so the
// next test starts without it.
#pragma once

#include "event_pump.h"

#include <wx/window.h>

#include <memory>

struct DestroyAndPump {
    void operator()(wxWindow* window) const
    {
        window->Destroy();
        PumpEvents();
    }
};

template <typename Window>
using OwnedWindow = std::unique_ptr<Window, DestroyAndPump>;
