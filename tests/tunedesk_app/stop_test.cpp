// Stopping: Abort on a line that keeps talking, Exit and the close box in
// every phase of a job, the parameter write that ends whole before the window
// goes (and the box when it fails, whenever the close comes before the window
// has shown the failure), results that come after the close, a
// Reconnect that replaces a connect still reading the controller, and Read
// and Write refused meanwhile.
#include "case_name.h"
#include "app_fixture.h"
#include "closing_window_checks.h"
#include "drain_hold.h"

#include "port_trouble.h"
#include "record_bytes.h"
#include "stopwatch.h"
#include "worker_wait_probe.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* const kReadText = "actual parameters read from device.\n";
const char* const kWrittenText = "new parameters written to device.\n";

}  // namespace

TEST_F(AppTest, AbortOnALineThatKeepsTalkingEndsTheConnectAtOnce)
{
    StartController(escsim::TalkingWhileOff(200));
    OpenWindow();
    Click(frame->m_buttonConnect);
    PumpFor(300ms);

    const auto start = Clock::now();
    Click(frame->m_buttonConnect);
    // The worker's end, watched without running the toolkit: on a busy
    // machine the window's events may come later.
    ASSERT_TRUE(WaitUntil([&] { return !frame->IsWorkerRunning(); }, 10s));
    EXPECT_LT(SecondsSince(start), 1.0) << "the connect went on after Abort";
    ASSERT_TRUE(WaitForState(kConnectFailed, 10s)) << State();
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
}

// ---- the window goes away -----------------------------------------------------

enum class JobPhase { LoginWaitOnATalkingLine, SilentHeaderRead, ParameterRead, DrainBeforeTheWriteCommand };
enum class CloseWay { ExitAnsweredYes, CloseBox };

class ClosingTest : public AppTest, public ::testing::WithParamInterface<std::tuple<JobPhase, CloseWay>> {
protected:
    // Starts a job and waits until it is in `phase`.
    void EnterPhase(JobPhase phase)
    {
        escsim::State state = escsim::DefaultState();
        switch (phase) {
        case JobPhase::LoginWaitOnATalkingLine:
            StartController(escsim::TalkingWhileOff(200));
            OpenWindow();
            Click(frame->m_buttonConnect);
            PumpFor(300ms);
            return;
        case JobPhase::SilentHeaderRead:
            state.settings.silentOn = {escsim::kHwInfo};
            StartController(state);
            OpenWindow();
            Click(frame->m_buttonConnect);
            ASSERT_TRUE(sim->WaitForByte(escsim::kHwInfo, 1, 10000));
            return;
        case JobPhase::ParameterRead:
            // After a good connect the controller turns slow: the record takes 13 s.
            StartController();
            OpenWindow();
            ConnectOk();
            sim->Update([](escsim::State& s) { s.settings.lineBaud = 300; });
            Click(frame->m_buttonRead);
            ASSERT_TRUE(sim->WaitForByte(escsim::kReadEeprom, 2, 10000));
            PumpFor(300ms);
            return;
        case JobPhase::DrainBeforeTheWriteCommand:
            // The line talks on after a good connect: the write's drain before
            // 'W' would last 2 s.
            StartController();
            OpenWindow();
            ConnectOk();
            sim->Update([](escsim::State& s) { s.settings.talkEveryMs = 100; });
            Click(frame->m_buttonWrite);
            PumpFor(300ms);
            return;
        }
    }
};

std::string ClosingCaseName(const testing::TestParamInfo<std::tuple<JobPhase, CloseWay>>& info)
{
    static const char* const phases[] = {"LoginWaitOnATalkingLine", "SilentHeaderRead", "ParameterRead",
                                         "DrainBeforeTheWriteCommand"};
    return std::string(phases[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == CloseWay::ExitAnsweredYes ? "_Exit" : "_CloseBox");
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
    if (way == CloseWay::ExitAnsweredYes) {
        answers.Answer(wxID_YES);
        frame->ChooseMenu(&TunedeskProbe::OnMenuExitClicked);
    } else {
        frame->Close();
    }
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }, 60s));
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_LT(probe.Longest(), 500ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(sim->WaitForByte(escsim::kWriteEeprom, 1, 0)) << "the controller got a write command";
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ClosingTest,
    testing::Combine(testing::Values(JobPhase::LoginWaitOnATalkingLine, JobPhase::SilentHeaderRead,
                                     JobPhase::ParameterRead, JobPhase::DrainBeforeTheWriteCommand),
                     testing::Values(CloseWay::ExitAnsweredYes, CloseWay::CloseBox)),
    ClosingCaseName);

// ---- a parameter write under way ends whole ---------------------------------------

// Where the write is when the window is closed: the controller has the
// command but has not answered it yet, or the record is going out.
enum class WriteMoment { BeforeTheAnswerToTheCommand, InTheRecord };

class ClosingDuringTheWriteTest : public AppTest,
                                  public ::testing::WithParamInterface<std::tuple<WriteMoment, CloseWay>> {};

TEST_P(ClosingDuringTheWriteTest, LeavesTheWholeNewRecordAndEndsRightAfterIt)
{
    const auto [moment, way] = GetParam();
    StartController();
    OpenWindow();
    ConnectOk();
    // The controller's record now differs from the window's in every byte
    // the pattern does not happen to share; it stores each byte in 8 ms.
    sim->Update([](escsim::State& s) {
        std::memset(&s.eeprom, 0xA5, sizeof s.eeprom);
        s.settings.writeAckDelayMs = 8;
    });
    if (moment == WriteMoment::BeforeTheAnswerToTheCommand)
        HoldAt(escsim::kWriteEeprom);
    const size_t received = sim->ReceivedBytes().size();
    Click(frame->m_buttonWrite);
    const EEConfig_tag written = frame->m_config;
    if (moment == WriteMoment::BeforeTheAnswerToTheCommand)
        ASSERT_TRUE(sim->WaitHolding(kMustHappenWithinMs));
    else
        ASSERT_TRUE(sim->WaitReceived(received + 1 + 20, kMustHappenWithinMs));  // 'W' and 20 record bytes
    PumpEvents();

    WorkerWaitProbe probe;
    if (way == CloseWay::ExitAnsweredYes) {
        answers.Answer(wxID_YES);
        frame->ChooseMenu(&TunedeskProbe::OnMenuExitClicked);
    } else {
        frame->Close();
    }
    // Answered at once: the program waits for that answer only so long.
    Release();
    // The window stays while the write runs: it shows the progress and takes no input.
    ASSERT_FALSE(Closed());
    EXPECT_TRUE(frame->IsShown());
    ExpectShowsProgressOnly({frame->m_gaugeProgress}, Inputs(), frame->m_menubar);
    EnabledInputWatch watch(Inputs(), frame->m_menubar);
    ASSERT_TRUE(PumpUntil([&] {
        if (Closed())
            return true;
        const int gauge = frame->m_gaugeProgress->GetValue();
        return gauge >= 10 && gauge < 100;
    }));
    ASSERT_FALSE(Closed()) << "the window went before the write ended";
    frame->Close();  // a second close changes nothing
    ASSERT_FALSE(Closed());

    // The worker ends right after the record, whatever the toolkit does meanwhile.
    ASSERT_TRUE(WaitUntil([&] { return !frame->IsWorkerRunning(); }, std::chrono::milliseconds(kMustHappenWithinMs)));
    const auto workerEndedAt = Clock::now();
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    const auto closedAt = Clock::now();
    EXPECT_LT(probe.Longest(), 500ms);

    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    EXPECT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    EXPECT_EQ(StringOf(controller.eeprom), StringOf(written));
    EXPECT_EQ(sim->ReceivedBytes().size(), received + 1 + sizeof(EEConfig_tag)) << "'W' and the record, nothing else";
    const auto lastByteAt = sim->Received().back().time;
    EXPECT_LT(SecondsBetween(lastByteAt, workerEndedAt), 1.0) << "the job went on after the record";
    EXPECT_LT(SecondsBetween(workerEndedAt, closedAt), kToolkitPromptWithinSec) << "the window went late";
    // No result box: only Exit's question was shown.
    EXPECT_EQ(answers.Shown().size(), way == CloseWay::ExitAnsweredYes ? 1u : 0u);
    EXPECT_TRUE(watch.SeenEnabled().empty()) << watch.SeenEnabled().front();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingDuringTheWriteTest,
    testing::Combine(testing::Values(WriteMoment::BeforeTheAnswerToTheCommand, WriteMoment::InTheRecord),
                     testing::Values(CloseWay::ExitAnsweredYes, CloseWay::CloseBox)),
    [](const testing::TestParamInfo<std::tuple<WriteMoment, CloseWay>>& info) {
        return std::string(std::get<0>(info.param) == WriteMoment::InTheRecord ? "InTheRecord"
                                                                               : "BeforeTheAnswerToW") +
               (std::get<1>(info.param) == CloseWay::ExitAnsweredYes ? "_Exit" : "_CloseBox");
    });

// ---- a write that fails, and the close ----------------------------------------
// However late the close comes, until the window has shown the write's
// result, a box of its own tells before the window goes that the write did
// not complete, and whether the controller may hold a partial record or most
// likely its record as it was; no control takes input meanwhile, and the
// window thread never waits on the worker.

// How the write fails: the controller falls silent after 40 record bytes, it
// never answers 'W', or it asks for a record size that is refused.
enum class WriteFailure { SilentAfterRecordBytes, WUnanswered, RefusedSize };
// When the window is closed: inside the write (in the record, or before the
// answer to 'W'), in the drain after the write gave up on a line that talks
// on, or once the job has ended and its end event waits in the queue.
enum class FailedWriteMoment { InTheWrite, InTheDrainAfterIt, EndEventQueued };

struct FailedWriteClose {
    const char* name;
    WriteFailure failure;
    FailedWriteMoment moment;
    bool recordBytesSent;
};

void PrintTo(const FailedWriteClose& c, std::ostream* os)
{
    *os << c.name;
}

class FailedWriteCloseTest : public AppTest, public ::testing::WithParamInterface<FailedWriteClose> {
protected:
    // Connects, then starts a write that fails this way and returns when it
    // has reached `moment`; `received` is what the controller had before 'W'.
    void StartFailingWrite(WriteFailure failure, FailedWriteMoment moment, size_t& received)
    {
        StartController();
        OpenWindow();
        ConnectOk();
        sim->Update([failure](escsim::State& s) {
            // The controller stops waiting for record bytes before the
            // program stops waiting for answers, so that it can talk again.
            s.settings.writeByteTimeoutMs = 1000;
            if (failure == WriteFailure::SilentAfterRecordBytes) {
                s.settings.writeAckDelayMs = 8;
                s.settings.writeAcksBeforeSilence = 40;
            } else if (failure == WriteFailure::WUnanswered) {
                s.settings.silentOn = {escsim::kWriteEeprom};
            } else {
                s.settings.eepromSize = 300;
            }
        });
        const bool holdTheHandshake = failure == WriteFailure::RefusedSize && moment == FailedWriteMoment::InTheWrite;
        if (holdTheHandshake)
            HoldAt(escsim::kWriteEeprom);
        received = sim->ReceivedBytes().size();
        // The drain after the write, once it has given up, is held as on a
        // line that talks on.
        const size_t commandAndRecord = 1 + (failure == WriteFailure::SilentAfterRecordBytes ? 41 : 0);
        const size_t before = received;
        if (moment == FailedWriteMoment::InTheDrainAfterIt)
            drainAfterTheWrite = std::make_unique<DrainHold>(
                [this, before, commandAndRecord] { return sim->ReceivedBytes().size() >= before + commandAndRecord; });
        Click(frame->m_buttonWrite);

        // No event is handled from here on: the write's end stays queued.
        if (holdTheHandshake)
            ASSERT_TRUE(sim->WaitHolding(kMustHappenWithinMs));
        else if (failure == WriteFailure::SilentAfterRecordBytes && moment == FailedWriteMoment::InTheWrite)
            ASSERT_TRUE(sim->WaitReceived(received + 1 + 20, kMustHappenWithinMs));  // 'W' and 20 record bytes
        else if (failure == WriteFailure::SilentAfterRecordBytes)
            ASSERT_TRUE(sim->WaitReceived(received + 1 + 41, kMustHappenWithinMs));
        else
            ASSERT_TRUE(sim->WaitForByte(escsim::kWriteEeprom, 1, kMustHappenWithinMs));

        if (moment == FailedWriteMoment::InTheDrainAfterIt) {
            ASSERT_TRUE(drainAfterTheWrite->WaitHeld(std::chrono::milliseconds(kMustHappenWithinMs)));
        } else if (moment == FailedWriteMoment::EndEventQueued) {
            ASSERT_TRUE(WaitUntil([&] { return !frame->IsWorkerRunning(); },
                                  std::chrono::milliseconds(kMustHappenWithinMs)));
        }
    }

    std::unique_ptr<DrainHold> drainAfterTheWrite;
};

TEST_P(FailedWriteCloseTest, TellsWhatTheControllerMayHoldBeforeTheWindowGoes)
{
    const FailedWriteClose& c = GetParam();
    size_t received = 0;
    ASSERT_NO_FATAL_FAILURE(StartFailingWrite(c.failure, c.moment, received));

    bool windowShownWithTheBox = false;
    answers.onDialog = [&](wxDialog*) {
        windowShownWithTheBox = !Closed() && frame->IsShown();
        if (windowShownWithTheBox)
            ExpectShowsProgressOnly({frame->m_gaugeProgress}, Inputs(), frame->m_menubar);
        return -1;
    };
    WorkerWaitProbe probe;
    frame->Close();
    std::unique_ptr<EnabledInputWatch> watch;
    if (!Closed())
        watch = std::make_unique<EnabledInputWatch>(Inputs(), frame->m_menubar);
    Release();
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    EXPECT_LT(probe.Longest(), 500ms);

    ASSERT_EQ(answers.Shown().size(), 1u);
    const ShownDialog& box = answers.Shown()[0];
    EXPECT_EQ(box.caption, "Parameter write failed");
    EXPECT_FALSE(box.hasParent);
    EXPECT_TRUE(windowShownWithTheBox);
    const char* const told = c.recordBytesSent ? "may now hold a partial parameter record" : "most likely unchanged";
    const char* const notTold = c.recordBytesSent ? "most likely unchanged" : "partial parameter record";
    for (const char* part : {"did not complete", told, "connect", "set the parameters again", "press Write"})
        EXPECT_TRUE(box.message.Contains(part)) << part << " in: " << box.message;
    EXPECT_FALSE(box.message.Contains(notTold)) << box.message;
    if (watch) {
        EXPECT_TRUE(watch->SeenEnabled().empty()) << watch->SeenEnabled().front();
    }
    if (c.failure == WriteFailure::SilentAfterRecordBytes) {
        EXPECT_EQ(sim->ReceivedBytes().size(), received + 1 + 41) << "the write ended at the first missing answer";
    } else {
        EXPECT_EQ(sim->ReceivedBytes().size(), received + 1) << "'W' only";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedWriteCloseTest,
    testing::Values(
        FailedWriteClose{"SilentAfterRecordBytes_InTheRecord", WriteFailure::SilentAfterRecordBytes,
                         FailedWriteMoment::InTheWrite, true},
        FailedWriteClose{"SilentAfterRecordBytes_InTheDrainAfterIt", WriteFailure::SilentAfterRecordBytes,
                         FailedWriteMoment::InTheDrainAfterIt, true},
        FailedWriteClose{"SilentAfterRecordBytes_EndEventQueued", WriteFailure::SilentAfterRecordBytes,
                         FailedWriteMoment::EndEventQueued, true},
        FailedWriteClose{"WUnanswered_BeforeTheAnswer", WriteFailure::WUnanswered, FailedWriteMoment::InTheWrite,
                         false},
        FailedWriteClose{"WUnanswered_InTheDrainAfterIt", WriteFailure::WUnanswered,
                         FailedWriteMoment::InTheDrainAfterIt, false},
        FailedWriteClose{"RefusedSize_InTheHandshake", WriteFailure::RefusedSize, FailedWriteMoment::InTheWrite,
                         false},
        FailedWriteClose{"RefusedSize_EndEventQueued", WriteFailure::RefusedSize, FailedWriteMoment::EndEventQueued,
                         false}),
    CaseName());

// Once the window has shown that the write failed, a close is as prompt as
// after any other job, and tells nothing more.
TEST_F(AppTest, ClosingAfterTheWindowShowedAFailedWriteIsPromptAndShowsNoBox)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->Update([](escsim::State& s) { s.settings.writeAcksBeforeSilence = 40; });
    Click(frame->m_buttonWrite);
    ASSERT_TRUE(WaitForState("Write Failed! Connect again!!\n")) << State();
    ASSERT_TRUE(PumpUntil([&] { return !frame->IsWorkerRunning(); }));

    WorkerWaitProbe probe;
    const auto start = Clock::now();
    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    EXPECT_LT(SecondsSince(start), kToolkitPromptWithinSec);
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_TRUE(NoneShown(answers));
}

// ---- results that come after the close --------------------------------------------
// A job has ended and its result, which would show a box, waits in the queue
// when the window is closed.

enum class LateResult { OpenFailure, ConnectToAnOldFirmware, ReadOfARecordThatDoesNotFit };

class LateResultTest : public AppTest, public ::testing::WithParamInterface<LateResult> {
protected:
    // Starts a job that ends with this result.
    void StartJob(LateResult result)
    {
        escsim::State state = escsim::DefaultState();
        switch (result) {
        case LateResult::OpenFailure:
            trouble = std::make_unique<PortTroubleSetup>(PortTrouble::NoSuchDevice, folder.Path());
            ASSERT_TRUE(trouble->Ok());
            OpenWindow();
            Click(frame->m_buttonConnect);
            break;
        case LateResult::ConnectToAnOldFirmware:
            state.fw.Version = 103228;
            StartController(state);
            OpenWindow();
            Click(frame->m_buttonConnect);
            break;
        case LateResult::ReadOfARecordThatDoesNotFit:
            StartController();
            OpenWindow();
            ConnectOk();
            sim->Update([](escsim::State& s) { s.eeprom.DataSetVersion = 4; });
            Click(frame->m_buttonRead);
            break;
        }
    }

    std::unique_ptr<PortTroubleSetup> trouble;
};

TEST_P(LateResultTest, ShowsNoBox)
{
    ASSERT_NO_FATAL_FAILURE(StartJob(GetParam()));
    ASSERT_NO_FATAL_FAILURE(CloseWithTheResultsQueued(frame));
    EXPECT_TRUE(NoneShown(answers));
}

std::string LateResultName(const testing::TestParamInfo<LateResult>& info)
{
    static const char* const names[] = {"OpenFailure", "ConnectToAnOldFirmware", "ReadOfARecordThatDoesNotFit"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Results, LateResultTest,
                         testing::Values(LateResult::OpenFailure, LateResult::ConnectToAnOldFirmware,
                                         LateResult::ReadOfARecordThatDoesNotFit),
                         LateResultName);

// ---- clicks while a connect still reads the controller -------------------------
// After its login a connect lets the window count as idle while it goes on
// to the headers and the record.

const char* const kConnectingText = "connecting... please wait...\n";

// After a good connect, a reconnect's login makes the window idle while the
// worker goes on to the headers, which this controller does not answer.
TEST_F(AppTest, ReconnectDuringAConnectsHeaderReadStartsANewConnectAtOnce)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->Update([](escsim::State& s) { s.settings.silentOn = {escsim::kHwInfo}; });
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kConnectingText)) << State();
    ASSERT_TRUE(sim->WaitHandled(escsim::kHwInfo, 2, kMustHappenWithinMs));

    WorkerWaitProbe probe;
    Click(frame->m_buttonConnect);
    sim->Update([](escsim::State& s) { s.settings.silentOn.clear(); });
    ASSERT_TRUE(WaitForState(kReadText)) << State();
    EXPECT_LT(probe.Longest(), 500ms);
}

struct RefusedClick {
    const char* name;
    wxButton* TunedeskProbe::*button;
    uint8_t shownDataSet;  // of the record the window holds when the button is pressed
};

void PrintTo(const RefusedClick& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedClickTest : public AppTest, public ::testing::WithParamInterface<RefusedClick> {};

// Another controller is attached and Reconnect pressed: until that connect has
// read the new controller's headers and record, the window's record is the
// previous controller's, and neither Read nor Write may stop the connect.
TEST_P(RefusedClickTest, DuringAReconnectsHeaderReadSendsNothingAndLetsTheConnectEnd)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->Update([](escsim::State& s) { s.eeprom.TxDropout = 77; });
    EEConfig_tag previous = frame->m_config;
    previous.DataSetVersion = GetParam().shownDataSet;
    frame->ShowRecord(previous);

    HoldAt(escsim::kHwInfo);
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kConnectingText)) << State();
    ASSERT_TRUE(sim->WaitForByte(escsim::kHwInfo, 2, kMustHappenWithinMs));
    sim->ClearReceived();

    WorkerWaitProbe probe;
    Click(frame->*GetParam().button);
    PumpEvents();
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(std::memcmp(&frame->m_config, &previous, sizeof previous), 0);
    EXPECT_EQ(State(), kConnectingText);

    Release();
    ASSERT_TRUE(WaitForState(kReadText)) << State();
    ASSERT_TRUE(PumpUntil([&] { return !frame->IsWorkerRunning(); }));
    const escsim::Bytes got = sim->ReceivedBytes();
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kFwInfo), 1);  // the connect went on
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kReadEeprom), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kWriteEeprom), 0);
    EXPECT_EQ(frame->m_config.TxDropout, 77);
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kGreen);

    // Once it has ended, Write sends the record it read.
    Click(frame->m_buttonWrite);
    ASSERT_TRUE(WaitForState(kWrittenText)) << State();
    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    EXPECT_EQ(RecordFrom<EEConfig_tag>(controller.lastWrite).TxDropout, 77);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, RefusedClickTest,
    testing::Values(RefusedClick{"Read", &TunedeskProbe::m_buttonRead, kDataSetVersion},
                    RefusedClick{"Write", &TunedeskProbe::m_buttonWrite, kDataSetVersion},
                    // Judged against the previous controller, it would get the compatibility box.
                    RefusedClick{"WriteOfARecordThatDoesNotFit", &TunedeskProbe::m_buttonWrite, 4}),
    CaseName());

// The connect that a Reconnect stops reports its end only after the new one
// has logged in and agreed on a faster rate.
TEST_F(AppTest, TheEndOfAStoppedConnectIsNotTakenForTheEndOfItsSuccessor)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->Update([](escsim::State& s) { s.settings.silentOn = {escsim::kHwInfo}; });
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kConnectingText)) << State();
    ASSERT_TRUE(sim->WaitHandled(escsim::kHwInfo, 2, kMustHappenWithinMs));

    sim->Update([](escsim::State& s) { s.settings.silentOn.clear(); });
    HoldAt(escsim::kHwInfo);
    Click(frame->m_buttonConnect);
    // No events are handled until the new connect reads the headers.
    ASSERT_TRUE(sim->WaitForByte(escsim::kHwInfo, 3, kMustHappenWithinMs));
    ASSERT_EQ(frame->m_jobNumber, kJobIdle);
    PumpEvents();
    EXPECT_EQ(State(), kConnectingText);
    EXPECT_TRUE(frame->m_panelGeneral->IsEnabled());
    Click(frame->m_buttonWrite);  // refused: this connect has not ended

    Release();
    ASSERT_TRUE(WaitForState(kReadText)) << State();
    EXPECT_EQ(frame->m_baudRate, sim->Snapshot().agreedBaud);
    Click(frame->m_buttonWrite);
    ASSERT_TRUE(WaitForState(kWrittenText)) << State();
    EXPECT_EQ(sim->Snapshot().eepromWrites, 1);
}

TEST_F(AppTest, AWorkerThatCannotStartEndsAsAFailedConnect)
{
    StartController();
    OpenWindow();
    frame->refuseWorkers = true;
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kConnectFailed)) << State();
    EXPECT_EQ(frame->m_jobNumber, kJobIdle);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");

    frame->refuseWorkers = false;
    ConnectOk();
}
