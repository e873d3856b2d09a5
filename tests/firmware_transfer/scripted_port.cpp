/*
 * Stands in for the serial layer by swapping its operation table in `serdev` for static functions,
 * which reach the live instance through `s_current`; the constructor installs both and the
 * destructor restores the earlier table and clears the pointer. Recv takes one script entry per
 * call, Send records each block unless the stop check fires, and Close and Flush note their order
 * in `ends`.
 */
#include "scripted_port.h"

#include "JobStop.h"

ScriptedPort* ScriptedPort::s_current = nullptr;

ScriptedPort::ScriptedPort(std::vector<int> reads)
    : m_reads(reads.begin(), reads.end()), m_ops{Open, SetSpeed, Close, Send, Recv, Drain, Flush, 1}, m_previous(serdev)
{
    s_current = this;
    serdev = &m_ops;
}

ScriptedPort::~ScriptedPort()
{
    serdev = m_previous;
    s_current = nullptr;
}

int ScriptedPort::Open(const char*, long, SerPort* record)
{
    *record = 100;
    return 1;
}

int ScriptedPort::SetSpeed(SerPort*, long)
{
    return 0;
}

void ScriptedPort::Close(SerPort* record)
{
    s_current->ends.push_back("close");
    *record = kSerPortClosed;
}

int ScriptedPort::Send(SerPort*, const unsigned char* buf, int count)
{
    // The hook runs before the stop check, so a stop that the hook requests already holds back
    // this very send.
    if (s_current->beforeSend)
        s_current->beforeSend(Bytes(buf, buf + count));
    if (LineSendShouldStop())
        return -1;
    s_current->sends.emplace_back(buf, buf + count);
    return 0;
}

int ScriptedPort::Recv(SerPort* record, unsigned char* buf, int count)
{
    ++s_current->reads;
    // A break or a Close marks the record closed, so every later read fails here without taking a
    // script entry.
    if (*record == kSerPortClosed)
        return -1;
    auto& script = s_current->m_reads;
    int next = kSilence;
    if (!script.empty()) {
        next = script.front();
        script.pop_front();
    }
    if (next == kBreak)
        *record = kSerPortClosed;
    if (next == kSilence || next == kBreak || count < 1)
        return -1;
    buf[0] = static_cast<unsigned char>(next);
    return 0;
}

int ScriptedPort::Drain(SerPort*, int)
{
    ++s_current->drains;
    return 0;
}

int ScriptedPort::Flush(SerPort*)
{
    s_current->ends.push_back("flush");
    return 0;
}
