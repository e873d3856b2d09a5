/*
 * Runs a program as a child through posix_spawnp and follows it by its process id until it is
 * reaped. The constructor sets m_pid, or leaves it at -1 when the spawn fails, and each other
 * method returns early on that. WaitForExit reaps the child and sets m_ended, after which HasOpen
 * reports nothing and the destructor sends no signal. HasOpen reads the child's descriptors from
 * /proc, so it needs Linux.
 */
#include "child_process.h"

#include <csignal>
#include <dirent.h>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace std::chrono_literals;

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                           const std::string& outFile, const std::string& errFile, int extraFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC empties each output file, so a file left from an earlier run holds only this child's
    // output.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (extraFd != -1)
        posix_spawn_file_actions_adddup2(&actions, extraFd, 3);

    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The first entry of a name is the one a program's getenv finds.
    std::vector<std::string> envStrings = extraEnv;
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& entry : envStrings)
        env.push_back(entry.data());
    env.push_back(nullptr);

    // A nonzero return means no child exists; m_pid -1 makes Started() false.
    if (posix_spawnp(&m_pid, args[0].c_str(), &actions, nullptr, argv.data(), env.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGTERM);
        // WaitForExit reaps a child that ends in time; otherwise SIGKILL, and the blocking waitpid
        // reaps it.
        if (WaitForExit(5s) == -1) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
}

int ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (m_pid <= 0)
        return -1;
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Polls every 20 ms without blocking; a zero timeout returns -1 without checking once.
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_ended = true;
            // A child ended by SIGTERM (15) gives 143; one that called exit(3) gives 3.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(20ms);
    }
    return -1;
}

bool ChildProcess::HasOpen(const std::string& path) const
{
    if (m_pid <= 0 || m_ended)
        return false;
    const std::string folder = "/proc/" + std::to_string(m_pid) + "/fd";
    DIR* fds = opendir(folder.c_str());
    if (!fds)
        return false;
    bool found = false;
    while (dirent* entry = readdir(fds)) {
        char target[PATH_MAX];
        const std::string link = folder + "/" + entry->d_name;
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        // readlink writes no closing NUL, so the comparison uses its returned length; "." and ".."
        // are no links and are skipped. path must equal the target exactly as the kernel reports
        // it.
        if (length > 0 && path.compare(0, std::string::npos, target, static_cast<size_t>(length)) == 0) {
            found = true;
            break;
        }
    }
    closedir(fds);
    return found;
}
