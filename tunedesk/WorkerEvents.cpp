#include "WorkerEvents.h"

// Defined together so that the type exists before the events that use it.
const wxEventType MyWorkerThreadEvent = wxNewEventType();
const WorkerJobEvent SerialErrorPopupEvent(MyWorkerThreadEvent, kSerialErrorPopupEventId);
const WorkerJobEvent ThreadEndEvent(MyWorkerThreadEvent, kThreadEndEventId);
const WorkerJobEvent GaugeProcessUpdateEvent(MyWorkerThreadEvent, kGaugeProcessUpdateEventId);
