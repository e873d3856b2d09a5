#include "RThread.h"

#include "JobStop.h"
#include "ProgressOnly.h"

#include <atomic>

namespace {

// A worker's thread: runs the owner's Entry with its own stop installed, so
// that the link's waits on this thread see it.
class WorkerThread : public wxThread {
public:
    explicit WorkerThread(RThread& owner) : wxThread(wxTHREAD_JOINABLE), m_owner(owner) {}

    void RequestStop() { m_stop.Request(); }
    bool InWholeWrite() const { return m_stop.InWholeWrite(); }
    bool BeganWholeWrite() const { return m_stop.BeganWholeWrite(); }
    bool WholeWriteSentData() const { return m_stop.WholeWriteSentData(); }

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

std::atomic<std::chrono::steady_clock::rep> gLongestWorkerWait{0};

}  // namespace

std::chrono::steady_clock::duration RThread::LongestWorkerWait()
{
    return std::chrono::steady_clock::duration(gLongestWorkerWait.load());
}

void RThread::ForgetWorkerWaits()
{
    gLongestWorkerWait = 0;
}

RThread::RThread() : wxThreadHelper(wxTHREAD_JOINABLE)
{
}

RThread::~RThread()
{
    // Normally done by the window's destructor already, while Entry could
    // still run; the base class would kill a thread that is left.
    JoinWorker();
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
    m_workerEndShown = false;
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
    JoinWorker();
    return true;
}

bool RThread::JoinWorker()
{
    auto* thread = static_cast<WorkerThread*>(TakeThread());
    if (!thread)
        return false;
    thread->RequestStop();
    const auto waitBegan = std::chrono::steady_clock::now();
    thread->Wait();  // joins also a thread that has ended already
    const auto waited = (std::chrono::steady_clock::now() - waitBegan).count();
    auto longest = gLongestWorkerWait.load();
    while (waited > longest && !gLongestWorkerWait.compare_exchange_weak(longest, waited)) {
    }
    const bool sentData = thread->WholeWriteSentData();
    delete thread;
    return sentData;
}

bool RThread::WorkerOwesWriteEnd() const
{
    if (m_workerEndShown)
        return false;
    wxCriticalSectionLocker lock(m_critSection);
    return m_thread && static_cast<WorkerThread*>(m_thread)->BeganWholeWrite();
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
    // Asked first: once asked, a worker begins no whole write any more, so
    // what is read of it below holds until it ends.
    if (AskWorkerToStop()) {
        m_close = CloseState::WaitingForWrite;
        ShowProgressOnly(window, progress);
        return;
    }
    // A whole write that has ended, or given up, while the window has not
    // shown its result yet. A worker that still runs (draining the line,
    // closing the port) posts its end event after this, and the close ends
    // there, so the window thread never waits for it here; one that has
    // ended is joined at once.
    const bool tellWrite = WorkerOwesWriteEnd();
    if (tellWrite) {
        ShowProgressOnly(window, progress);
        if (IsWorkerRunning()) {
            m_close = CloseState::WaitingForWrite;
            return;
        }
    }
    const bool sentData = JoinWorker();
    FinishClose(window, tellWrite, sentData);
}

bool RThread::ClosingAfterWorker(wxWindow& window)
{
    if (!CloseBegun())
        return false;
    // An end event of an earlier job may come while the write still runs.
    // The write's own end is told once: its box runs the event loop, in
    // which further end events may come.
    if (m_close == CloseState::WaitingForWrite && !AskWorkerToStop())
        FinishClose(window, true, JoinWorker());
    return true;
}

void RThread::FinishClose(wxWindow& window, bool tellWrite, bool sentData)
{
    m_close = CloseState::Closed;
    if (tellWrite)
        AwaitedWriteEnded(sentData);
    else
        StoppedWorkerEnded(m_workerEndShown);
    window.Destroy();
}
