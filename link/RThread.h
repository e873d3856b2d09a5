// Worker-thread base of both main windows: a window derives from its layout
// class and from RThread, and overrides Entry to run one job.
//
// A worker is a joinable thread. It is never killed (it may hold the port
// and the runtime's locks); instead it is asked to stop (JobStop.h), which
// ends every wait it is in or enters on the line, and then waited for. So
// replacing a worker that still runs, and a window's destructor, keep the
// window thread only for moments, whatever the line does.
// The worker never calls the toolkit; it reports through posted events
// (WorkerEvent.h).
#pragma once

#include <wx/thread.h>

class RThread : public wxThreadHelper {
public:
    RThread();
    ~RThread() override;

    wxThread::ExitCode Entry() override = 0;

protected:
    // Starts a new worker running Entry. A worker of an earlier job is
    // stopped first (StopWorker). Returns false when no thread could start.
    bool StartWorker();

    // Asks a worker that still runs to stop, waits until it has ended and
    // deletes its thread object; does nothing without one. Call it from the
    // window thread only.
    void StopWorker();

    // True while a worker thread object exists and its thread runs.
    bool IsWorkerRunning() const;

    // Creates and runs the thread of a new worker; false when the system
    // refuses one.
    virtual bool LaunchWorker();

private:
    wxThread* TakeThread();
};
