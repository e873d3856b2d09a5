/*
 * Drives the serial link's commands against a scripted simulated controller and against an
 * in-memory port that never answers. Each test first scripts the answer to a command byte, then
 * checks the link's return value, the bytes the controller received, the line rate and any console
 * text. That text is expected only when kFlashpadLink is false. Covered here: the rate change 'B'
 * with its acknowledgment 'b', the 'H' and 'F' header reads, the chip-identity request, the
 * single-character answers to 'I' and 0xEA, the 'X' firmware start, and opening a port when the
 * rate is zero or when comm.cfg names no port.
 */
#include "CommCfg.h"
#include "OpenFailureLines.h"
#include "case_name.h"
#include "link_fixture.h"
#include "memory_port.h"
#include "open_watch.h"
#include "temp_folder.h"

#include <cstring>

using escsim::Answer;
using escsim::Bytes;
using escsim::Silence;

// ---- rate change ----------------------------------------------------------

struct BaudCase {
    const char* name;
    // The reply scripted for the 'B' command.
    escsim::Reply answer;
    int result;
    // The line rate the simulator reports after the exchange.
    long lineRate;
    bool accepted;  // 'b' sent
};

// Makes gtest show the case name instead of dumping the struct's bytes.
void PrintTo(const BaudCase& c, std::ostream* os)
{
    *os << c.name;
}

class BaudChangeTest : public SimLinkTest, public ::testing::WithParamInterface<BaudCase> {};

TEST_P(BaudChangeTest, AgreesOnlyOnRatesThePortKnows)
{
    Connect();
    sim->Script('B', GetParam().answer);
    // Stdout is captured because a refused rate prints a notice there.
    testing::internal::CaptureStdout();
    EXPECT_EQ(link->ChangeBaudTarget(), GetParam().result);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(sim->LineBaud(), GetParam().lineRate);
    Bytes expected{'B'};
    if (GetParam().accepted)
        expected.push_back('b');
    EXPECT_EQ(sim->ReceivedBytes(), expected);
    // A refusal is a 9600 result without the 'b' acknowledgment. A genuine 9600 answer is
    // acknowledged and prints nothing.
    bool refused = GetParam().result == 9600 && !GetParam().accepted;
    EXPECT_EQ(out, refused && !kFlashpadLink ? "Ungueltige Antwort als Baudrate versuche Default 9600...\n" : "");
}

// Every answer that names a rate outside what the port accepts ends at 9600 with no 'b' sent. Only
// the three listed rates are agreed on.
INSTANTIATE_TEST_SUITE_P(
    Answers, BaudChangeTest,
    ::testing::Values(BaudCase{"rate_57600", Answer({0x00, 0xE1, 0x00, 0x00}), 57600, 57600, true},
                      BaudCase{"rate_115200", Answer({0x00, 0xC2, 0x01, 0x00}), 115200, 115200, true},
                      BaudCase{"rate_9600", Answer({0x80, 0x25, 0x00, 0x00}), 9600, 9600, true},
                      BaudCase{"above_range_200000", Answer({0x40, 0x0D, 0x03, 0x00}), 9600, 9600, false},
                      BaudCase{"not_in_table_10000", Answer({0x10, 0x27, 0x00, 0x00}), 9600, 9600, false},
                      BaudCase{"below_range_4800", Answer({0xC0, 0x12, 0x00, 0x00}), 9600, 9600, false},
                      // Two bytes replace the low half of the preset 9600 (0x2580): 0xE100.
                      BaudCase{"short_answer", Answer({0x00, 0xE1}), 57600, 57600, true}),
    CaseName());

TEST_F(SimLinkTest, BaudChangeListsTheDrainedBytesInTheConfigurationProgram)
{
    Connect();
    // A fifth byte follows the four-byte rate. The link drains it, and without kFlashpadLink it
    // lists the drained bytes in hex on stderr.
    sim->Script('B', Answer({0x00, 0xE1, 0x00, 0x00, 0x62}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(link->ChangeBaudTarget(), 57600);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kFlashpadLink ? "" : "drain>62 <drain\n");
}

TEST(BaudChangeMemoryTest, NoAnswerKeepsTheRateAndFails)
{
    // This port answers every write with no bytes, so the link waits for the full answer and gets
    // nothing.
    MemoryPort port([](const MemoryPort::Bytes&) { return MemoryPort::Bytes{}; });
    char name[] = "mem";
    RecordingLink link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(link.ChangeBaudTarget(), ComError);
    // The failure message reports the preset rate, 9600, because nothing overwrote it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kFlashpadLink ? "" : "Change-Baud Failed answer was: 9600\n");
    // No speed was ever set on the port, so a failed change leaves the line rate alone.
    EXPECT_TRUE(port.speeds.empty());
    EXPECT_EQ(port.sent, (MemoryPort::Bytes{'B'}));
}

// ---- headers and chip identity --------------------------------------------

TEST_F(SimLinkTest, HeadersArriveWhole)
{
    Connect();
    Boot_Header_tag hw{};
    FW_Header_tag fw{};
    EXPECT_EQ(link->ReadHwInfo(&hw), HwInfoOk);
    EXPECT_EQ(link->ReadFwInfo(&fw), FwInfoOk);
    const escsim::State state = sim->Snapshot();
    // Both headers must match the simulator's state byte for byte.
    EXPECT_EQ(memcmp(&hw, &state.hw, sizeof hw), 0);
    EXPECT_EQ(memcmp(&fw, &state.fw, sizeof fw), 0);
    // Exactly one command byte per header read and nothing else.
    EXPECT_EQ(sim->ReceivedBytes(), (Bytes{'H', 'F'}));
}

TEST_F(SimLinkTest, ShortHeaderAnswerLeavesTheRestAsItWas)
{
    Connect();
    // Twenty bytes of 0x11 make a short answer whose bytes are easy to tell apart from the 0xCC
    // fill.
    const Bytes twenty(20, 0x11);
    sim->Script('F', Answer(twenty));
    FW_Header_tag fw;
    memset(&fw, 0xCC, sizeof fw);
    // A short answer still counts as success. Only the received bytes are written.
    EXPECT_EQ(link->ReadFwInfo(&fw), FwInfoOk);
    const auto* raw = reinterpret_cast<const uint8_t*>(&fw);
    EXPECT_EQ(Bytes(raw, raw + 20), twenty);
    // Bytes 20 to 47 keep the 0xCC fill: 28 bytes that the short answer did not reach.
    EXPECT_EQ(Bytes(raw + 20, raw + 48), Bytes(28, 0xCC));
}

TEST_F(SimLinkTest, ChipIdentityRequestGoesOutUnchanged)
{
    Connect();
    // The request comes from the simulator's settings, so the test checks that the link forwards
    // it unaltered rather than building its own.
    const escsim::Bytes request = sim->Snapshot().settings.chipIdRequest;
    device_id_tag chip{};
    EXPECT_EQ(link->ReadChipIdAndSize(&chip, reinterpret_cast<const char*>(request.data())), ChipIdOk);
    EXPECT_EQ(sim->ReceivedBytes(), request);
    device_id_tag expected = sim->Snapshot().chip;
    EXPECT_EQ(memcmp(&chip, &expected, sizeof chip), 0);
}

// Silent answers to the record requests, without the serial layer's long
// multi-byte time-outs.
TEST(SilentControllerTest, RecordRequestsFailWithoutAnswer)
{
    MemoryPort port([](const MemoryPort::Bytes&) { return MemoryPort::Bytes{}; });
    char name[] = "mem";
    RecordingLink link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    Boot_Header_tag hw;
    memset(&hw, 0x5A, sizeof hw);
    FW_Header_tag fw{};
    device_id_tag chip{};
    const char request[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Every record request, and both single-character checks, must report failure when the port
    // stays silent.
    EXPECT_EQ(link.ReadHwInfo(&hw), HwInfoFailed);
    EXPECT_EQ(link.ReadFwInfo(&fw), FwInfoFailed);
    EXPECT_EQ(link.ReadChipIdAndSize(&chip, request), ChipIdFailed);
    EXPECT_EQ(link.CheckLink(), LinkLost);
    EXPECT_EQ(link.CheckFirmwareInitEE(), InitEeNak);
    // A failed hardware read must not touch the caller's struct, so its 0x5A fill survives.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&hw)[0], 0x5A);
    // Each request is sent exactly once, in call order: 'H', 'F', the nine request bytes, 0xEA,
    // then 'I'.
    EXPECT_EQ(port.sent, (MemoryPort::Bytes{'H', 'F', 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEA, 'I'}));
}

// ---- single-character answers ---------------------------------------------

struct CharCase {
    char command;
    escsim::Reply answer;
    int result;
};

TEST_F(SimLinkTest, SingleCharacterAnswersMapToResults)
{
    Connect();
    // For 'I', an 'i' and also an unknown 'x' count as an acknowledgment, while '-' and silence
    // count as a refusal. For 0xEA, only '#' means the link is alive.
    const CharCase cases[] = {
        {'I', Answer({'i'}), InitEeAck}, {'I', Answer({'-'}), InitEeNak}, {'I', Answer({'x'}), InitEeAck},
        {'I', Silence(), InitEeNak},     {(char)0xEA, Answer({'#'}), LinkOk}, {(char)0xEA, Answer({'@'}), LinkLost},
    };
    for (const CharCase& c : cases) {
        sim->Script(static_cast<uint8_t>(c.command), c.answer);
        int result = c.command == 'I' ? link->CheckFirmwareInitEE() : link->CheckLink();
        // A silent reply is printed as -1, since it has no first byte.
        EXPECT_EQ(result, c.result) << c.command << " answered with " << int(c.answer.bytes.empty() ? -1 : c.answer.bytes[0]);
    }
}

TEST_F(SimLinkTest, StartFirmwareSendsX)
{
    Connect();
    link->StartFirmware(0);
    // The start is polled for up to 100 rounds of 20 ms, that is 2 s, before the check gives up.
    for (int i = 0; i < 100 && !sim->Snapshot().firmwareStarted; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(sim->Snapshot().firmwareStarted);
    EXPECT_EQ(sim->ReceivedBytes(), (Bytes{'X'}));
}

TEST(ComOpenTest, ZeroRateOpensNothing)
{
    char name[] = "/dev/null";
    ComThread link(0, name);
    // A rate of 0 returns 0 and leaves m_port closed. Closing afterwards also returns 0.
    EXPECT_EQ(link.ComOpen(), 0);
    EXPECT_EQ(link.m_port, kSerPortClosed);
    EXPECT_EQ(link.ComClose(), 0);
}

// Port files that name no port: a job takes the placeholder from them and
// opens nothing, not even a file of that name in the working folder.
struct NoPortCase {
    const char* name;
    bool exists;
    std::string content;
};

// Six ways a port file can name no port: no file, an empty file, a first line of kPortNameMax + 1
// characters, the placeholder with or without a line end, and an empty first line followed by a
// real port name.
const NoPortCase kNoPortFiles[] = {
    {"NoFile", false, ""},
    {"EmptyFile", true, ""},
    {"FirstLineTooLong", true, std::string(kPortNameMax + 1, 'p') + "\nCOM7"},
    {"PlaceholderWrittenByOk", true, "no valid COM-Port"},
    {"PlaceholderWithLineEnd", true, "no valid COM-Port\n"},
    {"EmptyFirstLine", true, "\r\nCOM7"},
};

void PrintTo(const NoPortCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoPortFileTest : public ::testing::TestWithParam<NoPortCase> {};

TEST_P(NoPortFileTest, OpensNothingAndSaysThatNoPortIsChosen)
{
    // A fresh working folder ensures that comm.cfg and the watched placeholder file come only from
    // this case.
    TempWorkingFolder folder;
    if (GetParam().exists)
        WriteWholeFile(folder.File("comm.cfg"), GetParam().content);
    // A file named after the placeholder is watched, to prove that the link never opens it as if
    // it were a port.
    OpenWatch placeholder(folder.File(kNoValidPort));
    ASSERT_TRUE(placeholder.Ok());

    std::string portName = ReadPortName();
    // Every case must read back kNoValidPort, even when a valid name follows on a later line.
    ASSERT_EQ(portName, kNoValidPort);
    ComThread link(9600, portName.data());
    testing::internal::CaptureStderr();
    // -1 means the open was refused because no port was chosen, and m_port stays closed.
    EXPECT_EQ(link.ComOpen(), -1);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(link.m_port, kSerPortClosed);
    link.ComClose();

    EXPECT_FALSE(placeholder.Opened());
    // The two lines shown to the user point to the menu where a port is chosen.
    EXPECT_EQ(OpenFailureLines(ser_last_open_failure()),
              "No port has been chosen yet.\nChoose one under Config > Connection.");
    EXPECT_EQ(console, kFlashpadLink ? "" : "ser_posix: ser_open(): no port has been chosen yet: "
                                            "choose one under Config > Connection\n");
}

INSTANTIATE_TEST_SUITE_P(PortFiles, NoPortFileTest, ::testing::ValuesIn(kNoPortFiles), CaseName());
