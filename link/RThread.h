// Worker-thread base of both main windows: a window derives from its layout
// class and from RThread, and overrides Entry to run one job.
//
// A worker is a joinable thread. It is never killed (it may hold the port
// and the runtime's locks): a finished thread object is waited for and
// deleted before the next one starts, and the window's destructor waits for
// a running worker to end (after setting gAbortWorkerThread) and deletes it.
// The worker never calls the toolkit; it reports through posted events.
#pragma once

#include <wx/thread.h>

class RThread : public wxThreadHelper {
public:
    RThread();
    ~RThread() override;

    wxThread::ExitCode Entry() override = 0;

protected:
    // Starts a new worker running Entry. A thread object of an earlier job is
    // waited for and deleted first. Returns false when no thread could start.
    bool StartWorker();

    // Waits until a worker still running has ended and deletes its thread
    // object; does nothing without one. Call it from the window thread only.
    void WaitAndDeleteWorker();

    // True while a worker thread object exists and its thread runs.
    bool IsWorkerRunning() const;

private:
    wxThread* TakeThread();
};
