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

WholeWrite::WholeWrite() : m_nested(tInWholeWrite)
{
    if (m_nested) {
        m_begun = true;  // part of the write around it
        return;
    }
    if (JobBeingStopped())
        return;
    if (tJobStop) {
        // Marked before the stop is looked at again, while a stop is
        // requested before the mark is read (JobStop::InWholeWrite): one of
        // the two sides sees the other.
        tJobStop->m_inWholeWrite = true;
        if (tJobStop->Requested()) {
            tJobStop->m_inWholeWrite = false;
            return;
        }
    }
    tInWholeWrite = true;
    m_begun = true;
}

WholeWrite::~WholeWrite()
{
    if (!m_begun || m_nested)
        return;
    tInWholeWrite = false;
    if (tJobStop)
        tJobStop->m_inWholeWrite = false;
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
