// How long a test waits for something that must happen: a byte on the line,
// an event on the window, a dialog taking a path. A passing test never waits
// this long; the bound only ends a test whose event never comes, so it is
// generous enough for a shared machine under heavy load.
#pragma once

constexpr int kMustHappenWithinMs = 60000;

// How long a window or a program may take for what must be prompt once its
// worker has ended: toolkit work only (events, destroying windows, ending the
// process), which a shared machine under heavy load holds up for seconds.
// Whether a worker itself ended promptly is measured apart, from its end,
// which no toolkit delays.
constexpr double kToolkitPromptWithinSec = 5.0;
