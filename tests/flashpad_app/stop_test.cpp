// Stopping: Abort on a line that keeps talking, Quit, Exit and the close box
// in every phase of a job, the parameter restore that ends whole before the
// window goes (and the box when it fails, whenever the close comes before the
// window has shown the failure), results that come after the close,
// a connect that replaces one still agreeing on its rate, and stop requests
// that outlive the job they were meant for.
#include "case_name.h"
#include "app_fixture.h"
#include "closing_window_checks.h"

#include "ComThread.h"
#include "port_trouble.h"
#include "record_bytes.h"
#include "sim_firmware.h"
#include "stopwatch.h"
#include "worker_wait_probe.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <chrono>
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

enum class JobPhase { LoginWaitOnATalkingLine, SilentHeaderRead, ParameterRead, FirmwareWrite };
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
        case JobPhase::FirmwareWrite:
            StartConnected();
            sim->Firmware().ScriptRecord(1, escsim::Answer({'n'}, 1500));
            frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(105000), PatternImage(20000)), false);
            Press(frame->m_buttonUpdate);
            ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Records().size() >= 2; }));
            return;
        }
    }
};

std::string ClosingCaseName(const testing::TestParamInfo<std::tuple<JobPhase, CloseWay>>& info)
{
    static const char* const phases[] = {"LoginWaitOnATalkingLine", "SilentHeaderRead", "ParameterRead",
                                         "FirmwareWrite"};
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
}

INSTANTIATE_TEST_SUITE_P(Phases, ClosingTest,
                         testing::Combine(testing::Values(JobPhase::LoginWaitOnATalkingLine, JobPhase::SilentHeaderRead,
                                                          JobPhase::ParameterRead, JobPhase::FirmwareWrite),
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
        ASSERT_TRUE(
            WaitUntil([&] { return !frame->WorkerInWholeWrite(); }, std::chrono::milliseconds(kMustHappenWithinMs)));
        // The drain would now take 2 s; nothing the line carries can be taken
        // for an answer of the restore any more.
        sim->Update([](escsim::State& s) { s.settings.talkEveryMs = 100; });
        ASSERT_TRUE(frame->IsWorkerRunning());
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
    const std::string told = c.recordBytesSent ? "may now hold a partial parameter record" : "most likely unchanged";
    const std::string notTold = c.recordBytesSent ? "most likely unchanged" : "partial parameter record";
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
    ASSERT_NE(Log().find("Update failed!"), std::string::npos) << Log();

    WorkerWaitProbe probe;
    const auto start = Clock::now();
    frame->Close();
    ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }));
    frame = nullptr;
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_EQ(boxes->Shown().size(), 1u) << "only the restore question";
}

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

TEST_P(LateResultTest, ShowsNoBox)
{
    ASSERT_NO_FATAL_FAILURE(StartJob(GetParam()));
    ASSERT_NO_FATAL_FAILURE(CloseWithTheResultsQueued(frame));
    frame = nullptr;
    EXPECT_TRUE(NoneShown(*boxes));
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
