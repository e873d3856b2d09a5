// Stopping: Abort on a line that keeps talking, Quit, Exit and the close box
// in every phase of a job, the parameter restore that ends whole before the
// window goes (and the box when it fails, whenever the close comes before the
// window has shown the failure), the close at each moment of an update (the
// box when it stops the firmware write), the drain before the restore that
// no stop cuts, results that come after the close,
// a connect that replaces one still agreeing on its rate, and stop requests
// that outlive the job they were meant for.
#include "case_name.h"
#include "app_fixture.h"
#include "closing_window_checks.h"
#include "drain_hold.h"
#include "last_record_hold.h"

#include "ComThread.h"
#include "port_trouble.h"
#include "record_bytes.h"
#include "sim_firmware.h"
#include "stopwatch.h"
#include "worker_wait_probe.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kConnectFailed = "Connection Failed!!!!\nPlease check connections an Retry!\n";

}  // namespace

TEST_F(FlashpadAppTest, AbortOnALineThatKeepsTalkingEndsTheConnectAtOnce)
{
    StartController(escsim::TalkingWhileOff(200));
    OpenWindow();
    Press(frame->m_buttonConnect);
    PumpFor(300ms);

    const auto start = Clock::now();
    Press(frame->m_buttonConnect);
    // The worker's end, watched without running the toolkit: on a busy
    // machine the window's events may come later.
    ASSERT_TRUE(WaitUntil([&] { return !frame->IsWorkerRunning(); }, 10s));
    EXPECT_LT(SecondsSince(start), 1.0) << "the connect went on after Abort";
    ASSERT_TRUE(PumpUntil([&] { return Log() == kConnectFailed; }, 10s)) << Log();
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
}

// ---- the window goes away -----------------------------------------------------

enum class JobPhase { LoginWaitOnATalkingLine, SilentHeaderRead, ParameterRead };
enum class CloseWay { QuitAnsweredYes, ExitAnsweredYes, CloseBox };

namespace {

// Closes `frame` the given way; Quit's and Exit's question is answered Yes.
void CloseBy(CloseWay way, FlashpadProbe* frame, ModalAnswers& boxes)
{
    switch (way) {
    case CloseWay::QuitAnsweredYes:
        boxes.Answer(wxID_YES);
        Press(frame->m_buttonQuit);
        break;
    case CloseWay::ExitAnsweredYes:
        boxes.Answer(wxID_YES);
        ChooseMenu(frame, "File", "Exit");
        break;
    case CloseWay::CloseBox:
        frame->Close();
        break;
    }
}

// The boxes shown that ask nothing: Quit's and Exit's question, and the
// restore question, are left out.
std::vector<ShownDialog> Notices(const ModalAnswers& boxes)
{
    std::vector<ShownDialog> notices;
    for (const ShownDialog& box : boxes.Shown()) {
        if (!(box.style & wxYES_NO))
            notices.push_back(box);
    }
    return notices;
}

}  // namespace

class ClosingTest : public FlashpadAppTest, public ::testing::WithParamInterface<std::tuple<JobPhase, CloseWay>> {
protected:
    // Pumps until the controller has received `command`: the connect
    // sequence's commands start from the window's event handlers.
    void PumpUntilReceived(uint8_t command)
    {
        ASSERT_TRUE(PumpUntil([&] { return sim->WaitForByte(command, 1, 0); }));
    }

    // Starts a job and waits until it is in `phase`.
    void EnterPhase(JobPhase phase)
    {
        escsim::State state = escsim::DefaultState();
        switch (phase) {
        case JobPhase::LoginWaitOnATalkingLine:
            StartController(escsim::TalkingWhileOff(200));
            OpenWindow();
            Press(frame->m_buttonConnect);
            PumpFor(300ms);
            return;
        case JobPhase::SilentHeaderRead:
            state.settings.silentOn = {escsim::kHwInfo};
            StartController(state);
            OpenWindow();
            Press(frame->m_buttonConnect);
            PumpUntilReceived(escsim::kHwInfo);
            return;
        case JobPhase::ParameterRead:
            StartController(state);
            // The record comes as over a line of 300 baud: 13 s.
            sim->SetRawHook([](escsim::Line& line, uint8_t byte) {
                if (byte == escsim::kReadEeprom)
                    line.Update([](escsim::State& s) { s.settings.lineBaud = 300; });
                return false;
            });
            OpenWindow();
            Tick(true);
            Press(frame->m_buttonConnect);
            PumpUntilReceived(escsim::kReadEeprom);
            PumpFor(300ms);
            return;
        }
    }
};

std::string ClosingCaseName(const testing::TestParamInfo<std::tuple<JobPhase, CloseWay>>& info)
{
    static const char* const phases[] = {"LoginWaitOnATalkingLine", "SilentHeaderRead", "ParameterRead"};
    static const char* const ways[] = {"_Quit", "_Exit", "_CloseBox"};
    return std::string(phases[static_cast<int>(std::get<0>(info.param))]) +
           ways[static_cast<int>(std::get<1>(info.param))];
}

// The window thread stops the worker and joins it: how long it waited there
// tells whether the job's waits ended at once; the toolkit's part, on a busy
// machine, only has to end well before the job would have.
TEST_P(ClosingTest, EndsTheWindowWithoutWaitingForTheJob)
{
    const auto [phase, way] = GetParam();
    EnterPhase(phase);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frame->IsWorkerRunning());

    WorkerWaitProbe probe;
    const auto start = Clock::now();
    CloseBy(way, frame, *boxes);
    ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }, 60s));
    frame = nullptr;
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_TRUE(Notices(*boxes).empty()) << Notices(*boxes).front().message;
}

INSTANTIATE_TEST_SUITE_P(Phases, ClosingTest,
                         testing::Combine(testing::Values(JobPhase::LoginWaitOnATalkingLine, JobPhase::SilentHeaderRead,
                                                          JobPhase::ParameterRead),
                                          testing::Values(CloseWay::QuitAnsweredYes, CloseWay::ExitAnsweredYes,
                                                          CloseWay::CloseBox)),
                         ClosingCaseName);

// ---- the parameter restore under way ends whole ----------------------------------

// Where the restore is when the window is closed: the controller has the
// command but has not answered it yet, or the record is going out; or, for
// a controller that does not answer, the command has gone out.
enum class WriteMoment { BeforeTheAnswerToTheCommand, InTheRecord, AfterTheCommand };

class RestoreTest : public FlashpadAppTest {
protected:
    // Connects with "Save config(vkp)" ticked, so that the backup is saved,
    // changes the controller, then updates it with the backup restored, and
    // returns once the restore has reached `moment`: the controller holds the
    // write command unanswered (until ReleaseHold), 20 record bytes are out,
    // or the command is.
    void StartRestore(const std::function<void(escsim::State&)>& controllerChange,
                      WriteMoment moment = WriteMoment::InTheRecord)
    {
        StartController();
        OpenWindow();
        Tick(true);
        ConnectAndSettle();
        sim->Update(controllerChange);
        if (moment == WriteMoment::BeforeTheAnswerToTheCommand)
            sim->HoldAt(escsim::kWriteEeprom);
        frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(3000)), false);
        frame->m_buttonUpdate->Enable();
        boxes->Answer(wxID_YES);  // restore
        Press(frame->m_buttonUpdate);
        ASSERT_TRUE(PumpUntil([&] { return Log().find("Writing config...") != std::string::npos; })) << Log();
        receivedBeforeTheWrite = sim->ReceivedBytes().size();
        const size_t received = receivedBeforeTheWrite;
        if (moment == WriteMoment::BeforeTheAnswerToTheCommand)
            ASSERT_TRUE(PumpUntil([&] { return sim->WaitHolding(0); }));
        else if (moment == WriteMoment::InTheRecord)
            ASSERT_TRUE(PumpUntil([&] { return sim->WaitReceived(received + 1 + 20, 0); }));  // 'W' and 20 record bytes
        else
            ASSERT_TRUE(PumpUntil([&] { return sim->WaitReceived(received + 1, 0); }));
    }

    size_t receivedBeforeTheWrite = 0;  // what the controller had received before 'W'
};

class ClosingDuringTheRestoreTest : public RestoreTest,
                                    public ::testing::WithParamInterface<std::tuple<WriteMoment, CloseWay>> {};

TEST_P(ClosingDuringTheRestoreTest, LeavesTheWholeSavedRecordAndEndsRightAfterIt)
{
    const auto [moment, way] = GetParam();
    const escsim::State state = escsim::DefaultState();
    // The new firmware starts with a record unlike the saved one, and the
    // controller stores each byte of the restore in 8 ms.
    ASSERT_NO_FATAL_FAILURE(StartRestore(
        [](escsim::State& s) {
            std::memset(&s.eeprom, 0xA5, sizeof s.eeprom);
            s.settings.writeAckDelayMs = 8;
        },
        moment));

    WorkerWaitProbe probe;
    wxWeakRef<wxWindow> window(frame);
    CloseBy(way, frame, *boxes);
    // Answered at once: the program waits for that answer only so long.
    sim->ReleaseHold();
    // The window stays while the restore runs: it shows the progress and takes no input.
    ASSERT_TRUE(window);
    EXPECT_TRUE(frame->IsShown());
    ExpectShowsProgressOnly({frame->m_gaugeProgress, frame->m_textCtrlProgress}, Inputs(), frame->m_menubar);
    EnabledInputWatch watch(Inputs(), frame->m_menubar);
    ASSERT_TRUE(PumpUntil([&] {
        if (!window)
            return true;
        const int gauge = frame->m_gaugeProgress->GetValue();
        return gauge >= 10 && gauge < 100;
    }));
    ASSERT_TRUE(window) << "the window went before the restore ended";
    frame->Close();  // a second close changes nothing
    ASSERT_TRUE(window);

    // The worker ends right after the record, whatever the toolkit does meanwhile.
    ASSERT_TRUE(WaitUntil([&] { return !frame->IsWorkerRunning(); }, std::chrono::milliseconds(kMustHappenWithinMs)));
    const auto workerEndedAt = Clock::now();
    ASSERT_TRUE(PumpUntil([&] { return wxTopLevelWindows.empty(); }));
    const auto closedAt = Clock::now();
    frame = nullptr;
    EXPECT_LT(probe.Longest(), 500ms);

    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    EXPECT_EQ(controller.eepromWrites, 1);
    EXPECT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    EXPECT_EQ(StringOf(controller.eeprom), StringOf(state.eeprom));
    // The controller's last bytes: 'W' and the record, nothing after it.
    escsim::Bytes expectedEnd{escsim::kWriteEeprom};
    const escsim::Bytes record = BytesOf(state.eeprom);
    expectedEnd.insert(expectedEnd.end(), record.begin(), record.end());
    const escsim::Bytes got = sim->ReceivedBytes();
    ASSERT_GE(got.size(), expectedEnd.size());
    EXPECT_EQ(escsim::Bytes(got.end() - expectedEnd.size(), got.end()), expectedEnd);
    const auto lastByteAt = sim->Received().back().time;
    EXPECT_LT(SecondsBetween(lastByteAt, workerEndedAt), 1.0) << "the job went on after the record";
    EXPECT_LT(SecondsBetween(workerEndedAt, closedAt), kToolkitPromptWithinSec) << "the window went late";
    // No box about the update's result: the restore question, and Quit's or Exit's.
    EXPECT_EQ(boxes->Shown().size(), way == CloseWay::CloseBox ? 1u : 2u);
    EXPECT_TRUE(watch.SeenEnabled().empty()) << watch.SeenEnabled().front();
}

std::string RestoreCaseName(const testing::TestParamInfo<std::tuple<WriteMoment, CloseWay>>& info)
{
    static const char* const ways[] = {"_Quit", "_Exit", "_CloseBox"};
    return std::string(std::get<0>(info.param) == WriteMoment::InTheRecord ? "InTheRecord" : "BeforeTheAnswerToW") +
           ways[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingDuringTheRestoreTest,
    testing::Combine(testing::Values(WriteMoment::BeforeTheAnswerToTheCommand, WriteMoment::InTheRecord),
                     testing::Values(CloseWay::QuitAnsweredYes, CloseWay::ExitAnsweredYes, CloseWay::CloseBox)),
    RestoreCaseName);

// ---- a restore that fails, and the close -------------------------------------
// However late the close comes, until the window has shown the failed
// update, a box of its own tells before the window goes that the restore did
// not complete, whether the controller may hold a partial record or most
// likely its record as it was, and how to write the backup again; no control
// takes input meanwhile, and the window thread never waits on the worker.

// How the restore fails: the controller falls silent after 40 record bytes,
// or it never answers 'W'.
enum class RestoreFailure { SilentAfterRecordBytes, WUnanswered };
// When the window is closed: in the record, in the drain after the restore
// gave up on a line that talks on, or once the job has ended and its end
// event waits in the queue.
enum class FailedRestoreMoment { InTheRecord, InTheDrainAfterIt, EndEventQueued };

struct FailedRestoreClose {
    const char* name;
    RestoreFailure failure;
    FailedRestoreMoment moment;
    bool recordBytesSent;
};

void PrintTo(const FailedRestoreClose& c, std::ostream* os)
{
    *os << c.name;
}

class FailedRestoreCloseTest : public RestoreTest, public ::testing::WithParamInterface<FailedRestoreClose> {};

TEST_P(FailedRestoreCloseTest, TellsWhatTheControllerMayHoldAndHowToWriteTheBackupAgain)
{
    const FailedRestoreClose& c = GetParam();
    const bool silent = c.failure == RestoreFailure::SilentAfterRecordBytes;
    // Holds, as a line that talks on would, the drain after the restore has
    // given up, once the moment is set below.
    std::atomic<size_t> holdFromByte{SIZE_MAX};
    DrainHold drainAfterTheRestore([&] { return sim->ReceivedBytes().size() >= holdFromByte.load(); });
    ASSERT_NO_FATAL_FAILURE(StartRestore(
        [silent](escsim::State& s) {
            // The controller stops waiting for record bytes before the
            // program stops waiting for answers, so that it can talk again.
            s.settings.writeByteTimeoutMs = 1000;
            if (silent) {
                s.settings.writeAckDelayMs = 8;
                s.settings.writeAcksBeforeSilence = 40;
            } else {
                s.settings.silentOn = {escsim::kWriteEeprom};
            }
        },
        silent ? WriteMoment::InTheRecord : WriteMoment::AfterTheCommand));
    const std::string backup = (std::filesystem::current_path() / BackupName()).string();
    ASSERT_EQ(ReadWholeFile(backup).size(), sizeof(EEConfig_tag));

    // No event is handled from here on: the job's end stays queued.
    const size_t commandAndRecord = 1 + (silent ? 41 : 0);
    if (c.moment != FailedRestoreMoment::InTheRecord) {
        ASSERT_TRUE(sim->WaitReceived(receivedBeforeTheWrite + commandAndRecord, kMustHappenWithinMs));
    }
    if (c.moment == FailedRestoreMoment::InTheDrainAfterIt) {
        holdFromByte = receivedBeforeTheWrite + commandAndRecord;
        ASSERT_TRUE(drainAfterTheRestore.WaitHeld(std::chrono::milliseconds(kMustHappenWithinMs)));
    } else if (c.moment == FailedRestoreMoment::EndEventQueued) {
        ASSERT_TRUE(
            WaitUntil([&] { return !frame->IsWorkerRunning(); }, std::chrono::milliseconds(kMustHappenWithinMs)));
    }

    wxWeakRef<wxWindow> window(frame);
    bool windowShownWithTheBox = false;
    boxes->onDialog = [&](wxDialog*) {
        windowShownWithTheBox = window && frame->IsShown();
        if (windowShownWithTheBox)
            ExpectShowsProgressOnly({frame->m_gaugeProgress, frame->m_textCtrlProgress}, Inputs(), frame->m_menubar);
        return -1;
    };
    WorkerWaitProbe probe;
    frame->Close();
    std::unique_ptr<EnabledInputWatch> watch;
    if (window)
        watch = std::make_unique<EnabledInputWatch>(Inputs(), frame->m_menubar);
    ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }));
    frame = nullptr;
    EXPECT_LT(probe.Longest(), 500ms);

    ASSERT_EQ(boxes->Shown().size(), 2u) << "the restore question, then the failure";
    const ShownDialog& box = boxes->Shown()[1];
    EXPECT_EQ(box.caption, "Parameter write failed");
    EXPECT_FALSE(box.hasParent);
    EXPECT_TRUE(windowShownWithTheBox);
    // With no record byte out, the record left is the new firmware's own.
    const std::string told =
        c.recordBytesSent ? "may now hold a partial parameter record" : "new firmware's factory defaults";
    const std::string notTold = c.recordBytesSent ? "factory defaults" : "partial parameter record";
    for (const std::string& part : {std::string("did not complete"), told, std::string("\"Save config(vkp)\""),
                                    std::string("press Update"), std::string("answer Yes"), backup})
        EXPECT_TRUE(box.message.Contains(wxString::FromUTF8(part))) << part << " in: " << box.message;
    EXPECT_FALSE(box.message.Contains(notTold)) << box.message;
    if (watch) {
        EXPECT_TRUE(watch->SeenEnabled().empty()) << watch->SeenEnabled().front();
    }
    EXPECT_EQ(sim->ReceivedBytes().size(), receivedBeforeTheWrite + commandAndRecord)
        << "the restore ended at the first missing answer";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRestoreCloseTest,
    testing::Values(FailedRestoreClose{"SilentAfterRecordBytes_InTheRecord", RestoreFailure::SilentAfterRecordBytes,
                                       FailedRestoreMoment::InTheRecord, true},
                    FailedRestoreClose{"SilentAfterRecordBytes_InTheDrainAfterIt",
                                       RestoreFailure::SilentAfterRecordBytes, FailedRestoreMoment::InTheDrainAfterIt,
                                       true},
                    FailedRestoreClose{"SilentAfterRecordBytes_EndEventQueued", RestoreFailure::SilentAfterRecordBytes,
                                       FailedRestoreMoment::EndEventQueued, true},
                    FailedRestoreClose{"WUnanswered_InTheDrainAfterIt", RestoreFailure::WUnanswered,
                                       FailedRestoreMoment::InTheDrainAfterIt, false},
                    FailedRestoreClose{"WUnanswered_EndEventQueued", RestoreFailure::WUnanswered,
                                       FailedRestoreMoment::EndEventQueued, false}),
    CaseName());

// Once the window has shown that the update failed, a close is as prompt as
// after any other job, and tells nothing more.
TEST_F(RestoreTest, ClosingAfterTheWindowShowedAFailedRestoreIsPromptAndShowsNoBox)
{
    ASSERT_NO_FATAL_FAILURE(StartRestore([](escsim::State& s) { s.settings.writeAcksBeforeSilence = 40; }));
    ASSERT_TRUE(Settle(300, kMustHappenWithinMs));
    ASSERT_NE(Log().find("The firmware was written, but the parameters were not written back"), std::string::npos)
        << Log();

    WorkerWaitProbe probe;
    const auto start = Clock::now();
    frame->Close();
    ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }));
    frame = nullptr;
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_EQ(boxes->Shown().size(), 2u) << "only the restore question and the window's box of the failure";
}

// ---- a close at each moment of an update ---------------------------------------------
// A close that stops the firmware write once it has begun tells, in a box of
// its own before the window goes, that the controller now holds an
// incomplete firmware and how to update it, and names the backup that holds
// the parameters; a close before anything of the write went out, while idle
// or after the window has shown the update's end stays as prompt and tells
// nothing. The window thread never waits long on the worker.

// Where the update is when the window is closed: connected, the file chosen;
// in the drain before the write's first command; in the firmware write; the
// update's result shown.
// AfterTheStart: 'S' has gone out, the boot loader has not answered yet.
enum class UpdateMoment { Connected, DrainBeforeTheFirmware, AfterTheStart, FirmwareWrite, ResultShown };
// The parameter backup of the update: none, saved at the connect (restore
// declined), or the one the restore writes back.
enum class Backup { None, SavedAtTheConnect, RestoreChosen };

struct UpdateClose {
    const char* name;
    UpdateMoment moment;
    CloseWay way;
    Backup backup;
    bool toldIncomplete;
};

void PrintTo(const UpdateClose& c, std::ostream* os)
{
    *os << c.name;
}

class ClosingDuringAnUpdateTest : public FlashpadAppTest, public ::testing::WithParamInterface<UpdateClose> {
protected:
    void EnterMoment(const UpdateClose& c)
    {
        StartController();
        OpenWindow();
        Tick(c.backup != Backup::None);
        ConnectAndSettle();
        ASSERT_TRUE(frame->m_connected) << Log();
        frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(20000)), false);
        frame->m_buttonUpdate->Enable();  // as the file dialog does when connected
        if (c.moment == UpdateMoment::Connected)
            return;
        if (c.moment == UpdateMoment::FirmwareWrite)
            sim->Firmware().ScriptRecord(1, escsim::Answer({'n'}, 1500));
        if (c.moment == UpdateMoment::DrainBeforeTheFirmware)
            drain = std::make_unique<DrainHold>([] { return true; });
        if (c.moment == UpdateMoment::AfterTheStart)
            sim->Script(escsim::kFirmwareStart, escsim::Silence());  // taken, not answered
        if (c.backup != Backup::None)
            boxes->Answer(c.backup == Backup::RestoreChosen ? wxID_YES : wxID_NO);
        Press(frame->m_buttonUpdate);
        switch (c.moment) {
        case UpdateMoment::DrainBeforeTheFirmware:
            ASSERT_TRUE(drain->WaitHeld(std::chrono::milliseconds(kMustHappenWithinMs)));
            break;
        case UpdateMoment::FirmwareWrite:
            ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Records().size() >= 2; }));
            break;
        case UpdateMoment::AfterTheStart:
            ASSERT_TRUE(PumpUntil([&] { return sim->WaitForByte(escsim::kFirmwareStart, 1, 0); }));
            break;
        default:
            ASSERT_TRUE(Settle(300, 60000));
            ASSERT_NE(Log().find("Update was successful!"), std::string::npos) << Log();
            break;
        }
    }

    std::unique_ptr<DrainHold> drain;
};

TEST_P(ClosingDuringAnUpdateTest, TellsAnIncompleteFirmwareBeforeTheWindowGoes)
{
    const UpdateClose& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterMoment(c));
    const std::string backup = (std::filesystem::current_path() / BackupName()).string();

    wxWeakRef<wxWindow> window(frame);
    bool windowThereWithTheBox = false;
    boxes->onDialog = [&](wxDialog* dialog) {
        if (dialog->GetTitle() == "Firmware update incomplete")
            windowThereWithTheBox = window;
        return -1;
    };
    WorkerWaitProbe probe;
    CloseBy(c.way, frame, *boxes);
    ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }, 60s));
    frame = nullptr;
    EXPECT_LT(probe.Longest(), 500ms);

    const std::vector<ShownDialog> notices = Notices(*boxes);
    if (!c.toldIncomplete) {
        EXPECT_TRUE(notices.empty()) << notices.front().message;
        EXPECT_EQ(sim->Firmware().Completed(), c.moment == UpdateMoment::ResultShown ? 1 : 0);
        if (c.moment != UpdateMoment::ResultShown) {
            EXPECT_TRUE(sim->Firmware().Records().empty());
        }
        return;
    }
    ASSERT_EQ(notices.size(), 1u);
    const ShownDialog& box = notices[0];
    EXPECT_EQ(box.caption, "Firmware update incomplete");
    EXPECT_FALSE(box.hasParent);
    EXPECT_TRUE(windowThereWithTheBox) << "the box came after the window had gone";
    for (const char* part : {"did not complete", "incomplete firmware", "boot loader", "start flashpad again",
                             "connect", "load the update file", "press Update"})
        EXPECT_TRUE(box.message.Contains(part)) << part << " in: " << box.message;
    EXPECT_EQ(box.message.Contains(wxString::FromUTF8(backup)), c.backup != Backup::None) << box.message;
    if (c.backup != Backup::None) {
        EXPECT_TRUE(box.message.Contains("writes them back when you choose the restore")) << box.message;
        EXPECT_TRUE(box.message.Contains("replaces this backup")) << box.message;
    }
    EXPECT_EQ(sim->Firmware().Completed(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ClosingDuringAnUpdateTest,
    testing::Values(
        UpdateClose{"Connected_CloseBox", UpdateMoment::Connected, CloseWay::CloseBox, Backup::SavedAtTheConnect,
                    false},
        UpdateClose{"DrainBeforeTheFirmware_CloseBox", UpdateMoment::DrainBeforeTheFirmware, CloseWay::CloseBox,
                    Backup::RestoreChosen, false},
        UpdateClose{"DrainBeforeTheFirmware_Quit", UpdateMoment::DrainBeforeTheFirmware, CloseWay::QuitAnsweredYes,
                    Backup::None, false},
        UpdateClose{"FirmwareWrite_CloseBox_NoBackup", UpdateMoment::FirmwareWrite, CloseWay::CloseBox, Backup::None,
                    true},
        UpdateClose{"FirmwareWrite_Exit_BackupSavedAtTheConnect", UpdateMoment::FirmwareWrite,
                    CloseWay::ExitAnsweredYes, Backup::SavedAtTheConnect, true},
        UpdateClose{"FirmwareWrite_Quit_RestoreChosen", UpdateMoment::FirmwareWrite, CloseWay::QuitAnsweredYes,
                    Backup::RestoreChosen, true},
        UpdateClose{"AfterTheStart_CloseBox", UpdateMoment::AfterTheStart, CloseWay::CloseBox, Backup::RestoreChosen,
                    true},
        UpdateClose{"ResultShown_CloseBox", UpdateMoment::ResultShown, CloseWay::CloseBox, Backup::RestoreChosen,
                    false},
        UpdateClose{"ResultShown_Quit", UpdateMoment::ResultShown, CloseWay::QuitAnsweredYes, Backup::None, false}),
    CaseName());

// ---- from the last record to the restore -------------------------------------------
// With the restore chosen, the update is bound to restore the parameters
// from the moment the firmware's last record goes out: while the job waits
// for the boot loader's answer to it, once that answer is read, and in the
// drain before the restore's command, no stop keeps the restore from
// running. A close leaves the window showing the progress only until the
// restore has ended, then it goes without a box; Abort and Quit answered No
// change nothing.

enum class StopWay { Close, Abort, QuitAnsweredNo };
enum class BeforeTheRestore { WaitingForTheLastAnswer, LastAnswerRead, DrainBeforeW };

struct StopBeforeTheRestore {
    const char* name;
    BeforeTheRestore moment;
    StopWay stop;
    CloseWay way;  // for a close
};

void PrintTo(const StopBeforeTheRestore& c, std::ostream* os)
{
    *os << c.name;
}

class StopBeforeTheRestoreTest : public FlashpadAppTest,
                                 public ::testing::WithParamInterface<StopBeforeTheRestore> {};

TEST_P(StopBeforeTheRestoreTest, RestoresTheParametersAllTheSame)
{
    const StopBeforeTheRestore& c = GetParam();
    const escsim::State state = escsim::DefaultState();
    StartController(state);
    OpenWindow();
    Tick(true);
    ConnectAndSettle();
    ASSERT_EQ(ReadWholeFile(BackupName()), StringOf(state.eeprom));
    // The new firmware starts with a record unlike the saved one.
    sim->Update([](escsim::State& s) { std::memset(&s.eeprom, 0xA5, sizeof s.eeprom); });
    // Holds the job at that moment, as a slow boot loader or a line that
    // talks on would.
    escsim::SimController* controller = sim.get();
    DrainHold drain([controller] { return controller->Firmware().Completed() == 1; });
    std::unique_ptr<LastRecordHold> lastRecord;
    if (c.moment != BeforeTheRestore::DrainBeforeW) {
        drain.Release();
        lastRecord = std::make_unique<LastRecordHold>(c.moment == BeforeTheRestore::WaitingForTheLastAnswer
                                                          ? LastRecordHold::At::BeforeTheAnswer
                                                          : LastRecordHold::At::AfterTheAnswer);
    }
    frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(3000)), false);
    frame->m_buttonUpdate->Enable();
    boxes->Answer(wxID_YES);  // restore
    Press(frame->m_buttonUpdate);
    LineHold& hold = lastRecord ? static_cast<LineHold&>(*lastRecord) : drain;
    ASSERT_TRUE(hold.WaitHeld(std::chrono::milliseconds(kMustHappenWithinMs)));
    // The last record has arrived whole.
    ASSERT_TRUE(WaitUntil([&] { return sim->Firmware().Completed() == 1; }, std::chrono::milliseconds(kMustHappenWithinMs)));
    const size_t receivedBeforeTheRestore = sim->ReceivedBytes().size();

    WorkerWaitProbe probe;
    wxWeakRef<wxWindow> window(frame);
    std::unique_ptr<EnabledInputWatch> watch;
    switch (c.stop) {
    case StopWay::Close:
        CloseBy(c.way, frame, *boxes);
        ASSERT_TRUE(window) << "the close did not wait for the restore";
        EXPECT_TRUE(frame->IsShown());
        ExpectShowsProgressOnly({frame->m_gaugeProgress, frame->m_textCtrlProgress}, Inputs(), frame->m_menubar);
        watch = std::make_unique<EnabledInputWatch>(Inputs(), frame->m_menubar);
        break;
    case StopWay::Abort:
        Press(frame->m_buttonConnect);
        break;
    case StopWay::QuitAnsweredNo:
        boxes->Answer(wxID_NO);
        Press(frame->m_buttonQuit);
        break;
    }
    PumpFor(200ms);
    EXPECT_TRUE(hold.Holding()) << "the stop cut the wait";
    hold.Release();

    if (c.stop == StopWay::Close) {
        ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }));
        frame = nullptr;
        EXPECT_TRUE(Notices(*boxes).empty()) << Notices(*boxes).front().message;
        EXPECT_TRUE(watch->SeenEnabled().empty()) << watch->SeenEnabled().front();
    } else {
        ASSERT_TRUE(Settle(300, 60000));
        EXPECT_EQ(frame->m_result.load(), WriteMemoryOk) << Log();
        EXPECT_NE(Log().find("Success!\nUpdate was successful!"), std::string::npos) << Log();
    }
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(StringOf(after.eeprom), StringOf(state.eeprom));
    // 'W' and the record went out after the hold.
    const escsim::Bytes received = sim->ReceivedBytes();
    ASSERT_GT(received.size(), receivedBeforeTheRestore);
    EXPECT_EQ(received[receivedBeforeTheRestore], escsim::kWriteEeprom);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StopBeforeTheRestoreTest,
    testing::Values(
        StopBeforeTheRestore{"WaitingForTheLastAnswer_CloseBox", BeforeTheRestore::WaitingForTheLastAnswer,
                             StopWay::Close, CloseWay::CloseBox},
        StopBeforeTheRestore{"WaitingForTheLastAnswer_Quit", BeforeTheRestore::WaitingForTheLastAnswer,
                             StopWay::Close, CloseWay::QuitAnsweredYes},
        StopBeforeTheRestore{"WaitingForTheLastAnswer_Abort", BeforeTheRestore::WaitingForTheLastAnswer,
                             StopWay::Abort, CloseWay::CloseBox},
        StopBeforeTheRestore{"LastAnswerRead_CloseBox", BeforeTheRestore::LastAnswerRead, StopWay::Close,
                             CloseWay::CloseBox},
        StopBeforeTheRestore{"LastAnswerRead_Exit", BeforeTheRestore::LastAnswerRead, StopWay::Close,
                             CloseWay::ExitAnsweredYes},
        StopBeforeTheRestore{"LastAnswerRead_Abort", BeforeTheRestore::LastAnswerRead, StopWay::Abort,
                             CloseWay::CloseBox},
        StopBeforeTheRestore{"DrainBeforeW_CloseBox", BeforeTheRestore::DrainBeforeW, StopWay::Close,
                             CloseWay::CloseBox},
        StopBeforeTheRestore{"DrainBeforeW_Exit", BeforeTheRestore::DrainBeforeW, StopWay::Close,
                             CloseWay::ExitAnsweredYes},
        StopBeforeTheRestore{"DrainBeforeW_Quit", BeforeTheRestore::DrainBeforeW, StopWay::Close,
                             CloseWay::QuitAnsweredYes},
        StopBeforeTheRestore{"DrainBeforeW_Abort", BeforeTheRestore::DrainBeforeW, StopWay::Abort,
                             CloseWay::CloseBox},
        StopBeforeTheRestore{"DrainBeforeW_QuitAnsweredNo", BeforeTheRestore::DrainBeforeW, StopWay::QuitAnsweredNo,
                             CloseWay::CloseBox}),
    CaseName());

// ---- results that come after the close --------------------------------------------
// A job has ended and its result, which would show a box, waits in the queue
// when the window is closed.

enum class LateResult { OpenFailure, RejectedFirmwareWrite };

class LateResultTest : public FlashpadAppTest, public ::testing::WithParamInterface<LateResult> {
protected:
    // Starts a job that ends with this result.
    void StartJob(LateResult result)
    {
        switch (result) {
        case LateResult::OpenFailure:
            trouble = std::make_unique<PortTroubleSetup>(PortTrouble::NoSuchDevice, folder->Path());
            ASSERT_TRUE(trouble->Ok());
            OpenWindow();
            Press(frame->m_buttonConnect);
            break;
        case LateResult::RejectedFirmwareWrite:
            StartConnected();
            sim->Firmware().ScriptRecord(1, escsim::Answer({'e'}));
            frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(105000), PatternImage(6244)), false);
            Press(frame->m_buttonUpdate);
            break;
        }
    }

    std::unique_ptr<PortTroubleSetup> trouble;
};

// The result's own box is not shown; a firmware write that the controller
// refused has left it an incomplete firmware, which the close tells.
TEST_P(LateResultTest, ShowsNoBoxOfTheResult)
{
    ASSERT_NO_FATAL_FAILURE(StartJob(GetParam()));
    ASSERT_NO_FATAL_FAILURE(CloseWithTheResultsQueued(frame));
    frame = nullptr;
    if (GetParam() == LateResult::OpenFailure) {
        EXPECT_TRUE(NoneShown(*boxes));
    } else {
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].caption, "Firmware update incomplete");
    }
}

INSTANTIATE_TEST_SUITE_P(Results, LateResultTest,
                         testing::Values(LateResult::OpenFailure, LateResult::RejectedFirmwareWrite),
                         [](const testing::TestParamInfo<LateResult>& info) {
                             return std::string(info.param == LateResult::OpenFailure ? "OpenFailure"
                                                                                      : "RejectedFirmwareWrite");
                         });

// ---- a connect that replaces one still agreeing on its rate -----------------------

// The first connect is stopped in the drain after its rate change, when it
// has agreed on 57600 and is about to store it; the controller, cycled for
// the new connect, talks at 9600 again.
TEST_F(FlashpadAppTest, ConnectPressedWhileTheLastOneAgreesOnItsRateOpensAt9600)
{
    StartController();
    auto loginRates = std::make_shared<std::vector<long>>();
    escsim::SimController* controller = sim.get();
    sim->SetRawHook([loginRates, controller](escsim::Line&, uint8_t byte) {
        if (byte == escsim::kLogin)
            loginRates->push_back(controller->LineBaud());
        return false;
    });
    sim->SetHandler(escsim::kBaudAccept, [](escsim::Line& line, uint8_t) {
        line.Update([](escsim::State& s) { s.agreedBaud = s.settings.proposedBaud; });
        for (int i = 0; i < 15; ++i) {  // the line talks on for 1.5 s
            line.Send(0x55);
            line.Sleep(100);
        }
    });
    OpenWindow();
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(PumpUntil([&] { return sim->WaitForByte(escsim::kBaudAccept, 1, 0); }));
    // The first connect has agreed on the rate and drains the talking line.
    ASSERT_TRUE(PumpUntil([&] { return Log() == "connecting... please wait...\n"; })) << Log();

    WorkerWaitProbe probe;
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(Settle());
    EXPECT_LT(probe.Longest(), 500ms);

    ASSERT_GE(loginRates->size(), 3u) << "two of the first connect, then the second's";
    EXPECT_EQ((*loginRates)[2], 9600);
    EXPECT_TRUE(frame->m_connected);
    EXPECT_EQ(gBaud.load(), 57600);
}

// ---- stop requests that outlive their job -----------------------------------------

struct ConnectCommand {
    const char* name;
    uint8_t command;  // the byte that starts it on the line
};

void PrintTo(const ConnectCommand& c, std::ostream* os)
{
    *os << c.name;
}

class QuitAnsweredNoTest : public FlashpadAppTest, public ::testing::WithParamInterface<ConnectCommand> {};

// Quit answered No while a command of the connect sequence runs: the command
// runs to its end, and the request ends with it.
TEST_P(QuitAnsweredNoTest, LeavesTheNextUpdateAlone)
{
    StartController();
    const uint8_t slow = GetParam().command;
    sim->SetRawHook([slow](escsim::Line& line, uint8_t byte) {
        if (byte == slow)
            line.Sleep(800);
        return false;
    });
    OpenWindow();
    Tick(true);
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(PumpUntil([&] { return sim->WaitForByte(slow, 1, 0); }));
    boxes->Answer(wxID_NO);
    Press(frame->m_buttonQuit);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(frame->m_connected) << Log();

    const std::string image = PatternImage(3000);
    LoadThroughTheDialog(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), image));
    boxes->Answer(wxID_NO);  // no restore
    Press(frame->m_buttonUpdate);
    ASSERT_TRUE(Settle(300, 60000));
    EXPECT_EQ(frame->m_result.load(), WriteMemoryOk) << Log();
    EXPECT_EQ(sim->Firmware().Completed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, QuitAnsweredNoTest,
                         testing::Values(ConnectCommand{"HardwareHeader", escsim::kHwInfo},
                                         ConnectCommand{"FirmwareHeader", escsim::kFwInfo},
                                         ConnectCommand{"FirmwareCheck", escsim::kInitEe},
                                         ConnectCommand{"ParameterRead", escsim::kReadEeprom}),
                         CaseName());

TEST_F(FlashpadAppTest, UpdateAfterAnAbortedWriteWritesTheFirmware)
{
    StartConnected();
    sim->Firmware().ScriptRecord(1, escsim::Answer({'n'}, 800));
    const std::string path = WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(6244));
    LoadThroughTheDialog(path);
    Press(frame->m_buttonUpdate);
    ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Records().size() >= 2; }));
    Press(frame->m_buttonConnect);  // reads "Abort"
    ASSERT_TRUE(Settle(300, 60000));
    ASSERT_EQ(frame->m_result.load(), ComError);
    // The boot loader gives up the broken transfer when no record follows.
    ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Ended() == 1; }));

    LoadThroughTheDialog(path);
    Press(frame->m_buttonUpdate);
    ASSERT_TRUE(Settle(300, 60000));
    EXPECT_EQ(frame->m_result.load(), WriteMemoryOk) << Log();
    EXPECT_EQ(sim->Firmware().Completed(), 1);
}

// ---- a worker that cannot start ------------------------------------------------------

TEST_F(FlashpadAppTest, AWorkerThatCannotStartEndsAsAFailedConnect)
{
    StartController();
    OpenWindow();
    frame->refuseWorkers = true;
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Log(), kConnectFailed);
    EXPECT_EQ(frame->m_result.load(), LoginFailed);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_TRUE(frame->Idle());

    frame->refuseWorkers = false;
    Press(frame->m_buttonConnect);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(frame->m_connected) << Log();
    EXPECT_TRUE(frame->m_menuItemLoad->IsEnabled());
}
