// A window's close while its worker is inside a write that must end whole:
// the window waits for the worker's end, tells the write's end once, and only
// then goes; and a close after such a write, before the window has shown how
// it ended: the write's end is told as well, without waiting on the worker.
#include "JobStop.h"
#include "ParentlessBoxes.h"
#include "RThread.h"
#include "event_pump.h"
#include "modal_answers.h"
#include "poll_wait.h"
#include "worker_wait_probe.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>

#include <atomic>
#include <chrono>

namespace {

using namespace std::chrono_literals;

struct Shown {
    int results = 0;     // end events whose result the window showed
    int writeEnds = 0;   // write ends told before the window went
    bool sentData = false;  // what the last one told of the write's data
    int stoppedEnds = 0;    // closes that had no write to tell
    bool endShownAtStop = false;  // what the last of them was told of the shown end
};

// What the window's job does.
struct Job {
    bool beginsWrite = true;
    bool sendsData = false;  // of the whole write, past its handshake
};

// A window whose job holds a whole write until released, then, as a drain
// would, waits until released again or stopped, and posts its end event.
class WindowWithAWrite : public wxFrame, public RThread {
public:
    explicit WindowWithAWrite(Shown& shown, Job job = {})
        : wxFrame(nullptr, wxID_ANY, "write"), m_shown(shown), m_job(job)
    {
        Bind(wxEVT_THREAD, [this](wxThreadEvent&) {
            if (ClosingAfterWorker(*this))
                return;
            ++m_shown.results;
            NoteWorkerEndShown();
        });
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseAfterWorker(*this, {}); });
    }
    ~WindowWithAWrite() override { JoinWorker(); }

    wxThread::ExitCode Entry() override
    {
        if (m_job.beginsWrite) {
            WholeWrite write;
            inWrite = write.UnderWay();
            if (inWrite && m_job.sendsData)
                write.SendingData();
            while (inWrite && !release)
                wxMilliSleep(2);
        }
        afterWrite = true;
        while (!releaseAfter && !JobBeingStopped())
            wxMilliSleep(2);
        PostEnd();
        return nullptr;
    }

    void AwaitedWriteEnded(bool sentData) override
    {
        ++m_shown.writeEnds;
        m_shown.sentData = sentData;
        NoticeWithoutParent("the write ended", "write", wxICON_ERROR);
    }

    void StoppedWorkerEnded(bool endShown) override
    {
        ++m_shown.stoppedEnds;
        m_shown.endShownAtStop = endShown;
    }

    // Also for the end event of an earlier job, still on its way.
    void PostEnd() { wxQueueEvent(this, new wxThreadEvent); }

    using RThread::IsWorkerRunning;
    using RThread::StartWorker;

    std::atomic<bool> inWrite{false};
    std::atomic<bool> release{false};
    std::atomic<bool> afterWrite{false};
    std::atomic<bool> releaseAfter{false};

private:
    Shown& m_shown;
    Job m_job;
};

}  // namespace

TEST(CloseAfterWorkerTest, TellsTheWriteEndOnceAndThenDestroysTheWindow)
{
    ModalAnswers answers;
    Shown shown;
    auto* window = new WindowWithAWrite(shown);
    wxWeakRef<wxWindow> alive(window);
    ASSERT_TRUE(window->StartWorker());
    ASSERT_TRUE(WaitUntil([&] { return window->inWrite.load(); }, 10s));

    window->Close();
    // An earlier job's end coming while the write runs changes nothing.
    window->PostEnd();
    PumpEvents();
    ASSERT_TRUE(alive);
    EXPECT_EQ(shown.writeEnds, 0);

    // Another comes after the write has ended, ahead of the write's own end
    // event, which then comes while the box about the write's end runs the
    // event loop, as a modal box does.
    window->PostEnd();
    window->release = true;
    ASSERT_TRUE(WaitUntil([&] { return !window->IsWorkerRunning(); }, 10s));
    answers.onDialog = [](wxDialog*) {
        PumpEvents();
        return -1;
    };
    ASSERT_TRUE(PumpUntil([&] { return !alive; }));
    EXPECT_EQ(shown.writeEnds, 1);
    EXPECT_EQ(shown.results, 0);
    EXPECT_EQ(answers.Shown().size(), 1u);
}

// Where the job is when the window is closed, after its write.
enum class After { StillEnding, EndQueued, EndShown };

struct LeftWrite {
    const char* name;
    Job job;
    After when;
    bool told;      // the write's end is told before the window goes
    bool sentData;  // as told
};

void PrintTo(const LeftWrite& c, std::ostream* os)
{
    *os << c.name;
}

class CloseAfterTheWriteTest : public ::testing::TestWithParam<LeftWrite> {};

TEST_P(CloseAfterTheWriteTest, TellsTheWriteUnlessTheWindowShowedItsEnd)
{
    const LeftWrite& c = GetParam();
    ModalAnswers answers;
    Shown shown;
    auto* window = new WindowWithAWrite(shown, c.job);
    wxWeakRef<wxWindow> alive(window);
    ASSERT_TRUE(window->StartWorker());
    window->release = true;
    ASSERT_TRUE(WaitUntil([&] { return window->afterWrite.load(); }, 10s));
    if (c.when != After::StillEnding) {
        window->releaseAfter = true;
        ASSERT_TRUE(WaitUntil([&] { return !window->IsWorkerRunning(); }, 10s));
    }
    if (c.when == After::EndShown) {
        PumpEvents();
        ASSERT_EQ(shown.results, 1);
    }

    WorkerWaitProbe probe;
    window->Close();
    ASSERT_TRUE(PumpUntil([&] { return !alive; }));
    EXPECT_LT(probe.Longest(), 500ms);
    EXPECT_EQ(shown.writeEnds, c.told ? 1 : 0);
    EXPECT_EQ(answers.Shown().size(), c.told ? 1u : 0u);
    if (c.told) {
        EXPECT_EQ(shown.sentData, c.sentData);
    }
    EXPECT_EQ(shown.results, c.when == After::EndShown ? 1 : 0);
    // A close with no write to tell lets the window tell what the stopped
    // job left, knowing whether it has shown the job's end.
    EXPECT_EQ(shown.stoppedEnds, c.told ? 0 : 1);
    EXPECT_EQ(shown.endShownAtStop, !c.told && c.when == After::EndShown);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CloseAfterTheWriteTest,
    testing::Values(LeftWrite{"DataSent_JobStillEnding", {true, true}, After::StillEnding, true, true},
                    LeftWrite{"DataSent_EndQueued", {true, true}, After::EndQueued, true, true},
                    LeftWrite{"HandshakeOnly_EndQueued", {true, false}, After::EndQueued, true, false},
                    LeftWrite{"DataSent_EndShown", {true, true}, After::EndShown, false, false},
                    LeftWrite{"NoWrite_JobStillEnding", {false, false}, After::StillEnding, false, false},
                    LeftWrite{"NoWrite_EndQueued", {false, false}, After::EndQueued, false, false}),
    [](const testing::TestParamInfo<LeftWrite>& info) { return std::string(info.param.name); });
