#include "ser_posix.h"

#include "CommCfg.h"
#include "JobStop.h"
#include "LinkVariant.h"
#include "PortPermission.h"
#include "SerialDeviceMap.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

char progname[] = "ser_posix";
const int serial_recv_timeout = 1000;

const baud_lookup_entry baud_lookup_table[] = {
    {1200, 1200},   {2400, 2400},   {4800, 4800},     {9600, 9600},
    {19200, 19200}, {38400, 38400}, {57600, 57600},   {115200, 115200},
    {0, 0},
};

serdev_ops serial_serdev = {ser_open, ser_setspeed, ser_close, ser_send, ser_recv, ser_drain, ser_flush, 1};
serdev_ops* serdev = &serial_serdev;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Waits look this often whether they should end early (JobStop.h).
constexpr int kStopCheckMs = 50;
// A drain ends after this much silence, and in any case after the limit: a
// line may never fall silent (a wrong device, a streaming firmware, noise).
constexpr int kDrainSilenceMs = 500;
constexpr int kDrainLimitMs = 2000;
// A send gives up this long after its line would have carried the bytes
// queued before it and its own: as long as a one-byte receive waits on a
// silent line. A line that carries them takes them sooner, since the kernel
// takes bytes ahead of the line; what is left for the margin is the
// adapter's latency and a loaded machine. Past it, the adapter has stopped
// taking bytes, and a write that must end whole would otherwise wait forever.
constexpr int kSendMarginMs = 2 * serial_recv_timeout;

void SayError(const char* format, va_list args)
{
    vfprintf(stderr, format, args);
    fflush(stderr);
}

// Messages of open, speed change and send: the configuration program prints
// them, the updater stays silent there.
void SayOpenSendError(const char* format, ...)
{
    if (kFlashpadLink)
        return;
    va_list args;
    va_start(args, format);
    SayError(format, args);
    va_end(args);
}

// Messages of receive and drain: both programs print them.
void SayReadError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    SayError(format, args);
    va_end(args);
}

// The rate's entry in the table, or nullptr for a rate it does not have.
const baud_lookup_entry* FindBaud(long baud)
{
    for (const baud_lookup_entry* e = baud_lookup_table; e->baud != 0; ++e) {
        if (e->baud == baud)
            return e;
    }
    return nullptr;
}

long LookupBaud(long baud)
{
    if (const baud_lookup_entry* e = FindBaud(baud))
        return e->code;
    SayOpenSendError("%s: serial_baud_lookup(): unknown baud rate: %ld", progname, baud);
    exit(1);
}

speed_t LineSpeed(long code)
{
    switch (code) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    default: return B115200;
    }
}

// 8N1, raw, no flow control, DTR and RTS off; built afresh every time.
// Reads return what is there (the time-outs are ours, see WaitReadable).
int ApplyLineSettings(int fd, long code)
{
    termios tio;
    memset(&tio, 0, sizeof tio);
    tio.c_cflag = CS8 | CREAD | CLOCAL;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, LineSpeed(code));
    cfsetospeed(&tio, LineSpeed(code));
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return -1;
    // Pseudo-terminals refuse the modem-control lines; that is no failure.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &lines);
    return 0;
}

// What the line of each open port is doing: the rate it runs at and when
// it will have carried what was sent. write() returns once the bytes are in
// the kernel's buffer (a pseudo-terminal takes them at once), and at 9600
// baud a firmware record takes over two seconds on the wire: a wait for the
// answer counts from that moment, not from the write.
struct LineState {
    long baud = 0;
    Clock::time_point freeAt{};
};

// Never destroyed: a worker that ends after main() may still close its port.
struct Lines {
    std::mutex mutex;
    std::map<int, LineState> byDescriptor;
};
Lines& OpenLines()
{
    static Lines& lines = *new Lines;
    return lines;
}

void StartLine(int fd, long baud)
{
    Lines& lines = OpenLines();
    std::lock_guard<std::mutex> lock(lines.mutex);
    lines.byDescriptor[fd] = LineState{baud, Clock::now()};
}

void ForgetLine(int fd)
{
    Lines& lines = OpenLines();
    std::lock_guard<std::mutex> lock(lines.mutex);
    lines.byDescriptor.erase(fd);
}

void SetLineRate(int fd, long baud)
{
    Lines& lines = OpenLines();
    std::lock_guard<std::mutex> lock(lines.mutex);
    auto line = lines.byDescriptor.find(fd);
    if (line != lines.byDescriptor.end())
        line->second.baud = baud;
}

// `count` bytes join the output queue now: 10 bits a byte (start, 8 data,
// stop) after what is queued already. Gives when the line will have carried
// them.
Clock::time_point QueueOnLine(int fd, int count)
{
    const auto now = Clock::now();
    Lines& lines = OpenLines();
    std::lock_guard<std::mutex> lock(lines.mutex);
    auto line = lines.byDescriptor.find(fd);
    if (line == lines.byDescriptor.end() || line->second.baud <= 0)
        return now;
    const auto onTheWire = std::chrono::microseconds(count * 10'000'000LL / line->second.baud);
    line->second.freeAt = std::max(now, line->second.freeAt) + onTheWire;
    return line->second.freeAt;
}

// The output queue was dropped: the line is free now.
void EmptyLine(int fd)
{
    Lines& lines = OpenLines();
    std::lock_guard<std::mutex> lock(lines.mutex);
    auto line = lines.byDescriptor.find(fd);
    if (line != lines.byDescriptor.end())
        line->second.freeAt = Clock::now();
}

// When an answer to what was sent can begin: now, or when the line will have
// carried the output, if that is later.
Clock::time_point AnswerCanBegin(int fd)
{
    const auto now = Clock::now();
    Lines& lines = OpenLines();
    std::lock_guard<std::mutex> lock(lines.mutex);
    auto line = lines.byDescriptor.find(fd);
    return line == lines.byDescriptor.end() ? now : std::max(now, line->second.freeAt);
}

// Waits while the line carries what is still queued on `fd`, as long as a
// send would wait for it, and drops what is left then, or at once when the
// job is being stopped. close() itself would wait for it, and for an adapter
// that has stopped taking bytes until the driver's closing wait ends (30 s
// by default, never if so set).
void LetTheLineCarryTheOutput(int fd)
{
    const auto deadline = AnswerCanBegin(fd) + milliseconds(kSendMarginMs);
    for (;;) {
        int queued = 0;
        if (ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            return;
        if (LineWaitShouldEnd() || Clock::now() >= deadline) {
            tcflush(fd, TCOFLUSH);
            return;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
}

// Closes an open port; what is still queued goes out first, as long as the
// line takes it.
void ReleasePort(SerPort* record)
{
    if (*record == kSerPortClosed)
        return;
    LetTheLineCarryTheOutput(*record);
    ForgetLine(*record);
    ioctl(*record, TIOCNXCL);  // leave the device openable when someone else holds it too
    close(*record);
    *record = kSerPortClosed;
}

// Closes a port given up after an error: what is still queued is dropped,
// so the close does not wait for a line that may never carry it.
void ClosePort(SerPort* record)
{
    if (*record == kSerPortClosed)
        return;
    tcflush(*record, TCOFLUSH);
    ReleasePort(record);
}

int MillisecondsUntil(Clock::time_point deadline)
{
    if (deadline == Clock::time_point::max())
        return std::numeric_limits<int>::max();
    auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max()));
}

// Waits until `fd` is ready for `events`, `deadline` has passed (0) or the
// wait should end early (0); a poll failure gives -1.
int WaitReady(int fd, short events, Clock::time_point deadline, short& revents)
{
    for (;;) {
        if (LineWaitShouldEnd())
            return 0;
        const int left = MillisecondsUntil(deadline);
        pollfd p{fd, events, 0};
        int ready = poll(&p, 1, std::min(left, kStopCheckMs));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready != 0) {
            revents = p.revents;
            return ready;
        }
        if (left <= kStopCheckMs)
            return 0;
    }
}

enum class ReadOutcome { Data, TimedOut, Broken };

// Reads up to `count` bytes that are there once the line has something to
// give, waiting no longer than `deadline`. `got` receives the number read.
ReadOutcome ReadUntil(int fd, unsigned char* buf, int count, Clock::time_point deadline, int& got, std::string& why)
{
    got = 0;
    for (;;) {
        short revents = 0;
        int ready = WaitReady(fd, POLLIN, deadline, revents);
        if (ready < 0) {
            why = strerror(errno);
            return ReadOutcome::Broken;
        }
        if (ready == 0)
            return ReadOutcome::TimedOut;
        if (revents & POLLNVAL) {
            why = strerror(EBADF);
            return ReadOutcome::Broken;
        }
        ssize_t n = read(fd, buf, count);
        if (n > 0) {
            got = static_cast<int>(n);
            return ReadOutcome::Data;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A tty that reads nothing after reporting readiness has been hung up.
        why = n == 0 ? "device disconnected" : strerror(errno);
        return ReadOutcome::Broken;
    }
}

}  // namespace

bool ser_baud_known(long baud)
{
    return FindBaud(baud) != nullptr;
}

namespace {

thread_local SerOpenFailure tLastOpenFailure;

// Records why the open of `port` failed and gives the open's result.
int OpenFailed(const char* port, const std::string& device, const std::string& reason,
               const std::string& advice = std::string())
{
    tLastOpenFailure.port = port;
    tLastOpenFailure.device = device == port ? std::string() : device;
    tLastOpenFailure.reason = reason;
    tLastOpenFailure.advice = advice;
    return -1;
}

// Records that `port` is the placeholder that names no port.
int NoPortChosen(const char* port)
{
    OpenFailed(port, "", "no port has been chosen yet");
    tLastOpenFailure.noPortChosen = true;
    return -1;
}

}  // namespace

const SerOpenFailure& ser_last_open_failure()
{
    return tLastOpenFailure;
}

void ser_forget_open_failure()
{
    tLastOpenFailure = SerOpenFailure();
}

namespace {

thread_local SerLineFailure tLastLineFailure;

long MillisecondsSince(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<milliseconds>(Clock::now() - start).count());
}

// The port or its line went away; gives the operation's result.
int LineBroken(const std::string& reason)
{
    tLastLineFailure = SerLineFailure();
    tLastLineFailure.kind = SerLineFailure::Broken;
    tLastLineFailure.reason = reason;
    return -1;
}

void LineSilent(long waitedMs)
{
    tLastLineFailure = SerLineFailure();
    tLastLineFailure.kind = SerLineFailure::Silent;
    tLastLineFailure.waitedMs = waitedMs;
}

int LineStuck(long waitedMs)
{
    tLastLineFailure = SerLineFailure();
    tLastLineFailure.kind = SerLineFailure::Stuck;
    tLastLineFailure.waitedMs = waitedMs;
    return -1;
}

// Use of a port that is not open: one closed after a failure keeps the
// failure that closed it, which is what the user needs to hear.
int PortNotOpen()
{
    if (tLastLineFailure.kind == SerLineFailure::Broken || tLastLineFailure.kind == SerLineFailure::Stuck)
        return -1;
    return LineBroken("port not open");
}

}  // namespace

const SerLineFailure& ser_last_line_failure()
{
    return tLastLineFailure;
}

void ser_forget_line_failure()
{
    tLastLineFailure = SerLineFailure();
}

int ser_open(const char* port, long baud, SerPort* record)
{
    ser_forget_open_failure();
    ser_forget_line_failure();
    *record = kSerPortClosed;
    // What a "comm.cfg" that names no port gives: nothing to open, not even
    // a file of that name in the working folder.
    if (strcmp(port, kNoValidPort) == 0) {
        SayOpenSendError("%s: ser_open(): no port has been chosen yet: choose one under Config > Connection\n",
                         progname);
        return NoPortChosen(port);
    }
    if (strncmp(port, "net:", 4) == 0) {
        SayOpenSendError("%s: ser_open(): network connects are currently notimplemented for Win32 environments\n",
                         progname);
        return OpenFailed(port, "", "network ports are not supported");
    }

    // COM names are looked up in the serial device map; paths open as they stand.
    std::string device = ResolvePortName(port);
    if (device.empty()) {
        const char* reason = "no such port in the serial device map";
        SayOpenSendError("%s: ser_open(): can't open device \"%s\": %s\n", progname, port, reason);
        return OpenFailed(port, "", reason);
    }
    const char* name = device.c_str();

    int fd = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        SayOpenSendError("%s: ser_open(): can't open device \"%s\": %s%s\n", progname, name, strerror(error),
                         PortPermissionHint(name, error).c_str());
        return OpenFailed(port, device, strerror(error), PortPermissionAdvice(name, error));
    }
    // Exclusive use: a lock that every cooperating program honours, and the
    // tty's own exclusive mode (which does not hold against the superuser).
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        SayOpenSendError("%s: ser_open(): can't open device \"%s\": %s\n", progname, name, strerror(EBUSY));
        return OpenFailed(port, device, strerror(EBUSY));
    }
    ioctl(fd, TIOCEXCL);

    *record = fd;
    long code = LookupBaud(baud);
    if (ApplyLineSettings(fd, code) != 0) {
        const int error = errno;
        ClosePort(record);
        SayOpenSendError("%s: ser_open(): can't set com-state for \"%s\"\n", progname, name);
        return OpenFailed(port, device, std::string("not a serial port (") + strerror(error) + ")");
    }
    tcflush(fd, TCIOFLUSH);  // start without what the line held before the open
    StartLine(fd, baud);
    return 1;
}

int ser_setspeed(SerPort* record, long baud)
{
    long code = LookupBaud(baud);
    if (ApplyLineSettings(*record, code) != 0)
        return -1;
    // What is queued already goes out at the old rate; later sends at this one.
    SetLineRate(*record, baud);
    return 0;
}

void ser_close(SerPort* record)
{
    ReleasePort(record);
}

int ser_send(SerPort* record, const unsigned char* buf, int count)
{
    if (*record == kSerPortClosed) {
        SayOpenSendError("%s: ser_send(): port not open\n", progname);
        return PortNotOpen();
    }
    if (count == 0)
        return 0;
    if (LineSendShouldStop())
        return -1;
    const auto begun = Clock::now();
    const auto deadline = QueueOnLine(*record, count) + milliseconds(kSendMarginMs);
    // Set once poll has reported an error of the port: the next write says
    // which, and a write that still cannot go on then ends the send.
    bool portReportedError = false;
    int sent = 0;
    std::string why;
    while (sent < count) {
        ssize_t n = write(*record, buf + sent, count - sent);
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN && !portReportedError) {
            short revents = 0;
            int ready = WaitReady(*record, POLLOUT, deadline, revents);
            if (ready > 0) {
                portReportedError = (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
                continue;
            }
            if (ready == 0) {
                // Ended by a stop of the job: what is queued is the link's
                // to drop.
                if (LineWaitShouldEnd())
                    return -1;
                const long waited = MillisecondsSince(begun);
                SayOpenSendError("%s: ser_send(): write error: the port takes no more bytes (waited %ld ms)\n",
                                 progname, waited);
                ClosePort(record);
                return LineStuck(waited);
            }
            why = strerror(errno);
        } else if (n == 0) {
            why = "the port accepted no bytes";
        } else if (errno == EAGAIN) {
            why = "device disconnected";  // a hung-up tty reports an error it does not name
        } else {
            why = strerror(errno);
        }
        if (n == 0)
            SayOpenSendError("%s: ser_send(): size/send mismatch\n", progname);
        else
            SayOpenSendError("%s: ser_send(): write error: %s\n", progname, why.c_str());
        ClosePort(record);
        return LineBroken(why);
    }
    return 0;
}

int ser_recv(SerPort* record, unsigned char* buf, int count)
{
    if (*record == kSerPortClosed) {
        SayReadError("%s: ser_read(): port not open\n", progname);
        return PortNotOpen();
    }
    // A read of n bytes ends when all have come, one time-out base after the
    // last byte, or n + 1 time-out bases after it began. It begins when what
    // was sent has left the line.
    const auto start = AnswerCanBegin(*record);
    const auto total = start + milliseconds(static_cast<long>(serial_recv_timeout) * count + serial_recv_timeout);
    int got = 0;
    Clock::time_point deadline = total;
    while (got < count) {
        int n = 0;
        std::string why;
        switch (ReadUntil(*record, buf + got, count - got, deadline, n, why)) {
        case ReadOutcome::Data:
            got += n;
            deadline = std::min(total, AnswerCanBegin(*record) + milliseconds(serial_recv_timeout));
            continue;
        case ReadOutcome::TimedOut:
            break;
        case ReadOutcome::Broken:
            SayReadError("%s: ser_recv(): read error: %s\n", progname, why.c_str());
            ClosePort(record);
            return LineBroken(why);
        }
        break;
    }
    if (got > 0)
        return 0;
    // A wait ended by a stop is no silence of the controller.
    if (!LineWaitShouldEnd())
        LineSilent(MillisecondsSince(start));
    return -1;
}

int ser_drain(SerPort* record, int display)
{
    if (*record == kSerPortClosed) {
        SayReadError("%s: ser_drain(): port not open\n", progname);
        return PortNotOpen();
    }
    if (display)
        fputs("drain>", stderr);
    const auto limit = Clock::now() + milliseconds(kDrainLimitMs);
    for (;;) {
        unsigned char byte = 0;
        int n = 0;
        std::string why;
        const auto silence = Clock::now() + milliseconds(kDrainSilenceMs);
        ReadOutcome outcome = ReadUntil(*record, &byte, 1, std::min(silence, limit), n, why);
        if (outcome == ReadOutcome::Data) {
            if (display)
                fprintf(stderr, "%02x ", byte);
            if (Clock::now() < limit)
                continue;
            break;
        }
        if (outcome == ReadOutcome::Broken) {
            SayReadError("%s: ser_drain(): read error: %s\n", progname, why.c_str());
            ClosePort(record);
            return LineBroken(why);
        }
        break;
    }
    if (display)
        fputs("<drain\n", stderr);
    fflush(stderr);
    return 0;
}

int ser_flush(SerPort* record)
{
    if (*record != kSerPortClosed) {
        tcflush(*record, TCOFLUSH);
        EmptyLine(*record);
    }
    return 0;
}
