#include "RThread.h"

RThread::RThread() : wxThreadHelper(wxTHREAD_JOINABLE)
{
}

RThread::~RThread()
{
    // Normally done by the window's destructor already, while Entry could
    // still run; the base class would kill a thread that is left.
    WaitAndDeleteWorker();
}

wxThread* RThread::TakeThread()
{
    wxCriticalSectionLocker lock(m_critSection);
    wxThread* thread = m_thread;
    m_thread = nullptr;
    return thread;
}

bool RThread::StartWorker()
{
    WaitAndDeleteWorker();
    if (CreateThread(wxTHREAD_JOINABLE) != wxTHREAD_NO_ERROR || GetThread()->Run() != wxTHREAD_NO_ERROR) {
        delete TakeThread();  // never ran: nothing to wait for
        return false;
    }
    return true;
}

void RThread::WaitAndDeleteWorker()
{
    wxThread* thread = TakeThread();
    if (!thread)
        return;
    thread->Wait();  // joins also a thread that has ended already
    delete thread;
}

bool RThread::IsWorkerRunning() const
{
    wxCriticalSectionLocker lock(m_critSection);
    return m_thread && m_thread->IsRunning();
}
