// Events a worker thread posts to its window: each copy arrives on the window
// thread, in posting order, with its own value, text and outcome.
#include "WorkerEvent.h"
#include "event_pump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Holds the outcome a worker attaches to an event; the handler reads it back through OutcomeOf and
// prints each byte as a decimal number.
struct ReadBack {
    std::vector<int> bytes;
};

// All three static events share this one type and differ only by id (1, 2, 3), so one handler
// receives them all, and the id that starts each entry tells them apart.
const wxEventType kTestWorkerEventType = wxNewEventType();
const WorkerEvent<ReadBack> kValueEvent(kTestWorkerEventType, 1);
const WorkerEvent<ReadBack> kTextEvent(kTestWorkerEventType, 2);
const WorkerEvent<ReadBack> kEndEvent(kTestWorkerEventType, 3);

// Writes down every event it handles, as "<id>:<value>:<text>:<outcome bytes>".
class Window : public wxEvtHandler {
public:
    // The handler is connected for wxID_ANY, so every id of the shared type reaches OnWorkerEvent.
    Window() { Connect(wxID_ANY, kTestWorkerEventType, wxCommandEventHandler(Window::OnWorkerEvent)); }

    std::vector<std::string> seen;
    std::vector<wxThreadIdType> threads;

private:
    void OnWorkerEvent(wxCommandEvent& event)
    {
        std::string entry = std::to_string(event.GetId()) + ":" + std::to_string(event.GetInt()) + ":" +
                            event.GetString().utf8_string() + ":";
        // An event posted without an outcome has nothing to list, so its entry ends at the bare
        // ":" after the text, as in "1:0::".
        if (const ReadBack* outcome = WorkerEvent<ReadBack>::OutcomeOf(event)) {
            for (int byte : outcome->bytes)
                entry += std::to_string(byte) + ",";
        }
        seen.push_back(entry);
        // The thread is noted for each handled event so the test can check afterwards that
        // handling ran on the main thread and not on the poster.
        threads.push_back(wxThread::GetCurrentId());
    }
};

}  // namespace

TEST(WorkerEventTest, CopiesArriveOnTheWindowThreadInPostingOrderWithWhatTheyCarry)
{
    Window window;
    std::thread worker([&window] {
        PostWorkerEvent(&window, kValueEvent, 0);
        PostWorkerText(&window, kTextEvent, wxString::FromUTF8("Übertragung läuft\n"));
        PostWorkerEvent(&window, kValueEvent, 100);
        auto outcome = std::make_shared<ReadBack>();
        outcome->bytes = {0xFA, 7};
        PostWorkerEvent(&window, kEndEvent, 19, std::move(outcome));
    });
    // The join comes before any pumping, so all four copies are already queued when the first is
    // handled, and the order seen is the posting order.
    worker.join();

    // The posted outcome bytes {0xFA, 7} come back as "250,7,", because the handler prints them as
    // decimal ints.
    ASSERT_TRUE(PumpUntil([&window] { return window.seen.size() == 4; }));
    EXPECT_EQ(window.seen, (std::vector<std::string>{"1:0::", "2:0:Übertragung läuft\n:", "1:100::", "3:19::250,7,"}));
    for (wxThreadIdType thread : window.threads)
        EXPECT_EQ(thread, wxThread::GetMainId());

    // The static events themselves stay as they were.
    EXPECT_EQ(kEndEvent.GetInt(), 0);
    // The value 19 and the outcome went only with the posted copy; the template kEndEvent still
    // has a null outcome.
    EXPECT_EQ(kEndEvent.outcome, nullptr);
    EXPECT_TRUE(kTextEvent.GetString().empty());
}
