// Ending a job's waits on the line early.
//
// Every job runs on a worker thread of its own, so what may end its waits is
// kept per thread:
//   - JobStop: the job is being stopped because its window goes away or a
//     newer job replaces it. From then on every wait of the serial layer on
//     that thread ends at once (a receive or drain as on a time-out) and
//     nothing more is sent, so the worker reaches its end within moments
//     and leaves the controller quiet for the next job.
//   - UserAbortEndsWaits: inside the parts of the link that stop at the
//     user's stop request (the login wait, the firmware write), that request
//     ends their waits as well, so Abort is prompt whatever the line does.
//   - WholeWrite: a write that must end whole once begun (the parameter
//     record, from its command on: a controller left with a record partly
//     new and partly old is worse than a late stop). Inside it nothing of
//     the above ends a wait; the window sees that the job is in one and does
//     not wait for it. Once begun, the job keeps the mark of such a write
//     (and of whether its data went out) for the window to tell its end.
//     A job that must reach such a write from an earlier point on (the
//     parameter restore, from the firmware's last record) begins it there
//     and hands it on.
// Everywhere else the serial layer's time-outs hold.
#pragma once

#include <atomic>

class JobStop {
public:
    // Any thread; the job's thread sees it at its next wait.
    void Request() { m_state.fetch_or(kRequested); }
    bool Requested() const { return (m_state.load() & kRequested) != 0; }

    // Any thread: the job is inside a write that must end whole. Read after
    // Request(), true means the job has begun such a write and goes on to
    // its end; false means it is in none and will not begin one any more.
    bool InWholeWrite() const { return (m_state.load() & kInWholeWrite) != 0; }

    // Any thread: the job has begun a write that must end whole, and may
    // have ended it since. Never goes back: read after Request(), false
    // means the job will not begin one any more.
    bool BeganWholeWrite() const { return (m_state.load() & kBeganWholeWrite) != 0; }

    // Any thread: data of such a write has gone out, not only its command
    // and handshake; a write that then failed may have left the target
    // partly written. Never goes back.
    bool WholeWriteSentData() const { return (m_state.load() & kWholeWriteSentData) != 0; }

private:
    friend class WholeWrite;
    // The begin of a whole write and a stop request change the same word, so
    // one of them comes first: a begin after a request fails, and a request
    // after a begin finds the write under way.
    bool BeginWholeWrite();
    void EndWholeWrite() { m_state.fetch_and(~kInWholeWrite); }
    void NoteWholeWriteData() { m_state.fetch_or(kWholeWriteSentData); }

    static constexpr unsigned kRequested = 1;
    static constexpr unsigned kInWholeWrite = 2;
    static constexpr unsigned kBeganWholeWrite = 4;
    static constexpr unsigned kWholeWriteSentData = 8;
    std::atomic<unsigned> m_state{0};
};

// Makes `stop` the stop of the job on the calling thread while in scope.
class JobStopScope {
public:
    explicit JobStopScope(JobStop& stop);
    ~JobStopScope();
    JobStopScope(const JobStopScope&) = delete;
    JobStopScope& operator=(const JobStopScope&) = delete;

private:
    JobStop* m_previous;
};

// While in scope, `abort` reading exactly 1 ends the calling thread's waits.
class UserAbortEndsWaits {
public:
    explicit UserAbortEndsWaits(const std::atomic<unsigned char>& abort);
    ~UserAbortEndsWaits();
    UserAbortEndsWaits(const UserAbortEndsWaits&) = delete;
    UserAbortEndsWaits& operator=(const UserAbortEndsWaits&) = delete;

private:
    const std::atomic<unsigned char>* m_previous;
};

// A write that must end whole once begun, on the calling thread: while it
// is under way, the thread's waits end at their time-outs only, whatever stop
// is requested. A job that is being stopped already does not begin one:
// nothing of the write may go out unless UnderWay(). It ends with End() or with
// the object.
//
// Usually it begins where it is made. A job that knows ahead that a write
// must follow what it is doing makes it with kBeginLater and hands it to the
// link, which begins it at the point from which the write must take place
// (the firmware's last record, for the parameter restore after it) and hands
// it on to the write itself: from Begin() on, the only ends are the write's
// own.
class WholeWrite {
public:
    enum Deferral { kBeginLater };

    WholeWrite();
    explicit WholeWrite(Deferral);
    ~WholeWrite();
    WholeWrite(const WholeWrite&) = delete;
    WholeWrite& operator=(const WholeWrite&) = delete;

    // Begins the write unless the job is being stopped; true when it is
    // under way, begun now or before. A write that has ended does not begin
    // again.
    bool Begin();
    bool UnderWay() const { return m_begun && !m_ended; }
    // Ends it: from here on a stop ends the thread's waits again.
    void End();

    // Called right before the first byte of the write's data (past its
    // command and handshake) goes out: from here on a write that fails may
    // leave the target partly written, and the job says so
    // (JobStop::WholeWriteSentData).
    void SendingData();
    // Whether data of this write went out (SendingData).
    bool SentData() const { return m_sentData; }

private:
    bool m_begun = false;
    bool m_ended = false;
    bool m_sentData = false;
};

// The calling thread is inside a write that must end whole.
bool InWholeWrite();

// The job on the calling thread is being stopped.
bool JobBeingStopped();

// A wait on the line, on the calling thread, should end now.
bool LineWaitShouldEnd();

// The calling thread's job is being stopped and is in no write that must end
// whole: it sends nothing more, so that the controller gets no command whose
// answer nobody reads (and that would still be answering when the next job
// speaks to it).
bool LineSendShouldStop();
