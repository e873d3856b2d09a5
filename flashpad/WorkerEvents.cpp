#include "WorkerEvents.h"

// Defined together so that the type exists before the events that use it.
const wxEventType MyWorkerThreadEvent = wxNewEventType();
const WorkerJobEvent SerialErrorPopupEvent(MyWorkerThreadEvent, 1);
const WorkerJobEvent GaugeProcessUpdateEvent(MyWorkerThreadEvent, 2);
const WorkerJobEvent ThreadEndEvent(MyWorkerThreadEvent, 4);
const WorkerJobEvent ThreadMsgEvent(MyWorkerThreadEvent, 5);
const WorkerJobEvent ShowWorkerStateEvent(MyWorkerThreadEvent, 6);
