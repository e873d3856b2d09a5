// The chained connect sequence against the simulated controller: what the
// user sees after each outcome, and which commands the controller received.
#include "case_name.h"
#include "app_fixture.h"
#include "by_id_path.h"
#include "connection_dialog_use.h"
#include "no_port_file.h"
#include "open_watch.h"
#include "record_bytes.h"
#include "file_size_limit.h"
#include "port_trouble.h"
#include "rename_refusal.h"
#include "text_fit.h"
#include "unprivileged_user.h"

#include "ComThread.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using escsim::Bytes;

int Count(const Bytes& bytes, uint8_t value)
{
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), value));
}

const char kConnectedUnticked[] =
    "connecting... please wait...\n"
    "Reading HW-Info...\n"
    "got HW-Info\nReading FW-Info...\n"
    "Please select file\nand press Update\n";

const char kConnectedTicked[] =
    "connecting... please wait...\n"
    "Reading HW-Info...\n"
    "got HW-Info\nReading FW-Info...\n"
    "InitFirmware...\n"
    "Read config\n"
    "Reading config...\n"
    "Please select file\nand press Update\n"
    "Saving params to vkp-File...\nDone\n";

}  // namespace

TEST_F(FlashpadAppTest, ConnectWithoutBackupShowsTheController)
{
    StartController();
    OpenWindow();
    ConnectAndSettle();

    EXPECT_EQ(Log(), kConnectedUnticked);
    ASSERT_FALSE(Appended().empty());
    EXPECT_EQ(Appended().front(), "Waiting for target, please apply or cycle power\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 0, 255, 0));
    EXPECT_EQ(frame->m_textCtrlSerialNumber->GetValue(), "4711");
    EXPECT_EQ(frame->m_textCtrlType->GetValue(), "3");
    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "1.03300");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlActualVersion, 255, 255, 255));
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), "Not loaded");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlUpdateVersion, 255, 0, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_TRUE(frame->m_menuItemLoad->IsEnabled());
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());  // no file chosen
    EXPECT_TRUE(frame->m_connected);
    EXPECT_TRUE(frame->m_deviceFwValid);
    EXPECT_TRUE(frame->m_checkBoxSaveConfig->IsEnabled());
    EXPECT_EQ(gBaud.load(), 57600);

    const Bytes received = sim->ReceivedBytes();
    EXPECT_EQ(Count(received, 'H'), 1);
    EXPECT_EQ(Count(received, 'F'), 1);
    EXPECT_EQ(Count(received, 'I'), 0);
    EXPECT_EQ(Count(received, 'R'), 0);
    EXPECT_FALSE(std::ifstream(BackupName()).good());
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(FlashpadAppTest, ConnectWithBackupSavesTheParameterRecord)
{
    StartController();
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    EXPECT_EQ(Log(), kConnectedTicked);
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 0, 255, 0));
    EXPECT_TRUE(frame->m_checkBoxSaveConfig->GetValue());
    EXPECT_TRUE(frame->m_menuItemLoad->IsEnabled());
    EXPECT_EQ(frame->m_textCtrlSerialNumber->GetValue(), "4711");

    const EEConfig_tag record = sim->Snapshot().eeprom;
    EXPECT_EQ(BackupName(), "4711#0000C0FFEE.vkp");
    EXPECT_EQ(ReadWholeFile(BackupName()), StringOf(record));
    EXPECT_TRUE(boxes->Shown().empty());
}

// The stable name of a USB serial adapter, typed into Config > Connection,
// is written, shown and opened whole by every job of the connect sequence.
TEST_F(FlashpadAppTest, ConnectsThroughAStableDevicePathNamedInTheDialog)
{
    StartController();
    unsetenv("ESC_SERIAL_MAP");  // a path needs no map
    const std::string path = MakeByIdPath(folder->Path(), sim->PortPath(), 110);
    ASSERT_EQ(path.size(), 110u);
    OpenWindow();

    ASSERT_TRUE(NamePortInNewDialog(frame, path));
    EXPECT_EQ(ReadWholeFile(folder->File("comm.cfg")), path);
    EXPECT_EQ(PortNameInNewDialog(frame), path);

    Tick(true);
    ConnectAndSettle();
    EXPECT_EQ(Log(), kConnectedTicked);
    EXPECT_EQ(ReadWholeFile(BackupName()), StringOf(sim->Snapshot().eeprom));
    EXPECT_TRUE(boxes->Shown().empty());
}

// Folders hold the backup's names and cannot give way: the box names the
// backup, the folder and the system's reason, and the log says the backup
// failed.
TEST_F(FlashpadAppTest, ABackupThatCannotBeStoredSaysWhereAndWhy)
{
    StartController();
    std::filesystem::create_directories(folder->File("4711#0000C0FFEE.vkp/kept"));
    std::filesystem::create_directories(folder->File("4711#0000C0FFEE_old.vkp/kept"));
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message, "Can't open for Write 4711#0000C0FFEE.vkp\n\nPath: " +
                                             std::filesystem::canonical(folder->Path()).string() +
                                             "\nIs a directory.");
    EXPECT_EQ(boxes->Shown()[0].caption, "Selected file");
    EXPECT_TRUE(boxes->Shown()[0].hasParent);
    EXPECT_EQ(Appended().back(), "Error saving params vkp-File!\n");
    EXPECT_TRUE(frame->m_connected);
}

// The earlier backup cannot be kept as the previous copy (a folder holds its
// name): the new record is saved all the same, and the log says after "Done"
// that the earlier one is gone, and why.
TEST_F(FlashpadAppTest, AnEarlierBackupThatCannotBeKeptIsNamedInTheLog)
{
    StartController();
    WriteWholeFile(folder->File("4711#0000C0FFEE.vkp"), "the earlier backup");
    std::filesystem::create_directories(folder->File("4711#0000C0FFEE_old.vkp/kept"));
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    EXPECT_EQ(Log(), std::string(kConnectedTicked) +
                         "The earlier backup could not be kept as 4711#0000C0FFEE_old.vkp: Is a directory\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 0, 255, 0));
    EXPECT_EQ(ReadWholeFile(BackupName()), StringOf(sim->Snapshot().eeprom));
    EXPECT_TRUE(boxes->Shown().empty());
}

// A backup that fails part way, on a disk that fills up or at the rename that
// gives it its name: the box says what failed, where and why, and the log says
// the backup failed.
class FailingBackup : public FlashpadAppTest, public testing::WithParamInterface<bool> {};

TEST_P(FailingBackup, SaysWhatFailedWhereAndWhy)
{
    const bool diskFull = GetParam();
    StartController();
    OpenWindow();
    Tick(true);
    {
        std::optional<FileSizeLimit> limit;
        std::optional<RenameRefusal> refusal;
        if (diskFull)
            limit.emplace(100);
        else
            refusal.emplace("4711#0000C0FFEE.vkp", EIO);
        ConnectAndSettle();
    }

    const std::string where = "\n\nPath: " + std::filesystem::canonical(folder->Path()).string();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message,
              diskFull ? "Can't write the whole record to 4711#0000C0FFEE.vkp" + where + "\nFile too large."
                       : "Can't rename the new backup to 4711#0000C0FFEE.vkp" + where + "\nInput/output error.");
    EXPECT_EQ(boxes->Shown()[0].caption, "Selected file");
    EXPECT_TRUE(boxes->Shown()[0].hasParent);
    EXPECT_EQ(Appended().back(), "Error saving params vkp-File!\n");
    EXPECT_TRUE(frame->m_connected);
    EXPECT_FALSE(std::filesystem::exists(BackupName()));
}

INSTANTIATE_TEST_SUITE_P(DiskFullOrRenameFailed, FailingBackup, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DiskFull" : "RenameFailed");
                         });

TEST_F(FlashpadAppTest, BootLoaderZeroStopsAfterTheFirmwareHeader)
{
    escsim::State state = escsim::DefaultState();
    state.hw.Version = 0x00050000;  // only the low half is the boot loader's version
    StartController(state);
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    EXPECT_EQ(Log(), "connecting... please wait...\nReading HW-Info...\ngot HW-Info\nReading FW-Info...\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 0, 255, 0));
    EXPECT_FALSE(frame->m_menuItemLoad->IsEnabled());
    EXPECT_EQ(frame->m_textCtrlSerialNumber->GetValue(), "");
    EXPECT_EQ(Count(sim->ReceivedBytes(), 'I'), 0);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Abort");
}

// A firmware header made for other hardware: the firmware is shown as not
// valid and no backup is taken, also when the box was ticked (the commands
// run, but the box is unticked before the backup).
class ForeignFirmware : public FlashpadAppTest, public testing::WithParamInterface<bool> {};

TEST_P(ForeignFirmware, IsNotValidAndDisablesTheBackup)
{
    const bool ticked = GetParam();
    escsim::State state = escsim::DefaultState();
    state.fw.SN = state.hw.SN + 1;
    StartController(state);
    OpenWindow();
    Tick(ticked);
    ConnectAndSettle();

    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "  Not Valid!");
    EXPECT_FALSE(frame->m_checkBoxSaveConfig->GetValue());
    EXPECT_FALSE(frame->m_checkBoxSaveConfig->IsEnabled());
    EXPECT_FALSE(frame->m_deviceFwValid);
    EXPECT_TRUE(frame->m_menuItemLoad->IsEnabled());
    EXPECT_EQ(Log().find("Please select file"), std::string::npos);
    EXPECT_EQ(Count(sim->ReceivedBytes(), 'R'), ticked ? 1 : 0);
    EXPECT_FALSE(std::ifstream(BackupName()).good());
}

INSTANTIATE_TEST_SUITE_P(BoxTickedOrNot, ForeignFirmware, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BackupBoxTicked" : "BackupBoxUnticked");
                         });

// A record that cannot be the controller's settings is shown as a connection
// problem, and backed up all the same.
struct RecordFault {
    const char* name;
    void (*spoil)(EEConfig_tag&);
};

class InconsistentRecord : public FlashpadAppTest, public testing::WithParamInterface<RecordFault> {};

TEST_P(InconsistentRecord, IsReportedAndStillSaved)
{
    escsim::State state = escsim::DefaultState();
    GetParam().spoil(state.eeprom);
    StartController(state);
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    EXPECT_EQ(Log(),
              "actual parameters are not consistent!\nConnection problem!!\n"
              "Please select file\nand press Update\n"
              "Saving params to vkp-File...\nDone\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 0, 0));
    EXPECT_TRUE(frame->m_connected);
    EXPECT_EQ(ReadWholeFile(BackupName()).size(), sizeof(EEConfig_tag));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InconsistentRecord,
    testing::Values(RecordFault{"StickRange149", [](EEConfig_tag& r) { r.StickRange = 149; }},
                    RecordFault{"StickRange3001", [](EEConfig_tag& r) { r.StickRange = 3001; }},
                    RecordFault{"CurrentGain0", [](EEConfig_tag& r) { r.CurrentGain = 0; }},
                    RecordFault{"WrongId", [](EEConfig_tag& r) { r.Id = 0xFB; }}),
    CaseName());

TEST_F(FlashpadAppTest, UnjudgedRecordWithoutBackup)
{
    escsim::State state = escsim::DefaultState();
    state.eeprom.StickRange = 149;
    StartController(state);
    OpenWindow();
    ConnectAndSettle();

    EXPECT_EQ(Log(), kConnectedUnticked);
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 0, 255, 0));
}

TEST_F(FlashpadAppTest, FailedParameterReadLeavesOnlyConnect)
{
    StartController();
    sim->Script(escsim::kReadEeprom, escsim::Silence());
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    EXPECT_EQ(Log(), "Read Failed! Connect again!!\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    EXPECT_FALSE(frame->m_buttonQuit->IsEnabled());
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_FALSE(frame->m_checkBoxSaveConfig->IsEnabled());

    // Connect is usable and a good connect gives the controls back.
    ConnectAndSettle();
    EXPECT_EQ(Log(), kConnectedTicked);
    EXPECT_TRUE(frame->m_buttonQuit->IsEnabled());
    EXPECT_TRUE(frame->m_checkBoxSaveConfig->IsEnabled());
}

TEST_F(FlashpadAppTest, FileChosenAfterAFailedReadLeavesUpdateOff)
{
    StartController();
    OpenWindow();
    Tick(true);
    ConnectAndSettle();  // a good connect first: the window counts as connected
    sim->Script(escsim::kReadEeprom, escsim::Silence());
    ConnectAndSettle();
    ASSERT_EQ(Log(), "Read Failed! Connect again!!\n");
    ASSERT_TRUE(frame->m_connected);

    const std::string path = WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), "image");
    frame->TakeChosenFile(path, folder->Path(), "4711#0000C0FFEE.vkf");
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), path);
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_FALSE(frame->m_textCtrlFileName->IsEnabled());
    EXPECT_EQ(Log(), "Read Failed! Connect again!!\n");

    // The next good connect gives the controls back; a file chosen then
    // offers Update again.
    ConnectAndSettle();
    EXPECT_EQ(Log(), kConnectedTicked);
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());  // the connect forgot the file
    frame->TakeChosenFile(path, folder->Path(), "4711#0000C0FFEE.vkf");
    EXPECT_TRUE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_TRUE(frame->m_textCtrlFileName->IsEnabled());
}

TEST_F(FlashpadAppTest, ControllerWithoutFirmware)
{
    escsim::State state = escsim::DefaultState();
    state.settings.initEeAnswer = '-';
    StartController(state);
    OpenWindow();
    Tick(true);
    ConnectAndSettle();

    EXPECT_EQ(Log(), "No Firmware Please Update-Firmware first!!\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message, "Connection Error!");
    EXPECT_EQ(boxes->Shown()[0].caption, "Error");
    EXPECT_EQ(Count(sim->ReceivedBytes(), 'R'), 0);
}

class NoPortChosen : public FlashpadAppTest, public testing::WithParamInterface<NoPortFileCase> {};

// A first start, and port files like it: the connect opens nothing, and the
// box says that no port is chosen and where to choose one.
TEST_P(NoPortChosen, ConnectOpensNothingAndSaysWhereToChooseAPort)
{
    OpenWatch placeholder(folder->File("no valid COM-Port"));
    ASSERT_TRUE(placeholder.Ok());
    OpenWindow();
    ASSERT_TRUE(LeaveNoPortFile(GetParam().file, folder->Path(), frame));
    ConnectAndSettle();

    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message,
              std::string("Interface could not be opend!\nplease click Config to manage the Connection\n\n") +
                  kNoPortChosenLines);
    EXPECT_EQ(boxes->Shown()[0].caption, "Error opening interface");
    EXPECT_FALSE(placeholder.Opened());
    EXPECT_EQ(Log(), "Connection Failed!!!!\nPlease check connections an Retry!\n");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_EQ(frame->m_result.load(), LoginFailed);
}

INSTANTIATE_TEST_SUITE_P(PortFiles, NoPortChosen, testing::ValuesIn(kNoPortFiles), CaseName());

class OpenFailureBox : public FlashpadAppTest, public testing::WithParamInterface<PortTroubleCase> {};

// The box keeps its text and adds the port it tried and why it did not open;
// for a refused permission the box is where the fix shows (no console line).
TEST_P(OpenFailureBox, NamesThePortAndTheReason)
{
    PortTroubleSetup port(GetParam().trouble, folder->Path());
    ASSERT_TRUE(port.Ok());
    OpenWindow();
    {
        std::optional<AsUnprivilegedUser> user;
        if (port.NeedsOrdinaryUser()) {
            user.emplace();
            ASSERT_TRUE(user->Ok());
        }
        testing::internal::CaptureStderr();
        ConnectAndSettle();
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("ser_open"), std::string::npos);
    }
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message,
              "Interface could not be opend!\nplease click Config to manage the Connection\n\n" + port.Lines());
    EXPECT_EQ(boxes->Shown()[0].caption, "Error opening interface");
    EXPECT_EQ(Log(), "Connection Failed!!!!\nPlease check connections an Retry!\n");
}

INSTANTIATE_TEST_SUITE_P(Ports, OpenFailureBox, testing::ValuesIn(kPortTroubles), CaseName());

TEST_F(FlashpadAppTest, AbortWhileWaitingForTheController)
{
    escsim::State state = escsim::DefaultState();
    state.settings.powerOnDelayMs = -1;  // never answers
    StartController(state);
    OpenWindow();
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(PumpUntil([&] { return Log() == "Waiting for target, please apply or cycle power\n"; }));
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Abort");

    Press(frame->m_buttonConnect);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Connect");
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), "No Update File!");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Log(), "Connection Failed!!!!\nPlease check connections an Retry!\n");
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_EQ(gBaud.load(), 9600);
}

TEST_F(FlashpadAppTest, ResultOfAnEarlierConnectIsIgnored)
{
    StartController();
    // A slow rate answer keeps the first connect job busy after its login.
    uint32_t rate = 57600;
    sim->Script(escsim::kBaudRequest, escsim::Answer(Bytes(reinterpret_cast<uint8_t*>(&rate),
                                                           reinterpret_cast<uint8_t*>(&rate) + 4),
                                                     800));
    OpenWindow();
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(PumpUntil([&] { return Log() == "connecting... please wait...\n"; }));
    EXPECT_TRUE(frame->IsWorkerRunning());

    Press(frame->m_buttonConnect);  // the window counts as idle: a new connect
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Log(), kConnectedUnticked);
    const Bytes received = sim->ReceivedBytes();
    EXPECT_EQ(Count(received, 'H'), 1);
    EXPECT_EQ(Count(received, 'F'), 1);
}

// A job's records come with its end event; when a new command started before
// the window handled that event, they are as out of date as its result.
TEST_F(FlashpadAppTest, RecordsOfAnOvertakenJobAreNotTaken)
{
    OpenWindow();
    const Boot_Header_tag hwBefore = frame->m_bootHeader;
    const EEConfig_tag recordBefore = frame->m_eeConfig;

    auto outcome = std::make_shared<WorkerJobOutcome>();
    outcome->hwHeaderRead = true;
    outcome->hwHeader.SN = 4711;
    outcome->fwHeaderRead = true;
    outcome->fwHeader.SN = 4711;
    outcome->recordRead = true;
    outcome->record.Id = kRecordIdValid;
    frame->m_cmd = kCmdConnect;  // as if a click had started the next command
    PostWorkerEvent(frame, ThreadEndEvent, HwInfoOk, outcome);
    PumpEvents();
    frame->m_cmd = 0;

    EXPECT_EQ(BytesOf(frame->m_bootHeader), BytesOf(hwBefore));
    EXPECT_EQ(frame->m_deviceFwHeader.SN, 0u);
    EXPECT_EQ(BytesOf(frame->m_eeConfig), BytesOf(recordBefore));
    EXPECT_EQ(Log(), "");
}

TEST_F(FlashpadAppTest, ControllerWithoutRateKeepsNineThousandSixHundred)
{
    StartController();
    sim->Script(escsim::kBaudRequest, escsim::Silence());
    OpenWindow();
    ConnectAndSettle();
    EXPECT_EQ(Log(), kConnectedUnticked);
    EXPECT_EQ(gBaud.load(), 9600);
}

TEST_F(FlashpadAppTest, TypeNames)
{
    OpenWindow();
    EXPECT_EQ(frame->GetTypeString(0x30, 0x18), frame->GetTypeString(0x80000030, 0x18));
    EXPECT_TRUE(frame->GetTypeString(0x31, 0x18).StartsWith("HW: "));
    EXPECT_EQ(frame->GetTypeString(0x31, 0x99), "31");
    EXPECT_EQ(frame->GetTypeString(0x80000060, 0x8000), frame->GetTypeString(0x80000060, 0x53));
    EXPECT_EQ(frame->GetTypeString(0x1234, 0x8000), "1234");
    EXPECT_EQ(frame->GetTypeString(0x1234, 0x00), "1234");
    EXPECT_EQ(frame->GetTypeString(0x1234, 0x40AC0B1), frame->GetTypeString(0x5, 0x40AC0B1));
    EXPECT_NE(frame->GetTypeString(0x80000060, 0x43), frame->GetTypeString(0x80000090, 0x43));
}

TEST_F(FlashpadAppTest, TypeFieldShowsEveryTypeWhole)
{
    OpenWindow();
    const struct {
        unsigned type;
        unsigned family;
    } types[] = {{0xC0000000, 0x00}, {0x30, 0x18},       {0x31, 0x18},       {0x80000060, 0x43}, {0x80000090, 0x43},
                 {0x1, 0x43},        {0x65, 0x44},       {0x1, 0x44},        {0x90, 0x53},       {0x120, 0x53},
                 {0x80000060, 0x53}, {0x1, 0x53},        {0x121, 0x8110},    {0x160, 0x8110},    {0x320, 0x8110},
                 {0x40000160, 0x8110}, {0x80000001, 0x8110}, {0x80000160, 0x8110}, {0x80000320, 0x8110},
                 {0x81000160, 0x8110}, {0x1, 0x8110},    {0x1, 0x40AC0B1},   {0x1, 0x90AC0B1},   {0xDDDDDDDD, 0x99},
                 {0x88888888, 0x99}, {0xFFFFFFFF, 0x8000}};
    for (const auto& t : types)
        EXPECT_TRUE(ShowsWhole(frame->m_textCtrlType, frame->GetTypeString(t.type, t.family)));
}
