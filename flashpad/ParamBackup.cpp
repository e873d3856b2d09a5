#include "ParamBackup.h"

#include "FileSave.h"
#include "TextOfBytes.h"
#include "WorkingFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kNoticeCaption[] = "Selected file";

std::string NameFor(const Boot_Header_tag& hw, const char* suffix)
{
    char name[64];
    std::snprintf(name, sizeof name, "%d#%10.10X%s.vkp", static_cast<int>(hw.SN), static_cast<unsigned>(hw.ID), suffix);
    return name;
}

// "<what>\n\nPath: <folder>\n<the system's reason>.", then `more`: what went
// wrong with which file, where, and why, as the configuration program's file
// boxes tell it.
void Tell(const BackupNotice& notice, const std::string& what, const std::string& folder, int error,
          const std::string& more = "")
{
    if (notice)
        notice(wxString::Format("%s\n\nPath: %s\n%s.%s", TextOfBytes(what), TextOfBytes(folder),
                                std::strerror(error ? error : EIO), TextOfBytes(more)),
               kNoticeCaption);
}

// Reads the whole of the open file; false, with errno telling why, when a
// read failed.
bool ReadAll(int fd, std::string& bytes)
{
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<size_t>(got));
    return got == 0;
}

// Why a file could only be written over, in the words of the log.
const char* InPlaceCauseText(InPlaceCause cause)
{
    switch (cause) {
    case InPlaceCause::NotARegularFile:
        return "it is not a regular file";
    case InPlaceCause::AnotherUsersFile:
        return "it is another user's file";
    case InPlaceCause::SecondName:
        return "it has a second name";
    case InPlaceCause::FolderTakesNoNewFile:
        return "its folder takes no new file";
    case InPlaceCause::RightsNotTaken:
        return "a new file cannot take the backup's group, permissions or access list";
    case InPlaceCause::CannotBeRenamedOver:
        return "it cannot be replaced by a new file";
    case InPlaceCause::None:
        break;
    }
    return "it can only be written over";
}

// Why a copy was not saved, in the words of the log.
std::string WhyNotSaved(const FileSaveResult& copy)
{
    if (copy.status == FileSaveStatus::OpenToMore)
        return std::string("that file may be read or changed by more people than the backup (") +
               InPlaceCauseText(copy.inPlaceBecause) + ")";
    return std::strerror(copy.error);
}

// Copies the backup that is about to be replaced to the previous copy's name.
// A copy rather than a rename, so that the backup stays under its own name
// until the new one takes it; the copy takes the backup's group, permissions
// and extended attributes, so that it is open to no one whom the backup is
// closed to. Returns "" when the previous copy holds the backup, or when there
// is no backup to keep (none, or a pipe or a device, which must not hold the
// window); else why it could not be kept.
std::string KeepAsPrevious(const std::string& name, const std::string& previous)
{
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? "" : std::strerror(errno);
    struct stat info;
    std::string bytes;
    std::string lost;
    if (fstat(fd, &info) != 0 || (S_ISREG(info.st_mode) && !ReadAll(fd, bytes))) {
        lost = std::strerror(errno);
    } else if (S_ISREG(info.st_mode)) {
        const FileSaveResult copy = SaveCopyOf(fd, previous, [&](FILE* file) {
            return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
        });
        if (!copy.Ok())
            lost = WhyNotSaved(copy);
    }
    close(fd);
    return lost;
}

}  // namespace

std::string ParamBackupName(const Boot_Header_tag& hw)
{
    return NameFor(hw, "");
}

std::string PreviousParamBackupName(const Boot_Header_tag& hw)
{
    return NameFor(hw, "_old");
}

int SaveParamBackup(const Boot_Header_tag& hw, const EEConfig_tag& record, const BackupNotice& notice,
                    wxString* previousCopyLost)
{
    const std::string name = ParamBackupName(hw);
    const std::string previous = PreviousParamBackupName(hw);
    // Saved as File > Save saves a file: the new record replaces the backup
    // only once it is whole on the disk, and the former backup becomes the
    // previous copy only then. The new record replaces the backup even where
    // the previous copy failed: it is what an update writes back.
    bool previousKept = false;
    std::string previousLost;
    const FileSaveResult saved = SaveWholeFile(
        name, [&](FILE* file) { return std::fwrite(&record, sizeof record, 1, file) == 1 && std::fflush(file) == 0; },
        [&] {
            previousLost = KeepAsPrevious(name, previous);
            previousKept = previousLost.empty();
        });
    const std::string folder = FolderForMessages(saved.folder);
    switch (saved.status) {
    case FileSaveStatus::Saved:
        if (!previousLost.empty() && previousCopyLost)
            *previousCopyLost = wxString::Format("The earlier backup could not be kept as %s: %s\n",
                                                 TextOfBytes(previous), previousLost);
        return 1;
    case FileSaveStatus::CannotOpen:
        Tell(notice, "Can't open for Write " + name, folder, saved.error);
        return -1;
    case FileSaveStatus::WriteFailed: {
        std::string cut;
        if (saved.earlierContentLost)
            cut = "\n\nIt was written over in place and no longer holds the earlier backup" +
                  (previousKept ? ", which is kept as " + previous : std::string()) + ".";
        Tell(notice, "Can't write the whole record to " + name, folder, saved.error, cut);
        return 0;
    }
    case FileSaveStatus::RenameFailed:
    case FileSaveStatus::OpenToMore:  // copies only
        Tell(notice, "Can't rename the new backup to " + name, folder, saved.error);
        return -1;
    }
    return -1;
}

int LoadParamBackup(const Boot_Header_tag& hw, EEConfig_tag& record, const BackupNotice& notice)
{
    const std::string name = ParamBackupName(hw);
    FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        const int error = errno;
        Tell(notice, "Can't open for Read: " + name, WorkingFolderForMessages(), error);
        return -1;
    }
    const size_t blocks = std::fread(&record, sizeof record, 1, file);
    std::fclose(file);
    return static_cast<int>(blocks);
}
