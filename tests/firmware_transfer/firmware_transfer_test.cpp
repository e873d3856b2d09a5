// The firmware write, built in both link variants: records, answers, resends,
// refusals and aborts against the simulated controller's firmware receiver
// on a pseudo-terminal, and the counting logic against a scripted port.
#include "case_name.h"
#include "ComThread.h"
#include "Crc16.h"
#include "JobStop.h"
#include "scripted_port.h"
#include "sim_controller.h"
#include "sim_firmware.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using escsim::Answer;
using escsim::Bytes;
using escsim::FirmwareRecord;
using escsim::Silence;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned kTarget = 0x1000;
constexpr int kHeader = 4096;
constexpr int kLarge = 0x10000;  // a target memory that takes every image here

class ProgressLink : public ComThread {
public:
    ProgressLink(unsigned int baud, char* port) : ComThread(baud, port) {}
    void InformProgress_cb(int percent) override
    {
        progress.push_back(percent);
        if (onProgress)
            onProgress();
    }
    std::vector<int> progress;
    std::function<void()> onProgress;  // runs at each progress report, as a user's click meanwhile
};

// Bytes that show any misplaced or repeated part of an image.
Bytes Pattern(size_t size, uint32_t seed = 1)
{
    Bytes out(size);
    for (uint8_t& b : out) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return out;
}

// An update file: `header` bytes of header area, then the image. Open for
// binary reading at its start, removed when closed.
struct UpdateFile {
    UpdateFile(size_t header, const Bytes& image) : image(image)
    {
        file = tmpfile();
        Bytes head = Pattern(header, 99);
        Bytes whole = head;
        whole.insert(whole.end(), image.begin(), image.end());
        if (!whole.empty())
            fwrite(whole.data(), 1, whole.size(), file);
        rewind(file);
    }
    ~UpdateFile() { fclose(file); }
    FILE* file;
    Bytes image;
};

std::vector<uint16_t> Addresses(const std::vector<FirmwareRecord>& records)
{
    std::vector<uint16_t> out;
    for (const FirmwareRecord& r : records)
        out.push_back(r.address);
    return out;
}

std::vector<uint16_t> LengthWords(const std::vector<FirmwareRecord>& records)
{
    std::vector<uint16_t> out;
    for (const FirmwareRecord& r : records)
        out.push_back(r.lengthWord);
    return out;
}

// What the configuration program's link prints; the updater's prints nothing.
std::string Said(const std::string& text)
{
    return kFlashpadLink ? "" : text;
}

// Answers of the configuration program where the updater has its own code.
constexpr int kRejected = WriteMemoryRejected;

}  // namespace

// ---- CRC ---------------------------------------------------------------------

unsigned short Crc(std::string text, unsigned short init = 0)
{
    return CalcCrc16f(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(text.size()), init);
}

TEST(Crc16Test, CheckValues)
{
    EXPECT_EQ(Crc("123456789"), 0x2189);
    EXPECT_EQ(Crc("abc"), 0x58E9);
    EXPECT_EQ(Crc("", 0x1234), 0x1234);
    // The start value carries a computation on.
    EXPECT_EQ(Crc("456789", Crc("123")), 0x2189);
}

// ---- through the simulated controller ---------------------------------------

class FirmwareTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gAbortWorkerThread = 0;
        sim = std::make_unique<escsim::SimController>();
        portName = sim->PortPath();
        link = std::make_unique<ProgressLink>(115200, portName.data());
        ASSERT_EQ(link->ComOpen(), 1);
        ASSERT_TRUE(sim->WaitPowered(10000));
    }
    void TearDown() override
    {
        link->ComClose();
        gAbortWorkerThread = 0;
    }

    // Runs the write on `file`; the configuration program's lines land in `out`.
    int Write(UpdateFile& file, int maxSize, int skip, int recSize, unsigned addr = kTarget)
    {
        link->m_file = file.file;
        testing::internal::CaptureStdout();
        int result = link->WriteMemory(addr, maxSize, skip, recSize);
        out = testing::internal::GetCapturedStdout();
        return result;
    }

    // True when the controller receives nothing beyond `count` bytes.
    bool NothingAfter(size_t count) const { return !sim->WaitReceived(count + 1, 300); }

    std::unique_ptr<escsim::SimController> sim;
    std::string portName;
    std::unique_ptr<ProgressLink> link;
    std::string out;
};

TEST_F(FirmwareTransferTest, SendsTheImageInRecordsAtTheirAddresses)
{
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), WriteMemoryOk);

    auto records = sim->Firmware().Records();
    EXPECT_EQ(Addresses(records), (std::vector<uint16_t>{0x1000, 0x1800, 0x2000, 0x2800}));
    EXPECT_EQ(LengthWords(records), (std::vector<uint16_t>{0x0800, 0x0800, 0x0800, 0xF064}));
    for (const FirmwareRecord& r : records)
        EXPECT_TRUE(r.crcOk);
    EXPECT_EQ(link->progress, (std::vector<int>{32, 65, 98, 100}));
    EXPECT_EQ(sim->Firmware().Image(kTarget), file.image);
    EXPECT_EQ(sim->Firmware().Completed(), 1);

    Bytes last(file.image.end() - 100, file.image.end());
    char crcText[16];
    snprintf(crcText, sizeof crcText, "%hX", CalcCrc16f(last.data(), 100, 0));
    EXPECT_EQ(out, Said(std::string("Save Pos: 0\nSave Pos: 0\nWait for 1st record demand\nWriting Data...\n"
                                    "next record.. addr: 2800, Block: 64 remaining: 0 Bytes:6244 CRC: ") +
                        crcText + "\n Korrektes Ende!\nWriting Finished! Last Ackn: d\n"));
}

struct WireCase {
    const char* name;
    std::string image;
    Bytes record;
};

void PrintTo(const WireCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordOnTheWireTest : public FirmwareTransferTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(RecordOnTheWireTest, AddressLengthDataAndCrcLittleEndian)
{
    UpdateFile file(0, Bytes(GetParam().image.begin(), GetParam().image.end()));
    EXPECT_EQ(Write(file, kLarge, 0, 2048), WriteMemoryOk);
    Bytes expected{'S'};
    expected.insert(expected.end(), GetParam().record.begin(), GetParam().record.end());
    EXPECT_EQ(sim->ReceivedBytes(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordOnTheWireTest,
    ::testing::Values(WireCase{"abc", "abc", {0x00, 0x10, 0x03, 0xF0, 0x61, 0x62, 0x63, 0xE9, 0x58}},
                      WireCase{"digits", "123456789", {0x00, 0x10, 0x09, 0xF0, '1', '2', '3', '4', '5', '6', '7', '8',
                                                       '9', 0x89, 0x21}}),
    CaseName());

TEST_F(FirmwareTransferTest, ResendsADamagedRecordUnchanged)
{
    sim->Firmware().ScriptRecord(1, Answer({'l'}));
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), WriteMemoryOk);

    auto records = sim->Firmware().Records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(Addresses(records), (std::vector<uint16_t>{0x1000, 0x1800, 0x1800, 0x2000, 0x2800}));
    EXPECT_EQ(records[2].data, records[1].data);
    EXPECT_EQ(records[2].lengthWord, records[1].lengthWord);
    EXPECT_EQ(link->progress, (std::vector<int>{32, 65, 98, 100}));
    EXPECT_EQ(sim->Firmware().Image(kTarget), file.image);
    EXPECT_NE(out.find(Said(" letzter Recrord nochmal, Uebertragungsfehler aufgetreten!\n")), std::string::npos);
}

struct ResendCase {
    const char* name;
    std::vector<int> repeatAt;  // record indexes answered 'l', resends counted
    int result;
};

void PrintTo(const ResendCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResendLimitTest : public FirmwareTransferTest, public ::testing::WithParamInterface<ResendCase> {};

// Resends count over the whole transfer: five pass, the sixth ends it.
TEST_P(ResendLimitTest, CountsOverTheWholeTransfer)
{
    for (int index : GetParam().repeatAt)
        sim->Firmware().ScriptRecord(index, Answer({'l'}));
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), GetParam().result);
    EXPECT_EQ(sim->Firmware().Records().size(), 9u);
    EXPECT_TRUE(NothingAfter(1 + 3 * 2054 * 2 + 3 * 106));
}

INSTANTIATE_TEST_SUITE_P(Resends, ResendLimitTest,
                         ::testing::Values(ResendCase{"five", {0, 2, 4, 6, 7}, WriteMemoryOk},
                                           ResendCase{"six", {0, 2, 4, 6, 7, 8}, ComError}),
                         CaseName());

struct SilenceCase {
    const char* name;
    int recSize;
    int silentRecord;  // -1: the last one
    int result;
    const char* said;  // first line printed for the silence
};

void PrintTo(const SilenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SilentRecordTest : public FirmwareTransferTest, public ::testing::WithParamInterface<SilenceCase> {};

// Boot loaders of the 16-byte generation do not answer the last record.
TEST_P(SilentRecordTest, OnlyTheOldGenerationMayKeepQuietAtTheEnd)
{
    const SilenceCase& c = GetParam();
    escsim::FirmwareSettings settings;
    settings.maxRecordData = c.recSize;
    settings.answerLastRecord = c.silentRecord >= 0;
    sim->Firmware().Configure(settings);
    if (c.silentRecord >= 0)
        sim->Firmware().ScriptRecord(c.silentRecord, Silence());

    UpdateFile file(kHeader, Pattern(c.recSize * 3 + 4));
    EXPECT_EQ(Write(file, kLarge, kHeader, c.recSize), c.result);
    EXPECT_NE(out.find(Said(c.said)), std::string::npos) << out;
    if (c.result == WriteMemoryOk) {
        EXPECT_EQ(sim->Firmware().Image(kTarget), file.image);
        EXPECT_EQ(link->progress.back(), 100);
    } else {
        EXPECT_NE(out.find(Said("Writing Finished! Last Ackn: e\n")), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Silence, SilentRecordTest,
    ::testing::Values(SilenceCase{"last_of_16", 16, -1, WriteMemoryOk,
                                  "Alter Bootlader Antwort von letzem Record fehlt nehme 'd' an...\n"},
                      SilenceCase{"last_of_2048", 2048, -1, kRejected, "Timeout: Target antwortet nicht mehr!\n"},
                      SilenceCase{"second_of_16", 16, 1, kRejected, "Timeout: Target antwortet nicht mehr!\n"}),
    CaseName());

TEST_F(FirmwareTransferTest, ImageOneByteOverTheTargetIsRefusedUnsent)
{
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, 6243, kHeader, 2048), ImageTooLarge);
    EXPECT_TRUE(NothingAfter(0));
    EXPECT_EQ(out, Said("Save Pos: 0\nDatei ist zu gross fuer das Target-Memory\n"));
}

TEST_F(FirmwareTransferTest, ImageThatFillsTheTargetIsSent)
{
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, 6244, kHeader, 2048), WriteMemoryOk);
    EXPECT_EQ(sim->Firmware().Image(kTarget), file.image);
}

TEST_F(FirmwareTransferTest, ImageOfWholeRecordsEndsWithAFlaggedFullRecord)
{
    UpdateFile file(kHeader, Pattern(4096));
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), WriteMemoryOk);
    EXPECT_EQ(LengthWords(sim->Firmware().Records()), (std::vector<uint16_t>{0x0800, 0xF800}));
    EXPECT_EQ(link->progress, (std::vector<int>{50, 100}));
    EXPECT_EQ(sim->Firmware().Image(kTarget), file.image);
}

struct RefusedAnswerCase {
    const char* name;
    int record;  // index of the record that gets the answer
    uint8_t answer;
};

void PrintTo(const RefusedAnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedAnswerTest : public FirmwareTransferTest, public ::testing::WithParamInterface<RefusedAnswerCase> {};

// An error, an unknown answer and a 'd' before the last record end the
// transfer: no part of the image goes out after them, so none can reach the
// address of another.
TEST_P(RefusedAnswerTest, EndsTheTransferAsFailed)
{
    const RefusedAnswerCase& c = GetParam();
    sim->Firmware().ScriptRecord(c.record, Answer({c.answer}));
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), kRejected);
    EXPECT_TRUE(NothingAfter(1 + (c.record + 1) * 2054));
    EXPECT_EQ(sim->Firmware().Records().size(), static_cast<size_t>(c.record + 1));
    std::string end = std::string("nicht behebbarer Uebertragungsfehler -> Abbruch\nWriting Finished! Last Ackn: ") +
                      static_cast<char>(c.answer) + "\n";
    ASSERT_GE(out.size(), Said(end).size());
    EXPECT_EQ(out.substr(out.size() - Said(end).size()), Said(end));
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedAnswerTest,
                         ::testing::Values(RefusedAnswerCase{"error", 1, 'e'},
                                           RefusedAnswerCase{"unknown_byte", 0, 'x'},
                                           RefusedAnswerCase{"done_too_early", 1, 'd'},
                                           RefusedAnswerCase{"ready_again", 2, 'f'}),
                         CaseName());

// ---- abort and the wait for the first record demand --------------------------

TEST_F(FirmwareTransferTest, AbortWhileWaitingForTheFirstRecordDemand)
{
    sim->Script(escsim::kFirmwareStart, Silence());
    std::thread user([&] {
        sim->WaitForByte('S', 1, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        gAbortWorkerThread = 1;
    });
    UpdateFile file(kHeader, Pattern(6244));
    auto start = Clock::now();
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), ComError);
    user.join();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(NothingAfter(1));
}

TEST_F(FirmwareTransferTest, AbortBetweenRecords)
{
    sim->Firmware().ScriptRecord(1, Answer({'n'}, 500));
    std::thread user([&] {
        sim->WaitReceived(1 + 2 * 2054, 5000);
        gAbortWorkerThread = 1;
    });
    UpdateFile file(kHeader, Pattern(6244));
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), ComError);
    user.join();
    EXPECT_EQ(link->progress, (std::vector<int>{32}));
    EXPECT_TRUE(NothingAfter(1 + 2 * 2054));
}

// A controller that never asks for the first record: eleven reads of about
// two seconds each.
TEST_F(FirmwareTransferTest, SilentLineEndsTheWaitAfterElevenReads)
{
    sim->Script(escsim::kFirmwareStart, Silence());
    UpdateFile file(kHeader, Pattern(6244));
    auto start = Clock::now();
    EXPECT_EQ(Write(file, kLarge, kHeader, 2048), ComError);
    auto waited = Clock::now() - start;
    EXPECT_GT(waited, std::chrono::seconds(20));
    EXPECT_LT(waited, std::chrono::seconds(40));
    EXPECT_TRUE(NothingAfter(1));
}

// The simulated controller's own checks, with records made by hand.
TEST_F(FirmwareTransferTest, SimulatedControllerChecksEachRecord)
{
    auto exchange = [&](const Bytes& sent) {
        serdev->send(&link->m_port, sent.data(), static_cast<int>(sent.size()));
        unsigned char answer = 0;
        return serdev->recv(&link->m_port, &answer, 1) == 0 ? answer : 0;
    };
    // "abc" as the last record at 0x1000 with its CRC E9 58.
    const Bytes good{0x00, 0x10, 0x03, 0xF0, 'a', 'b', 'c', 0xE9, 0x58};
    Bytes damaged = good;
    damaged[5] ^= 0x01;
    Bytes misplaced = good;
    misplaced[1] = 0x20;

    serdev->drain(&link->m_port, 0);
    EXPECT_EQ(exchange({'S'}), 'f');
    EXPECT_EQ(exchange(damaged), 'l');
    EXPECT_EQ(exchange(misplaced), 'e');
    EXPECT_TRUE(sim->Firmware().Memory().empty());
    EXPECT_EQ(exchange({'S'}), 'f');
    EXPECT_EQ(exchange(good), 'd');
    EXPECT_EQ(sim->Firmware().Image(0x1000), (Bytes{'a', 'b', 'c'}));
}

// ---- against a scripted port -------------------------------------------------

// The write of a 10-byte image (no header) over a scripted port: in 4-byte
// records, three records of 4, 4 and 2 bytes.
struct ScriptedWrite {
    explicit ScriptedWrite(std::vector<int> reads) : port(std::move(reads))
    {
        gAbortWorkerThread = 0;
        opened = link.ComOpen() == 1;
        link.m_file = file.file;
    }
    ~ScriptedWrite() { gAbortWorkerThread = 0; }

    // The write's result; its console lines stay off the test's output.
    int Write(int recSize, WholeWrite* following = nullptr)
    {
        testing::internal::CaptureStdout();
        const int result = link.WriteMemory(kTarget, kLarge, 0, recSize, following);
        testing::internal::GetCapturedStdout();
        return result;
    }

    ScriptedPort port;
    char name[9] = "scripted";
    ProgressLink link{115200, name};
    UpdateFile file{0, Pattern(10)};
    bool opened = false;
};

// A stop as the user asks for one (the abort byte) or as a window that
// goes away does (the job's stop).
std::function<void()> StopRequest(bool userAbort, JobStop& stop)
{
    return [userAbort, &stop] {
        if (userAbort)
            gAbortWorkerThread = 1;
        else
            stop.Request();
    };
}

struct FirstDemandCase {
    const char* name;
    std::vector<int> reads;  // what the reads after 'S' bring
    int result;
};

void PrintTo(const FirstDemandCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstDemandTest : public ::testing::TestWithParam<FirstDemandCase> {};

// The wait for 'f' gives up on the eleventh read, whatever that read brings.
TEST_P(FirstDemandTest, ElevenReadsAtMost)
{
    ScriptedWrite write(GetParam().reads);
    ASSERT_TRUE(write.opened);
    ScriptedPort& port = write.port;
    EXPECT_EQ(write.Write(2048), GetParam().result);
    if (GetParam().result == WriteMemoryOk) {
        EXPECT_EQ(port.sends.size(), 2u);
    } else {
        EXPECT_EQ(port.sends.size(), 1u);
        EXPECT_EQ(port.reads, 11);
    }
}

std::vector<int> Then(int count, int filler, std::vector<int> rest)
{
    std::vector<int> reads(count, filler);
    reads.insert(reads.end(), rest.begin(), rest.end());
    return reads;
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FirstDemandTest,
    ::testing::Values(FirstDemandCase{"ready_at_once", {'f', 'd'}, WriteMemoryOk},
                      FirstDemandCase{"ready_on_the_tenth_read", Then(9, ScriptedPort::kSilence, {'f', 'd'}),
                                      WriteMemoryOk},
                      FirstDemandCase{"ready_on_the_eleventh_read", Then(10, ScriptedPort::kSilence, {'f', 'd'}),
                                      ComError},
                      FirstDemandCase{"eleven_silent_reads", Then(11, ScriptedPort::kSilence, {'f', 'd'}), ComError},
                      FirstDemandCase{"other_bytes_before_ready", Then(9, 'n', {'f', 'd'}), WriteMemoryOk},
                      FirstDemandCase{"other_bytes_only", Then(20, 'n', {}), ComError}),
    CaseName());

struct RefusalCase {
    const char* name;
    size_t fileSize;
    int skip;
    int recSize;
    int result;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArgumentTest : public ::testing::TestWithParam<RefusalCase> {};

// A write that cannot give every image byte a record of its own is refused
// before 'S'; the limits themselves are taken.
TEST_P(ArgumentTest, RefusedBeforeTheStartOrSent)
{
    const RefusalCase& c = GetParam();
    gAbortWorkerThread = 0;
    ScriptedPort port({'f', 'd'});
    char name[] = "scripted";
    ProgressLink link(115200, name);
    ASSERT_EQ(link.ComOpen(), 1);
    Bytes whole = Pattern(c.fileSize);
    UpdateFile file(0, whole);
    link.m_file = file.file;
    testing::internal::CaptureStdout();
    EXPECT_EQ(link.WriteMemory(kTarget, kLarge, c.skip, c.recSize), c.result);
    testing::internal::GetCapturedStdout();
    if (c.result == ComError) {
        EXPECT_TRUE(port.sends.empty());
        EXPECT_EQ(port.drains, 0);
        EXPECT_TRUE(link.progress.empty());
    } else {
        ASSERT_EQ(port.sends.size(), 2u);
        const size_t n = c.fileSize - c.skip;
        EXPECT_EQ(port.sends[1].size(), 4 + n + 2);
        EXPECT_TRUE(std::equal(whole.begin() + c.skip, whole.end(), port.sends[1].begin() + 4));
        EXPECT_EQ(link.progress, (std::vector<int>{100}));
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, ArgumentTest,
                         ::testing::Values(RefusalCase{"no_image_after_header", 4096, 4096, 2048, ComError},
                                           RefusalCase{"file_shorter_than_header", 100, 4096, 2048, ComError},
                                           RefusalCase{"empty_file", 0, 0, 2048, ComError},
                                           RefusalCase{"negative_skip", 100, -1, 2048, ComError},
                                           RefusalCase{"skip_over_header_area", 5000, 4097, 2048, ComError},
                                           RefusalCase{"record_size_zero", 100, 0, 0, ComError},
                                           RefusalCase{"record_size_over_buffer", 3071, 0, 3071, ComError},
                                           RefusalCase{"largest_header", 4097, 4096, 2048, WriteMemoryOk},
                                           RefusalCase{"largest_record", 3070, 0, 3070, WriteMemoryOk},
                                           RefusalCase{"one_byte_records", 1, 0, 1, WriteMemoryOk}),
                         CaseName());

struct BrokenPortCase {
    const char* name;
    std::vector<int> reads;
    int recSize;
    int result;
    size_t sends;  // 'S' and the records sent
    int readsTaken;
};

void PrintTo(const BrokenPortCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenPortTest : public ::testing::TestWithParam<BrokenPortCase> {};

// A port that breaks ends the write as failed at once: it is neither waited
// on for eleven reads nor taken for an old boot loader's silent last record.
TEST_P(BrokenPortTest, EndsTheWriteAsFailed)
{
    const BrokenPortCase& c = GetParam();
    ScriptedWrite write(c.reads);
    ASSERT_TRUE(write.opened);
    EXPECT_EQ(write.Write(c.recSize), c.result);
    EXPECT_EQ(write.port.sends.size(), c.sends);
    EXPECT_EQ(write.port.reads, c.readsTaken);
    EXPECT_TRUE(write.link.progress.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BrokenPortTest,
    ::testing::Values(BrokenPortCase{"waiting_for_ready", {ScriptedPort::kBreak}, 2048, ComError, 1, 1},
                      BrokenPortCase{"last_record_of_16", {'f', ScriptedPort::kBreak}, 16, kRejected, 2, 2},
                      BrokenPortCase{"last_record_of_2048", {'f', ScriptedPort::kBreak}, 2048, kRejected, 2, 2}),
    CaseName());

// ---- the port's close after the write -----------------------------------------

enum class WriteEnd { Whole, Refused, UserAbort, JobStopped };

struct CloseCase {
    const char* name;
    WriteEnd end;
    std::vector<int> reads;
    int result;
    std::vector<std::string> ends;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class CloseAfterTheWriteTest : public ::testing::TestWithParam<CloseCase> {};

// A stopped write may leave a record queued for the line, which a serial
// adapter's close would wait to send: it is dropped first. After a write
// that ended otherwise every record was answered, and nothing is dropped.
TEST_P(CloseAfterTheWriteTest, DropsTheQueuedOutputOnlyAfterAStop)
{
    const CloseCase& c = GetParam();
    ScriptedWrite write(c.reads);
    ASSERT_TRUE(write.opened);
    JobStop stop;
    JobStopScope job(stop);
    // The stop comes once the first of three records is answered.
    write.link.onProgress = [&] {
        if (c.end == WriteEnd::UserAbort)
            gAbortWorkerThread = 1;
        if (c.end == WriteEnd::JobStopped)
            stop.Request();
    };
    EXPECT_EQ(write.Write(4), c.result);
    write.link.ComClose();
    EXPECT_EQ(write.port.ends, c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CloseAfterTheWriteTest,
    ::testing::Values(CloseCase{"Whole", WriteEnd::Whole, {'f', 'n', 'n', 'd'}, WriteMemoryOk, {"close"}},
                      CloseCase{"Refused", WriteEnd::Refused, {'f', 'e'}, kRejected, {"close"}},
                      CloseCase{"UserAbort", WriteEnd::UserAbort, {'f', 'n', 'n', 'd'}, ComError, {"flush", "close"}},
                      CloseCase{"JobStopped", WriteEnd::JobStopped, {'f', 'n', 'n', 'd'}, ComError, {"flush", "close"}}),
    CaseName());

// ---- what a stop leaves of the firmware -----------------------------------------
// A stop that comes before the start command sends nothing, so the target
// keeps its firmware; one after it leaves the firmware incomplete; one that
// comes with the acceptance of the last record stops nothing any more: the
// firmware is whole.

enum class StopAt { BeforeTheStart, AfterTheFirstRecord, WithTheLastAnswer };

struct FirmwareStop {
    const char* name;
    StopAt at;
    bool userAbort;  // else the job is stopped
    int result;
    bool begun;      // the start command went out
};

void PrintTo(const FirmwareStop& c, std::ostream* os)
{
    *os << c.name;
}

class FirmwareStopTest : public ::testing::TestWithParam<FirmwareStop> {};

TEST_P(FirmwareStopTest, TellsWhetherTheFirmwareWriteBegunAndEndedWhole)
{
    const FirmwareStop& c = GetParam();
    ScriptedWrite write({'f', 'n', 'n', 'd'});
    ASSERT_TRUE(write.opened);
    ProgressLink& link = write.link;
    JobStop stop;
    JobStopScope job(stop);
    const auto requestStop = StopRequest(c.userAbort, stop);
    link.onProgress = [&] {
        if ((c.at == StopAt::AfterTheFirstRecord && link.progress.size() == 1) ||
            (c.at == StopAt::WithTheLastAnswer && link.progress.back() == 100))
            requestStop();
    };
    if (c.at == StopAt::BeforeTheStart)
        requestStop();
    EXPECT_EQ(write.Write(4), c.result);
    EXPECT_EQ(link.ImageTransferBegun(), c.begun);
    EXPECT_EQ(write.port.sends.empty(), !c.begun);
    link.ComClose();
}

INSTANTIATE_TEST_SUITE_P(
    Stops, FirmwareStopTest,
    ::testing::Values(
        FirmwareStop{"BeforeTheStart_JobStopped", StopAt::BeforeTheStart, false, ComError, false},
        FirmwareStop{"BeforeTheStart_UserAbort", StopAt::BeforeTheStart, true, ComError, false},
        FirmwareStop{"AfterTheFirstRecord_UserAbort", StopAt::AfterTheFirstRecord, true, ComError, true},
        FirmwareStop{"WithTheLastAnswer_JobStopped", StopAt::WithTheLastAnswer, false, WriteMemoryOk, true},
        FirmwareStop{"WithTheLastAnswer_UserAbort", StopAt::WithTheLastAnswer, true, WriteMemoryOk, true}),
    CaseName());

// ---- a stop at the start command ----------------------------------------------
// The write counts as begun only when 'S' went out: a stop that keeps it off
// the line leaves the target its firmware.
TEST(FirmwareStartTest, AStopThatKeepsTheStartCommandOffTheLineBeginsNothing)
{
    ScriptedWrite write({'f', 'n', 'n', 'd'});
    ASSERT_TRUE(write.opened);
    JobStop stop;
    JobStopScope job(stop);
    write.port.beforeSend = [&](const ScriptedPort::Bytes&) { stop.Request(); };
    EXPECT_EQ(write.Write(4), ComError);
    EXPECT_FALSE(write.link.ImageTransferBegun());
    EXPECT_TRUE(write.port.sends.empty());
    write.link.ComClose();
}

// ---- the write that must follow the firmware -----------------------------------
// With a write due after the firmware (the parameter restore), that write
// begins right before the last record goes out: a stop from then on stops
// nothing, so the write takes place unless the transfer fails; a stop that
// comes before ends the transfer short of the last record, and the write
// never begins.

enum class FollowingStop { None, AfterTheSecondRecord, WithTheLastRecordsSend, RefusedLastRecord };

struct FollowingWriteCase {
    const char* name;
    FollowingStop stop;
    bool userAbort;  // else the job is stopped
    std::vector<int> reads;
    int result;
    size_t sends;          // 'S' and the records that went out
    bool writeBegun;       // the following write began
};

void PrintTo(const FollowingWriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class FollowingWriteTest : public ::testing::TestWithParam<FollowingWriteCase> {};

TEST_P(FollowingWriteTest, BeginsWithTheLastRecord)
{
    const FollowingWriteCase& c = GetParam();
    ScriptedWrite write(c.reads);
    ASSERT_TRUE(write.opened);
    JobStop stop;
    JobStopScope job(stop);
    const auto requestStop = StopRequest(c.userAbort, stop);
    write.link.onProgress = [&] {
        if (c.stop == FollowingStop::AfterTheSecondRecord && write.link.progress.size() == 2)
            requestStop();
    };
    write.port.beforeSend = [&](const ScriptedPort::Bytes& bytes) {
        if (c.stop == FollowingStop::WithTheLastRecordsSend && bytes.size() == 4 + 2 + 2)
            requestStop();
    };
    WholeWrite following(WholeWrite::kBeginLater);
    EXPECT_EQ(write.Write(4, &following), c.result);
    EXPECT_EQ(write.port.sends.size(), c.sends);
    EXPECT_EQ(following.UnderWay(), c.writeBegun);
    EXPECT_EQ(stop.BeganWholeWrite(), c.writeBegun);
    following.End();
    write.link.ComClose();
}

INSTANTIATE_TEST_SUITE_P(
    Stops, FollowingWriteTest,
    ::testing::Values(
        FollowingWriteCase{"NoStop", FollowingStop::None, false, {'f', 'n', 'n', 'd'}, WriteMemoryOk, 4, true},
        FollowingWriteCase{"AfterTheSecondRecord_JobStopped", FollowingStop::AfterTheSecondRecord, false,
                           {'f', 'n', 'n', 'd'}, ComError, 3, false},
        FollowingWriteCase{"AfterTheSecondRecord_UserAbort", FollowingStop::AfterTheSecondRecord, true,
                           {'f', 'n', 'n', 'd'}, ComError, 3, false},
        FollowingWriteCase{"WithTheLastRecordsSend_JobStopped", FollowingStop::WithTheLastRecordsSend, false,
                           {'f', 'n', 'n', 'd'}, WriteMemoryOk, 4, true},
        FollowingWriteCase{"WithTheLastRecordsSend_UserAbort", FollowingStop::WithTheLastRecordsSend, true,
                           {'f', 'n', 'n', 'd'}, WriteMemoryOk, 4, true},
        FollowingWriteCase{"WithTheLastRecordsSendAndAResend_JobStopped", FollowingStop::WithTheLastRecordsSend,
                           false, {'f', 'n', 'n', 'l', 'd'}, WriteMemoryOk, 5, true},
        FollowingWriteCase{"RefusedLastRecord", FollowingStop::RefusedLastRecord, false, {'f', 'n', 'n', 'e'},
                           kRejected, 4, true}),
    CaseName());

// ---- why a write ended ------------------------------------------------------------
// Only the boot loader's error byte is a refusal; a silent or broken line is
// not. The write keeps why it ended, for the words that tell the user.
struct AnswerEndCase {
    const char* name;
    std::vector<int> reads;
    bool refused;
    TransferFailure::Kind why;  // None: not judged here (the line's own record is the serial layer's)
    int answer;                 // the byte told for an answer that does not fit
};

void PrintTo(const AnswerEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class ErrorByteTest : public ::testing::TestWithParam<AnswerEndCase> {};

TEST_P(ErrorByteTest, TellsARefusalApart)
{
    const AnswerEndCase& c = GetParam();
    ScriptedWrite write(c.reads);
    ASSERT_TRUE(write.opened);
    EXPECT_NE(write.Write(4), WriteMemoryOk);
    EXPECT_EQ(write.link.ImageRefused(), c.refused);
    if (c.why != TransferFailure::None) {
        EXPECT_EQ(write.link.LastFailure().kind, c.why);
        EXPECT_EQ(write.link.LastFailure().answer, c.answer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ErrorByteTest,
    ::testing::Values(AnswerEndCase{"ErrorByte", {'f', 'n', 'e'}, true, TransferFailure::Refused, 0},
                      AnswerEndCase{"Silence", {'f', 'n', ScriptedPort::kSilence}, false, TransferFailure::NoAnswer, 0},
                      AnswerEndCase{"BrokenPort", {'f', 'n', ScriptedPort::kBreak}, false, TransferFailure::None, 0},
                      AnswerEndCase{"NoReady", {ScriptedPort::kSilence}, false, TransferFailure::NoAnswer, 0},
                      AnswerEndCase{"UnusedByte", {'f', 'n', 'x'}, false, TransferFailure::UnusedAnswer, 'x'},
                      AnswerEndCase{"EndlessResends", {'f', 'l', 'l', 'l', 'l', 'l', 'l'}, false,
                                    TransferFailure::TooManyResends, 0}),
    CaseName());
