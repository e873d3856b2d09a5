// Worker-thread base of both main windows: a window derives from its layout
// class and from RThread, and overrides Entry to run one job.
//
// A worker is a joinable thread. It is never killed (it may hold the port
// and the runtime's locks); instead it is asked to stop (JobStop.h), which
// ends every wait it is in or enters on the line, and then waited for. So
// replacing a worker that still runs keeps the window thread only for
// moments, whatever the line does. The exception is a worker inside a write
// that must end whole (WholeWrite in JobStop.h): it is asked to stop but not
// waited for, and the window waits for its end event instead. How such a
// write ended is told when the window closes before it has shown it.
// The worker never calls the toolkit; it reports through posted events
// (WorkerEvent.h).
#pragma once

#include <wx/thread.h>
#include <wx/window.h>

#include <chrono>
#include <vector>

class RThread : public wxThreadHelper {
public:
    RThread();
    ~RThread() override;

    wxThread::ExitCode Entry() override = 0;

    // The longest time any window thread has spent waiting for a worker to
    // end since ForgetWorkerWaits. A worker asked to stop ends within
    // moments, so a long wait here is a wait on the line or on a write.
    static std::chrono::steady_clock::duration LongestWorkerWait();
    static void ForgetWorkerWaits();

protected:
    // Starts a new worker running Entry. A worker of an earlier job is
    // stopped first (StopWorker). Returns false when no thread could start,
    // and also, starting nothing, while the earlier worker is inside a write
    // that must end whole.
    bool StartWorker();

    // Asks a worker that still runs to stop, waits until it has ended and
    // deletes its thread object; true then, and without a worker. A worker
    // inside a write that must end whole is not waited for: it goes on to
    // the write's end and stops there; false comes back, and no other worker
    // may start before it has ended. Call it from the window thread only.
    bool StopWorker();

    // Asks the worker to stop, waits for its end, also inside a write that
    // must end whole, and deletes its thread object: for destructors, which
    // cannot leave it running. True when data of a whole write of its job
    // went out.
    bool JoinWorker();

    // True while a worker thread object exists and its thread runs.
    bool IsWorkerRunning() const;

    // The window's close: the worker is stopped and `window` destroyed. A
    // worker inside a write that must end whole is left to end it: the
    // window stays, showing the write's progress in the `progress` controls
    // and taking no input (everything else, menus included, is disabled),
    // and goes away with the worker's end (ClosingAfterWorker). So does a
    // worker that has left such a write and still runs, before the window
    // has shown how the write ended (NoteWorkerEndShown); one that has ended
    // is joined at once. Either way the write's end is told before the
    // window goes; without such a write, StoppedWorkerEnded runs then. A
    // second close does nothing more.
    void CloseAfterWorker(wxWindow& window, const std::vector<wxWindow*>& progress);

    // True once a close has begun. What the worker still reports then is
    // not shown: the window shows no box and enables no control for it.
    bool CloseBegun() const { return m_close != CloseState::Open; }

    // For the handler of the worker's end event, first thing: true once a
    // close has begun, and the result is then not shown. When the close
    // waits for a worker that has now left its write, tells how the write
    // ended (AwaitedWriteEnded) and destroys `window`.
    bool ClosingAfterWorker(wxWindow& window);

    // For the handler of the worker's end event: the window has taken the
    // final end event of the latest worker and shown its result, so a close
    // from now on has nothing of that worker's write left to tell.
    void NoteWorkerEndShown() { m_workerEndShown = true; }

    // Runs once, on the window thread, when a close has waited for a write,
    // or came before its result was shown, and the worker has ended, before
    // the window goes: the window tells the user what to know of the write's
    // end, in a box without parent. The window takes the write's result from
    // what the job stored; `sentData` says whether data of the write went
    // out (JobStop::WholeWriteSentData).
    virtual void AwaitedWriteEnded(bool /*sentData*/) {}

    // Runs once, on the window thread, when a close had no whole write to
    // wait for or to tell: the worker, if any, has been stopped and has
    // ended. Before the window goes, the window may tell in a box without
    // parent what the stopped job left undone; `endShown` says whether the
    // window had shown the latest worker's end already.
    virtual void StoppedWorkerEnded(bool /*endShown*/) {}

    // Creates and runs the thread of a new worker; false when the system
    // refuses one.
    virtual bool LaunchWorker();

private:
    enum class CloseState {
        Open,
        WaitingForWrite,  // the window shows the write's progress only
        Closed,           // the window is destroyed, or about to be
    };

    wxThread* TakeThread();
    // Asks a worker that runs to stop; true when it is inside a write that
    // must end whole and so goes on.
    bool AskWorkerToStop();
    // The worker has begun a whole write whose end the window has not shown.
    bool WorkerOwesWriteEnd() const;
    // Ends the close: tells the awaited write's end when `tellWrite`, then
    // destroys `window`.
    void FinishClose(wxWindow& window, bool tellWrite, bool sentData);

    // Window thread only, both.
    CloseState m_close = CloseState::Open;
    bool m_workerEndShown = false;  // reset when a worker starts
};
