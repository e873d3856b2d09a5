#include "WorkerEvents.h"

// Defined together so that the type exists before the events that use it.
const wxEventType MyWorkerThreadEvent = wxNewEventType();
const WorkerEvent SerialErrorPopupEvent(MyWorkerThreadEvent, kSerialErrorPopupEventId);
const WorkerEvent ThreadEndEvent(MyWorkerThreadEvent, kThreadEndEventId);
const WorkerEvent GaugeProcessUpdateEvent(MyWorkerThreadEvent, kGaugeProcessUpdateEventId);

void PostWorkerEvent(wxEvtHandler* target, const WorkerEvent& prototype, int value,
                     std::shared_ptr<const WorkerJobOutcome> outcome)
{
    auto* event = static_cast<WorkerEvent*>(prototype.Clone());
    event->SetInt(value);
    event->outcome = std::move(outcome);
    wxQueueEvent(target, event);
}
