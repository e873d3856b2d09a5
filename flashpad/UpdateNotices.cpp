#include "UpdateNotices.h"

#include "ParamBackup.h"
#include "ParentlessBoxes.h"
#include "TextOfBytes.h"

#include <wx/msgdlg.h>

#include <filesystem>

namespace {

const wxString kBackupKeeper =
    wxT("A connect with \"Save config(vkp)\" ticked replaces this backup with what the ESC holds.");

}  // namespace

wxString BackupPathText(const Boot_Header_tag& hw)
{
    const std::string name = ParamBackupName(hw);
    std::error_code unknown;
    const std::string path = std::filesystem::absolute(name, unknown).string();
    return TextOfBytes(unknown ? name : path);
}

wxString FailedRestoreText(bool recordBytesSent, const wxString& backup)
{
    const wxString holds = recordBytesSent ? wxT("the ESC may now hold a partial parameter record.")
                                           : wxT("the ESC most likely holds the new firmware's factory defaults.");
    return wxT("The firmware was written, but the parameters were not written back: ") + holds +
           wxT("\nYour parameters are in the backup ") + backup +
           wxT("\nTo write them back: load the backup in tunedesk (File > Load) and press Write, or connect with "
               "\"Save config(vkp)\" unticked, tick it, load the update file, press Update and answer Yes.\n") +
           kBackupKeeper + wxT("\n");
}

wxString UnfinishedRestoreSteps(bool recordBytesSent, const wxString& backup)
{
    // The record the write left unchanged is the one the new firmware
    // started with, not the user's.
    const wxString holds = recordBytesSent
                               ? wxT(".")
                               : wxT(": the ESC most likely holds the new firmware's factory defaults, not your "
                                     "parameters.");
    return wxT("The new firmware was written whole; only the restore of the parameters did not complete") + holds +
           wxT("\n\n"
               "To write the backup to the ESC, start the FW-Updater and connect without ticking \"Save "
               "config(vkp)\": a connect with it ticked replaces the backup. Then tick it, load the update file, "
               "press Update and answer Yes to use the saved configuration. Or load the backup in tunedesk "
               "(File > Load) and press Write.\n\nBackup: ") +
           backup;
}

void TellIncompleteFirmware(const wxString& backup)
{
    wxString message =
        wxT("The firmware update did not complete: the ESC now holds an incomplete firmware and starts only its "
            "boot loader, which takes a new update.\n\n"
            "To update it, start the FW-Updater again, connect, load the update file (File > Load) and press "
            "Update.");
    if (!backup.empty())
        message += wxT("\n\nYour parameters are in the backup ") + backup +
                   wxT(". The update writes them back when you choose the restore: \"Save config(vkp)\" ticked when "
                       "you press Update, and Yes to use the saved configuration. ") +
                   kBackupKeeper;
    NoticeWithoutParent(message, wxT("Firmware update incomplete"), wxICON_ERROR);
}
