#include "ParamBackup.h"

#include "TextOfBytes.h"
#include "WorkingFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const char kNoticeCaption[] = "Selected file";

std::string NameFor(const Boot_Header_tag& hw, const char* suffix)
{
    char name[64];
    std::snprintf(name, sizeof name, "%d#%10.10X%s.vkp", static_cast<int>(hw.SN), static_cast<unsigned>(hw.ID), suffix);
    return name;
}

// "<opening>\n\nPath: <working folder>\n<the system's reason>.": which file,
// where, and why, as the configuration program's file boxes tell it.
void TellCannotOpen(const BackupNotice& notice, const char* opening, const std::string& name, int error)
{
    if (notice)
        notice(wxString::Format("%s%s\n\nPath: %s\n%s.", opening, name, TextOfBytes(WorkingFolderForMessages()),
                                std::strerror(error ? error : EIO)),
               kNoticeCaption);
}

bool FileExists(const std::string& name)
{
    return access(name.c_str(), F_OK) == 0;
}

// Writes the record and makes sure it reached the disk; false when any of it
// did not.
bool WriteWhole(FILE* file, const EEConfig_tag& record)
{
    bool whole = std::fwrite(&record, sizeof record, 1, file) == 1;
    whole = std::fflush(file) == 0 && whole;
    whole = fsync(fileno(file)) == 0 && whole;
    return whole;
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
    // The record goes to a file of its own first: the backup and its previous
    // copy change only once the new record is whole on the disk, so a failed
    // write never costs the last good backup.
    const std::string fresh = name + ".new";
    auto cannotWrite = [&](int error) {
        TellCannotOpen(notice, "Can't open for Write ", name, error);
        return -1;
    };

    FILE* file = std::fopen(fresh.c_str(), "wb");
    if (!file)
        return cannotWrite(errno);
    bool whole = WriteWhole(file, record);
    whole = std::fclose(file) == 0 && whole;
    if (!whole) {
        std::remove(fresh.c_str());
        return 0;
    }

    // A failed rename of the former backup is not fatal: the new record still
    // replaces it, and the previous copy stays an older one.
    const bool rotated = FileExists(name) && std::rename(name.c_str(), previous.c_str()) == 0;
    if (std::rename(fresh.c_str(), name.c_str()) != 0) {
        const int error = errno;
        std::remove(fresh.c_str());
        if (rotated)
            std::rename(previous.c_str(), name.c_str());
        return cannotWrite(error);
    }
    return 1;
}

int LoadParamBackup(const Boot_Header_tag& hw, EEConfig_tag& record, const BackupNotice& notice)
{
    const std::string name = ParamBackupName(hw);
    FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        TellCannotOpen(notice, "Can't open for Read: ", name, errno);
        return -1;
    }
    const size_t blocks = std::fread(&record, sizeof record, 1, file);
    std::fclose(file);
    return static_cast<int>(blocks);
}
