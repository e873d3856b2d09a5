// The simulated controller takes the firmware the updater's link writes: a
// firmware written whole is its own from then on, and a write begun that did
// not end whole leaves a boot loader without a firmware.
#include "ComThread.h"
#include "sim_controller.h"
#include "sim_firmware.h"
#include "sim_update_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

namespace {

using escsim::Bytes;

constexpr unsigned kStart = 0x1000;
constexpr int kSettleMs = 10000;

enum class Ending { Whole, Refused, Stopped };

struct UpdateCase {
    const char* name;
    bool wholeBefore;  // the controller took another firmware whole before
    Ending ending;
};

void PrintTo(const UpdateCase& update, std::ostream* out) { *out << update.name; }

// The updater's link; it can stop the write at its first progress report, as
// a user's stop after the first record.
class Link : public ComThread {
public:
    explicit Link(char* port) : ComThread(115200, port) {}
    void InformProgress_cb(int) override
    {
        if (stopAtFirstProgress)
            gAbortWorkerThread = 1;
    }
    bool stopAtFirstProgress = false;
};

class SimUpdate : public ::testing::TestWithParam<UpdateCase> {
protected:
    void SetUp() override
    {
        gAbortWorkerThread = 0;
        sim = std::make_unique<escsim::SimController>();
        portName = sim->PortPath();
        link = std::make_unique<Link>(portName.data());
        ASSERT_EQ(link->ComOpen(), 1);
        ASSERT_TRUE(sim->WaitPowered(kSettleMs));
    }
    void TearDown() override
    {
        link->ComClose();
        gAbortWorkerThread = 0;
    }

    // Writes `image` from an update file, as the updater does, and returns
    // the link's result once the controller has ended the transfer.
    int Write(const Bytes& image, unsigned address = kStart)
    {
        const Bytes file = escsim::UpdateFile(image);
        FILE* stream = tmpfile();
        fwrite(file.data(), 1, file.size(), stream);
        rewind(stream);
        link->m_file = stream;
        const int result = link->WriteMemory(address, 0x8000, escsim::kUpdateHeaderArea, 2048);
        fclose(stream);
        gAbortWorkerThread = 0;
        EXPECT_TRUE(sim->WaitHandled(escsim::kFirmwareStart, ++m_writes, kSettleMs));
        return result;
    }

    std::unique_ptr<escsim::SimController> sim;
    std::string portName;
    std::unique_ptr<Link> link;

private:
    int m_writes = 0;
};

TEST_P(SimUpdate, TheControllerHoldsWhatTheWriteLeft)
{
    const escsim::State state = sim->Snapshot();
    if (GetParam().wholeBefore) {
        ASSERT_EQ(Write(escsim::FirmwareImage(state, 104000, escsim::PatternImage(3000))), WriteMemoryOk);
    }

    const Bytes image = escsim::FirmwareImage(state, 105000, escsim::PatternImage(6244));
    switch (GetParam().ending) {
    case Ending::Whole:
        EXPECT_EQ(Write(image), WriteMemoryOk);
        break;
    case Ending::Refused:
        EXPECT_EQ(Write(image, kStart + 0x1000), WriteMemoryRejected);  // not where the image goes
        break;
    case Ending::Stopped:
        link->stopAtFirstProgress = true;
        EXPECT_NE(Write(image), WriteMemoryOk);
        EXPECT_EQ(sim->Firmware().Records().size(), 1u);
        break;
    }

    // What a program that connects now reads.
    FW_Header_tag fw;
    std::memset(&fw, 0, sizeof fw);
    ASSERT_EQ(link->ReadFwInfo(&fw), FwInfoOk);
    const int present = link->CheckFirmwareInitEE();
    link->StartFirmware(0);
    ASSERT_TRUE(sim->WaitHandled(escsim::kStartFirmware, 1, kSettleMs));

    if (GetParam().ending == Ending::Whole) {
        EXPECT_EQ(std::memcmp(&fw, image.data(), sizeof fw), 0);
        EXPECT_EQ(fw.Version, 105000u);
        EXPECT_EQ(fw.ID, state.hw.ID);
        EXPECT_EQ(fw.SN, state.hw.SN);
        EXPECT_EQ(present, InitEeAck);
        EXPECT_TRUE(sim->Snapshot().firmwareStarted);
    } else {
        // Erased flash: a header that belongs to no hardware.
        const Bytes erased(sizeof fw, 0xFF);
        EXPECT_EQ(std::memcmp(&fw, erased.data(), sizeof fw), 0);
        EXPECT_EQ(present, InitEeNak);
        EXPECT_FALSE(sim->Snapshot().firmwareStarted);  // nothing to start: the boot loader stays
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, SimUpdate,
                         ::testing::Values(UpdateCase{"Whole", false, Ending::Whole},
                                           UpdateCase{"WholeOverAnother", true, Ending::Whole},
                                           UpdateCase{"Refused", false, Ending::Refused},
                                           UpdateCase{"StoppedOverAWholeOne", true, Ending::Stopped}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
