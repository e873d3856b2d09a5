/*
 * Tests the link's EEPROM exchanges, both against a simulated controller over the real serial
 * layer and against a MemoryPort whose callback answers each send. A read sends 'R' and expects
 * 'r' followed by the 386 record bytes. A write sends 'W' and expects 'w' with a little-endian
 * 16-bit record size. It then sends the record one byte at a time, each after the previous byte's
 * 0x06 acknowledgement. The tests check result codes, what the controller received, the
 * percentages RecordingLink collects, the size kept from the 'w' answer, and what the write leaves
 * in a JobStop.
 */
#include "JobStop.h"
#include "case_name.h"
#include "link_fixture.h"
#include "memory_port.h"
#include "record_bytes.h"

#include <algorithm>
#include <cstring>

using escsim::Answer;
using escsim::Bytes;

// ---- read -----------------------------------------------------------------

TEST_F(SimLinkTest, ReadEepromCopiesTheRecordAndReportsProgress)
{
    // Connect waits for the controller's hello and flushes it, so 'R' is the only byte the
    // controller receives.
    Connect();
    EEConfig_tag record{};
    EXPECT_EQ(link->ReadEeprom(&record), ReadEepromOk);
    EXPECT_EQ(BytesOf(record), BytesOf(sim->Snapshot().eeprom));
    EXPECT_EQ(sim->ReceivedBytes(), (Bytes{'R'}));

    // One report per byte (100 * i / 386 before i counts the byte), then 100.
    ASSERT_EQ(link->progress.size(), 387u);
    // Integer division keeps 100 * i / 386 at 0 for i from 0 to 3, and 100 * 385 / 386 gives the
    // 99 at index 385.
    EXPECT_EQ(std::vector<int>(link->progress.begin(), link->progress.begin() + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(link->progress[385], 99);
    EXPECT_EQ(link->progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(link->progress.begin(), link->progress.end()));
}

TEST_F(SimLinkTest, ReadEepromShortAnswerFailsAndLeavesTheRecord)
{
    Connect();
    // The 'r' is followed by only 100 of the 386 record bytes.
    Bytes answer{'r'};
    for (int i = 0; i < 100; ++i)
        answer.push_back(static_cast<uint8_t>(i + 1));
    sim->Script('R', Answer(answer));
    EEConfig_tag record;
    // The 0xEE fill shows whether the failed read wrote any byte into the caller's record.
    memset(&record, 0xEE, sizeof record);
    EXPECT_EQ(link->ReadEeprom(&record), ReadEepromFailed);
    EXPECT_EQ(BytesOf(record), Bytes(386, 0xEE));
    // Although 100 bytes arrived, the failed read's last report is 0.
    EXPECT_EQ(link->progress.back(), 0);
}

TEST_F(SimLinkTest, ReadEepromWithoutRFails)
{
    Connect();
    // The answer begins with 'x', so it is rejected before any record byte is taken.
    sim->Script('R', Answer({'x', 1, 2, 3}));
    EEConfig_tag record;
    memset(&record, 0xEE, sizeof record);
    EXPECT_EQ(link->ReadEeprom(&record), ReadEepromFailed);
    EXPECT_EQ(link->progress, std::vector<int>{0});
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&record)[0], 0xEE) << "the caller's record stays untouched";
}

// ---- write ----------------------------------------------------------------

TEST_F(SimLinkTest, WriteEepromSendsEachByteAfterTheLastAcknowledgement)
{
    escsim::State state = escsim::DefaultState();
    // The simulator holds each acknowledgement back 1 ms, so every gap between record bytes is at
    // least that long if the link waits for each acknowledgement.
    state.settings.writeAckDelayMs = 1;
    Connect(state);
    EEConfig_tag record = sim->Snapshot().eeprom;
    record.StickRange = 1234;
    record.Reserved76[0] = 0x42;
    EXPECT_EQ(link->WriteEeprom(&record), WriteEepromOk);

    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(BytesOf(after.eeprom), BytesOf(record));
    // The 'W' plus the 386 record bytes.
    EXPECT_EQ(ReceivedFrom('W').size(), 1u + 386u);

    // Each record byte came after the controller took its time over the one
    // before (the acknowledgement follows that delay).
    const auto received = sim->Received();
    ASSERT_EQ(received.size(), 387u);
    // The loop starts at 2 because the gap before received[1] follows the 'w' answer, not an
    // acknowledgement.
    for (size_t i = 2; i < received.size(); ++i)
        EXPECT_GE(received[i].time - received[i - 1].time, std::chrono::milliseconds(1)) << "byte " << i - 1;

    // A write reports once per record byte with no extra final report, 386 in all, unlike the
    // read's 387.
    ASSERT_EQ(link->progress.size(), 386u);
    EXPECT_EQ(link->progress.front(), 0);
    EXPECT_EQ(link->progress.back(), 100);
}

// A controller whose rate proposal is refused stays at 9600 baud; on a line
// that slow the record still reads and writes whole.
TEST_F(SimLinkTest, ReadAndWriteAtTheDefaultRateOnASlowLine)
{
    escsim::State state = escsim::DefaultState();
    // The controller proposes 230400, but the line runs at 9600, so the rate stays at 9600.
    state.settings.proposedBaud = 230400;
    state.settings.lineBaud = 9600;
    Connect(state, 9600);
    // Stdout is captured and thrown away so the link's console output stays out of the test log.
    testing::internal::CaptureStdout();
    EXPECT_EQ(link->ChangeBaudTarget(), 9600);
    EXPECT_EQ(link->CheckLink(), LinkOk);
    EEConfig_tag record{};
    EXPECT_EQ(link->ReadEeprom(&record), ReadEepromOk);
    EXPECT_EQ(BytesOf(record), BytesOf(state.eeprom));
    record.StickRange = 1234;
    EXPECT_EQ(link->WriteEeprom(&record), WriteEepromOk);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(sim->LineBaud(), 9600);
    EXPECT_EQ(BytesOf(sim->Snapshot().eeprom), BytesOf(record));
}

TEST_F(SimLinkTest, WriteEepromFillsALargerControllerRecordWithZeros)
{
    escsim::State state = escsim::DefaultState();
    // The controller announces 400 bytes, more than the 386 the link holds.
    state.settings.eepromSize = 400;
    Connect(state);
    EEConfig_tag record = sim->Snapshot().eeprom;
    EXPECT_EQ(link->WriteEeprom(&record), WriteEepromOk);
    const Bytes written = sim->Snapshot().lastWrite;
    ASSERT_EQ(written.size(), 400u);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 386), BytesOf(record));
    // The 14 bytes past the record, 400 - 386, go out as zeros.
    EXPECT_EQ(Bytes(written.begin() + 386, written.end()), Bytes(14, 0));
}

struct RefusedSizeCase {
    const char* name;
    uint16_t size;
};

// Lets gtest name each case by its name field.
void PrintTo(const RefusedSizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteEepromRefusedTest : public SimLinkTest, public ::testing::WithParamInterface<RefusedSizeCase> {};

TEST_P(WriteEepromRefusedTest, SendsNothingOfTheRecord)
{
    escsim::State state = escsim::DefaultState();
    state.settings.eepromSize = GetParam().size;
    Connect(state);
    EEConfig_tag record = sim->Snapshot().eeprom;
    testing::internal::CaptureStdout();
    // A refused announced size gives ComError. The cases cover a size below the record (300) and
    // sizes past 2048 (2049, 3000).
    EXPECT_EQ(link->WriteEeprom(&record), ComError);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              kFlashpadLink ? ""
                            : "EE-Prom-Datensatz zu groß fuer Bootlader: Bytes:386, Es wird sicherheitshalber "
                              "nichts geschrieben!\n");
    // The 200 ms pause lets any stray bytes reach the controller before checking that only 'W'
    // arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(sim->ReceivedBytes(), (Bytes{'W'}));
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
    // The refused size stays readable after the write returns.
    EXPECT_EQ(link->AnnouncedRecordSize(), GetParam().size);  // for the window to tell the refusal
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriteEepromRefusedTest,
                         ::testing::Values(RefusedSizeCase{"smaller_300", 300}, RefusedSizeCase{"larger_3000", 3000},
                                           RefusedSizeCase{"just_above_buffer_2049", 2049}),
                         CaseName());

TEST(WriteEepromMemoryTest, LargestControllerRecordThatFitsTheBuffer)
{
    // 'w', 0x00, 0x08 reads little-endian as 0x0800 = 2048. Every later send is acknowledged.
    MemoryPort port([](const MemoryPort::Bytes& sent) -> MemoryPort::Bytes {
        if (sent == MemoryPort::Bytes{'W'})
            return {'w', 0x00, 0x08};  // 2048
        return {0x06};
    });
    char name[] = "mem";
    RecordingLink link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    EEConfig_tag record{};
    record.Id = 0xFA;
    EXPECT_EQ(link.WriteEeprom(&record), WriteEepromOk);
    // 2048 is accepted while 2049 is refused. That is 386 record bytes plus 1662 zeros after the
    // 'W'.
    EXPECT_EQ(port.sent.size(), 1u + 2048u);
    EXPECT_EQ(link.progress.back(), 100);
    EXPECT_EQ(link.AnnouncedRecordSize(), 2048);
}

TEST(WriteEepromMemoryTest, MissingSizeBytesCountAsZeroAndAsNoAnnouncedSize)
{
    // With one size byte, 0x90 becomes 0x0090 = 144 and is refused. With none, the size is 0.
    for (const MemoryPort::Bytes& answer : {MemoryPort::Bytes{'w', 0x90}, MemoryPort::Bytes{'w'}}) {
        SCOPED_TRACE(answer.size());
        MemoryPort port([&](const MemoryPort::Bytes& sent) -> MemoryPort::Bytes {
            return sent == MemoryPort::Bytes{'W'} ? answer : MemoryPort::Bytes{};
        });
        char name[] = "mem";
        RecordingLink link(9600, name);
        ASSERT_EQ(link.ComOpen(), 1);
        EEConfig_tag record{};
        testing::internal::CaptureStdout();
        EXPECT_EQ(link.WriteEeprom(&record), ComError);  // 0x0090 = 144, or 0
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(port.sent, (MemoryPort::Bytes{'W'}));
        // An incomplete size leaves -1 rather than the 144 or 0 used for the check.
        EXPECT_EQ(link.AnnouncedRecordSize(), -1);
    }
}

TEST(WriteEepromMemoryTest, WithoutWFails)
{
    MemoryPort port([](const MemoryPort::Bytes&) { return MemoryPort::Bytes{'r'}; });
    char name[] = "mem";
    RecordingLink link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    EEConfig_tag record{};
    // A wrong answer letter gives WriteEepromFailed, whereas a refused size gives ComError.
    EXPECT_EQ(link.WriteEeprom(&record), WriteEepromFailed);
    EXPECT_EQ(link.progress, std::vector<int>{0});
    EXPECT_EQ(port.sent, (MemoryPort::Bytes{'W'}));
}

// The controller stops acknowledging after `acked` of its 386 record bytes.
struct AckCase {
    const char* name;
    int acked;
    int result;
    size_t bytesSent;  // record bytes after 'W'
};

void PrintTo(const AckCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteEepromAcknowledgementTest : public ::testing::TestWithParam<AckCase> {};

TEST_P(WriteEepromAcknowledgementTest, OnlyAWholeRecordCountsAsWritten)
{
    // The callback captures acks by reference, counting acknowledgements across every record byte
    // of one write.
    int acks = 0;
    const int acked = GetParam().acked;
    MemoryPort port([&](const MemoryPort::Bytes& sent) -> MemoryPort::Bytes {
        if (sent == MemoryPort::Bytes{'W'})
            return {'w', 0x82, 0x01};  // 386
        return acks++ < acked ? MemoryPort::Bytes{0x06} : MemoryPort::Bytes{};
    });
    char name[] = "mem";
    RecordingLink link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    EEConfig_tag record{};
    EXPECT_EQ(link.WriteEeprom(&record), GetParam().result);
    EXPECT_EQ(port.sent.size(), 1u + GetParam().bytesSent);
}

// A missing acknowledgement for the 386th byte still counts as written. When acknowledgements stop
// after 100, the 101st byte still goes out. With none, only the first record byte is sent.
INSTANTIATE_TEST_SUITE_P(
    Acknowledgements, WriteEepromAcknowledgementTest,
    ::testing::Values(AckCase{"every_byte", 386, WriteEepromOk, 386},
                      AckCase{"all_but_the_last_byte", 385, WriteEepromOk, 386},
                      AckCase{"stops_after_100_bytes", 100, WriteEepromFailed, 101},
                      AckCase{"none", 0, WriteEepromFailed, 1}),
    CaseName());

// The job keeps, for its window, whether the write began and whether bytes
// of the record went out: only then may the controller hold a partial one.
struct RecordBytesCase {
    const char* name;
    MemoryPort::Bytes answerToW;
    int acked;  // record bytes the controller acknowledges
    bool recordBytesSent;
};

void PrintTo(const RecordBytesCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteEepromRecordBytesTest : public ::testing::TestWithParam<RecordBytesCase> {};

TEST_P(WriteEepromRecordBytesTest, TellsTheJobWhetherTheControllerMayHoldAPartialRecord)
{
    int acks = 0;
    MemoryPort port([&](const MemoryPort::Bytes& sent) -> MemoryPort::Bytes {
        // With an empty answerToW the controller never answers 'W'.
        if (sent == MemoryPort::Bytes{'W'})
            return GetParam().answerToW;
        return acks++ < GetParam().acked ? MemoryPort::Bytes{0x06} : MemoryPort::Bytes{};
    });
    char name[] = "mem";
    RecordingLink link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    EEConfig_tag record{};
    JobStop stop;
    {
        // The scope ties stop to this thread for the duration of the write, so the write records
        // its state there.
        JobStopScope job(stop);
        testing::internal::CaptureStdout();
        link.WriteEeprom(&record);
        testing::internal::GetCapturedStdout();
    }
    // The write counts as begun even when 'W' got no answer or the size was refused, and it is no
    // longer in progress once WriteEeprom returns.
    EXPECT_TRUE(stop.BeganWholeWrite());
    EXPECT_FALSE(stop.InWholeWrite());
    // The flag is true once any record byte went out, even if none was acknowledged.
    EXPECT_EQ(stop.WholeWriteSentData(), GetParam().recordBytesSent);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WriteEepromRecordBytesTest,
    ::testing::Values(RecordBytesCase{"no_answer_to_W", {}, 0, false},
                      RecordBytesCase{"refused_size_300", {'w', 0x2C, 0x01}, 0, false},
                      RecordBytesCase{"silent_after_the_first_byte", {'w', 0x82, 0x01}, 0, true},
                      RecordBytesCase{"stops_after_100_bytes", {'w', 0x82, 0x01}, 100, true},
                      RecordBytesCase{"every_byte", {'w', 0x82, 0x01}, 386, true}),
    CaseName());

// Without a window to move a gauge, the link's own progress report is a
// console line in the configuration program and nothing in the updater.
TEST(ProgressReportTest, BaseReportPrintsPercentLinesInTheConfigurationProgramOnly)
{
    MemoryPort port([](const MemoryPort::Bytes& sent) -> MemoryPort::Bytes {
        if (sent == MemoryPort::Bytes{'W'})
            return {'w', 0x82, 0x01};  // 386
        return {0x06};
    });
    char name[] = "mem";
    // This is the plain ComThread rather than RecordingLink, so its own progress report is what
    // prints.
    ComThread link(9600, name);
    ASSERT_EQ(link.ComOpen(), 1);
    EEConfig_tag record{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(link.WriteEeprom(&record), WriteEepromOk);
    const std::string printed = testing::internal::GetCapturedStdout();
    if (kFlashpadLink) {
        EXPECT_EQ(printed, "");
    } else {
        // The first 18 characters are two "percent0" lines, from bytes 0 and 1.
        EXPECT_EQ(printed.substr(0, 18), "percent0\npercent0\n");
        EXPECT_EQ(printed.substr(printed.size() - 21), "percent99\npercent100\n");
        // 386 newlines: one printed line for each record byte's report.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 386);
    }
}
