// Another user watching a folder: while the object lives, a child process
// running as "nobody" learns of every file made in the folder (inotify) and
// tries at once to open it for reading, as a curious colleague could. A file
// that is readable for a moment stays readable through a descriptor opened in
// that moment, so one open is a leak. Needs the superuser to become another
// user; the folder must let "nobody" in.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class OthersOpenWatch {
public:
    // Returns once the watch is set.
    explicit OthersOpenWatch(const std::string& folder);
    ~OthersOpenWatch();
    OthersOpenWatch(const OthersOpenWatch&) = delete;
    OthersOpenWatch& operator=(const OthersOpenWatch&) = delete;

    // False when the watcher could not be started as another user.
    bool Ok() const { return m_child > 0 && m_ready; }

    struct Seen {
        int made = 0;                     // files made in the folder
        std::vector<std::string> opened;  // the names of those the watcher could open
    };
    // Ends the watch once the watcher has dealt with every file made so far.
    Seen Stop();

private:
    pid_t m_child = -1;
    bool m_ready = false;
    int m_stop = -1;     // closed to end the watch
    int m_results = -1;  // what the watcher saw
};
