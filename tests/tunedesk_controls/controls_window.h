// The configuration window as the controls tests open it: shown, every page
// enabled; and which control values two readings differ in.
#pragma once

#include "tunedesk_probe.h"
#include "user_actions.h"
#include "window_ptr.h"

#include <string>
#include <vector>

using WindowPtr = OwnedWindow<TunedeskProbe>;
WindowPtr MakeWindow();

// The names of the values in which `a` and `b` differ, by the window's
// binding table.
std::vector<std::string> DifferingControlValues(const Velkor_ConfigMainFrame& frame, const ControlValues& a,
                                                const ControlValues& b);
