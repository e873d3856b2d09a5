// Waits on the line that end early: a drain on a line that never falls
// silent, a job that is being stopped, and the user's stop request inside
// the login wait; and the parameter record write, which no stop cuts from its
// command on, or from the drain before it when it was begun ahead.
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

// Where the write is when the stop comes.
enum class WriteMoment { BeforeTheControllerAnswersTheCommand, InTheRecord };

struct RecordWriteStop {
    const char* name;
    WriteMoment moment;
    Stopper stopper;
};

void PrintTo(const RecordWriteStop& c, std::ostream* os)
{
    *os << c.name;
}

class RecordWriteStopTest : public SimLinkTest, public ::testing::WithParamInterface<RecordWriteStop> {};

// From 'W' on, the record goes out whole whatever stop comes: a controller
// that has taken the command reads whatever comes next as its record, and
// one left with a record partly new and partly old is the worst end.
TEST_P(RecordWriteStopTest, LeavesTheWriteToItsEnd)
{
    escsim::State state = escsim::DefaultState();
    state.settings.writeAckDelayMs = 5;  // about 2 s for the record
    Connect(state);
    const bool beforeTheAnswer = GetParam().moment == WriteMoment::BeforeTheControllerAnswersTheCommand;
    if (beforeTheAnswer)
        sim->HoldAt(escsim::kWriteEeprom);
    EEConfig_tag record;
    std::memset(&record, 0x5A, sizeof record);
    JobStop stop;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        UserAbortEndsWaits abortEndsWaits(gAbortWorkerThread);
        return link->WriteEeprom(&record);
    });
    if (beforeTheAnswer)
        ASSERT_TRUE(sim->WaitHolding(kMustHappenWithinMs));
    else
        ASSERT_TRUE(sim->WaitReceived(1 + 20, kMustHappenWithinMs));  // 'W' and 20 record bytes

    if (GetParam().stopper == Stopper::JobStopped)
        stop.Request();
    else
        gAbortWorkerThread = 1;
    EXPECT_TRUE(stop.InWholeWrite());
    sim->ReleaseHold();
    ASSERT_EQ(result.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(result.get(), WriteEepromOk);
    EXPECT_FALSE(stop.InWholeWrite());
    EXPECT_TRUE(stop.BeganWholeWrite());
    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    EXPECT_EQ(StringOf(controller.eeprom), StringOf(record));
    EXPECT_EQ(sim->ReceivedBytes().size(), 1u + sizeof record) << "'W' and the record, nothing else";
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RecordWriteStopTest,
    testing::Values(RecordWriteStop{"BeforeTheAnswerToW_JobStopped", WriteMoment::BeforeTheControllerAnswersTheCommand,
                                    Stopper::JobStopped},
                    RecordWriteStop{"BeforeTheAnswerToW_UserAbort", WriteMoment::BeforeTheControllerAnswersTheCommand,
                                    Stopper::UserAbortInTheLogin},
                    RecordWriteStop{"InTheRecord_JobStopped", WriteMoment::InTheRecord, Stopper::JobStopped},
                    RecordWriteStop{"InTheRecord_UserAbort", WriteMoment::InTheRecord, Stopper::UserAbortInTheLogin}),
    CaseName());

// A stop that comes before 'W' ends the write at once, in the drain before
// the command (here on a line that never falls silent), and sends nothing.
TEST_F(SimLinkTest, AStopBeforeTheWriteCommandSendsNothing)
{
    Connect(Talking(/*powered=*/true));
    EEConfig_tag record;
    std::memset(&record, 0x5A, sizeof record);
    JobStop stop;
    std::promise<void> running;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        running.set_value();
        return link->WriteEeprom(&record);
    });
    running.get_future().wait();
    std::this_thread::sleep_for(300ms);  // in the drain, which would last 2 s

    const auto asked = Clock::now();
    stop.Request();
    EXPECT_FALSE(stop.InWholeWrite());
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(stop.BeganWholeWrite()) << "no write begins after a stop";
    EXPECT_LT(SecondsSince(asked), 0.5);
    EXPECT_EQ(result.get(), WriteEepromFailed);
    EXPECT_EQ(link->progress, std::vector<int>{0});
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(sim->ReceivedBytes().empty());
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
}

// Inside the write the handshake still ends it as without a stop: a
// controller silent after 'W' at the answer's time-out, a size it must not
// be given at once; nothing of the record goes out.
struct HandshakeEnd {
    const char* name;
    bool silent;        // otherwise it asks for a size that is refused
    int result;
    double atLeastSec;  // from 'W' to the write's end
};

void PrintTo(const HandshakeEnd& c, std::ostream* os)
{
    *os << c.name;
}

class StoppedWriteHandshakeTest : public SimLinkTest, public ::testing::WithParamInterface<HandshakeEnd> {};

TEST_P(StoppedWriteHandshakeTest, EndsTheWriteAsWithoutAStop)
{
    escsim::State state = escsim::DefaultState();
    if (GetParam().silent)
        state.settings.silentOn = {escsim::kWriteEeprom};
    else
        state.settings.eepromSize = 300;
    Connect(state);
    sim->HoldAt(escsim::kWriteEeprom);
    EEConfig_tag record{};
    JobStop stop;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        testing::internal::CaptureStdout();
        const int written = link->WriteEeprom(&record);
        testing::internal::GetCapturedStdout();
        return written;
    });
    ASSERT_TRUE(sim->WaitHolding(kMustHappenWithinMs));
    stop.Request();
    EXPECT_TRUE(stop.InWholeWrite());
    sim->ReleaseHold();

    ASSERT_EQ(result.wait_for(30s), std::future_status::ready);
    const auto endedAt = Clock::now();
    EXPECT_EQ(result.get(), GetParam().result);
    EXPECT_FALSE(stop.InWholeWrite());
    EXPECT_TRUE(stop.BeganWholeWrite());
    EXPECT_FALSE(stop.WholeWriteSentData());
    const auto received = sim->Received();
    ASSERT_FALSE(received.empty());
    EXPECT_GE(std::chrono::duration<double>(endedAt - received.front().time).count(), GetParam().atLeastSec);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(sim->ReceivedBytes(), escsim::Bytes{escsim::kWriteEeprom});
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoppedWriteHandshakeTest,
                         testing::Values(HandshakeEnd{"SilentAfterW", true, WriteEepromFailed, 1.8},
                                         HandshakeEnd{"RefusedSize", false, ComError, 0.0}),
                         CaseName());

// ---- a write begun ahead of its command -------------------------------------------
// The parameter restore after a whole firmware begins its write before the
// drain that precedes 'W': a stop in that drain cuts neither the drain nor
// the write; the write's end ends it, so the drain after the record is cut
// by the stop as after any write.
TEST_F(SimLinkTest, AWriteBegunAheadOfItsCommandIsNotCutInTheDrainBeforeIt)
{
    Connect(escsim::DefaultState());
    EEConfig_tag record;
    std::memset(&record, 0x5A, sizeof record);
    JobStop stop;
    std::promise<void> begun;
    bool begunAhead = false;
    auto result = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        WholeWrite ahead(WholeWrite::kBeginLater);
        begunAhead = ahead.Begin();
        begun.set_value();
        const int written = link->WriteEeprom(&record, &ahead);
        EXPECT_TRUE(ahead.SentData());
        EXPECT_FALSE(ahead.UnderWay());
        return written;
    });
    begun.get_future().wait();
    stop.Request();  // in the drain before 'W', which lasts half a second
    EXPECT_TRUE(stop.InWholeWrite());

    // Once the record is in, the line talks on: a drain after it that no
    // stop cut would last 2 s.
    ASSERT_TRUE(sim->WaitReceived(1 + sizeof record, kMustHappenWithinMs)) << "the write did not take place";
    sim->Update([](escsim::State& s) { s.settings.talkEveryMs = 100; });
    const auto recordIn = Clock::now();
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_LT(SecondsSince(recordIn), 1.0) << "the drain after the record was not cut";
    EXPECT_TRUE(begunAhead);
    EXPECT_EQ(result.get(), WriteEepromOk);
    EXPECT_FALSE(stop.InWholeWrite());
    EXPECT_TRUE(stop.WholeWriteSentData());
    EXPECT_EQ(sim->Snapshot().eepromWrites, 1);
    EXPECT_EQ(sim->ReceivedBytes()[0], escsim::kWriteEeprom);
}

TEST(WholeWriteTest, BeginsNothingInAJobBeingStopped)
{
    JobStop stop;
    stop.Request();
    std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        WholeWrite ahead(WholeWrite::kBeginLater);
        EXPECT_FALSE(ahead.Begin());
        WholeWrite write;
        EXPECT_FALSE(write.UnderWay());
    }).wait();
    EXPECT_FALSE(stop.BeganWholeWrite());
}

// A write that has ended is over: it does not begin again, and a stop ends
// the thread's waits once more.
TEST(WholeWriteTest, AnEndedWriteStaysEnded)
{
    JobStop stop;
    std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        WholeWrite write;
        EXPECT_TRUE(write.UnderWay());
        stop.Request();
        EXPECT_FALSE(LineWaitShouldEnd());
        write.End();
        EXPECT_FALSE(write.Begin());
        EXPECT_TRUE(LineWaitShouldEnd());
    }).wait();
    EXPECT_TRUE(stop.BeganWholeWrite());
    EXPECT_FALSE(stop.InWholeWrite());
}
