// What the updater tells when an update ends short of its goal: a firmware
// write that did not end whole, and a parameter restore after a whole
// firmware that did not complete. The progress log, the box shown with the
// window still open and the box a close shows take their words from the
// same functions, so that all tell the same: why it failed, what the
// controller holds now, what to do, and the backup that holds the user's
// parameters.
#pragma once

#include "Records.h"
#include "TransferFailure.h"

#include <wx/string.h>

#include <string>
#include <vector>

// The backup of the controller with this hardware header, as its whole path
// in the working folder.
wxString BackupPathText(const Boot_Header_tag& hw);

// What a firmware write that did not end whole left on the controller.
enum class FirmwareLeft {
    Untouched,          // its start command never went out: the controller keeps its firmware
    IncompleteEarlier,  // nor did it, but an earlier update left the controller an incomplete firmware
    Incomplete,         // it began: the controller holds an incomplete firmware
};

// Where the words are read: the window, still there, or the box of a close,
// after which the program is gone.
enum class TellingAt { Window, Close };

// Why a transfer failed, as one sentence; `updateFile` names the file for a
// file that could not be read. Empty for a transfer that did not fail.
wxString FailureReasonWords(const TransferFailure& why, const std::string& updateFile);

// How a firmware write ended short of a whole firmware.
struct FailedFirmwareWrite {
    FirmwareLeft left = FirmwareLeft::Untouched;
    TransferFailure why;
    std::string updateFile;
    bool refused = false;           // the boot loader refused a record: the tool may be too old
    bool bootLoaderTooNew = false;  // this program cannot update the controller at all
    wxString backup;                // the backup's path, empty when there is none
};

// Paragraphs, in this order: what the controller holds, how to update it,
// and, when `backup` is not empty, where the parameters are and how the
// update writes them back.
std::vector<wxString> FirmwareNotWrittenWords(FirmwareLeft left, const wxString& backup, TellingAt at,
                                              bool bootLoaderTooNew = false);

// Paragraphs of a failed firmware write for the window: why, then
// FirmwareNotWrittenWords.
std::vector<wxString> FailedFirmwareParagraphs(const FailedFirmwareWrite& write);

// The progress log's text after "Update failed!": why, "Tool to Old?" after
// a refusal, then what the controller holds, what to do and the backup.
wxString FailedFirmwareText(const FailedFirmwareWrite& write);

// What the controller holds after a whole firmware whose restore did not
// complete: part of the saved record when `recordBytesSent`, else most
// likely the new firmware's factory defaults.
wxString RestoreLeftWords(bool recordBytesSent);

// Paragraphs of a restore that failed once the firmware was written whole:
// what the controller holds, why, the backup and how to write it back.
std::vector<wxString> FailedRestoreParagraphs(bool recordBytesSent, const TransferFailure& why,
                                              const wxString& backup);

// The progress log's text of such a restore, in place of the failure tail.
wxString FailedRestoreText(bool recordBytesSent, const TransferFailure& why, const wxString& backup);

// The paragraphs as one text, a blank line between them, for a box.
wxString BoxText(const std::vector<wxString>& paragraphs);

// The box without parent that tells, when the window goes, that the restore
// after a whole firmware did not complete.
void TellUnfinishedRestore(bool recordBytesSent, const wxString& backup);

// The box without parent that tells, when the window goes, that the firmware
// write was stopped before it ended whole.
void TellIncompleteFirmware(const wxString& backup);

// What would stop the firmware write while its image is at risk (its start
// command has gone out, its last record not yet).
enum class ImageStop { Close, Abort };

// The question such a stop asks first, No by default: true when the user
// still wants to stop.
bool AskToStopDuringTheImage(ImageStop stop, const wxString& backup);
