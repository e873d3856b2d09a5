// What travels between the window and its worker thread: the copies a job
// starts with, what it hands back, and the events that carry results,
// messages and progress to the window thread.
#pragma once

#include "Records.h"
#include "WorkerEvent.h"

#include <string>
#include <vector>

// What one firmware write works with, fixed when the write starts: a file
// chosen or a backup loaded while it runs changes nothing of it.
struct FirmwareWriteInput {
    FW_Header_tag fileHeader{};
    Boot_Header_tag bootHeader{};
    bool restoreParams = false;
    EEConfig_tag params{};
    // A backup of the controller's parameters is on disk: the one the
    // restore writes, or the one the connect saved.
    bool hasBackup = false;
};

// Copies a job starts with, taken on the window thread before the worker runs.
struct WorkerJobInput {
    int command = 0;
    unsigned baud = 9600;
    std::string updateFilePath;  // the file name field's first line, at most 255 bytes
    FirmwareWriteInput write;    // set for a firmware write only
};

// What a job read, handed to the window thread with its end event.
struct WorkerJobOutcome {
    bool hwHeaderRead = false;
    Boot_Header_tag hwHeader{};
    bool fwHeaderRead = false;
    FW_Header_tag fwHeader{};
    bool recordRead = false;
    EEConfig_tag record{};
    // An update that failed, told in a box as well as in the log (whose few
    // lines show little of it): its caption and paragraphs. No paragraphs
    // when the log says all (a stop before anything was sent).
    wxString failureCaption;
    std::vector<wxString> failureParagraphs;
};

// How far the latest job's firmware write got: not begun (nothing of it
// went out), begun and not ended whole (the controller holds an incomplete
// firmware), or ended whole.
enum class FirmwareWriteStage : int { None = 0, Begun = 1, Whole = 2 };

// Window states the worker asks for; the window shows them in posting order
// together with the worker's messages.
enum class WorkerState : int {
    NoFirmware = 1,   // the controller has no firmware to read parameters from
    ToolTooOld = 2,   // the boot loader is newer than this program knows
    UpdateFailed = 3, // the firmware write or the parameter restore failed
};

// The type of every event the worker (and the window itself) posts to the
// window; the event's identifier tells which one it is.
extern const wxEventType MyWorkerThreadEvent;

// A worker event of this program: its integer is the result code, the
// percentage or a WorkerState, its string a text for the log, and an end
// event may carry what the job read.
using WorkerJobEvent = WorkerEvent<WorkerJobOutcome>;

extern const WorkerJobEvent SerialErrorPopupEvent;    // id 1: the port does not open; carries the port and why
extern const WorkerJobEvent GaugeProcessUpdateEvent;  // id 2: carries the percentage
extern const WorkerJobEvent ThreadEndEvent;           // id 4: carries the result code
extern const WorkerJobEvent ThreadMsgEvent;           // id 5: carries one text for the log
extern const WorkerJobEvent ShowWorkerStateEvent;     // id 6: carries a WorkerState
