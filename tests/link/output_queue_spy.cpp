/*
 * Keeps the hold that HoldOutput sets under one mutex: the descriptor, the byte count, the time
 * the line has carried them, and how many tcflush calls had been noted. The ioctl defined here
 * answers TIOCOUTQ from that hold while it lasts. The hold ends when ReleaseOutput clears gFd,
 * when gCarriedAt passes, or when a TCOFLUSH or TCIOFLUSH on the descriptor has been noted since.
 * Every other request goes, with its one pointer argument, to the next ioctl that dlsym finds.
 */
#include "output_queue_spy.h"

#include "tcflush_spy.h"

#include <cstdarg>
#include <mutex>

#include <dlfcn.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace {

using Clock = std::chrono::steady_clock;

std::mutex gMutex;
int gFd = -1;
int gBytes = 0;
Clock::time_point gCarriedAt;
size_t gFlushesBefore = 0;  // tcflush calls noted when the hold began

// Whether the output of `fd` was dropped since the hold began.
bool Dropped(int fd)
{
    // Only flush calls noted after the hold began count, so an earlier flush cannot end it.
    const std::vector<FlushCall> calls = FlushCalls();
    for (size_t i = gFlushesBefore; i < calls.size(); ++i) {
        if (calls[i].fd == fd && (calls[i].queue == TCOFLUSH || calls[i].queue == TCIOFLUSH))
            return true;
    }
    return false;
}

}  // namespace

void HoldOutput(int fd, int bytes, std::chrono::milliseconds carriedAfter)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gFd = fd;
    gBytes = bytes;
    gCarriedAt = carriedAfter == kNeverCarried ? Clock::time_point::max() : Clock::now() + carriedAfter;
    gFlushesBefore = FlushCalls().size();
}

void ReleaseOutput()
{
    std::lock_guard<std::mutex> lock(gMutex);
    gFd = -1;
}

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (request == TIOCOUTQ) {
        std::lock_guard<std::mutex> lock(gMutex);
        if (fd == gFd && Clock::now() < gCarriedAt && !Dropped(fd)) {
            *static_cast<int*>(argument) = gBytes;
            return 0;
        }
    }
    using Ioctl = int (*)(int, unsigned long, ...);
    static const Ioctl real = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    return real(fd, request, argument);
}
