#include "UpdateNotices.h"

#include "ParamBackup.h"
#include "ParentlessBoxes.h"
#include "TextOfBytes.h"
#include "UnfinishedWriteBox.h"

#include <wx/msgdlg.h>

#include <filesystem>

namespace {

const wxString kBackupKeeper =
    wxT("A connect with \"Save config(vkp)\" ticked replaces this backup with what the ESC holds.");

// How to write the backup to the controller once it holds a whole firmware.
const wxString kRestoreSteps =
    wxT("To write them back: load the backup in tunedesk (File > Load) and press Write, or connect with "
        "\"Save config(vkp)\" unticked, tick it, load the update file, press Update and answer Yes.");

wxString Joined(const std::vector<wxString>& paragraphs, const wxString& between)
{
    wxString text;
    for (const wxString& paragraph : paragraphs) {
        if (!text.empty())
            text += between;
        text += paragraph;
    }
    return text;
}

}  // namespace

wxString BackupPathText(const Boot_Header_tag& hw)
{
    const std::string name = ParamBackupName(hw);
    std::error_code unknown;
    const std::string path = std::filesystem::absolute(name, unknown).string();
    return TextOfBytes(unknown ? name : path);
}

std::vector<wxString> FirmwareNotWrittenWords(FirmwareLeft left, const wxString& backup, TellingAt at)
{
    std::vector<wxString> words;
    if (left == FirmwareLeft::Untouched)
        words.push_back(wxT("Nothing of the new firmware was sent: the ESC keeps its firmware."));
    else
        words.push_back(wxT("The ESC now holds an incomplete firmware and starts only its boot loader, which "
                            "takes a new update."));
    words.push_back(wxString(wxT("To update it, ")) + (at == TellingAt::Close ? wxT("start the FW-Updater again, ") : wxT("")) +
                    wxT("connect with \"Save config(vkp)\" unticked, load the update file (File > Load) and press "
                        "Update."));
    if (!backup.empty())
        words.push_back(wxT("Your parameters are in the backup ") + backup +
                        wxT(". The update writes them back when you choose the restore: \"Save config(vkp)\" ticked "
                            "when you press Update, and Yes to use the saved configuration. ") +
                        kBackupKeeper);
    return words;
}

wxString FailedFirmwareText(bool toolTooOld, FirmwareLeft left, const wxString& backup)
{
    return (toolTooOld ? wxT("Tool to Old?\n") : wxT("")) +
           Joined(FirmwareNotWrittenWords(left, backup, TellingAt::Log), wxT("\n")) + wxT("\n");
}

wxString RestoreLeftWords(bool recordBytesSent)
{
    // The record the write left unchanged is the one the new firmware
    // started with, not the user's.
    return recordBytesSent ? wxT("the ESC may now hold a partial parameter record.")
                           : wxT("no parameter was sent to the ESC, so it most likely holds the new firmware's "
                                 "factory defaults, not your parameters.");
}

wxString FailedRestoreText(bool recordBytesSent, const wxString& backup)
{
    return wxT("The firmware was written, but the parameters were not written back: ") +
           RestoreLeftWords(recordBytesSent) + wxT("\nYour parameters are in the backup ") + backup + wxT("\n") +
           kRestoreSteps + wxT("\n") + kBackupKeeper + wxT("\n");
}

void TellUnfinishedRestore(bool recordBytesSent, const wxString& backup)
{
    TellUnfinishedParameterWrite(
        wxT("The new firmware was written whole, but the restore of the parameters did not complete: ") +
            RestoreLeftWords(recordBytesSent),
        wxT("Your parameters are in the backup ") + backup + wxT("\n\n") + kRestoreSteps +
            wxT(" Start the FW-Updater again to do so; do not tick \"Save config(vkp)\" before you connect. ") +
            kBackupKeeper);
}

void TellIncompleteFirmware(const wxString& backup)
{
    NoticeWithoutParent(wxT("The firmware update did not complete.\n\n") +
                            Joined(FirmwareNotWrittenWords(FirmwareLeft::Incomplete, backup, TellingAt::Close),
                                   wxT("\n\n")),
                        wxT("Firmware update incomplete"), wxICON_ERROR);
}
