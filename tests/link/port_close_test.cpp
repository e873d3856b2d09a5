// What closing a port does with the output still queued for the line: a
// serial adapter's close waits until the line has carried it (seconds for a
// firmware record at a low rate), so after a failure or a stop it is dropped
// first; after a job that ended normally it goes out, unless the adapter has
// stopped taking it.
#include "case_name.h"
#include "link_fixture.h"
#include "output_queue_spy.h"
#include "stopwatch.h"
#include "tcflush_spy.h"

#include "JobStop.h"

#include <cstdlib>
#include <functional>

#include <termios.h>
#include <unistd.h>

namespace {

// Whether the output queued on `fd` was dropped while `fd` was still open.
bool OutputDroppedBeforeTheClose(int fd)
{
    for (const FlushCall& call : FlushCalls()) {
        if (call.fd == fd && call.queue == TCOFLUSH && call.fdWasOpen)
            return true;
    }
    return false;
}

bool OutputDropped()
{
    for (const FlushCall& call : FlushCalls()) {
        if (call.queue == TCOFLUSH)
            return true;
    }
    return false;
}

}  // namespace

// ---- a port that fails -------------------------------------------------------

struct PortUse {
    const char* name;
    std::function<int(SerPort*)> use;
};

void PrintTo(const PortUse& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenPortCloseTest : public SimLinkTest, public ::testing::WithParamInterface<PortUse> {};

TEST_P(BrokenPortCloseTest, DropsTheQueuedOutputBeforeTheClose)
{
    Connect();
    const int fd = link->m_port;
    ForgetFlushCalls();
    testing::internal::CaptureStderr();
    sim->Unplug();
    EXPECT_EQ(GetParam().use(&link->m_port), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(link->m_port, kSerPortClosed);
    EXPECT_TRUE(OutputDroppedBeforeTheClose(fd));
}

INSTANTIATE_TEST_SUITE_P(Uses, BrokenPortCloseTest,
                         testing::Values(PortUse{"ReadError",
                                                 [](SerPort* port) {
                                                     unsigned char byte = 0;
                                                     return ser_recv(port, &byte, 1);
                                                 }},
                                         PortUse{"WriteError",
                                                 [](SerPort* port) {
                                                     const unsigned char record[64] = {};
                                                     return ser_send(port, record, sizeof record);
                                                 }},
                                         PortUse{"DrainError", [](SerPort* port) { return ser_drain(port, 0); }}),
                         CaseName());

TEST(PortSetUpCloseTest, APortThatCannotBeSetUpDropsTheQueuedOutputBeforeTheClose)
{
    char path[] = "/tmp/not-a-terminal-XXXXXX";
    close(mkstemp(path));
    ForgetFlushCalls();
    SerPort port = kSerPortClosed;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ser_open(path, 9600, &port), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(port, kSerPortClosed);
    ASSERT_FALSE(FlushCalls().empty());
    EXPECT_TRUE(OutputDroppedBeforeTheClose(FlushCalls().front().fd));
    unlink(path);
}

// ---- the close at a job's end ---------------------------------------------------

enum class JobEnd { Normal, Stopped, NormalWithAStopRequestLeftOver };

struct JobEndCase {
    const char* name;
    JobEnd end;
    bool dropped;
};

void PrintTo(const JobEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class JobEndCloseTest : public SimLinkTest, public ::testing::WithParamInterface<JobEndCase> {};

TEST_P(JobEndCloseTest, DropsTheQueuedOutputOnlyAfterAStop)
{
    const JobEndCase& c = GetParam();
    Connect();
    const int fd = link->m_port;
    JobStop stop;
    JobStopScope job(stop);
    link->StartFirmware(0);
    if (c.end == JobEnd::Stopped)
        stop.Request();
    if (c.end == JobEnd::NormalWithAStopRequestLeftOver)
        gAbortWorkerThread = 1;  // Exit answered No earlier: the user's request meant another job

    ForgetFlushCalls();
    link->ComClose();
    EXPECT_EQ(link->m_port, kSerPortClosed);
    EXPECT_EQ(OutputDropped(), c.dropped);
    if (c.dropped) {
        EXPECT_TRUE(OutputDroppedBeforeTheClose(fd));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, JobEndCloseTest,
                         testing::Values(JobEndCase{"Normal", JobEnd::Normal, false},
                                         JobEndCase{"Stopped", JobEnd::Stopped, true},
                                         JobEndCase{"NormalWithAStopRequestLeftOver",
                                                    JobEnd::NormalWithAStopRequestLeftOver, false}),
                         CaseName());

// ---- output the line still carries at the close ---------------------------------

struct QueuedOutputCase {
    const char* name;
    std::chrono::milliseconds carriedAfter;  // from the close on
    bool stopped;                            // the job is being stopped
    bool dropped;
    double closesFromS, closesToS;
};

void PrintTo(const QueuedOutputCase& c, std::ostream* os)
{
    *os << c.name;
}

class QueuedOutputCloseTest : public SimLinkTest, public ::testing::WithParamInterface<QueuedOutputCase> {};

TEST_P(QueuedOutputCloseTest, WaitsAsLongAsASendWould)
{
    const QueuedOutputCase& c = GetParam();
    Connect(PoweredOff());
    const int fd = link->m_port;
    const unsigned char record[2054] = {};  // 2.1 s on the line at 9600 baud
    ASSERT_EQ(ser_send(&link->m_port, record, sizeof record), 0);
    JobStop stop;
    JobStopScope job(stop);
    if (c.stopped)
        stop.Request();
    ForgetFlushCalls();
    HoldOutput(fd, sizeof record, c.carriedAfter);
    const auto start = std::chrono::steady_clock::now();
    ser_close(&link->m_port);
    const double took = SecondsSince(start);
    ReleaseOutput();
    EXPECT_EQ(link->m_port, kSerPortClosed);
    EXPECT_EQ(OutputDropped(), c.dropped);
    if (c.dropped) {
        EXPECT_TRUE(OutputDroppedBeforeTheClose(fd));
    }
    EXPECT_GE(took, c.closesFromS);
    EXPECT_LE(took, c.closesToS);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QueuedOutputCloseTest,
    testing::Values(QueuedOutputCase{"LineCarriesIt", std::chrono::milliseconds(500), false, false, 0.45, 2.0},
                    // The record's 2.1 s on the line, and 2 s as a send would wait.
                    QueuedOutputCase{"AdapterTakesNoBytes", kNeverCarried, false, true, 4.0, 8.0},
                    QueuedOutputCase{"AdapterTakesNoBytesInAStoppedJob", kNeverCarried, true, true, 0.0, 0.5}),
    CaseName());
