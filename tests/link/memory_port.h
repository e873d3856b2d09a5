// An in-memory port in place of the serial layer, for link logic where real
// time-outs are not the point: a read with nothing queued times out at once.
#pragma once

#include "ser_posix.h"

#include <deque>
#include <functional>
#include <vector>

class MemoryPort {
public:
    using Bytes = std::vector<unsigned char>;
    // Called with every block the link sends; returns what the controller
    // answers to it (queued for the following reads).
    using Responder = std::function<Bytes(const Bytes& sent)>;

    explicit MemoryPort(Responder responder);  // puts itself into `serdev`
    ~MemoryPort();                             // restores the termios port

    Bytes sent;                // everything the link sent, in order
    std::vector<long> speeds;  // every rate the link set
    int drains = 0;

private:
    static MemoryPort* s_current;
    static int Open(const char*, long, SerPort* record);
    static int SetSpeed(SerPort*, long baud);
    static void Close(SerPort* record);
    static int Send(SerPort*, const unsigned char* buf, int count);
    static int Recv(SerPort*, unsigned char* buf, int count);
    static int Drain(SerPort*, int display);
    static int Flush(SerPort*);

    Responder m_responder;
    std::deque<unsigned char> m_pending;
    serdev_ops m_ops;
    serdev_ops* m_previous;
};
