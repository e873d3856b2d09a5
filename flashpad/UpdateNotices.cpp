/*
 * Builds the texts an update gives the user when it does not end whole: why a transfer failed,
 * what the ESC was left with, how to update it again and where the parameter backup lies. The
 * paragraph builders feed three kinds of output: log texts joined by single newlines and ending in
 * one, box texts with a blank line between paragraphs, and the incomplete-firmware box and stop
 * question, shown without a parent. Joined drops empty paragraphs, so an empty reason or backup
 * leaves no stray separator.
 */
#include "UpdateNotices.h"

#include "ParamBackup.h"
#include "ParentlessBoxes.h"
#include "TextOfBytes.h"
#include "UnfinishedWriteBox.h"

#include <wx/msgdlg.h>

#include <filesystem>

namespace {

// Closes the texts that send the user to the backup after a failed write or restore, because the
// next connect with the box ticked would overwrite the file they rely on.
const wxString kBackupKeeper =
    wxT("A connect with \"Save config(vkp)\" ticked replaces this backup with what the ESC holds.");

// How to write the backup to the controller once it holds a whole firmware.
const wxString kRestoreSteps =
    wxT("To write them back: load the backup in tunedesk (File > Load) and press Write, or connect with "
        "\"Save config(vkp)\" unticked, tick it, load the update file, press Update and answer Yes.");

// Used only for TellingAt::Close, giving "To update it, start flashpad again, connect with ...".
const wxString kAgainAfterClose = wxT("start flashpad again, ");

// Puts `between` only between non-empty paragraphs: {"a", "", "b"} with "\n" gives "a\nb", and all
// empty gives "".
wxString Joined(const std::vector<wxString>& paragraphs, const wxString& between)
{
    wxString text;
    for (const wxString& paragraph : paragraphs) {
        if (paragraph.empty())
            continue;
        if (!text.empty())
            text += between;
        text += paragraph;
    }
    return text;
}

// A wait as the user counts it: whole seconds, at least one.
wxString Seconds(long ms)
{
    // Anything under 1500 ms, zero or negative included, counts as 1; above that it rounds to the
    // nearest second: 1500 gives 2, 2499 gives 2, 2500 gives 3.
    const long seconds = ms < 1500 ? 1 : (ms + 500) / 1000;
    return wxString::Format(seconds == 1 ? wxT("%ld second") : wxT("%ld seconds"), seconds);
}

}  // namespace

// The backup's name resolved against the current folder; if that resolution fails, the bare name
// is shown instead.
wxString BackupPathText(const Boot_Header_tag& hw)
{
    const std::string name = ParamBackupName(hw);
    std::error_code unknown;
    const std::string path = std::filesystem::absolute(name, unknown).string();
    return TextOfBytes(unknown ? name : path);
}

// One sentence per failure kind; None gives "", which Joined then leaves out. `updateFile` appears
// only in the FileUnreadable sentence.
wxString FailureReasonWords(const TransferFailure& why, const std::string& updateFile)
{
    switch (why.kind) {
    case TransferFailure::None:
        break;
    case TransferFailure::Stopped:
        return wxT("You stopped the update.");
    case TransferFailure::LineGone:
        return wxT("The serial adapter or its line went away: ") + TextOfBytes(why.reason) + wxT(".");
    case TransferFailure::LineStuck:
        return wxT("The serial adapter took no more bytes for ") + Seconds(why.waitedMs) +
               wxT(": it or its line hangs.");
    case TransferFailure::NoAnswer:
        if (why.waitedMs > 0)
            return wxT("The ESC stopped answering: nothing came for ") + Seconds(why.waitedMs) + wxT(".");
        return wxT("The ESC stopped answering.");
    case TransferFailure::Refused:
        return wxT("The ESC refused a record of the firmware.");
    case TransferFailure::UnusedAnswer:
        // Prints the answer as two upper-case hex digits, for example 0x1B.
        return wxString::Format(wxT("The ESC answered with a byte it does not use here (0x%02X)."), why.answer);
    case TransferFailure::TooManyResends:
        return wxT("The ESC asked for records again too often: the line garbles what is sent.");
    case TransferFailure::TooLarge:
        return wxString::Format(wxT("The firmware in the update file has %ld bytes, but the ESC has room for %ld "
                                    "bytes."),
                                why.imageBytes, why.roomBytes);
    case TransferFailure::NoImage:
        return wxT("The update file holds no firmware after its header.");
    case TransferFailure::FileUnreadable:
        return wxT("The update file ") + TextOfBytes(updateFile) + wxT(" could not be read: ") +
               TextOfBytes(why.reason) + wxT(".");
    // Here `answer` holds the record size in bytes that the ESC asked for, not an answer byte.
    case TransferFailure::SizeRefused:
        return wxString::Format(wxT("The ESC asked for a parameter record of %d bytes, which this program cannot "
                                    "send."),
                                why.answer);
    }
    return wxString();
}

// Up to three paragraphs in order: what the ESC now holds, how to update it, and where the
// parameters are.
std::vector<wxString> FirmwareNotWrittenWords(FirmwareLeft left, const wxString& backup, TellingAt at,
                                              bool bootLoaderTooNew)
{
    std::vector<wxString> words;
    switch (left) {
    case FirmwareLeft::Untouched:
        words.push_back(wxT("Nothing of the new firmware was sent: the ESC keeps its firmware."));
        break;
    case FirmwareLeft::IncompleteEarlier:
        words.push_back(wxT("Nothing of the new firmware was sent: the ESC still holds the incomplete firmware of "
                            "an earlier update and starts only its boot loader, which takes a new update."));
        break;
    case FirmwareLeft::Incomplete:
        words.push_back(wxT("The ESC now holds an incomplete firmware and starts only its boot loader, which "
                            "takes a new update."));
        break;
    }
    if (bootLoaderTooNew) {
        // Connecting again meets the same boot loader.
        words.push_back(wxT("To update it, use a newer version of flashpad: this one does not know the ESC's boot "
                            "loader."));
    } else {
        words.push_back(wxString(wxT("To update it, ")) + (at == TellingAt::Close ? kAgainAfterClose : wxString()) +
                        wxT("connect with \"Save config(vkp)\" unticked, load the update file (File > Load) and "
                            "press Update."));
    }
    // With no backup, the parameters paragraph is left out.
    if (!backup.empty())
        words.push_back(wxT("Your parameters are in the backup ") + backup +
                        wxT(". The update writes them back when you choose the restore: \"Save config(vkp)\" ticked "
                            "when you press Update, and Yes to use the saved configuration. ") +
                        kBackupKeeper);
    return words;
}

// Puts the reason first and the not-written paragraphs after it, worded for the window, so the
// steps never say to start again.
std::vector<wxString> FailedFirmwareParagraphs(const FailedFirmwareWrite& write)
{
    std::vector<wxString> paragraphs{FailureReasonWords(write.why, write.updateFile)};
    for (const wxString& words :
         FirmwareNotWrittenWords(write.left, write.backup, TellingAt::Window, write.bootLoaderTooNew))
        paragraphs.push_back(words);
    return paragraphs;
}

wxString FailedFirmwareText(const FailedFirmwareWrite& write)
{
    std::vector<wxString> paragraphs = FailedFirmwareParagraphs(write);
    // The hint becomes the second paragraph, right after the reason: a refused record gives
    // reason, "Tool to Old?", then what the ESC holds.
    if (write.refused || write.bootLoaderTooNew)
        paragraphs.insert(paragraphs.begin() + 1, wxT("Tool to Old?"));
    return Joined(paragraphs, wxT("\n")) + wxT("\n");
}

wxString RestoreLeftWords(bool recordBytesSent)
{
    // The record the write left unchanged is the one the new firmware
    // started with, not the user's.
    return recordBytesSent ? wxT("the ESC may now hold a partial parameter record.")
                           : wxT("no parameter was sent to the ESC, so it most likely holds the new firmware's "
                                 "factory defaults, not your parameters.");
}

std::vector<wxString> FailedRestoreParagraphs(bool recordBytesSent, const TransferFailure& why,
                                              const wxString& backup)
{
    // Five paragraphs: what the restore left behind, the reason, the backup's path, the steps to
    // write it back, and the warning about overwriting. No update file name is passed.
    return {wxT("The firmware was written, but the parameters were not written back: ") +
                RestoreLeftWords(recordBytesSent),
            FailureReasonWords(why, std::string()), wxT("Your parameters are in the backup ") + backup,
            kRestoreSteps, kBackupKeeper};
}

wxString FailedRestoreText(bool recordBytesSent, const TransferFailure& why, const wxString& backup)
{
    return Joined(FailedRestoreParagraphs(recordBytesSent, why, backup), wxT("\n")) + wxT("\n");
}

// A blank line between paragraphs and no final newline, unlike the log texts.
wxString BoxText(const std::vector<wxString>& paragraphs)
{
    return Joined(paragraphs, wxT("\n\n"));
}

// Sends a headline and a body to the unfinished-write box; the body warns against ticking the box
// before connecting, since such a connect would overwrite the backup it points to.
void TellUnfinishedRestore(bool recordBytesSent, const wxString& backup)
{
    TellUnfinishedParameterWrite(
        wxT("The new firmware was written whole, but the restore of the parameters did not complete: ") +
            RestoreLeftWords(recordBytesSent),
        wxT("Your parameters are in the backup ") + backup + wxT("\n\n") + kRestoreSteps +
            wxT(" Start flashpad again to do so; do not tick \"Save config(vkp)\" before you connect. ") +
            kBackupKeeper);
}

// Always described as Incomplete and worded for a close, so the steps begin with starting the
// program again.
void TellIncompleteFirmware(const wxString& backup)
{
    NoticeWithoutParent(wxT("The firmware update did not complete.\n\n") +
                            BoxText(FirmwareNotWrittenWords(FirmwareLeft::Incomplete, backup, TellingAt::Close)),
                        wxT("Firmware update incomplete"), wxICON_ERROR);
}

// Names the close or the abort in the question and title; No is the default answer, and the result
// is true only when the user agrees to stop.
bool AskToStopDuringTheImage(ImageStop stop, const wxString& backup)
{
    const bool close = stop == ImageStop::Close;
    wxString question = wxString(wxT("The new firmware is being written. If you ")) + (close ? wxT("close") : wxT("abort")) +
                        wxT(" now, the update stops: the ESC keeps an incomplete firmware and starts only its boot "
                            "loader until an update ends whole.");
    if (!backup.empty())
        question += wxT("\n\nYour parameters are in the backup ") + backup + wxT(".");
    question += close ? wxT("\n\nClose all the same?") : wxT("\n\nAbort all the same?");
    return AskWithoutParent(question, close ? wxT("Close during the update") : wxT("Abort the update"),
                            AnswerByDefault::No);
}
