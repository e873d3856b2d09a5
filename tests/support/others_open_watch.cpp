/*
 * Forks a child that takes the ids of "nobody", watches a folder for created files and tries to
 * open each one. Three pipes join the two processes: the child writes one byte on `ready` once its
 * watch is set, and the parent closes `stop` to end the watch. `results` carries "+name" for each
 * file made and "oname" for each file opened, and Stop parses those lines.
 */
#include "others_open_watch.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

// The child may have been forked from a process with threads: it calls only
// what is safe there, and no allocation.

// Sends "<tag><name>\n" to the parent.
void Report(int out, char tag, const char* name)
{
    char line[NAME_MAX + 3];
    const size_t length = strnlen(name, NAME_MAX);
    line[0] = tag;
    memcpy(line + 1, name, length);
    line[length + 1] = '\n';
    if (write(out, line, length + 2) < 0)
        _exit(4);
}

// Takes the events that the kernel holds; false when there were none.
bool TakeEvents(int watch, const char* folder, int out)
{
    // Room for sixteen events that each carry the longest name.
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    const ssize_t got = read(watch, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->len == 0)
            continue;
        Report(out, '+', event->name);
        char path[PATH_MAX];
        // The folder is cut so that it, a slash, a name of at most NAME_MAX bytes and the
        // terminating null all fit in PATH_MAX.
        const size_t folderLength = strnlen(folder, PATH_MAX - NAME_MAX - 2);
        memcpy(path, folder, folderLength);
        path[folderLength] = '/';
        memcpy(path + folderLength + 1, event->name, strnlen(event->name, NAME_MAX) + 1);
        // O_NONBLOCK keeps an open of a FIFO or device from stalling the watch.
        const int opened = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (opened >= 0) {
            Report(out, 'o', event->name);
            close(opened);
        }
    }
    return true;
}

[[noreturn]] void Watch(const char* folder, uid_t uid, gid_t gid, int ready, int stop, int out)
{
    // Supplementary groups and the group are set first, because after setuid to an ordinary user
    // those calls would be refused. Distinct exit codes tell which step failed.
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
        _exit(2);
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder, IN_CREATE) < 0)
        _exit(3);
    if (write(ready, "r", 1) != 1)
        _exit(4);
    close(ready);
    for (;;) {
        pollfd waits[2] = {{watch, POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0)
            continue;
        if (waits[0].revents & POLLIN)
            TakeEvents(watch, folder, out);
        // The parent closing its write end wakes this poll with a hangup, so any revents counts as
        // the stop.
        if (waits[1].revents) {
            // Every file made before the stop has its event queued by now.
            fcntl(watch, F_SETFL, fcntl(watch, F_GETFL) | O_NONBLOCK);
            while (TakeEvents(watch, folder, out)) {
            }
            _exit(0);
        }
    }
}

}  // namespace

OthersOpenWatch::OthersOpenWatch(const std::string& folder)
{
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    int ready[2], stop[2], results[2];
    if (pipe(ready) != 0)
        return;
    if (pipe(stop) != 0 || pipe(results) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    m_child = fork();
    if (m_child == 0) {
        close(ready[0]);
        close(stop[1]);
        close(results[0]);
        Watch(folder.c_str(), uid, gid, ready[1], stop[0], results[1]);
    }
    close(ready[1]);
    close(stop[0]);
    close(results[1]);
    m_stop = stop[1];
    m_results = results[0];
    char answer;
    // Blocks until the child writes its byte. A child that exited early has closed its end, so the
    // read returns 0 and Ok stays false.
    m_ready = m_child > 0 && read(ready[0], &answer, 1) == 1;
    close(ready[0]);
}

OthersOpenWatch::~OthersOpenWatch()
{
    Stop();
}

OthersOpenWatch::Seen OthersOpenWatch::Stop()
{
    Seen seen;
    // Already stopped: the destructor after an explicit Stop does nothing.
    if (m_stop < 0)
        return seen;
    close(m_stop);
    m_stop = -1;
    std::string lines;
    char buffer[4096];
    // Reading to end of file waits for the child to exit, since its end of the pipe closes only
    // then, after it has drained its queue.
    for (ssize_t got; (got = read(m_results, buffer, sizeof buffer)) > 0;)
        lines.append(buffer, static_cast<size_t>(got));
    close(m_results);
    if (m_child > 0)
        waitpid(m_child, nullptr, 0);
    for (size_t at = 0; at < lines.size();) {
        size_t end = lines.find('\n', at);
        if (end == std::string::npos)
            end = lines.size();
        // Example: "+a\noa\n" gives made 1 and opened {"a"}.
        if (lines[at] == '+')
            ++seen.made;
        else
            seen.opened.push_back(lines.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return seen;
}
