// A real program started as a child process of the test, its output in files.
#pragma once

#include "poll_wait.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    // Starts `args` (the program first, looked up in PATH when it has no
    // slash) with the test's environment plus `extraEnv` ("NAME=value", these
    // win over the inherited ones), standard output and error written to
    // `outFile` and `errFile`. `extraFd`, when not -1, becomes the child's
    // descriptor 3.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                 const std::string& outFile, const std::string& errFile, int extraFd = -1);
    // Ends a child still running: SIGTERM, then SIGKILL after 5 s.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }

    // True while the child holds `path` open (as one of its descriptors).
    bool HasOpen(const std::string& path) const;

    // The exit status once the child has ended within `timeout` (128 + the
    // signal when a signal ended it), else -1.
    int WaitForExit(std::chrono::milliseconds timeout);

private:
    pid_t m_pid = -1;
    bool m_ended = false;
};
