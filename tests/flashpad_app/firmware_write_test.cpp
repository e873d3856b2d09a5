// The firmware write against the simulated controller's boot loader: what
// arrives at 0x1000, in which records, the parameter restore after it, and
// what the user sees when it fails.
#include "case_name.h"
#include "app_fixture.h"
#include "record_bytes.h"

#include "ComThread.h"
#include "sim_firmware.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>

namespace {

using escsim::Bytes;

// The tail of the log after any failure that sent no firmware byte: the size-limit and
// missing-file tests expect the reason, a newline, then exactly this text.
const char* const kUntouched =
    "Nothing of the new firmware was sent: the ESC keeps its firmware.\n"
    "To update it, connect with \"Save config(vkp)\" unticked, load the update file (File > Load) and press "
    "Update.\n";

// Turns received bytes into a string so that they compare directly with PatternImage's string, and
// a mismatch prints as text.
std::string AsString(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class FirmwareWriteTest : public FlashpadAppTest {
protected:
    // Starts from the controller's own firmware header and takes ID and SN from its hardware
    // header, so the file matches whatever controller the case built, including the special boot
    // loader's ID 0 and SN 1; only Version is the case's.
    FW_Header_tag HeaderFor(const escsim::State& state, uint32_t version)
    {
        FW_Header_tag header = state.fw;
        header.ID = state.hw.ID;
        header.SN = state.hw.SN;
        header.Version = version;
        return header;
    }

    // Settle waits for the write to end. An ASSERT failure here returns only from this helper, so
    // the calling test still runs its checks.
    void UpdateAndSettle()
    {
        Press(frame->m_buttonUpdate);
        ASSERT_TRUE(Settle(300, 60000));
    }

    // Counts a byte anywhere in everything the simulated controller received, so a result of 0 for
    // the firmware start byte means that byte never went over the line at all.
    int Count(uint8_t byte) const
    {
        const Bytes received = sim->ReceivedBytes();
        return static_cast<int>(std::count(received.begin(), received.end(), byte));
    }
};

TEST_F(FirmwareWriteTest, ConnectBackupUpdateAndRestore)
{
    const escsim::State state = escsim::DefaultState();
    StartController(state);
    OpenWindow();
    Tick(true);
    ConnectAndSettle();
    // With the default state, connecting writes a backup file whose bytes equal the controller's
    // parameter record; the restore later writes that file back.
    ASSERT_EQ(ReadWholeFile(BackupName()), StringOf(state.eeprom));

    // The new firmware starts with its factory settings.
    sim->Update([](escsim::State& s) { s.eeprom = EEConfig_tag{}; });
    // 6244 bytes is more than three records of 2048, so the write spans several records.
    const std::string image = PatternImage(6244);
    const std::string path = WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), image);
    frame->SetFilePath(path, false);
    frame->m_buttonUpdate->Enable();  // as the file dialog does when connected
    // This Yes answers the only box that comes up, the question whether to use the saved
    // configuration instead of factory defaults.
    boxes->Answer(wxID_YES);
    UpdateAndSettle();

    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message, "Use saved configuration(vkp) instead of factory-defaults?");
    EXPECT_EQ(AsString(sim->Firmware().Image(0x1000)), image);
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    // The controller was given a factory record before the update. Matching the original state
    // here shows the backup was restored, and the next line shows it took exactly one parameter
    // write.
    EXPECT_EQ(StringOf(sim->Snapshot().eeprom), StringOf(state.eeprom));
    EXPECT_EQ(sim->Snapshot().eepromWrites, 1);

    EXPECT_EQ(Log(), "Downloading File... please Wait!\nWriting config...\nSuccess!\nUpdate was successful!");
    EXPECT_EQ(frame->m_result.load(), WriteMemoryOk);
    // Header version 105000 is shown as 1.05000. The green background marks a version taken from
    // the written file rather than read from the controller.
    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "1.05000");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlActualVersion, 0, 255, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_EQ(frame->m_gaugeProgress->GetValue(), 100);
}

// The controller took the firmware: a reconnect reads the new version from it.
TEST_F(FirmwareWriteTest, AReconnectAfterTheUpdateReadsTheNewVersion)
{
    StartConnected();
    const FW_Header_tag header = FittingHeader(105000);
    // The image begins with the header bytes, so the firmware at 0x1000 carries a header that the
    // next connect can read back.
    const std::string image = StringOf(header) + PatternImage(6244);  // an image carries its own header
    frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", header, image), false);
    frame->m_buttonUpdate->Enable();
    UpdateAndSettle();
    ASSERT_EQ(frame->m_result.load(), WriteMemoryOk);

    ConnectAndSettle();
    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "1.05000");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlActualVersion, 255, 255, 255));  // the controller's, no more the file's
    EXPECT_TRUE(frame->m_deviceFwValid);
}

// No connect happens here, so there is no backup and no restore question: the log lacks "Writing
// config..." and no box is shown.
TEST_F(FirmwareWriteTest, StartUpFileWrittenShowsItsVersion)
{
    StartController();
    OpenWindow();
    const std::string image = PatternImage(5000);
    // The second argument is true here, unlike the other tests. After Settle the Update button is
    // already enabled without an explicit Enable call.
    frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), image), true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(frame->m_buttonUpdate->IsEnabled());
    UpdateAndSettle();

    EXPECT_EQ(AsString(sim->Firmware().Image(0x1000)), image);
    EXPECT_EQ(Log(), "Downloading File... please Wait!\nUpdate was successful!");
    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "1.05000");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlActualVersion, 0, 255, 0));
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), "1.05000");
    EXPECT_TRUE(boxes->Shown().empty());
}

// Answering No to the quit confirmation keeps the window open. The write that follows must still
// send the whole image and end as WriteMemoryOk.
TEST_F(FirmwareWriteTest, QuitAnsweredNoLeavesTheNextWriteAlone)
{
    StartConnected();
    const std::string image = PatternImage(3000);
    frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), image), false);
    frame->m_buttonUpdate->Enable();
    boxes->Answer(wxID_NO);
    Press(frame->m_buttonQuit);
    UpdateAndSettle();

    EXPECT_EQ(frame->m_result.load(), WriteMemoryOk);
    EXPECT_EQ(AsString(sim->Firmware().Image(0x1000)), image);
}

// The file version and the boot loader choose where the image starts in the
// file and how large the records are; the controller must end up with the
// image at 0x1000 in every case.
struct WriteCase {
    const char* name;
    uint32_t fileVersion;
    uint16_t bootLoader;
    bool specialBootLoader;
    bool oldFormatFile;  // image from byte 36 of the file
    // Data bytes the simulated loader accepts per record, and the size the first record must have.
    size_t recordSize;
    uint32_t sizeLimit;  // the hardware header's Size
    // Bytes of the pattern image written after the header.
    size_t imageSize;
};

class WriteCases : public FirmwareWriteTest, public testing::WithParamInterface<WriteCase> {};

// Each case changes the hardware header, and optionally the special boot loader's ID, SN, Crypt
// and CRC, before connecting. It then sets the loader's record size, writes the file and checks
// that everything after the header region arrived at 0x1000.
TEST_P(WriteCases, ImageArrivesAtItsAddress)
{
    const WriteCase& c = GetParam();
    escsim::State state = escsim::DefaultState();
    state.hw.Version = c.bootLoader;
    state.hw.Size = c.sizeLimit;
    if (c.specialBootLoader) {
        state.hw.ID = 0;
        state.hw.SN = 1;
        state.hw.Crypt = 0;
        state.hw.CRC = 0xFFFF;
    }
    StartConnected(state);
    escsim::FirmwareSettings loader = sim->Firmware().Settings();
    loader.maxRecordData = static_cast<int>(c.recordSize);
    // With 16-byte records the loader sends no answer to the last record, so the write must end
    // without waiting for one.
    loader.answerLastRecord = c.recordSize != 16;  // the old generation keeps quiet after the last record
    sim->Firmware().Configure(loader);

    const std::string image = PatternImage(c.imageSize, 7);
    frame->SetFilePath(WriteUpdateFile("u.vkf", HeaderFor(state, c.fileVersion), image, c.oldFormatFile), false);
    UpdateAndSettle();

    const std::string file = ReadWholeFile(folder->File("u.vkf"));
    // An old-format file has its image from byte 36; a new-format file has it from byte 4096.
    // Whatever follows that offset must be exactly what the controller holds.
    const std::string sent = c.oldFormatFile ? file.substr(36) : file.substr(4096);
    EXPECT_EQ(AsString(sim->Firmware().Image(0x1000)), sent);
    const auto records = sim->Firmware().Records();
    ASSERT_FALSE(records.empty());
    // Every case's image is larger than one record (200 > 16, 6244 > 2048), so a full first record
    // must carry exactly recordSize bytes.
    EXPECT_EQ(records.front().data.size(), c.recordSize);
    EXPECT_EQ(frame->m_result.load(), WriteMemoryOk);
    // Only old-format files add the "Old File-Format (V1)!" line between the start and the success
    // lines.
    const std::string expectedLog = std::string("Downloading File... please Wait!\n") +
                                    (c.oldFormatFile ? "Old File-Format (V1)!\n" : "") + "Update was successful!";
    EXPECT_EQ(Log(), expectedLog);
}

// File versions 102000 and 102001 on boot loader 7 sit on either side of the format boundary. Boot
// loader 3 gets 16-byte records even for a 105000 file. The special boot loader reads 100000 as
// the new format. A hardware Size of 0 allows 0x8000 = 32768 bytes, which is 16 records of 2048.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteCases,
    testing::Values(WriteCase{"OldFileFormat", 102000, 7, false, true, 16, 0x8000, 200},
                    WriteCase{"NewFileFormat", 102001, 7, false, false, 2048, 0x8000, 6244},
                    WriteCase{"BootLoaderUpToThree", 105000, 3, false, false, 16, 0x8000, 200},
                    WriteCase{"SpecialBootLoaderReadsOldVersionsAsNew", 100000, 7, true, false, 2048, 0x8000, 5000},
                    WriteCase{"SizeZeroTakes32KiB", 105000, 10, false, false, 2048, 0, 0x8000}),
    CaseName());

// Size 0 gives a limit of 32768 bytes, and the image has 0x8001 = 32769, one byte over. The check
// must fail before the firmware start byte is sent.
TEST_F(FirmwareWriteTest, ImageBeyondTheSizeLimitIsNotSent)
{
    escsim::State state = escsim::DefaultState();
    state.hw.Size = 0;
    StartConnected(state);
    frame->SetFilePath(WriteUpdateFile("u.vkf", HeaderFor(state, 105000), PatternImage(0x8001)), false);
    UpdateAndSettle();

    EXPECT_EQ(Count(escsim::kFirmwareStart), 0);
    EXPECT_EQ(frame->m_result.load(), ImageTooLarge);
    // Not the tool's age: the image does not fit this controller, and the
    // log says by how much.
    const std::string why = "The firmware in the update file has 32769 bytes, but the ESC has room for 32768 bytes.";
    EXPECT_EQ(Log(), "Downloading File... please Wait!\nUpdate failed!\n" + why + "\n" + kUntouched);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].caption, "Update failed");
    // The box repeats the log's reason at its start.
    EXPECT_TRUE(boxes->Shown()[0].message.StartsWith(why)) << boxes->Shown()[0].message;
}

// Boot loader 11 is above the highest version the cases accept (10), so the write is refused
// before any firmware byte is sent.
TEST_F(FirmwareWriteTest, BootLoaderTooNewGetsNothing)
{
    escsim::State state = escsim::DefaultState();
    state.hw.Version = 11;
    StartConnected(state);
    frame->SetFilePath(WriteUpdateFile("u.vkf", HeaderFor(state, 105000), PatternImage(100)), false);
    frame->m_buttonUpdate->Enable();
    UpdateAndSettle();

    EXPECT_EQ(Count(escsim::kFirmwareStart), 0);
    // Connecting again would meet the same boot loader: a newer program is the way.
    const std::string advice = "To update it, use a newer version of flashpad: this one does not know the ESC's boot "
                               "loader.";
    // The first line of kUntouched appears here, but the advice line differs, so kUntouched cannot
    // be reused.
    EXPECT_EQ(Log(), "This Update-Tool is too old for current ESC please use newer\nUpdate failed!\nTool to Old?\n"
                     "Nothing of the new firmware was sent: the ESC keeps its firmware.\n" +
                         advice + "\n");
    // The failure colour is orange, with black text kept readable on it.
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    const wxColour text = frame->m_textCtrlProgress->GetForegroundColour();
    EXPECT_EQ(text.GetRGB(), wxColour(0, 0, 0).GetRGB());
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_EQ(frame->m_result.load(), ComError);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].message.Contains(advice)) << boxes->Shown()[0].message;
}

// A write that fails keeps the parameters off the controller and says so.
struct FailureCase {
    const char* name;
    bool rejectSecondRecord;  // else the parameter write is refused
    // Expected m_result value, compared with the frame's atomic result.
    int result;
    // Expected start of the log; text after it is not checked.
    const char* log;
    const char* box;  // nullptr: none
};

class WriteFailures : public FirmwareWriteTest, public testing::WithParamInterface<FailureCase> {};

// A backup is written directly under the connected controller's name so the restore has something
// to send. Then either the loader answers 'e' to record 1 or the controller stays silent on the
// parameter write.
TEST_P(WriteFailures, EndInTheFailureTail)
{
    const FailureCase& c = GetParam();
    StartConnected();
    Tick(true);
    EEConfig_tag backup = escsim::DefaultState().eeprom;
    WriteWholeFile(folder->File("4711#0000C0FFEE.vkp"), StringOf(backup));
    if (c.rejectSecondRecord)
        sim->Firmware().ScriptRecord(1, escsim::Answer({'e'}));
    else
        sim->Script(escsim::kWriteEeprom, escsim::Silence());
    frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(105000), PatternImage(6244)), false);
    boxes->Answer(wxID_YES);  // restore
    UpdateAndSettle();

    // The restore stays requested, yet no parameter write reaches the controller, because a failed
    // firmware write must not be followed by one.
    EXPECT_TRUE(frame->m_restoreParams);
    EXPECT_EQ(frame->m_result.load(), c.result);
    EXPECT_EQ(Log().substr(0, std::string(c.log).size()), c.log) << Log();
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Connect");
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
    // The first box is always the restore question answered Yes, so only later boxes count as
    // failure messages.
    std::vector<wxString> boxesAfterQuestion;
    for (size_t i = 1; i < boxes->Shown().size(); ++i)
        boxesAfterQuestion.push_back(boxes->Shown()[i].message);
    ASSERT_EQ(boxesAfterQuestion.size(), c.box ? 1u : 0u);
    if (c.box) {
        EXPECT_TRUE(boxesAfterQuestion[0].StartsWith(c.box)) << boxesAfterQuestion[0];
    }
    if (c.rejectSecondRecord) {
        // Nothing follows the rejected record.
        const auto records = sim->Firmware().Records();
        // Record 0 was accepted and record 1 was rejected; a third record would mean the write
        // went on after the refusal.
        ASSERT_EQ(records.size(), 2u);
        const escsim::FirmwareRecord& last = records[1];
        // Rebuilds record 1 as it appeared on the line: address, length word, data and CRC, each
        // 16-bit value low byte first. After 300 ms more, the received bytes must still end with
        // exactly these bytes.
        Bytes tail = {static_cast<uint8_t>(last.address), static_cast<uint8_t>(last.address >> 8),
                      static_cast<uint8_t>(last.lengthWord), static_cast<uint8_t>(last.lengthWord >> 8)};
        tail.insert(tail.end(), last.data.begin(), last.data.end());
        tail.push_back(static_cast<uint8_t>(last.crc));
        tail.push_back(static_cast<uint8_t>(last.crc >> 8));
        PumpFor(std::chrono::milliseconds(300));
        const Bytes received = sim->ReceivedBytes();
        ASSERT_GE(received.size(), tail.size());
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), received.end() - static_cast<long>(tail.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailures,
    testing::Values(FailureCase{"FirmwareRejected", true, WriteMemoryRejected,
                                "Downloading File... please Wait!\nUpdate failed!\nThe ESC refused a record of the "
                                "firmware.\nTool to Old?\n",
                                "Connection Error!\n\nThe ESC refused a record of the firmware.\n\nThe ESC now holds an "
                                "incomplete firmware"}),
    CaseName());

// A restore that fails after a whole firmware: the log says that the
// firmware is on the controller, what the controller holds in place of the
// parameters, which backup holds them and how to write it back, on the
// failure colour, and in one box the same; none at the close that follows.
struct FailedRestoreCase {
    const char* name;
    bool silentAfterRecordBytes;  // else 'W' goes unanswered
    // Text that both the log and the failure box must contain.
    const char* holds;
    // The other case's wording, which must not appear in this case's log.
    const char* notHolds;
};

// Lets gtest print a parameter as its name in failure output instead of its raw bytes.
void PrintTo(const FailedRestoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedRestore : public FirmwareWriteTest, public testing::WithParamInterface<FailedRestoreCase> {};

// The firmware write completes in both cases. Only the parameter write that follows fails, either
// partway through its bytes or because its command gets no answer.
TEST_P(FailedRestore, TellsThatTheFirmwareIsWrittenAndTheBackupHoldsTheParameters)
{
    const FailedRestoreCase& c = GetParam();
    StartConnected();
    Tick(true);
    WriteWholeFile(folder->File("4711#0000C0FFEE.vkp"), StringOf(escsim::DefaultState().eeprom));
    sim->Update([&c](escsim::State& s) {
        if (c.silentAfterRecordBytes)
            s.settings.writeAcksBeforeSilence = 40;
        else
            s.settings.silentOn = {escsim::kWriteEeprom};
    });
    frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(105000), PatternImage(6244)), false);
    boxes->Answer(wxID_YES);  // restore
    UpdateAndSettle();

    // A completed firmware still ends as ComError, since the restore failed.
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    EXPECT_EQ(frame->m_result.load(), ComError);
    const std::string log = Log();
    const std::string start = "Downloading File... please Wait!\nWriting config...\nFail!\n";
    EXPECT_EQ(log.substr(0, start.size()), start) << log;
    // The log must name the backup by its full path in the working directory, where the test wrote
    // it.
    const std::string backup = (std::filesystem::current_path() / "4711#0000C0FFEE.vkp").string();
    for (const std::string& part :
         {std::string("The firmware was written, but the parameters were not written back"), std::string(c.holds),
          "backup " + backup, std::string("tunedesk (File > Load) and press Write"),
          std::string("connect with \"Save config(vkp)\" unticked, tick it, load the update file, press Update and "
                      "answer Yes"),
          std::string("A connect with \"Save config(vkp)\" ticked replaces this backup")})
        EXPECT_NE(log.find(part), std::string::npos) << part << " in: " << log;
    // The firmware did arrive, so the update-failure lines must not appear.
    for (const char* absent : {c.notHolds, "Update failed!", "Tool to Old?"})
        EXPECT_EQ(log.find(absent), std::string::npos) << absent << " in: " << log;
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Connect");
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    // The controller holds the new firmware all the same.
    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "1.05000");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlActualVersion, 0, 255, 0));

    ASSERT_EQ(boxes->Shown().size(), 2u) << "the restore question, then the failure";
    EXPECT_EQ(boxes->Shown()[1].caption, "Parameters not restored");
    EXPECT_TRUE(boxes->Shown()[1].message.Contains(c.holds)) << boxes->Shown()[1].message;
    // The frame is destroyed once no top-level window is left, so the pointer is cleared before
    // teardown.
    frame->Close();
    ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }));
    frame = nullptr;
    EXPECT_EQ(boxes->Shown().size(), 2u) << "nothing more at the close";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRestore,
    testing::Values(FailedRestoreCase{"SilentAfterRecordBytes", true, "the ESC may now hold a partial parameter record",
                                      "factory defaults"},
                    FailedRestoreCase{"WUnanswered", false,
                                      "no parameter was sent to the ESC, so it most likely holds the new firmware's "
                                      "factory defaults",
                                      "partial parameter record"}),
    CaseName());

// The file is removed after it was chosen, so the failure comes when the write reads it. The log
// then has no "Downloading File" line.
TEST_F(FirmwareWriteTest, FileGoneWhenTheWriteStarts)
{
    StartConnected();
    const std::string path = WriteUpdateFile("u.vkf", FittingHeader(105000), PatternImage(100));
    frame->SetFilePath(path, false);
    std::remove(path.c_str());
    UpdateAndSettle();

    // Told as a failed update: which file, why, and that nothing was sent.
    EXPECT_EQ(frame->m_result.load(), 1);
    const std::string why = "The update file " + path + " could not be read: No such file or directory.";
    EXPECT_EQ(Log(), "Update failed!\n" + why + "\n" + kUntouched);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].caption, "Update failed");
    // The path may hold non-ASCII characters, so the expected text is converted from UTF-8 before
    // it is compared with the box.
    EXPECT_TRUE(boxes->Shown()[0].message.StartsWith(wxString::FromUTF8(why))) << boxes->Shown()[0].message;
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Connect");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    EXPECT_EQ(Count(escsim::kFirmwareStart), 0);
}

TEST_F(FirmwareWriteTest, AbortDuringTheWrite)
{
    StartConnected();
    // Record 1 is answered 'n' only after 800 ms, which leaves time to press Connect while the
    // write is still running.
    sim->Firmware().ScriptRecord(1, escsim::Answer({'n'}, 800));
    frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(105000), PatternImage(6244)), false);
    Press(frame->m_buttonUpdate);
    ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Records().size() >= 2; })) << Log();

    // Yes answers the abort question; without it the write would go on.
    boxes->Answer(wxID_YES);  // the question whether to leave an incomplete firmware
    // During the write the Connect button acts as Abort. The click sets gAbortWorkerThread at
    // once, but the label stays "Abort" until the worker has ended.
    Press(frame->m_buttonConnect);
    EXPECT_EQ(gAbortWorkerThread.load(), 1);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Abort");  // until the write has ended
    ASSERT_TRUE(Settle(300, 60000));

    EXPECT_EQ(frame->m_result.load(), ComError);
    EXPECT_EQ(sim->Firmware().Completed(), 0);
    // The click cleared what came before.
    EXPECT_EQ(Log().rfind("Update failed!\nYou stopped the update.\nThe ESC now holds an incomplete firmware", 0), 0u)
        << Log();
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Connect");
    // Abort asked first; the log shows a few lines of the end: the box shows it whole.
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[0].caption, "Abort the update");
    EXPECT_EQ(boxes->Shown()[1].caption, "Update failed");
    EXPECT_TRUE(boxes->Shown()[1].message.StartsWith("You stopped the update.\n\nThe ESC now holds an incomplete "
                                                     "firmware"))
        << boxes->Shown()[1].message;
}

// What the running write sends was fixed when it started: File > Load and
// Update are refused meanwhile, and a file taken all the same changes
// nothing of it.
TEST_F(FirmwareWriteTest, ChoicesDuringTheWriteDoNotReachIt)
{
    StartConnected();
    // The same 800 ms delay keeps the write running while the menu and the second file are tried.
    sim->Firmware().ScriptRecord(1, escsim::Answer({'n'}, 800));
    const std::string image = PatternImage(6244, 1);
    frame->SetFilePath(WriteUpdateFile("first.vkf", FittingHeader(105000), image), false);
    Press(frame->m_buttonUpdate);
    ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Records().size() >= 2; })) << Log();

    // The menu event goes straight to the frame's handler, as a click on File > Load would.
    wxCommandEvent load(wxEVT_MENU, frame->m_menuItemLoad->GetId());
    frame->GetEventHandler()->ProcessEvent(load);  // refused: no file dialog

    FW_Header_tag old = FittingHeader(100000);
    // The second file has version 100000 in the old format. Had it been taken, it could have
    // raised the downgrade question and changed what was sent.
    frame->SetFilePath(WriteUpdateFile("second.vkf", old, PatternImage(3000, 2), true), false);
    frame->m_buttonUpdate->Enable();
    Press(frame->m_buttonUpdate);  // refused while the write runs
    ASSERT_TRUE(Settle(300, 60000));

    // Only the first file's image arrived, and the write was started once.
    EXPECT_EQ(AsString(sim->Firmware().Image(0x1000)), image);
    EXPECT_EQ(sim->Firmware().Started(), 1);
    EXPECT_EQ(frame->m_result.load(), WriteMemoryOk);
    EXPECT_TRUE(boxes->Shown().empty());  // no file dialog, not even the downgrade question
}

}  // namespace
