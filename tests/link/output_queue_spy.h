// Makes the output queue of one descriptor look as a real adapter's does:
// TIOCOUTQ reports bytes still queued until the line has carried them or a
// tcflush drops them. A pseudo-terminal reports none. The program's own
// ioctl takes the place of the C library's; every other call passes through.
#pragma once

#include <chrono>

// From now on TIOCOUTQ on `fd` reports `bytes` until `carriedAfter` has
// passed (never: an adapter that takes no bytes) or the output is dropped.
void HoldOutput(int fd, int bytes, std::chrono::milliseconds carriedAfter);
constexpr std::chrono::milliseconds kNeverCarried = std::chrono::milliseconds::max();
// Ends the hold.
void ReleaseOutput();
