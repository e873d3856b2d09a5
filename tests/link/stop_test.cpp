// Waits on the line that end early: a drain on a line that never falls
// silent, a job that is being stopped, and the user's stop request inside
// the login wait; and the parameter record write, which no stop cuts.
#include "case_name.h"
#include "link_fixture.h"

#include "JobStop.h"
#include "record_bytes.h"
#include "stopwatch.h"

#include <cstring>
#include <functional>
#include <future>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A controller whose line carries a byte every 100 ms, powered or not.
escsim::State Talking(bool powered)
{
    if (!powered)
        return escsim::TalkingWhileOff(100);
    escsim::State state = escsim::DefaultState();
    state.settings.talkEveryMs = 100;
    return state;
}

}  // namespace

TEST_F(SimLinkTest, DrainOnALineThatNeverFallsSilentEndsAtItsLimit)
{
    Connect(Talking(/*powered=*/true));
    const auto start = Clock::now();
    EXPECT_EQ(ser_drain(&link->m_port, 0), 0);
    EXPECT_GT(SecondsSince(start), 1.8);
    EXPECT_LT(SecondsSince(start), 3.5);
    EXPECT_NE(link->m_port, kSerPortClosed);
}

// ---- what ends a wait early -------------------------------------------------

enum class Stopper { JobStopped, UserAbortInTheLogin };

struct StoppedWait {
    const char* name;
    bool talking;
    std::function<int(SerPort*)> wait;
};

void PrintTo(const StoppedWait& c, std::ostream* os)
{
    *os << c.name;
}

class StoppedWaitTest : public SimLinkTest,
                        public ::testing::WithParamInterface<std::tuple<StoppedWait, Stopper>> {};

TEST_P(StoppedWaitTest, EndsAtOnce)
{
    const auto& [wait, stopper] = GetParam();
    Connect(wait.talking ? Talking(true) : escsim::DefaultState());
    JobStop stop;
    std::promise<void> running;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        UserAbortEndsWaits abortEndsWaits(gAbortWorkerThread);
        running.set_value();
        return wait.wait(&link->m_port);
    });
    running.get_future().wait();
    std::this_thread::sleep_for(300ms);

    const auto asked = Clock::now();
    if (stopper == Stopper::JobStopped)
        stop.Request();
    else
        gAbortWorkerThread = 1;
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_LT(SecondsSince(asked), 0.5);
    result.get();
    EXPECT_NE(link->m_port, kSerPortClosed) << "the port stays usable for the job's end";
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StoppedWaitTest,
    testing::Combine(testing::Values(StoppedWait{"SilentHeaderRead", false,
                                                 [](SerPort* port) {
                                                     unsigned char header[44];
                                                     return ser_recv(port, header, sizeof header);
                                                 }},
                                     StoppedWait{"DrainOfATalkingLine", true,
                                                 [](SerPort* port) { return ser_drain(port, 0); }},
                                     StoppedWait{"ByteOfASilentLine", false,
                                                 [](SerPort* port) {
                                                     unsigned char byte = 0;
                                                     return ser_recv(port, &byte, 1);
                                                 }}),
                     testing::Values(Stopper::JobStopped, Stopper::UserAbortInTheLogin)),
    [](const testing::TestParamInfo<std::tuple<StoppedWait, Stopper>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Stopper::JobStopped ? "_JobStopped" : "_UserAbort");
    });

// Outside the login wait and the firmware write the user's stop request
// changes no time-out: the command decides by its answers as always.
TEST_F(SimLinkTest, UserAbortKeepsTheTimeOutsOfOtherWaits)
{
    Connect();
    gAbortWorkerThread = 1;
    unsigned char byte = 0;
    const auto start = Clock::now();
    EXPECT_EQ(ser_recv(&link->m_port, &byte, 1), -1);
    EXPECT_GT(SecondsSince(start), 1.8);
}

// ---- the login wait -----------------------------------------------------------

struct LoginStop {
    const char* name;
    bool talking;
    bool jobStopped;  // otherwise the user's Abort
};

void PrintTo(const LoginStop& c, std::ostream* os)
{
    *os << c.name;
}

class LoginStopTest : public SimLinkTest, public ::testing::WithParamInterface<LoginStop> {};

TEST_P(LoginStopTest, EndsTheWaitWithinASecond)
{
    Connect(GetParam().talking ? Talking(false) : PoweredOff());
    JobStop stop;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        return link->Login();
    });
    std::this_thread::sleep_for(300ms);  // in its first drain

    const auto asked = Clock::now();
    if (GetParam().jobStopped)
        stop.Request();
    else
        gAbortWorkerThread = 1;
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_LT(SecondsSince(asked), 1.0);
    EXPECT_EQ(result.get(), LoginAborted);
}

INSTANTIATE_TEST_SUITE_P(Lines, LoginStopTest,
                         testing::Values(LoginStop{"AbortOnATalkingLine", true, false},
                                         LoginStop{"AbortOnASilentLine", false, false},
                                         LoginStop{"JobStoppedOnATalkingLine", true, true}),
                         CaseName());

// A connect stopped in its silent header read goes on through its steps, but
// sends the controller nothing more: no command whose answer nobody reads,
// and a quiet line for the job that replaces it.
TEST_F(SimLinkTest, AStoppedJobSendsNothingMore)
{
    escsim::State state = escsim::DefaultState();
    state.settings.silentOn = {escsim::kHwInfo};
    Connect(state);
    JobStop stop;
    auto steps = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        Boot_Header_tag hw{};
        FW_Header_tag fw{};
        EEConfig_tag record{};
        link->ReadHwInfo(&hw);
        link->ReadFwInfo(&fw);
        link->ReadEeprom(&record);
        link->CheckLink();
    });
    ASSERT_TRUE(sim->WaitForByte(escsim::kHwInfo, 1, kMustHappenWithinMs));
    const size_t received = sim->ReceivedBytes().size();

    stop.Request();
    ASSERT_EQ(steps.wait_for(10s), std::future_status::ready);
    // A byte sent after the steps, by a job nobody stops, comes next.
    const unsigned char marker = 0x00;
    ASSERT_EQ(ser_send(&link->m_port, &marker, 1), 0);
    ASSERT_TRUE(sim->WaitReceived(received + 1, kMustHappenWithinMs));
    const escsim::Bytes got = sim->ReceivedBytes();
    EXPECT_EQ(escsim::Bytes(got.begin() + received, got.end()), escsim::Bytes{marker});
    EXPECT_NE(link->m_port, kSerPortClosed) << "the port stays usable for the job's end";
}

// ---- the parameter record write --------------------------------------------------

class RecordWriteStopTest : public SimLinkTest, public ::testing::WithParamInterface<Stopper> {};

// Once its first byte is out, the record goes out whole whatever stop comes:
// a controller left with a record partly new and partly old is the worst end.
TEST_P(RecordWriteStopTest, LeavesTheWriteToItsEnd)
{
    escsim::State state = escsim::DefaultState();
    state.settings.writeAckDelayMs = 5;  // about 2 s for the record
    Connect(state);
    EEConfig_tag record;
    std::memset(&record, 0x5A, sizeof record);
    JobStop stop;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        UserAbortEndsWaits abortEndsWaits(gAbortWorkerThread);
        return link->WriteEeprom(&record);
    });
    ASSERT_TRUE(sim->WaitReceived(1 + 20, kMustHappenWithinMs));  // 'W' and 20 record bytes

    if (GetParam() == Stopper::JobStopped)
        stop.Request();
    else
        gAbortWorkerThread = 1;
    EXPECT_TRUE(stop.InWholeWrite());
    ASSERT_EQ(result.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(result.get(), WriteEepromOk);
    EXPECT_FALSE(stop.InWholeWrite());
    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    EXPECT_EQ(StringOf(controller.eeprom), StringOf(record));
}

INSTANTIATE_TEST_SUITE_P(Stoppers, RecordWriteStopTest,
                         testing::Values(Stopper::JobStopped, Stopper::UserAbortInTheLogin),
                         [](const testing::TestParamInfo<Stopper>& info) {
                             return std::string(info.param == Stopper::JobStopped ? "JobStopped" : "UserAbort");
                         });
