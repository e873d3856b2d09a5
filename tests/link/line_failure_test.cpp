// Why the line failed, kept for the window to tell: the port or its line went
// away, the controller stayed silent, the adapter stopped taking bytes. And a
// send whose bytes the adapter does not take: it ends at its bound, inside a
// write that must end whole too, but not while a slow line is still taking
// them.
#include "case_name.h"
#include "link_fixture.h"

#include "JobStop.h"
#include "stopwatch.h"

#include <cstring>
#include <future>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// The far end of a pseudo-terminal that reads nothing: an adapter that takes
// no bytes once its buffer is full, before a controller that never answers.
class FarEnd {
public:
    FarEnd()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_path = ptsname(m_master);
    }
    ~FarEnd() { Pull(); }
    FarEnd(const FarEnd&) = delete;
    FarEnd& operator=(const FarEnd&) = delete;

    const std::string& Path() const { return m_path; }
    void Send(const std::vector<unsigned char>& bytes)
    {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Pulls the cable: the port breaks for the program that has it open.
    void Pull()
    {
        if (m_master >= 0)
            close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    std::string m_path;
};

// Fills the output buffer of the open port `fd` until the kernel takes no
// more. The bytes bypass the serial layer, so that a send's bound counts
// only the bytes sent through it.
void FillOutput(int fd)
{
    const std::vector<unsigned char> block(4096, 0x5A);
    for (;;) {
        while (write(fd, block.data(), block.size()) > 0) {
        }
        // The kernel moves bytes on between its buffers a moment later.
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, 200) <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return;
    }
}

constexpr int kRecord = 2054;  // a firmware record: address, length word, 2048 bytes, CRC

double SecondsOnTheLine(int bytes, long baud)
{
    return bytes * 10.0 / baud;
}

std::string SendMessage(const std::string& text)
{
    return kFlashpadLink ? std::string() : text;
}

std::string KindName(SerLineFailure::Kind kind)
{
    switch (kind) {
    case SerLineFailure::None: return "None";
    case SerLineFailure::Broken: return "Broken";
    case SerLineFailure::Silent: return "Silent";
    case SerLineFailure::Stuck: return "Stuck";
    }
    return "?";
}

enum class Use {
    Receive,             // one byte
    ShortReceive,        // ten bytes, of which three come
    RecordThenReceive,   // a firmware record sent, then one byte
    Send,                // a firmware record
    Drain,
};

enum class During {
    Nothing,
    PullBefore,  // the cable is pulled before the use
    Pull,        // ... while the use waits
    StopBefore,  // the job is being stopped before the use
    Stop,        // ... while the use waits
};

struct FailureCase {
    const char* name;
    long baud;
    bool fullOutput;  // the adapter's buffer is full and it takes no more
    bool wholeWrite;  // the use is inside a write that must end whole
    During during;
    Use use;
    SerLineFailure::Kind kind;
    std::string reason;
    long waitedFromMs, waitedToMs;  // the failure's waitedMs
    double endsFromS, endsToS;      // after the use began, or after the event while it waited
    std::string message;            // "{waited}" stands for waitedMs
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

struct Outcome {
    int result = 0;
    SerLineFailure failure;
    Clock::time_point end;
    bool portOpen = false;
    SerLineFailure afterClosedUse;  // after a receive on the port, once closed
};

int UsePort(Use use, SerPort* port, FarEnd& far)
{
    unsigned char buf[16] = {};
    const std::vector<unsigned char> record(kRecord, 0x5A);
    switch (use) {
    case Use::Receive: return ser_recv(port, buf, 1);
    case Use::ShortReceive:
        far.Send({1, 2, 3});
        return ser_recv(port, buf, 10);
    case Use::RecordThenReceive:
        if (ser_send(port, record.data(), kRecord) != 0)
            return -2;
        return ser_recv(port, buf, 1);
    case Use::Send: return ser_send(port, record.data(), kRecord);
    case Use::Drain: return ser_drain(port, 0);
    }
    return -2;
}

class LineFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(LineFailureTest, IsKeptForTheWindow)
{
    const FailureCase& c = GetParam();
    FarEnd far;
    SerPort port = kSerPortClosed;
    ASSERT_EQ(ser_open(far.Path().c_str(), c.baud, &port), 1);
    if (c.fullOutput)
        FillOutput(port);

    JobStop stop;
    if (c.during == During::PullBefore)
        far.Pull();
    if (c.during == During::StopBefore)
        stop.Request();
    std::promise<Clock::time_point> began;
    std::future<Clock::time_point> beganAt = began.get_future();
    testing::internal::CaptureStderr();
    auto used = std::async(std::launch::async, [&] {
        JobStopScope job(stop);
        std::unique_ptr<WholeWrite> write;
        if (c.wholeWrite)
            write = std::make_unique<WholeWrite>();
        began.set_value(Clock::now());
        Outcome outcome;
        outcome.result = UsePort(c.use, &port, far);
        outcome.end = Clock::now();
        outcome.failure = ser_last_line_failure();
        outcome.portOpen = port != kSerPortClosed;
        unsigned char byte = 0;
        if (!outcome.portOpen && ser_recv(&port, &byte, 1) == -1)
            outcome.afterClosedUse = ser_last_line_failure();
        return outcome;
    });
    Clock::time_point from = beganAt.get();
    if (c.during == During::Pull || c.during == During::Stop) {
        std::this_thread::sleep_for(300ms);
        from = Clock::now();
        if (c.during == During::Pull)
            far.Pull();
        else
            stop.Request();
    }
    if (used.wait_for(60s) != std::future_status::ready) {
        far.Pull();  // ends any wait, so that the test ends
        used.wait();
        testing::internal::GetCapturedStderr();
        FAIL() << "the port's use did not end";
    }
    const Outcome outcome = used.get();
    std::string messages = testing::internal::GetCapturedStderr();

    const int expectedResult = c.use == Use::ShortReceive && c.kind == SerLineFailure::None ? 0 : -1;
    EXPECT_EQ(outcome.result, expectedResult);
    EXPECT_EQ(KindName(outcome.failure.kind), KindName(c.kind));
    EXPECT_EQ(outcome.failure.reason, c.reason);
    EXPECT_GE(outcome.failure.waitedMs, c.waitedFromMs);
    EXPECT_LE(outcome.failure.waitedMs, c.waitedToMs);
    const double took = SecondsBetween(from, outcome.end);
    EXPECT_GE(took, c.endsFromS);
    EXPECT_LE(took, c.endsToS);

    const bool closes = c.kind == SerLineFailure::Broken || c.kind == SerLineFailure::Stuck;
    EXPECT_EQ(outcome.portOpen, !closes);
    if (closes) {
        EXPECT_EQ(KindName(outcome.afterClosedUse.kind), KindName(c.kind)) << "the failure that closed the port";
        EXPECT_EQ(outcome.afterClosedUse.reason, c.reason);
        EXPECT_EQ(outcome.afterClosedUse.waitedMs, outcome.failure.waitedMs);
        const std::string notOpen = "ser_posix: ser_read(): port not open\n";
        ASSERT_GE(messages.size(), notOpen.size());
        EXPECT_EQ(messages.substr(messages.size() - notOpen.size()), notOpen);
        messages.resize(messages.size() - notOpen.size());
    }
    std::string message = c.message;
    const size_t waited = message.find("{waited}");
    if (waited != std::string::npos)
        message.replace(waited, 8, std::to_string(outcome.failure.waitedMs));
    EXPECT_EQ(messages, message);
    ser_close(&port);
}

// A full buffer at 9600 baud holds the record's send 2.1 s for its time on
// the line and 2 s more; at 115200 baud 0.2 s and 2 s.
const double kRecordAt9600 = SecondsOnTheLine(kRecord, 9600);
const long kStuckAt9600Ms = static_cast<long>(1000 * kRecordAt9600) + 2000;
const long kStuckAt115200Ms = static_cast<long>(1000 * SecondsOnTheLine(kRecord, 115200)) + 2000;
// How much later than its bound a wait may end on a loaded machine.
constexpr long kLateMs = 4000;

const std::string kStuckMessage =
    SendMessage("ser_posix: ser_send(): write error: the port takes no more bytes (waited {waited} ms)\n");

INSTANTIATE_TEST_SUITE_P(
    Failures, LineFailureTest,
    testing::Values(
        FailureCase{"SilentPeer", 9600, false, false, During::Nothing, Use::Receive, SerLineFailure::Silent, "",
                    1950, 2000 + kLateMs, 1.95, 2.0 + kLateMs / 1000.0, ""},
        // The wait counts from the moment the record has left the line.
        FailureCase{"SilentPeerAfterARecord", 9600, false, false, During::Nothing, Use::RecordThenReceive,
                    SerLineFailure::Silent, "", 1950, 2000 + kLateMs, kRecordAt9600 + 1.95,
                    kRecordAt9600 + 2.0 + kLateMs / 1000.0, ""},
        FailureCase{"FewerBytesThanAsked", 9600, false, false, During::Nothing, Use::ShortReceive,
                    SerLineFailure::None, "", 0, 0, 0.95, 1.0 + kLateMs / 1000.0, ""},
        FailureCase{"PulledDuringAReceive", 9600, false, false, During::Pull, Use::Receive, SerLineFailure::Broken,
                    "device disconnected", 0, 0, 0.0, 1.0, "ser_posix: ser_recv(): read error: device disconnected\n"},
        FailureCase{"PulledBeforeADrain", 9600, false, false, During::PullBefore, Use::Drain,
                    SerLineFailure::Broken, "device disconnected", 0, 0, 0.0, 1.0,
                    "ser_posix: ser_drain(): read error: device disconnected\n"},
        FailureCase{"PulledDuringASend", 9600, true, false, During::Pull, Use::Send, SerLineFailure::Broken,
                    "Input/output error", 0, 0, 0.0, 1.0,
                    SendMessage("ser_posix: ser_send(): write error: Input/output error\n")},
        FailureCase{"PulledBeforeASend", 9600, false, false, During::PullBefore, Use::Send, SerLineFailure::Broken,
                    "Input/output error", 0, 0, 0.0, 1.0,
                    SendMessage("ser_posix: ser_send(): write error: Input/output error\n")},
        FailureCase{"AdapterTakesNoBytesAt9600", 9600, true, false, During::Nothing, Use::Send,
                    SerLineFailure::Stuck, "", kStuckAt9600Ms - 50, kStuckAt9600Ms + kLateMs,
                    (kStuckAt9600Ms - 50) / 1000.0, (kStuckAt9600Ms + kLateMs) / 1000.0, kStuckMessage},
        FailureCase{"AdapterTakesNoBytesAt115200", 115200, true, false, During::Nothing, Use::Send,
                    SerLineFailure::Stuck, "", kStuckAt115200Ms - 50, kStuckAt115200Ms + kLateMs,
                    (kStuckAt115200Ms - 50) / 1000.0, (kStuckAt115200Ms + kLateMs) / 1000.0, kStuckMessage},
        // No stop ends the wait of a write that must end whole: its bound does.
        FailureCase{"AdapterTakesNoBytesInAStoppedWholeWrite", 9600, true, true, During::Stop, Use::Send,
                    SerLineFailure::Stuck, "", kStuckAt9600Ms - 50, kStuckAt9600Ms + kLateMs, 2.0,
                    (kStuckAt9600Ms + kLateMs) / 1000.0, kStuckMessage},
        FailureCase{"StoppedDuringAReceive", 9600, false, false, During::Stop, Use::Receive, SerLineFailure::None,
                    "", 0, 0, 0.0, 1.0, ""},
        FailureCase{"StoppedDuringASend", 9600, true, false, During::Stop, Use::Send, SerLineFailure::None, "", 0,
                    0, 0.0, 1.0, ""},
        FailureCase{"SendOfAStoppedJob", 9600, false, false, During::StopBefore, Use::Send, SerLineFailure::None,
                    "", 0, 0, 0.0, 1.0, ""}),
    CaseName());

}  // namespace

// Each failure replaces the one before; an open, or forgetting it, empties it.
TEST(LineFailureRecordTest, LastFailureUntilEmptied)
{
    FarEnd far;
    SerPort port = kSerPortClosed;
    ASSERT_EQ(ser_open(far.Path().c_str(), 115200, &port), 1);
    unsigned char byte = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ser_recv(&port, &byte, 1), -1);
    EXPECT_EQ(KindName(ser_last_line_failure().kind), "Silent");

    far.Pull();
    EXPECT_EQ(ser_recv(&port, &byte, 1), -1);
    EXPECT_EQ(KindName(ser_last_line_failure().kind), "Broken");
    EXPECT_EQ(ser_last_line_failure().reason, "device disconnected");
    EXPECT_EQ(ser_last_line_failure().waitedMs, 0);

    ser_forget_line_failure();
    EXPECT_EQ(KindName(ser_last_line_failure().kind), "None");
    EXPECT_EQ(ser_last_line_failure().reason, "");
    // A port closed by no failure just is not open.
    EXPECT_EQ(ser_send(&port, &byte, 1), -1);
    EXPECT_EQ(KindName(ser_last_line_failure().kind), "Broken");
    EXPECT_EQ(ser_last_line_failure().reason, "port not open");

    FarEnd other;
    ASSERT_EQ(ser_open(other.Path().c_str(), 115200, &port), 1);
    EXPECT_EQ(KindName(ser_last_line_failure().kind), "None");
    EXPECT_EQ(ser_last_line_failure().reason, "");
    ser_close(&port);
    testing::internal::GetCapturedStderr();
}

// A reader at the line's pace takes more than the kernel's buffer holds: the
// send waits for it as long as the line needs and ends whole.
TEST_F(SimLinkTest, SendLongerThanTheBufferToAPacedReaderEndsWhole)
{
    constexpr long kRate = 57600;
    constexpr int kBytes = 40000;  // 6.9 s on the line; a pseudo-terminal holds some 15 kB of it
    escsim::State state = PoweredOff();
    state.settings.lineBaud = kRate;
    Connect(state, kRate);
    const std::vector<unsigned char> bytes(kBytes, 0x5A);
    const auto start = Clock::now();
    EXPECT_EQ(ser_send(&link->m_port, bytes.data(), kBytes), 0);
    EXPECT_GT(SecondsSince(start), 2.5) << "the buffer took it all: nothing was waited for";
    EXPECT_EQ(KindName(ser_last_line_failure().kind), "None");
    EXPECT_NE(link->m_port, kSerPortClosed);
}
