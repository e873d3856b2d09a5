// Emulates the time bytes take on a serial line (10 bits a byte: start, 8
// data, stop), for one direction. A pseudo-terminal passes bytes at once; the
// simulator holds each byte back until it would have arrived in full.
#pragma once

#include <chrono>
#include <thread>

namespace escsim {

class LinePacer {
public:
    // Waits until the byte at hand would have arrived in full at `baud` (0:
    // no wait). `followsPrevious`: it was already queued behind the byte
    // before, so it went out right after that one, however late it is
    // handled here; otherwise it went out now at the earliest.
    void Pace(long baud, bool followsPrevious)
    {
        if (baud <= 0)
            return;
        const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / baud);
        const auto now = Clock::now();
        const auto start = followsPrevious || m_free > now ? m_free : now;
        m_free = start + byteTime;
        std::this_thread::sleep_until(m_free);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_free{};  // when the line has carried the last byte
};

}  // namespace escsim
