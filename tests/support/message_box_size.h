// Where a native message box lands on the screen, measured as the toolkit
// shows it: no modal hook answers it, the test's timer reads the real window
// and then closes it.
#pragma once

#include <wx/gdicmn.h>

#include <functional>

// Runs `show`, which shows one message box and returns when it is closed;
// measures the box once it is on the screen and answers it with OK. An
// empty rectangle when no box came within the wait bounds.
wxRect MeasuredMessageBox(const std::function<void()>& show);
