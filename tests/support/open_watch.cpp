/*
 * Watches one file for opens through a nonblocking inotify descriptor; Opened drains the queued
 * events and keeps true once any came.
 */
#include "open_watch.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

OpenWatch::OpenWatch(const std::string& path)
{
    struct stat info {};
    // lstat, so a dangling link counts as present; O_EXCL makes creation fail, leaving Ok false,
    // when something appears meanwhile.
    if (lstat(path.c_str(), &info) != 0) {
        const int made = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made < 0)
            return;
        close(made);
    }
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        m_watch = inotify_add_watch(m_fd, path.c_str(), IN_OPEN);
}

OpenWatch::~OpenWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool OpenWatch::Opened()
{
    // Only this watch's open events come; one is enough.
    alignas(inotify_event) char events[4096];
    while (Ok() && read(m_fd, events, sizeof events) > 0)
        m_opened = true;
    return m_opened;
}
