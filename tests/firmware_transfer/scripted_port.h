// An in-memory port in place of the serial layer whose reads follow a script:
// each one-byte read takes the next entry, a byte, a silence (a time-out that
// comes at once) or a break (the port fails and is closed, as when the adapter
// is pulled; every later read fails too); after the script's end every read is
// silent. Sends follow the serial layer's rule: a job being stopped sends
// nothing, outside a write that must end whole. For the link's logic where
// real time-outs are not the point.
#pragma once

#include "ser_posix.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedPort {
public:
    static constexpr int kSilence = -1;
    static constexpr int kBreak = -2;
    using Bytes = std::vector<unsigned char>;

    explicit ScriptedPort(std::vector<int> reads);  // puts itself into `serdev`
    ~ScriptedPort();                                // restores the port before it

    std::vector<Bytes> sends;  // every send that went out, as one block each
    // Runs before each send with its bytes, as a user's click would come meanwhile.
    std::function<void(const Bytes&)> beforeSend;
    int drains = 0;
    int reads = 0;
    std::vector<std::string> ends;  // "flush" (queued output dropped) and "close", in order

private:
    static ScriptedPort* s_current;
    static int Open(const char*, long, SerPort* record);
    static int SetSpeed(SerPort*, long);
    static void Close(SerPort* record);
    static int Send(SerPort*, const unsigned char* buf, int count);
    static int Recv(SerPort*, unsigned char* buf, int count);
    static int Drain(SerPort*, int);
    static int Flush(SerPort*);

    std::deque<int> m_reads;
    serdev_ops m_ops;
    serdev_ops* m_previous;
};
