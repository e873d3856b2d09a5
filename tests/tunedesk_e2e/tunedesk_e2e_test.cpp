// One run of the real tunedesk program on an X display of its own, typed at
// as a user would: it starts, connects to the simulated controller, reads
// everything, writes the parameters back, and ends on Ctrl+Q answered Yes.
#include "sim_controller.h"
#include "temp_folder.h"
#include "x_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A child process, killed when it is still running at the end.
class Process {
public:
    // `extraFd`, when not -1, becomes the child's descriptor 3.
    Process(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const std::string& outFile,
            const std::string& errFile, int extraFd = -1)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (extraFd != -1)
            posix_spawn_file_actions_adddup2(&actions, extraFd, 3);

        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> envStrings = extraEnv;
        for (char** e = environ; *e; ++e)
            envStrings.emplace_back(*e);
        std::vector<char*> env;
        for (std::string& entry : envStrings)
            env.push_back(entry.data());
        env.push_back(nullptr);

        if (posix_spawnp(&m_pid, args[0].c_str(), &actions, nullptr, argv.data(), env.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGTERM);
            if (WaitForExit(5s) == -1) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
    }
    bool Started() const { return m_pid > 0; }

    // The exit status once the process has ended within `timeout`, else -1.
    int WaitForExit(std::chrono::milliseconds timeout)
    {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
};

// A virtual X server for the program alone, so that no window of another
// test takes its keyboard focus.
class PrivateDisplay {
public:
    explicit PrivateDisplay(const TempWorkingFolder& folder)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_server = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
            std::vector<std::string>{}, folder.File("xvfb.out"), folder.File("xvfb.err"), fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    const std::string& Name() const { return m_name; }

private:
    std::unique_ptr<Process> m_server;
    std::string m_name;
};

template <typename Condition>
bool WaitFor(Condition done, std::chrono::milliseconds timeout)
{
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

size_t CountOf(const escsim::Bytes& bytes, uint8_t value) { return std::count(bytes.begin(), bytes.end(), value); }

}  // namespace

TEST(TunedeskProgram, ConnectsReadsWritesAndExitsAgainstTheSimulatedController)
{
    TempWorkingFolder folder;
    PrivateDisplay display(folder);
    if (display.Name().empty())
        GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
    XKeyboard keyboard(display.Name());
    if (!keyboard.Usable())
        GTEST_SKIP() << "no XTest extension on " << display.Name();

    escsim::SimController sim;
    ASSERT_TRUE(sim.WriteSerialMap(folder.File("serial.map"), "COM7"));
    WriteWholeFile(folder.File("comm.cfg"), "COM7");

    Process tunedesk({TUNEDESK_BINARY},
                     {"DISPLAY=" + display.Name(), "ESC_SERIAL_MAP=" + folder.File("serial.map")},
                     folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(tunedesk.Started());
    ASSERT_TRUE(WaitFor([&] { return keyboard.FocusWindow("Velkor Tunedesk"); }, 30s));

    // Connect: the keyboard reaches it from the notebook's tabs.
    for (int tabs = 0; tabs < 4 && !sim.WaitForByte(escsim::kLogin, 1, 0); ++tabs) {
        keyboard.Press("Tab");
        keyboard.Press("space");
        sim.WaitForByte(escsim::kLogin, 1, 3000);
    }
    ASSERT_TRUE(sim.WaitForByte(escsim::kLogin, 1, 0)) << "Connect was not reached";
    ASSERT_TRUE(sim.WaitForByte(escsim::kReadEeprom, 1, 30000));
    std::this_thread::sleep_for(1500ms);  // the record, then the line drained

    // Write, the next button.
    keyboard.Press("Tab");
    keyboard.Press("space");
    ASSERT_TRUE(WaitFor([&] { return sim.Snapshot().eepromWrites == 1; }, 30s));
    std::this_thread::sleep_for(1000ms);

    // Ctrl+Q and Yes end the program.
    keyboard.Press("q", /*control=*/true);
    ASSERT_TRUE(WaitFor([&] { return keyboard.FocusWindow("Exit"); }, 10s));
    keyboard.Press("Return");
    EXPECT_EQ(tunedesk.WaitForExit(20s), 0);

    const escsim::State controller = sim.Snapshot();
    EXPECT_EQ(controller.agreedBaud, 57600u);
    ASSERT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    // Write sends what the controls show; the fields they do not stand for
    // travel as read, and the battery, current, temperature and spin-speed
    // logs start afresh.
    const EEConfig_tag read = escsim::DefaultState().eeprom;
    EEConfig_tag written{};
    std::memcpy(&written, controller.lastWrite.data(), sizeof written);
    EXPECT_EQ(written.Id, read.Id);
    EXPECT_EQ(written.DataSetVersion, read.DataSetVersion);
    EXPECT_EQ(written.CurrentGain, read.CurrentGain);
    EXPECT_EQ(written.ProgrammedMode, read.ProgrammedMode);
    EXPECT_EQ(written.Signature, read.Signature);
    EXPECT_EQ(written.CRC, kRecordMarker);
    EXPECT_EQ(std::memcmp(written.Reserved158, read.Reserved158, sizeof read.Reserved158), 0);
    EXPECT_EQ(written.VoltageBattMinDigits, 0xFFFF);
    EXPECT_EQ(written.VoltageBattMaxDigits, 0);
    EXPECT_EQ(written.TempAmpMinDigits, 210);
    EXPECT_EQ(written.TempAmpMaxDigits, -40);
    EXPECT_EQ(written.SetpointMaxDigits, read.SetpointMaxDigits);
    EXPECT_EQ(written.mAhPrim, read.mAhPrim);
    const escsim::Bytes got = sim.ReceivedBytes();
    for (uint8_t command : {escsim::kBaudRequest, escsim::kHwInfo, escsim::kFwInfo, escsim::kReadEeprom})
        EXPECT_GE(CountOf(got, command), 1u) << command;
    EXPECT_NE(ReadWholeFile(folder.File("err.txt")).find("drain>"), std::string::npos);
}
