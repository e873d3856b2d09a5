/*
 * Intercepts tcflush: each call is logged under a mutex, then passed to the next definition the
 * dynamic linker finds.
 */
#include "tcflush_spy.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <mutex>

namespace {

std::mutex gMutex;
std::vector<FlushCall> gCalls;

}  // namespace

extern "C" int tcflush(int fd, int queue)
{
    using Flush = int (*)(int, int);
    static const Flush real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "tcflush"));
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // F_GETFD returns -1 on a closed descriptor, so fdWasOpen shows whether the flush preceded
        // the close.
        gCalls.push_back({fd, queue, fcntl(fd, F_GETFD) != -1});
    }
    return real(fd, queue);
}

std::vector<FlushCall> FlushCalls()
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gCalls;
}

void ForgetFlushCalls()
{
    std::lock_guard<std::mutex> lock(gMutex);
    gCalls.clear();
}
