#include "RThread.h"

#include "JobStop.h"
#include "ProgressOnly.h"

namespace {

// A worker's thread: runs the owner's Entry with its own stop installed, so
// that the link's waits on this thread see it.
class WorkerThread : public wxThread {
public:
    explicit WorkerThread(RThread& owner) : wxThread(wxTHREAD_JOINABLE), m_owner(owner) {}

    void RequestStop() { m_stop.Request(); }
    bool InWholeWrite() const { return m_stop.InWholeWrite(); }

protected:
    ExitCode Entry() override
    {
        JobStopScope scope(m_stop);
        return m_owner.Entry();
    }

private:
    RThread& m_owner;
    JobStop m_stop;
};

}  // namespace

RThread::RThread() : wxThreadHelper(wxTHREAD_JOINABLE)
{
}

RThread::~RThread()
{
    // Normally done by the window's destructor already, while Entry could
    // still run; the base class would kill a thread that is left.
    WaitForWorkerEnd();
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
    if (!StopWorker())
        return false;
    return LaunchWorker();
}

bool RThread::LaunchWorker()
{
    auto* thread = new WorkerThread(*this);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;  // never ran: nothing to wait for
        return false;
    }
    wxCriticalSectionLocker lock(m_critSection);
    m_thread = thread;
    return true;
}

bool RThread::AskWorkerToStop()
{
    wxCriticalSectionLocker lock(m_critSection);
    if (!m_thread)
        return false;
    auto* worker = static_cast<WorkerThread*>(m_thread);
    worker->RequestStop();
    return worker->InWholeWrite();  // read after the request: see JobStop::InWholeWrite
}

bool RThread::StopWorker()
{
    if (AskWorkerToStop())
        return false;
    WaitForWorkerEnd();
    return true;
}

void RThread::WaitForWorkerEnd()
{
    wxThread* thread = TakeThread();
    if (!thread)
        return;
    static_cast<WorkerThread*>(thread)->RequestStop();
    thread->Wait();  // joins also a thread that has ended already
    delete thread;
}

bool RThread::IsWorkerRunning() const
{
    wxCriticalSectionLocker lock(m_critSection);
    return m_thread && m_thread->IsRunning();
}

void RThread::CloseAfterWorker(wxWindow& window, const std::vector<wxWindow*>& progress)
{
    if (CloseBegun())
        return;
    if (StopWorker()) {
        m_close = CloseState::Closed;
        window.Destroy();
        return;
    }
    m_close = CloseState::WaitingForWrite;
    ShowProgressOnly(window, progress);
}

bool RThread::ClosingAfterWorker(wxWindow& window)
{
    if (!CloseBegun())
        return false;
    // An end event of an earlier job may come while the write still runs.
    // The write's own end is told once: its box runs the event loop, in
    // which further end events may come.
    if (m_close == CloseState::WaitingForWrite && StopWorker()) {
        m_close = CloseState::Closed;
        AwaitedWriteEnded();
        window.Destroy();
    }
    return true;
}
