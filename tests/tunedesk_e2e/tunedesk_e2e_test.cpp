// One run of the real tunedesk program on an X display of its own, typed at
// as a user would: it starts, connects to the simulated controller, reads
// everything, writes the parameters back, and ends on Ctrl+Q answered Yes.
#include "child_process.h"
#include "private_display.h"
#include "record_bytes.h"
#include "sim_controller.h"
#include "temp_folder.h"
#include "x_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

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

    ChildProcess tunedesk({TUNEDESK_BINARY},
                     {"DISPLAY=" + display.Name(), "ESC_SERIAL_MAP=" + folder.File("serial.map")},
                     folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(tunedesk.Started());
    ASSERT_TRUE(WaitUntil([&] { return keyboard.FocusWindow("Velkor Tunedesk"); }, 30s));

    // Connect: the keyboard reaches it from the notebook's tabs.
    for (int tabs = 0; tabs < 4 && !sim.WaitForByte(escsim::kLogin, 1, 0); ++tabs) {
        keyboard.Press("Tab");
        keyboard.Press("space");
        sim.WaitForByte(escsim::kLogin, 1, 3000);
    }
    ASSERT_TRUE(sim.WaitForByte(escsim::kLogin, 1, 0)) << "Connect was not reached";
    ASSERT_TRUE(sim.WaitForByte(escsim::kReadEeprom, 1, 30000));
    // The record, then the line drained and the port closed: the job has
    // ended, and the window enables Write as it takes the job's end.
    ASSERT_TRUE(WaitUntil([&] { return !tunedesk.HasOpen(sim.PortPath()); }, 30s));
    std::this_thread::sleep_for(1000ms);

    // Write, the next button.
    keyboard.Press("Tab");
    keyboard.Press("space");
    ASSERT_TRUE(WaitUntil([&] { return sim.Snapshot().eepromWrites == 1; }, 30s));
    std::this_thread::sleep_for(1000ms);

    // Ctrl+Q and Yes end the program.
    keyboard.Press("q", XKeyboard::kControl);
    ASSERT_TRUE(WaitUntil([&] { return keyboard.FocusWindow("Exit"); }, 10s));
    keyboard.Press("Return");
    EXPECT_EQ(tunedesk.WaitForExit(20s), 0);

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
