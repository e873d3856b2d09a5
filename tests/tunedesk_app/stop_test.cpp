// Stopping: Abort on a line that keeps talking, Exit and the close box in
// every phase of a job, and clicks that replace a worker still running.
#include "case_name.h"
#include "app_fixture.h"

#include "stopwatch.h"
#include "window_thread_probe.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* const kReadText = "actual parameters read from device.\n";
const char* const kWrittenText = "new parameters written to device.\n";

}  // namespace

TEST_F(AppTest, AbortOnALineThatKeepsTalkingEndsTheConnectWithinASecond)
{
    StartController(escsim::TalkingWhileOff(200));
    OpenWindow();
    Click(frame->m_buttonConnect);
    PumpFor(300ms);

    const auto start = Clock::now();
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kConnectFailed, 10s)) << State();
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
}

// ---- the window goes away -----------------------------------------------------

enum class JobPhase { LoginWaitOnATalkingLine, SilentHeaderRead, ParameterRead, RecordWrite };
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
            // The record takes 13 s.
            SlowTransferAfterAConnect([](escsim::State& s) { s.settings.lineBaud = 300; }, &TunedeskProbe::m_buttonRead,
                                      escsim::kReadEeprom);
            return;
        case JobPhase::RecordWrite:
            // The write takes 19 s.
            SlowTransferAfterAConnect([](escsim::State& s) { s.settings.writeAckDelayMs = 50; },
                                      &TunedeskProbe::m_buttonWrite, escsim::kWriteEeprom);
            return;
        }
    }

    // After a good connect the controller turns slow, and `button` starts a
    // transfer that is under way on return.
    void SlowTransferAfterAConnect(void (*slow)(escsim::State&), wxButton* TunedeskProbe::*button, uint8_t command)
    {
        StartController();
        OpenWindow();
        ConnectOk();
        sim->Update(slow);
        Click(frame->*button);
        ASSERT_TRUE(sim->WaitForByte(command, 1, 10000));
        PumpFor(300ms);
    }
};

std::string ClosingCaseName(const testing::TestParamInfo<std::tuple<JobPhase, CloseWay>>& info)
{
    static const char* const phases[] = {"LoginWaitOnATalkingLine", "SilentHeaderRead", "ParameterRead",
                                         "RecordWrite"};
    return std::string(phases[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == CloseWay::ExitAnsweredYes ? "_Exit" : "_CloseBox");
}

TEST_P(ClosingTest, EndsTheWindowWithinASecond)
{
    const auto [phase, way] = GetParam();
    EnterPhase(phase);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frame->IsWorkerRunning());

    const auto start = Clock::now();
    if (way == CloseWay::ExitAnsweredYes) {
        answers.Answer(wxID_YES);
        frame->ChooseMenu(&TunedeskProbe::OnMenuExitClicked);
    } else {
        frame->Close();
    }
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }, 60s));
    EXPECT_LT(SecondsSince(start), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ClosingTest,
    testing::Combine(testing::Values(JobPhase::LoginWaitOnATalkingLine, JobPhase::SilentHeaderRead,
                                     JobPhase::ParameterRead, JobPhase::RecordWrite),
                     testing::Values(CloseWay::ExitAnsweredYes, CloseWay::CloseBox)),
    ClosingCaseName);

// ---- a click while an earlier worker still runs ----------------------------------

struct ReplacingClick {
    const char* name;
    wxButton* TunedeskProbe::*button;
    const char* endState;
};

void PrintTo(const ReplacingClick& c, std::ostream* os)
{
    *os << c.name;
}

class ReplacingClickTest : public AppTest, public ::testing::WithParamInterface<ReplacingClick> {};

// After a good connect, a reconnect's login makes the window idle while the
// worker goes on to the headers, which this controller does not answer.
TEST_P(ReplacingClickTest, NeverHoldsTheWindowThreadLong)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->Update([](escsim::State& s) { s.settings.silentOn = {escsim::kHwInfo}; });
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState("connecting... please wait...\n")) << State();
    ASSERT_TRUE(sim->WaitForByte(escsim::kHwInfo, 2, 10000));

    WindowThreadProbe probe;
    Click(frame->*GetParam().button);
    sim->Update([](escsim::State& s) { s.settings.silentOn.clear(); });
    ASSERT_TRUE(WaitForState(GetParam().endState)) << State();
    EXPECT_LT(probe.Longest(), 500ms);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ReplacingClickTest,
                         testing::Values(ReplacingClick{"Reconnect", &TunedeskProbe::m_buttonConnect, kReadText},
                                         ReplacingClick{"Read", &TunedeskProbe::m_buttonRead, kReadText},
                                         ReplacingClick{"Write", &TunedeskProbe::m_buttonWrite, kWrittenText}),
                         CaseName());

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
