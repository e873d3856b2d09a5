// What travels between the window and its worker thread: the copies a job
// starts with, what it hands back, and the events that carry results and
// progress to the window thread.
#pragma once

#include "Records.h"
#include "WorkerEvent.h"

#include <string>

// Copies a job starts with, taken on the window thread before the worker runs.
struct WorkerJobInput {
    int job = 0;
    unsigned baud = 9600;
    EEConfig_tag record{};       // sent by the write job
    Boot_Header_tag hwHeader{};  // a connect compares a new firmware header with these
    FW_Header_tag fwHeader{};
};

// What a job read, handed to the window thread with its end event.
struct WorkerJobOutcome {
    bool recordRead = false;
    EEConfig_tag record{};
    bool hwHeaderRead = false;
    Boot_Header_tag hwHeader{};
    bool fwHeaderRead = false;
    FW_Header_tag fwHeader{};
    bool fwMatchesHw = false;     // with fwHeaderRead
    std::string fwVersionText;    // with fwHeaderRead
    std::string serialNrText;     // with fwHeaderRead
    int announcedRecordSize = -1;  // what the controller announced to a write; -1: none came
};

// The worker's event type; the identifier tells the events apart.
extern const wxEventType MyWorkerThreadEvent;

enum WorkerEventId : int {
    kSerialErrorPopupEventId = 1,
    kThreadEndEventId = 2,
    kGaugeProcessUpdateEventId = 5,
};

// A worker event of this program: its integer is the job result or the
// percentage, the open failure's text names the port and why it did not open,
// and an end event may carry what the job read.
using WorkerJobEvent = WorkerEvent<WorkerJobOutcome>;

// The static events whose copies the worker posts.
extern const WorkerJobEvent SerialErrorPopupEvent;
extern const WorkerJobEvent ThreadEndEvent;
extern const WorkerJobEvent GaugeProcessUpdateEvent;
