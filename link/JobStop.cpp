#include "JobStop.h"

namespace {

thread_local JobStop* tJobStop = nullptr;
thread_local const std::atomic<unsigned char>* tUserAbort = nullptr;
thread_local bool tInWholeWrite = false;
// A WholeWriteLeadIn has begun a write that no WholeWrite has taken over yet.
thread_local bool tLeadInOpen = false;
thread_local bool tWholeWriteSentData = false;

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

bool JobStop::BeginWholeWrite()
{
    unsigned state = m_state.load();
    do {
        if (state & kRequested)
            return false;
    } while (!m_state.compare_exchange_weak(state, state | kInWholeWrite | kBeganWholeWrite));
    return true;
}

bool WholeWrite::BeginOnThisThread()
{
    tWholeWriteSentData = false;
    if (tJobStop && !tJobStop->BeginWholeWrite())
        return false;
    tInWholeWrite = true;
    return true;
}

void WholeWrite::EndOnThisThread()
{
    tInWholeWrite = false;
    if (tJobStop)
        tJobStop->EndWholeWrite();
}

WholeWrite::WholeWrite() : m_nested(tInWholeWrite && !tLeadInOpen)
{
    if (tLeadInOpen) {
        // Takes over the write its lead-in began, and ends it.
        tLeadInOpen = false;
        m_begun = true;
        return;
    }
    if (m_nested) {
        m_begun = true;  // part of the write around it
        return;
    }
    m_begun = BeginOnThisThread();
}

WholeWrite::~WholeWrite()
{
    if (m_begun && !m_nested)
        EndOnThisThread();
}

void WholeWrite::SendingData()
{
    if (!m_begun)
        return;
    tWholeWriteSentData = true;
    if (tJobStop)
        tJobStop->NoteWholeWriteData();
}

bool WholeWrite::SentData()
{
    return tWholeWriteSentData;
}

WholeWriteLeadIn::WholeWriteLeadIn()
{
    if (tInWholeWrite) {
        m_begun = true;  // part of the write around it
        return;
    }
    m_begun = WholeWrite::BeginOnThisThread();
    m_open = m_begun;
    tLeadInOpen = m_begun;
}

WholeWriteLeadIn::~WholeWriteLeadIn()
{
    if (m_open && tLeadInOpen) {
        tLeadInOpen = false;
        WholeWrite::EndOnThisThread();
    }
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
    return JobBeingStopped() || (tUserAbort && tUserAbort->load() == 1);
}
