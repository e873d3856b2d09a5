// Loading and saving the parameter record as a configuration file: the raw
// 386 bytes (".vkp") or Intel HEX text (".hex"). Loading tells the two apart
// by the first byte (':' is Intel HEX), saving by the name. A load changes
// the record only when the file gave all of it; a save writes only a target
// this user may write, and replaces it only when every byte reached the disk,
// except where it writes the target in place. Every failure says why, in the
// system's words.
#pragma once

#include "Records.h"

#include <cstdio>
#include <functional>
#include <string>

constexpr unsigned int kConfigRecordSize = sizeof(EEConfig_tag);

enum class ConfigFileFormat { Raw, IntelHex };

enum class ConfigFileStatus {
    Ok,
    CannotOpen,   // the file (for a save: the file or its folder) could not be opened
    ReadFailed,
    Incomplete,   // the file does not hold all bytes of the record
    Malformed,    // an Intel HEX line the reader cannot take
    WriteFailed,  // a write, the flush, the close or the final rename failed
};

struct ConfigFileResult {
    ConfigFileStatus status = ConfigFileStatus::Ok;
    ConfigFileFormat format = ConfigFileFormat::Raw;
    std::string message;  // what to tell the user, the system's reason included; empty on success
    int error = 0;        // the system's reason (an errno value); 0 on success
    bool Ok() const { return status == ConfigFileStatus::Ok; }
};

// Intel HEX only when the name ends in exactly ".hex" or ".HEX".
ConfigFileFormat SaveFormatForName(const std::string& path);

// "Can't open <path>\nPath: <folder>\nName: <name>", the open-failure notice,
// then, after an empty line, the system's reason for `error` (an errno value).
std::string CannotOpenMessage(const std::string& path, int error);

// Loads path into record. `afterRawOpen` runs for a raw file after it was
// opened and before anything is read from it.
ConfigFileResult LoadConfigFile(const std::string& path, EEConfig_tag& record,
                                const std::function<void()>& afterRawOpen = {});

// Saves record to the file that path names as an editor would (see
// FileSave.h): through symbolic links, only into a file this user may write,
// by a new file that replaces this user's own regular file once it is whole,
// and in place for another user's file, a file whose group or permissions a
// new file cannot take, a file with other hard links, a device, a pipe, or
// where the folder refuses the new file or the rename. A failed write in
// place says that the file lost its earlier content.
ConfigFileResult SaveConfigFile(const std::string& path, const EEConfig_tag& record);

// Writes the record to an open stream in the given format and flushes it;
// false when any write or the flush failed (errno tells why).
bool WriteConfigStream(FILE* file, ConfigFileFormat format, const EEConfig_tag& record);
