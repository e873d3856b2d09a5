// Runs of the real tunedesk program on an X display of its own, typed at as
// a user would: it starts, connects to the simulated controller, reads
// everything, writes the parameters back, and ends on Ctrl+Q answered Yes,
// also while the write is still under way (after a box when that write fails),
// and ends as such an Exit does when another X client destroys its window.
#include "child_process.h"
#include "port_release_watch.h"
#include "private_display.h"
#include "record_bytes.h"
#include "sim_controller.h"
#include "stopwatch.h"
#include "temp_folder.h"
#include "toolkit_criticals.h"
#include "wait_bounds.h"
#include "x_keyboard.h"
#include "x_window_destroy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

size_t CountOf(const escsim::Bytes& bytes, uint8_t value) { return std::count(bytes.begin(), bytes.end(), value); }

}  // namespace

class TunedeskProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (display.Name().empty())
            GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
        keyboard = std::make_unique<XKeyboard>(display.Name());
        if (!keyboard->Usable())
            GTEST_SKIP() << "no XTest extension on " << display.Name();
        ASSERT_TRUE(sim.WriteSerialMap(folder.File("serial.map"), "COM7"));
        WriteWholeFile(folder.File("comm.cfg"), CommCfg());
        tunedesk = std::make_unique<ChildProcess>(
            std::vector<std::string>{TUNEDESK_BINARY},
            std::vector<std::string>{"DISPLAY=" + display.Name(), "ESC_SERIAL_MAP=" + folder.File("serial.map")},
            folder.File("out.txt"), folder.File("err.txt"));
        ASSERT_TRUE(tunedesk->Started());
        ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Velkor Tunedesk"); }, 30s));
    }

    // What comm.cfg holds when the program starts.
    virtual std::string CommCfg() const { return "COM7"; }

    // Connect, reached by the keyboard from the notebook's tabs; returns once
    // the connect has read the record and closed the port.
    void Connect()
    {
        for (int tabs = 0; tabs < 4 && !sim.WaitForByte(escsim::kLogin, 1, 0); ++tabs) {
            keyboard->Press("Tab");
            keyboard->Press("space");
            sim.WaitForByte(escsim::kLogin, 1, 3000);
        }
        ASSERT_TRUE(sim.WaitForByte(escsim::kLogin, 1, 0)) << "Connect was not reached";
        ASSERT_TRUE(sim.WaitForByte(escsim::kReadEeprom, 1, 30000));
        // The record, then the line drained and the port closed: the job has
        // ended, and the window enables Write as it takes the job's end.
        ASSERT_TRUE(WaitUntil([&] { return !tunedesk->HasOpen(sim.PortPath()); }, 30s));
        std::this_thread::sleep_for(1000ms);
    }

    // Write, the button after Connect.
    void PressWrite()
    {
        keyboard->Press("Tab");
        keyboard->Press("space");
    }

    // Ctrl+Q, and Yes in the question box.
    void Exit()
    {
        keyboard->Press("q", XKeyboard::kControl);
        ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Exit"); }, 10s));
        keyboard->Press("Return");
    }

    // After an Exit during a write that fails: the box that tells it comes,
    // the program waits for its answer and then ends, and the controller
    // has stored no record.
    // Connects, then presses Write to a controller that stores a byte in
    // 10 ms and falls silent after 100 of them; `received` is what it had
    // received before the write.
    void WriteToAControllerThatFallsSilent(size_t& received)
    {
        ASSERT_NO_FATAL_FAILURE(Connect());
        sim.Update([](escsim::State& s) {
            s.settings.writeAckDelayMs = 10;
            s.settings.writeAcksBeforeSilence = 100;
        });
        received = sim.ReceivedBytes().size();
        PressWrite();
    }

    void ExpectTheFailedWriteToldBeforeTheEnd(bool windowDestroyed = false)
    {
        ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Parameter write failed"); }, 30s))
            << "no box; exit status (-1: still running) " << tunedesk->WaitForExit(0ms);
        EXPECT_EQ(tunedesk->WaitForExit(500ms), -1) << "the program ended before the box was answered";
        keyboard->Press("Return");
        ASSERT_EQ(tunedesk->WaitForExit(20s), 0) << ReadWholeFile(folder.File("err.txt"));
        EXPECT_EQ(sim.Snapshot().eepromWrites, 0);
        ExpectNoCriticalMessage(windowDestroyed);
    }

    // `windowDestroyed`: the window was destroyed from outside (see
    // CriticalMessages).
    void ExpectNoCriticalMessage(bool windowDestroyed = false)
    {
        EXPECT_EQ(CriticalMessages(ReadWholeFile(folder.File("err.txt")), windowDestroyed), "");
    }

    TempWorkingFolder folder;
    PrivateDisplay display{folder};
    std::unique_ptr<XKeyboard> keyboard;
    escsim::SimController sim;
    std::unique_ptr<ChildProcess> tunedesk;
};

// comm.cfg as `echo PORT > comm.cfg` or a text editor leaves it: the port's
// path and a line end.
class TunedeskProgramWithEditedCommCfg : public TunedeskProgram {
protected:
    std::string CommCfg() const override { return sim.PortPath() + "\n"; }
};

TEST_F(TunedeskProgramWithEditedCommCfg, ConnectsToThePortTheFirstLineNames)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    EXPECT_EQ(sim.Snapshot().agreedBaud, 57600u);
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(tunedesk->WaitForExit(20s), 0);
    ExpectNoCriticalMessage();
}

TEST_F(TunedeskProgram, ConnectsReadsWritesAndExitsAgainstTheSimulatedController)
{
    ASSERT_NO_FATAL_FAILURE(Connect());

    PressWrite();
    ASSERT_TRUE(WaitUntil([&] { return sim.Snapshot().eepromWrites == 1; }, 30s));
    std::this_thread::sleep_for(1000ms);

    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(tunedesk->WaitForExit(20s), 0);

    const escsim::State controller = sim.Snapshot();
    EXPECT_EQ(controller.agreedBaud, 57600u);
    ASSERT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    // Write sends what the controls show; the fields they do not stand for
    // travel as read, and the battery, current, temperature and spin-speed
    // logs start afresh.
    const EEConfig_tag read = escsim::DefaultState().eeprom;
    const EEConfig_tag written = RecordFrom<EEConfig_tag>(controller.lastWrite);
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

// Exit answered Yes while the controller still stores the record: the
// program ends once the record is whole, and not before.
TEST_F(TunedeskProgram, ExitDuringTheWriteEndsRightAfterTheWholeRecord)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    sim.Update([](escsim::State& s) {
        std::memset(&s.eeprom, 0xA5, sizeof s.eeprom);  // unlike the record the program writes
        s.settings.writeAckDelayMs = 10;  // about 4 s for the record
    });
    const size_t received = sim.ReceivedBytes().size();
    PressWrite();
    ASSERT_TRUE(sim.WaitReceived(received + 1 + 20, 30000)) << "Write was not reached";  // 'W' and 20 bytes
    PortReleaseWatch portWatch(*tunedesk, sim.PortPath());

    ASSERT_NO_FATAL_FAILURE(Exit());
    // The window waits for the write and takes no input meanwhile: Ctrl+Q
    // asks nothing any more.
    ASSERT_TRUE(keyboard->FocusWindow("Velkor Tunedesk")) << "the window went before the write ended";
    keyboard->Press("q", XKeyboard::kControl);
    EXPECT_FALSE(WaitUntil([&] { return keyboard->FocusWindow("Exit"); }, 1s));
    std::chrono::steady_clock::time_point portReleasedAt;
    ASSERT_TRUE(portWatch.WaitForRelease(60s, portReleasedAt)) << "the port stayed open";
    ASSERT_EQ(tunedesk->WaitForExit(60s), 0);
    const auto endedAt = std::chrono::steady_clock::now();

    const escsim::State controller = sim.Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    ASSERT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    EXPECT_EQ(RecordFrom<EEConfig_tag>(controller.lastWrite).CRC, kRecordMarker);
    EXPECT_EQ(std::memcmp(&controller.eeprom, controller.lastWrite.data(), sizeof controller.eeprom), 0);
    const auto lastByteAt = sim.Received().back().time;
    EXPECT_LT(SecondsBetween(lastByteAt, portReleasedAt), 2.0) << "the job went on after the record";
    EXPECT_LT(SecondsBetween(portReleasedAt, endedAt), kToolkitPromptWithinSec) << "the program ended late";
    ExpectNoCriticalMessage();
}

// Exit answered Yes while the record goes to a controller that then falls
// silent: before the program ends, a box says that the write did not
// complete, and the program ends once it is answered.
TEST_F(TunedeskProgram, ExitDuringAWriteThatFailsTellsItBeforeTheEnd)
{
    size_t received = 0;
    ASSERT_NO_FATAL_FAILURE(WriteToAControllerThatFallsSilent(received));
    ASSERT_TRUE(sim.WaitReceived(received + 1 + 20, 30000)) << "Write was not reached";  // 'W' and 20 bytes

    ASSERT_NO_FATAL_FAILURE(Exit());
    ASSERT_NO_FATAL_FAILURE(ExpectTheFailedWriteToldBeforeTheEnd());
}

// Another X client destroys the window (as `xdotool windowclose` does) while
// the record goes to a controller that has fallen silent: the program ends as
// an Exit there does, after the box that tells the write's failure.
TEST_F(TunedeskProgram, WindowDestroyedDuringAWriteThatFailsEndsAsAnExit)
{
    size_t received = 0;
    ASSERT_NO_FATAL_FAILURE(WriteToAControllerThatFallsSilent(received));
    // 'W', 100 acknowledged bytes and one that waits for its answer (about
    // 2 s), while the window, its progress shown, draws nothing: one
    // destroyed while it draws gets an X error for the drawing, which the
    // toolkit makes fatal.
    ASSERT_TRUE(sim.WaitReceived(received + 1 + 101, 30000)) << "Write was not reached";
    std::this_thread::sleep_for(300ms);

    ASSERT_TRUE(DestroyWindowTitled(display.Name(), "Velkor Tunedesk"));
    ASSERT_NO_FATAL_FAILURE(ExpectTheFailedWriteToldBeforeTheEnd(true));
}

// Exit answered Yes after the write to a controller that fell silent has
// given up, while the program drains a line that talks on: the box still
// comes before the program ends.
TEST_F(TunedeskProgram, ExitAfterAWriteGaveUpOnATalkingLineTellsItBeforeTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    sim.Update([](escsim::State& s) {
        s.settings.writeAcksBeforeSilence = 40;
        // The controller waits for the next record byte a little longer than
        // the program waits for its answer (2 s), then talks again.
        s.settings.writeByteTimeoutMs = 2250;
    });
    const size_t received = sim.ReceivedBytes().size();
    PressWrite();
    ASSERT_TRUE(sim.WaitReceived(received + 1 + 41, 30000)) << "Write was not reached";  // 'W' and 41 bytes
    const auto lastRecordByteAt = sim.Received()[received + 41].time;
    sim.Update([](escsim::State& s) { s.settings.talkEveryMs = 100; });

    // Asked while the write waits for its answer, answered once it has given
    // up and drains the line, which then takes 2 s.
    keyboard->Press("q", XKeyboard::kControl);
    ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Exit"); }, 10s));
    std::this_thread::sleep_until(lastRecordByteAt + 2200ms);
    keyboard->Press("Return");
    // Should the program have taken the talk for answers, the write gives up
    // once the line falls silent.
    std::this_thread::sleep_until(lastRecordByteAt + 4500ms);
    sim.Update([](escsim::State& s) { s.settings.talkEveryMs = 0; });

    ASSERT_NO_FATAL_FAILURE(ExpectTheFailedWriteToldBeforeTheEnd());
}
