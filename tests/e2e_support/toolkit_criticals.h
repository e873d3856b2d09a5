// The toolkit's critical messages in a program's output: each is a check
// that failed inside the toolkit, mostly a widget used after its window has
// gone or before it was made.
#pragma once

#include <string>

// The lines of `output` that carry a critical message, empty when there are
// none. With `windowDestroyed`, the two that the toolkit gives of itself
// when a window that has the keyboard focus is destroyed from outside are
// left out: the window's frame clock goes with it while the restyle for the
// lost focus still waits for that clock, which the toolkit then fails to
// leave.
std::string CriticalMessages(const std::string& output, bool windowDestroyed);
