// Serial port layer: opens a port by name at one of eight fixed rates, sends
// and receives raw bytes with fixed time-outs, drains what the controller still
// sends, changes the rate of an open port and closes it. POSIX termios.
//
// The link reaches every operation through the table `serdev`, so tests can
// put an in-memory port in its place.
//
// Results: a port that cannot be opened or set up gives -1 from ser_open, and
// so does the placeholder of a "comm.cfg" that names no port (CommCfg.h),
// for which it opens nothing. A port that breaks while in use (read or write
// error) or stops taking the bytes of a send prints its message, closes the
// port and fails the operation like a time-out (-1); so does use of a port
// that is not open. Why the latest one failed is kept for the window
// (ser_last_line_failure). An unknown rate ends the process (exit status 1).
//
// Closing: ser_close lets the line carry what is still queued (on a real
// adapter close waits for it), as long as a send would wait for it; what is
// left then is dropped, and so it is at once when the job is being stopped.
// A port closed after a failure drops it first. ser_flush drops it on
// request, as the link does before closing after a stop.
//
// Waits end at their time-outs, a drain after half a second of silence or two
// seconds in all. A receive's time-outs count from the moment the port's line
// will have carried what was sent (10 bits a byte at the port's current rate,
// after what was queued before), not from the return of the write, which only
// hands the bytes to the kernel. Each port keeps that moment from its open to
// its close; ser_flush, which drops the queued output, resets it. A send waits
// for the kernel to take its bytes until two time-out bases after the moment
// its line will have carried them and all queued before; past that the
// adapter has stopped taking bytes, and the send fails. Every wait ends at
// once when the calling thread's job is being stopped, and such a job's sends
// send nothing and fail; inside a write that must end whole (JobStop.h)
// neither holds, and only the bounds above end its waits.
#pragma once

#include <string>

// The port record: the open file descriptor, or -1 when no port is open.
using SerPort = int;
constexpr SerPort kSerPortClosed = -1;

struct serdev_ops {
    int (*open)(const char* port, long baud, SerPort* record);
    int (*setspeed)(SerPort* record, long baud);
    void (*close)(SerPort* record);
    int (*send)(SerPort* record, const unsigned char* buf, int count);
    int (*recv)(SerPort* record, unsigned char* buf, int count);
    int (*drain)(SerPort* record, int display);
    int (*flush)(SerPort* record);
    int flags;
};

struct baud_lookup_entry {
    long baud;
    long code;
};

extern char progname[];
extern const int serial_recv_timeout;               // receive time-out base, ms
extern const baud_lookup_entry baud_lookup_table[];  // ends with {0, 0}

extern serdev_ops serial_serdev;  // the termios port
extern serdev_ops* serdev;        // the table in use, initially &serial_serdev

// True when `baud` is in the rate table.
bool ser_baud_known(long baud);

int ser_open(const char* port, long baud, SerPort* record);

// Why the calling thread's latest ser_open gave -1, for a message that names
// the port and the reason. Each ser_open empties it first.
struct SerOpenFailure {
    std::string port;    // the name as asked for
    std::string device;  // the path the serial device map gave a COM name; "" for other names
    std::string reason;  // the system's text, or why the name opens nothing
    std::string advice;  // for a refused permission: the owning group and how to join it; else ""
    bool noPortChosen = false;  // the name was the placeholder that names no port: nothing was opened
};
const SerOpenFailure& ser_last_open_failure();
// Empties it (before an open through a substituted table, which never fills it).
void ser_forget_open_failure();
int ser_setspeed(SerPort* record, long baud);
void ser_close(SerPort* record);
int ser_send(SerPort* record, const unsigned char* buf, int count);
int ser_recv(SerPort* record, unsigned char* buf, int count);
int ser_drain(SerPort* record, int display);
int ser_flush(SerPort* record);

// Why the calling thread's latest failed receive, drain or send failed, for
// a message that tells the user. Each ser_open and ser_forget_line_failure
// empties it; a later failure replaces it, except that the use of a port
// closed after a failure keeps the failure that closed it.
struct SerLineFailure {
    enum Kind {
        None,    // nothing failed since it was emptied
        Broken,  // the port or its line went away: `reason` holds the system's text ("device disconnected", strerror)
        Silent,  // a receive got nothing: `waitedMs` holds how long it waited once the sent bytes had left the line
        Stuck,   // a send's bytes were not taken: `waitedMs` holds how long the send waited
    };
    Kind kind = None;
    std::string reason;
    long waitedMs = 0;
};
const SerLineFailure& ser_last_line_failure();
void ser_forget_line_failure();
