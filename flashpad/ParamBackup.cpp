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

// The whole content of a regular file; false for anything else (a pipe or a
// device must not hold the window).
bool ReadRegularFile(const std::string& name, std::string& bytes)
{
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[4096];
    ssize_t got = 0;
    while (regular && (got = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<size_t>(got));
    close(fd);
    return regular && got == 0;
}

// Copies the backup that is about to be replaced to the previous copy's name.
// A copy rather than a rename, so that the backup stays under its own name
// until the new one takes it. True when the previous copy holds it.
bool KeepAsPrevious(const std::string& name, const std::string& previous)
{
    std::string bytes;
    if (!ReadRegularFile(name, bytes))
        return false;
    return SaveWholeFile(previous, [&](FILE* file) {
               return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
           }).Ok();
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

int SaveParamBackup(const Boot_Header_tag& hw, const EEConfig_tag& record, const BackupNotice& notice)
{
    const std::string name = ParamBackupName(hw);
    const std::string previous = PreviousParamBackupName(hw);
    // Saved as File > Save saves a file: the new record replaces the backup
    // only once it is whole on the disk, and the former backup becomes the
    // previous copy only then. A failed previous copy is not reported: the
    // new record still replaces the backup.
    bool previousKept = false;
    const FileSaveResult saved = SaveWholeFile(
        name, [&](FILE* file) { return std::fwrite(&record, sizeof record, 1, file) == 1 && std::fflush(file) == 0; },
        [&] { previousKept = KeepAsPrevious(name, previous); });
    const std::string folder = FolderForMessages(saved.folder);
    switch (saved.status) {
    case FileSaveStatus::Saved:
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
