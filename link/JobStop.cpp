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

bool JobStop::BeginWholeWrite()
{
    unsigned state = m_state.load();
    do {
        if (state & kRequested)
            return false;
    } while (!m_state.compare_exchange_weak(state, state | kInWholeWrite | kBeganWholeWrite));
    return true;
}

WholeWrite::WholeWrite() : m_nested(tInWholeWrite)
{
    if (m_nested) {
        m_begun = true;  // part of the write around it
        return;
    }
    if (tJobStop && !tJobStop->BeginWholeWrite())
        return;
    tInWholeWrite = true;
    m_begun = true;
}

WholeWrite::~WholeWrite()
{
    if (!m_begun || m_nested)
        return;
    tInWholeWrite = false;
    if (tJobStop)
        tJobStop->EndWholeWrite();
}

void WholeWrite::SendingData()
{
    if (m_begun && tJobStop)
        tJobStop->NoteWholeWriteData();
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
