// What the updater tells when an update ends short of its goal: a firmware
// write that did not end whole, and a parameter restore after a whole
// firmware that did not complete. The progress log and the box a close
// shows take their words from the same functions, so that both tell the
// same: what the controller holds now, what to do, and the backup that
// holds the user's parameters.
#pragma once

#include "Records.h"

#include <wx/string.h>

#include <vector>

// The backup of the controller with this hardware header, as its whole path
// in the working folder.
wxString BackupPathText(const Boot_Header_tag& hw);

// What a firmware write that did not end whole left on the controller.
enum class FirmwareLeft {
    Untouched,   // its start command never went out: the controller keeps its firmware
    Incomplete,  // it began: the controller holds an incomplete firmware
};

// Where the words are read: the progress log, with the window still there,
// or the box of a close, after which the program is gone.
enum class TellingAt { Log, Close };

// Paragraphs, in this order: what the controller holds, how to update it,
// and, when `backup` is not empty, where the parameters are and how the
// update writes them back.
std::vector<wxString> FirmwareNotWrittenWords(FirmwareLeft left, const wxString& backup, TellingAt at);

// The progress log's text after "Update failed!" of a firmware write that
// did not end whole; "Tool to Old?" first when `toolTooOld` (the boot loader
// refused a record or is newer than this program).
wxString FailedFirmwareText(bool toolTooOld, FirmwareLeft left, const wxString& backup);

// What the controller holds after a whole firmware whose restore did not
// complete: part of the saved record when `recordBytesSent`, else most
// likely the new firmware's factory defaults.
wxString RestoreLeftWords(bool recordBytesSent);

// The progress log's text after a restore that failed once the firmware was
// written whole, in place of the failure tail: what the controller holds,
// the backup and how to write it back.
wxString FailedRestoreText(bool recordBytesSent, const wxString& backup);

// The box without parent that tells, when the window goes, that the restore
// after a whole firmware did not complete.
void TellUnfinishedRestore(bool recordBytesSent, const wxString& backup);

// The box without parent that tells, when the window goes, that the firmware
// write was stopped before it ended whole.
void TellIncompleteFirmware(const wxString& backup);
