/*
 * Runs a callback in a forked child that has a private mount namespace with one file bind-mounted
 * over another, and reports back through a pipe. A message starting with 'R' carries why a setup
 * step failed; one starting with 'B' carries the callback's result as a single byte. The parent
 * reads until the child closes the pipe, then reaps the child.
 */
#include "file_mount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sends `what` with a leading kind byte: 'R' for a refusal, 'B' for the body's result.
void Send(int fd, char kind, const std::string& what)
{
    const std::string message = kind + what;
    // Exit code 2 makes the parent reject a 'B' result, which needs exit status 0.
    if (write(fd, message.data(), message.size()) != static_cast<ssize_t>(message.size()))
        _exit(2);
}

std::string Refusal(const char* step)
{
    return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

MountedRun RunWithFileMountedOver(const std::string& source, const std::string& target,
                                  const std::function<int()>& body)
{
    MountedRun run;
    int ends[2];
    if (pipe(ends) != 0) {
        run.refused = Refusal("pipe");
        return run;
    }
    const pid_t child = fork();
    if (child < 0) {
        run.refused = Refusal("fork");
        close(ends[0]);
        close(ends[1]);
        return run;
    }
    if (child == 0) {
        close(ends[0]);
        // Mounts made here must not reach the rest of the system.
        if (unshare(CLONE_NEWNS) != 0)
            Send(ends[1], 'R', Refusal("a mount namespace of its own"));
        else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            Send(ends[1], 'R', Refusal("private mounts"));
        else if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
            Send(ends[1], 'R', Refusal("mounting the file"));
        else
            Send(ends[1], 'B', std::string(1, static_cast<char>(body())));
        // _exit skips the atexit handlers and stream flushes that the forked copy shares with the
        // parent.
        _exit(0);
    }
    // The parent must close its write end, or the read below would never reach end of file.
    close(ends[1]);
    std::string received;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The result travels as one byte, so it is taken modulo 256: 300 arrives as 44.
    if (received.size() >= 2 && received[0] == 'B' && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        run.result = static_cast<unsigned char>(received[1]);
    else if (received.size() >= 1 && received[0] == 'R')
        run.refused = received.substr(1);
    // Otherwise the body did not end as it should: the result stays -1.
    return run;
}
