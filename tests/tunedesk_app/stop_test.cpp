// Stopping: Abort on a line that keeps talking, Exit and the close box in
// every phase of a job, the parameter write that ends whole before the window
// goes, and clicks that replace a worker still running.
#include "case_name.h"
#include "app_fixture.h"

#include "record_bytes.h"
#include "stopwatch.h"
#include "window_thread_probe.h"

#include <chrono>
#include <cstring>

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

enum class JobPhase { LoginWaitOnATalkingLine, SilentHeaderRead, ParameterRead };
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
        }
    }
};

std::string ClosingCaseName(const testing::TestParamInfo<std::tuple<JobPhase, CloseWay>>& info)
{
    static const char* const phases[] = {"LoginWaitOnATalkingLine", "SilentHeaderRead", "ParameterRead"};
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
                                     JobPhase::ParameterRead),
                     testing::Values(CloseWay::ExitAnsweredYes, CloseWay::CloseBox)),
    ClosingCaseName);

// ---- a parameter write under way ends whole ---------------------------------------

class ClosingDuringTheWriteTest : public AppTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(ClosingDuringTheWriteTest, LeavesTheWholeNewRecordAndEndsRightAfterIt)
{
    StartController();
    OpenWindow();
    ConnectOk();
    // The controller's record now differs from the window's in every byte
    // the pattern does not happen to share; it stores each byte in 8 ms.
    sim->Update([](escsim::State& s) {
        std::memset(&s.eeprom, 0xA5, sizeof s.eeprom);
        s.settings.writeAckDelayMs = 8;
    });
    const size_t received = sim->ReceivedBytes().size();
    Click(frame->m_buttonWrite);
    const EEConfig_tag written = frame->m_config;
    ASSERT_TRUE(sim->WaitReceived(received + 1 + 20, kMustHappenWithinMs));  // 'W' and 20 record bytes
    PumpEvents();

    WindowThreadProbe probe;
    if (GetParam() == CloseWay::ExitAnsweredYes) {
        answers.Answer(wxID_YES);
        frame->ChooseMenu(&TunedeskProbe::OnMenuExitClicked);
    } else {
        frame->Close();
    }
    // The window stays while the write runs: it shows the progress and takes no input.
    ASSERT_FALSE(Closed());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->m_gaugeProgress->IsEnabled());
    for (wxWindow* control : std::initializer_list<wxWindow*>{frame->m_buttonConnect, frame->m_buttonRead,
                                                              frame->m_buttonWrite, frame->m_notebook})
        EXPECT_FALSE(control->IsEnabled()) << control->GetName();
    for (size_t menu = 0; menu < frame->m_menubar->GetMenuCount(); ++menu) {
        EXPECT_FALSE(frame->m_menubar->IsEnabledTop(menu)) << menu;
        for (wxMenuItem* item : frame->m_menubar->GetMenu(menu)->GetMenuItems())
            EXPECT_FALSE(item->IsEnabled()) << item->GetItemLabelText();  // its shortcut too
    }
    const int gaugeAtClose = frame->m_gaugeProgress->GetValue();
    ASSERT_TRUE(PumpUntil([&] { return Closed() || frame->m_gaugeProgress->GetValue() >= gaugeAtClose + 10; }));
    ASSERT_FALSE(Closed()) << "the window went before the write ended";
    frame->Close();  // a second close changes nothing
    ASSERT_FALSE(Closed());

    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    const auto closedAt = Clock::now();
    EXPECT_LT(probe.Longest(), 500ms);

    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    EXPECT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    EXPECT_EQ(StringOf(controller.eeprom), StringOf(written));
    const auto lastByteAt = sim->Received().back().time;
    EXPECT_LT(std::chrono::duration<double>(closedAt - lastByteAt).count(), 1.0) << "the window went late";
    // No result box: only Exit's question was shown.
    EXPECT_EQ(answers.Shown().size(), GetParam() == CloseWay::ExitAnsweredYes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingDuringTheWriteTest,
                         testing::Values(CloseWay::ExitAnsweredYes, CloseWay::CloseBox),
                         [](const testing::TestParamInfo<CloseWay>& info) {
                             return std::string(info.param == CloseWay::ExitAnsweredYes ? "Exit" : "CloseBox");
                         });

// A controller that stops acknowledging still ends the write, and the window
// with it, within the write's time-outs.
TEST_F(AppTest, ClosingDuringAWriteToAControllerThatFallsSilentEndsWithItsTimeOut)
{
    StartController();
    OpenWindow();
    ConnectOk();
    // The controller acknowledges 40 bytes, then takes the rest in silence.
    sim->SetHandler(escsim::kWriteEeprom, [](escsim::Line& line, uint8_t) {
        const uint16_t size = sizeof(EEConfig_tag);
        line.Send('w');
        line.Send(&size, sizeof size);
        uint8_t byte = 0;
        for (int i = 0; i < 40 && line.Read(byte, 3000); ++i) {
            line.Sleep(8);
            line.Send(0x06);
        }
        while (line.Read(byte, 3000)) {
        }
    });
    const size_t received = sim->ReceivedBytes().size();
    Click(frame->m_buttonWrite);
    ASSERT_TRUE(sim->WaitReceived(received + 1 + 20, kMustHappenWithinMs));
    WindowThreadProbe probe;
    const auto start = Clock::now();
    frame->Close();

    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_EQ(sim->ReceivedBytes().size(), received + 1 + 41) << "the write ended at the first missing answer";
}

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
