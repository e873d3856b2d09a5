// A window's close while its worker is inside a write that must end whole:
// the window waits for the worker's end, tells the write's end once, and only
// then goes.
#include "JobStop.h"
#include "ParentlessBoxes.h"
#include "RThread.h"
#include "event_pump.h"
#include "modal_answers.h"
#include "poll_wait.h"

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
};

// A window whose job holds a whole write until released, then posts its end
// event.
class WindowWithAWrite : public wxFrame, public RThread {
public:
    explicit WindowWithAWrite(Shown& shown) : wxFrame(nullptr, wxID_ANY, "write"), m_shown(shown)
    {
        Bind(wxEVT_THREAD, [this](wxThreadEvent&) {
            if (!ClosingAfterWorker(*this))
                ++m_shown.results;
        });
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseAfterWorker(*this, {}); });
    }
    ~WindowWithAWrite() override { WaitForWorkerEnd(); }

    wxThread::ExitCode Entry() override
    {
        {
            WholeWrite write;
            inWrite = write.Begun();
            while (inWrite && !release)
                wxMilliSleep(2);
        }
        PostEnd();
        return nullptr;
    }

    void AwaitedWriteEnded() override
    {
        ++m_shown.writeEnds;
        NoticeWithoutParent("the write ended", "write", wxICON_ERROR);
    }

    // Also for the end event of an earlier job, still on its way.
    void PostEnd() { wxQueueEvent(this, new wxThreadEvent); }

    using RThread::IsWorkerRunning;
    using RThread::StartWorker;

    std::atomic<bool> inWrite{false};
    std::atomic<bool> release{false};

private:
    Shown& m_shown;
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
