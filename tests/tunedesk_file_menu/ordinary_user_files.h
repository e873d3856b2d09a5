// The window's file accesses as an ordinary user, in this process: the tests
// may run as root, for whom no file permission counts, and the window cannot
// be moved into a child process.
#pragma once

#include <sys/types.h>

// While it lives, files are opened as "nobody" when the process runs as root
// (only the effective ids change, so root's come back); otherwise nothing
// changes, as the user running the tests is ordinary already.
class OrdinaryUserFiles {
public:
    OrdinaryUserFiles();
    ~OrdinaryUserFiles();
    OrdinaryUserFiles(const OrdinaryUserFiles&) = delete;
    OrdinaryUserFiles& operator=(const OrdinaryUserFiles&) = delete;

private:
    bool m_changed = false;
    gid_t m_group = 0;
};
