// The flashpad program itself, started with an update file on its command
// line, against a simulated controller that runs in the test process.
#include "sim_controller.h"
#include "sim_firmware.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// One run of the program in the current folder, its standard output in a pipe.
class FlashpadProcess {
public:
    FlashpadProcess(const std::string& updateFile, const std::string& serialMap, bool automatedUpdate)
    {
        // Everything the child needs is prepared here: after fork() the
        // child of this multi-threaded process only redirects and execs.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("ESC_SERIAL_MAP=", 0) != 0 && entry.rfind("FLASHPAD_AUTOMATED_UPDATE=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("ESC_SERIAL_MAP=" + serialMap);
        if (automatedUpdate)
            env.push_back("FLASHPAD_AUTOMATED_UPDATE=1");
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = FLASHPAD_BINARY;
        std::string argument = updateFile;
        char* argv[] = {program.data(), argument.data(), nullptr};

        int out[2];
        if (pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execve(argv[0], argv, envp.data());
            _exit(127);
        }
        close(out[1]);
        m_output = out[0];
        fcntl(m_output, F_SETFL, O_NONBLOCK);
    }

    ~FlashpadProcess()
    {
        if (m_pid > 0 && !m_exited) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            close(m_output);
    }

    bool Started() const { return m_pid > 0; }

    // Waits for the program to end by itself; false on time-out.
    bool WaitForExit(std::chrono::seconds timeout)
    {
        const auto end = Clock::now() + timeout;
        while (Clock::now() < end) {
            Collect();
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                m_status = status;
                Collect();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    void Terminate()
    {
        kill(m_pid, SIGTERM);
        if (!WaitForExit(std::chrono::seconds(10)))
            kill(m_pid, SIGKILL);
    }

    int ExitCode() const { return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }
    const std::string& Output() const { return m_text; }

private:
    void Collect()
    {
        char buf[512];
        ssize_t n;
        while ((n = read(m_output, buf, sizeof buf)) > 0)
            m_text.append(buf, static_cast<size_t>(n));
    }

    pid_t m_pid = -1;
    int m_output = -1;
    bool m_exited = false;
    int m_status = 0;
    std::string m_text;
};

std::string PatternImage(size_t size)
{
    std::string image(size, '\0');
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return image;
}

class FlashpadProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim = std::make_unique<escsim::SimController>(state);
        ASSERT_TRUE(sim->WriteSerialMap(folder.File("serial.map"), "COM7"));
        WriteWholeFile(folder.File("comm.cfg"), "COM7");

        FW_Header_tag header = state.fw;
        header.Version = 105000;
        std::string file(reinterpret_cast<const char*>(&header), sizeof header);
        file.resize(4096, '\xFF');
        image = PatternImage(9000);
        file += image;
        updateFile = folder.File("4711#0000C0FFEE.vkf");
        WriteWholeFile(updateFile, file);
    }

    TempWorkingFolder folder;
    escsim::State state = escsim::DefaultState();
    std::unique_ptr<escsim::SimController> sim;
    std::string image;
    std::string updateFile;
};

TEST_F(FlashpadProgram, ConnectsAtOnceWithAnUpdateFile)
{
    FlashpadProcess program(updateFile, folder.File("serial.map"), false);
    ASSERT_TRUE(program.Started());
    // Login, rate change, hardware header, firmware header: no click needed.
    EXPECT_TRUE(sim->WaitForByte(escsim::kFwInfo, 1, 30000));
    EXPECT_EQ(sim->Snapshot().agreedBaud, 57600u);
    program.Terminate();
}

TEST_F(FlashpadProgram, UpdatesTheFirmwareAndRestoresTheParameters)
{
    FlashpadProcess program(updateFile, folder.File("serial.map"), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitForExit(std::chrono::seconds(90))) << program.Output();
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_NE(program.Output().find("automated update result: 13"), std::string::npos) << program.Output();

    const escsim::Bytes received = sim->Firmware().Image(0x1000);
    EXPECT_EQ(std::string(received.begin(), received.end()), image);
    EXPECT_EQ(sim->Firmware().Completed(), 1);

    // The record backed up at the connect went back after the firmware.
    const std::string record(reinterpret_cast<const char*>(&state.eeprom), sizeof state.eeprom);
    EXPECT_EQ(ReadWholeFile(folder.File("4711#0000C0FFEE.vkp")), record);
    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(std::string(after.lastWrite.begin(), after.lastWrite.end()), record);
}

}  // namespace
