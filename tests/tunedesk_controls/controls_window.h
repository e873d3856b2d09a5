// The configuration window with its controls and record open to the tests,
// and the user's actions on a control: set it, then raise the event that the
// control raises when the user changes it.
#pragma once

#include "tunedesk_probe.h"
#include "user_actions.h"
#include "window_ptr.h"

using WindowPtr = OwnedWindow<TunedeskProbe>;
WindowPtr MakeWindow();
