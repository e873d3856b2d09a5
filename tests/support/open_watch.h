// Whether anything opens a file: the kernel reports every open of it while
// the watch lives (inotify), so a test learns of an open that failed later
// on, or that was closed again at once, too.
#pragma once

#include <string>

class OpenWatch {
public:
    // Makes `path` an empty file when nothing is there and watches it.
    explicit OpenWatch(const std::string& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // False when the file could not be made or watched.
    bool Ok() const { return m_fd >= 0 && m_watch >= 0; }

    // Whether it has been opened since the watch began.
    bool Opened();

private:
    int m_fd = -1;
    int m_watch = -1;
    bool m_opened = false;
};
