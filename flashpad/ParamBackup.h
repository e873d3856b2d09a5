// Parameter backups: one copy of a controller's parameter record per controller
// (serial number and hardware identifier) in the working folder, plus the copy
// it replaced.
#pragma once

#include "Records.h"

#include <wx/string.h>

#include <functional>
#include <string>

// "1234#00000ABCDE.vkp": the serial number as a signed decimal number, the
// hardware identifier as ten upper-case hex digits.
std::string ParamBackupName(const Boot_Header_tag& hw);
// "1234#00000ABCDE_old.vkp": the backup that the last save replaced.
std::string PreviousParamBackupName(const Boot_Header_tag& hw);

// Shows a failure to the user (a message box with an OK button in the window).
using BackupNotice = std::function<void(const wxString& message, const wxString& caption)>;

// Writes the record as the controller's backup, the former backup becoming the
// previous copy, as File > Save saves a file (FileSave.h). Returns 1 when the
// whole record was stored, 0 when the write came out short, -1 when the file
// cannot be created or the new file cannot take the backup's name. Each
// failure tells `notice` what failed with the backup's name, an empty line,
// "Path: " and the folder where it failed, and the system's reason: "Can't open
// for Write <name>" when it cannot be created, "Can't write the whole record to
// <name>" when the write came out short, "Can't rename the new backup to
// <name>" when the rename failed. A short write keeps both earlier files, unless
// the backup was written over in place (the notice then says that it is cut); a
// failed rename keeps the former backup under its name, and as the previous
// copy as well.
//
// The previous copy is open to no one whom the backup it keeps was closed to
// (FileSave.h, SaveCopyOf). Where it cannot be made (a folder that takes no new
// file, a full disk, a previous copy that cannot be replaced, or one that can
// only be written over and lets someone do more than the backup), the new
// record still replaces the backup, and `previousCopyLost`, where given,
// receives the line for the progress log that says so: "The earlier backup
// could not be kept as <previous copy's name>: <why>\n", the system's reason,
// or "that file may be read or changed by more people than the backup (<why
// it can only be written over>)". It is left as it was otherwise.
int SaveParamBackup(const Boot_Header_tag& hw, const EEConfig_tag& record, const BackupNotice& notice,
                    wxString* previousCopyLost = nullptr);

// Reads the controller's backup into the record. Returns 1 when all 386 bytes
// were read, 0 when the file is shorter (the record then holds the bytes read,
// followed by its earlier content), -1 when the file cannot be opened (after
// telling `notice` "Can't open for Read: <name>\n", an empty line, the working
// folder and the system's reason).
int LoadParamBackup(const Boot_Header_tag& hw, EEConfig_tag& record, const BackupNotice& notice);
