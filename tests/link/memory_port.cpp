/*
 * Stands in for the serial layer: the constructor points serdev at a table of this class's static
 * functions and keeps the earlier table for the destructor to put back. The static functions reach
 * the instance through s_current, so only one MemoryPort at a time may live. Send appends each
 * block to sent and queues the responder's answer; Recv and Drain take from that queue.
 */
#include "memory_port.h"

#include <cstdio>

MemoryPort* MemoryPort::s_current = nullptr;

MemoryPort::MemoryPort(Responder responder)
    : m_responder(std::move(responder)), m_ops{Open, SetSpeed, Close, Send, Recv, Drain, Flush, 1}, m_previous(serdev)
{
    s_current = this;
    serdev = &m_ops;
}

MemoryPort::~MemoryPort()
{
    serdev = m_previous;
    s_current = nullptr;
}

int MemoryPort::Open(const char*, long, SerPort* record)
{
    *record = 100;
    return 1;
}

int MemoryPort::SetSpeed(SerPort*, long baud)
{
    s_current->speeds.push_back(baud);
    return 0;
}

void MemoryPort::Close(SerPort* record)
{
    *record = kSerPortClosed;
}

int MemoryPort::Send(SerPort*, const unsigned char* buf, int count)
{
    Bytes block(buf, buf + count);
    s_current->sent.insert(s_current->sent.end(), block.begin(), block.end());
    if (s_current->m_responder) {
        Bytes answer = s_current->m_responder(block);
        s_current->m_pending.insert(s_current->m_pending.end(), answer.begin(), answer.end());
    }
    return 0;
}

int MemoryPort::Recv(SerPort*, unsigned char* buf, int count)
{
    auto& pending = s_current->m_pending;
    // With nothing queued, Recv returns -1 at once, a time-out without any waiting.
    if (pending.empty())
        return -1;
    for (int i = 0; i < count && !pending.empty(); ++i) {
        buf[i] = pending.front();
        pending.pop_front();
    }
    return 0;
}

int MemoryPort::Drain(SerPort*, int display)
{
    ++s_current->drains;
    if (display)
        fputs("drain>", stderr);
    for (unsigned char byte : s_current->m_pending) {
        if (display)
            fprintf(stderr, "%02x ", byte);
    }
    s_current->m_pending.clear();
    if (display)
        fputs("<drain\n", stderr);
    return 0;
}

int MemoryPort::Flush(SerPort*)
{
    return 0;
}
