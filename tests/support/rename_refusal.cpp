/*
 * Takes the place of the C library's rename for the whole test program: while a RenameRefusal is
 * in scope, a rename onto its file name fails with its error, after the count and the optional
 * callback. One mutex guards the shared state below.
 */
#include "rename_refusal.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <stdio.h>
#include <utility>

namespace {

std::mutex gMutex;
std::string gFileName;  // empty: nothing is refused
int gError = 0;
int gRefused = 0;
std::function<void()> gWhenRefused;

bool EndsInFileName(const char* path, const std::string& fileName)
{
    const std::string whole(path);
    const size_t slash = whole.rfind('/');
    return (slash == std::string::npos ? whole : whole.substr(slash + 1)) == fileName;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    int error = 0;
    std::function<void()> whenRefused;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // Only the part after the last slash is compared, so both "dir/a.cfg" and "a.cfg" match
        // "a.cfg".
        if (gFileName.empty() || !EndsInFileName(to, gFileName))
            return renameat(AT_FDCWD, from, AT_FDCWD, to);
        ++gRefused;
        error = gError;
        whenRefused = gWhenRefused;
    }
    // The callback runs after the lock is released, so it may itself rename or call Refused.
    if (whenRefused)
        whenRefused();
    errno = error;
    return -1;
}

RenameRefusal::RenameRefusal(const std::string& fileName, int error, std::function<void()> whenRefused)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gFileName = fileName;
    gError = error;
    gRefused = 0;
    gWhenRefused = std::move(whenRefused);
}

RenameRefusal::~RenameRefusal()
{
    std::lock_guard<std::mutex> lock(gMutex);
    gFileName.clear();
    gWhenRefused = nullptr;
}

int RenameRefusal::Refused() const
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gRefused;
}
