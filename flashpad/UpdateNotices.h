// What the updater tells when an update ends short of its goal: a firmware
// write that was stopped, and a parameter restore after a whole firmware
// that did not complete. Each names the backup that holds the user's
// parameters and how to write it back.
#pragma once

#include "Records.h"

#include <wx/string.h>

// The backup of the controller with this hardware header, as its whole path
// in the working folder.
wxString BackupPathText(const Boot_Header_tag& hw);

// The progress log's text after a restore that failed once the firmware was
// written whole, in place of the failure tail: what the controller holds
// (part of the record when `recordBytesSent`, else most likely the new
// firmware's factory defaults), the backup and how to write it back.
wxString FailedRestoreText(bool recordBytesSent, const wxString& backup);

// What to do about a restore after a whole firmware that did not complete,
// for the box that tells it when the window closes; without `recordBytesSent`
// it adds that the controller most likely holds the new firmware's factory
// defaults.
wxString UnfinishedRestoreSteps(bool recordBytesSent, const wxString& backup);

// The box without parent that tells, when the window goes, that the firmware
// write was stopped before it ended whole: the controller holds an incomplete
// firmware and takes a new update; `backup` (empty for none) holds the
// parameters that the update writes back when the restore is chosen.
void TellIncompleteFirmware(const wxString& backup);
