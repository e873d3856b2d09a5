// How long a test waits for something that must happen: a byte on the line,
// an event on the window, a dialog taking a path. A passing test never waits
// this long; the bound only ends a test whose event never comes, so it is
// generous enough for a shared machine under heavy load.
#pragma once

constexpr int kMustHappenWithinMs = 60000;
