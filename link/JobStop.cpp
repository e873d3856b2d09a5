/*
 * Keeps per-thread state for stopping jobs: which JobStop and which user-abort flag this thread's
 * waits consult, and whether a whole write is running. Each scope class installs its pointer and
 * restores the previous one on destruction, so scopes nest. While a WholeWrite is open, the stop
 * and wait checks at the end of the file report no stop.
 */
#include "JobStop.h"

namespace {

thread_local JobStop* tJobStop = nullptr;
thread_local const std::atomic<unsigned char>* tUserAbort = nullptr;
thread_local bool tInWholeWrite = false;

}  // namespace

JobStopScope::JobStopScope(JobStop& stop) : m_previous(tJobStop)
{
    tJobStop = &stop;
}

JobStopScope::~JobStopScope()
{
    tJobStop = m_previous;
}

UserAbortEndsWaits::UserAbortEndsWaits(const std::atomic<unsigned char>& abort) : m_previous(tUserAbort)
{
    tUserAbort = &abort;
}

UserAbortEndsWaits::~UserAbortEndsWaits()
{
    tUserAbort = m_previous;
}

// Sets both write bits atomically unless a stop is already requested. On failure
// compare_exchange_weak reloads state, so a request that arrives in between is seen on the next
// round.
bool JobStop::BeginWholeWrite()
{
    unsigned state = m_state.load();
    do {
        if (state & kRequested)
            return false;
    } while (!m_state.compare_exchange_weak(state, state | kInWholeWrite | kBeganWholeWrite));
    return true;
}

WholeWrite::WholeWrite()
{
    Begin();
}

WholeWrite::WholeWrite(Deferral)
{
}

WholeWrite::~WholeWrite()
{
    End();
}

bool WholeWrite::Begin()
{
    // A write that has begun reports true again, and one that has ended stays ended and cannot
    // begin anew.
    if (m_begun || m_ended)
        return m_begun && !m_ended;
    // One write at a time on a thread: its waits and sends follow one rule.
    if (tInWholeWrite || (tJobStop && !tJobStop->BeginWholeWrite()))
        return false;
    tInWholeWrite = true;
    m_begun = true;
    return true;
}

void WholeWrite::End()
{
    if (!m_begun || m_ended)
        return;
    m_ended = true;
    tInWholeWrite = false;
    if (tJobStop)
        tJobStop->EndWholeWrite();
}

void WholeWrite::SendingData()
{
    if (!m_begun || m_ended)
        return;
    m_sentData = true;
    if (tJobStop)
        tJobStop->NoteWholeWriteData();
}

bool InWholeWrite()
{
    return tInWholeWrite;
}

bool JobBeingStopped()
{
    return tJobStop && tJobStop->Requested();
}

bool LineSendShouldStop()
{
    return !tInWholeWrite && JobBeingStopped();
}

bool LineWaitShouldEnd()
{
    if (tInWholeWrite)
        return false;
    // A user abort counts only when the flag reads exactly 1.
    return JobBeingStopped() || (tUserAbort && tUserAbort->load() == 1);
}
