// One run of the real tunedesk program: it starts, connects to the simulated
// controller when Connect is pressed, reads everything, and ends on Ctrl+Q
// answered Yes.
#include "sim_controller.h"
#include "temp_folder.h"
#include "x_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <cstdlib>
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

class Program {
public:
    Program(const std::string& path, const std::string& outFile, const std::string& errFile)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Program()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool Started() const { return m_pid > 0; }

    // The exit status once the program has ended within `timeout`, else -1.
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

TEST(TunedeskProgram, ConnectsReadsAndExitsAgainstTheSimulatedController)
{
    XKeyboard keyboard;
    if (!keyboard.Usable())
        GTEST_SKIP() << "no X display with the XTest extension";

    TempWorkingFolder folder;
    escsim::SimController sim;
    ASSERT_TRUE(sim.WriteSerialMap(folder.File("serial.map"), "COM7"));
    WriteWholeFile(folder.File("comm.cfg"), "COM7");
    setenv("ESC_SERIAL_MAP", folder.File("serial.map").c_str(), 1);

    Program tunedesk(TUNEDESK_BINARY, folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(tunedesk.Started());
    ASSERT_TRUE(WaitFor([&] { return keyboard.FocusWindow("Velkor Tunedesk"); }, 20s));
    std::this_thread::sleep_for(500ms);

    // Connect: the keyboard reaches it from the notebook's tabs.
    for (int tabs = 0; tabs < 4 && !sim.WaitForByte(escsim::kLogin, 1, 0); ++tabs) {
        keyboard.Press("Tab");
        keyboard.Press("space");
        sim.WaitForByte(escsim::kLogin, 1, 1000);
    }
    ASSERT_TRUE(sim.WaitForByte(escsim::kLogin, 1, 0)) << "Connect was not reached";
    ASSERT_TRUE(sim.WaitForByte(escsim::kReadEeprom, 1, 20000));
    std::this_thread::sleep_for(1500ms);  // the record, then the line drained

    // Write, the next button: the record goes back as read.
    keyboard.Press("Tab");
    keyboard.Press("space");
    ASSERT_TRUE(WaitFor([&] { return sim.Snapshot().eepromWrites == 1; }, 20s));
    std::this_thread::sleep_for(1000ms);

    // Ctrl+Q and Yes end the program.
    keyboard.Press("q", /*control=*/true);
    ASSERT_TRUE(WaitFor([&] { return keyboard.FocusWindow("Exit"); }, 10s));
    keyboard.Press("Return");
    EXPECT_EQ(tunedesk.WaitForExit(20s), 0);

    const escsim::State controller = sim.Snapshot();
    EXPECT_EQ(controller.agreedBaud, 57600u);
    EXPECT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    const EEConfig_tag read = escsim::DefaultState().eeprom;
    EEConfig_tag written{};
    std::memcpy(&written, controller.lastWrite.data(), std::min(controller.lastWrite.size(), sizeof written));
    EXPECT_EQ(std::memcmp(&written, &read, offsetof(EEConfig_tag, VoltageBattMinDigits)), 0);
    EXPECT_EQ(written.VoltageBattMinDigits, 0xFFFF);
    EXPECT_EQ(written.mAhPrim, read.mAhPrim);
    EXPECT_EQ(written.Signature, read.Signature);
    const escsim::Bytes got = sim.ReceivedBytes();
    for (uint8_t command : {escsim::kBaudRequest, escsim::kHwInfo, escsim::kFwInfo, escsim::kReadEeprom})
        EXPECT_GE(CountOf(got, command), 1u) << command;
    EXPECT_NE(ReadWholeFile(folder.File("err.txt")).find("drain>"), std::string::npos);
}
