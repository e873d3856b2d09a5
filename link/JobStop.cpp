#include "JobStop.h"

namespace {

thread_local const JobStop* tJobStop = nullptr;
thread_local const std::atomic<unsigned char>* tUserAbort = nullptr;

}  // namespace

JobStopScope::JobStopScope(const JobStop& stop) : m_previous(tJobStop)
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

bool JobBeingStopped()
{
    return tJobStop && tJobStop->Requested();
}

bool LineWaitShouldEnd()
{
    return JobBeingStopped() || (tUserAbort && tUserAbort->load() == 1);
}
