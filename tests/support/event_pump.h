// Runs the toolkit's pending events on the test's (window) thread.
#pragma once

#include "wait_bounds.h"

#include <chrono>
#include <functional>

// Dispatches pending and posted events once.
void PumpEvents();

// Pumps events until `done` returns true or the time runs out; returns `done`'s
// last answer.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(kMustHappenWithinMs));

// Pumps events for the given time.
void PumpFor(std::chrono::milliseconds time);
