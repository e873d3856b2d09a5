// How a worker reports to its window: it queues copies of the program's static
// command events on the window, which handles them on the window thread in
// posting order. A copy carries a value (a result code, a percentage, a state),
// a text, or, on the end event of a job, what the job read.
//
// Each program keeps its own event type, identifiers and outcome type; the
// posting is this file's.
#pragma once

#include <wx/event.h>

#include <memory>

// A command event that may carry a job's outcome. The outcome is built on the
// worker and never touched there again once posted.
template <class Outcome>
class WorkerEvent : public wxCommandEvent {
public:
    WorkerEvent(wxEventType type, int id) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new WorkerEvent(*this); }

    // The outcome that `event` carries, or null (another kind of event, or
    // an end event that the window posted itself).
    static const Outcome* OutcomeOf(const wxEvent& event)
    {
        const auto* workerEvent = dynamic_cast<const WorkerEvent*>(&event);
        return workerEvent ? workerEvent->outcome.get() : nullptr;
    }

    std::shared_ptr<const Outcome> outcome;
};

namespace worker_event_detail {
// Keeps the outcome argument out of template deduction, so that a job's
// shared_ptr to a non-const outcome converts.
template <class T>
struct Same {
    using type = T;
};

// Queues `copy` on `target` with `value` and a copy of `text` of its own;
// safe from any thread. Takes `copy` over.
void Queue(wxEvtHandler* target, wxCommandEvent* copy, int value, const wxString& text);
}  // namespace worker_event_detail

// Posts a copy of `prototype` carrying `value` and, on an end event, `outcome`.
template <class Outcome>
void PostWorkerEvent(wxEvtHandler* target, const WorkerEvent<Outcome>& prototype, int value,
                     std::shared_ptr<const typename worker_event_detail::Same<Outcome>::type> outcome = nullptr)
{
    auto* copy = static_cast<WorkerEvent<Outcome>*>(prototype.Clone());
    copy->outcome = std::move(outcome);
    worker_event_detail::Queue(target, copy, value, wxString());
}

// Posts a copy of `prototype` carrying `text`.
template <class Outcome>
void PostWorkerText(wxEvtHandler* target, const WorkerEvent<Outcome>& prototype, const wxString& text)
{
    worker_event_detail::Queue(target, static_cast<wxCommandEvent*>(prototype.Clone()), 0, text);
}
