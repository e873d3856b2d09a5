#include "CommCfg.h"

#include "FileSave.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

const char kCommCfgFileName[] = "comm.cfg";
const char kNoValidPort[] = "no valid COM-Port";

namespace {

void Preset(char* buffer, std::size_t size)
{
    std::memset(buffer, 0, size);
    std::snprintf(buffer, size, "%s", kNoValidPort);
}

// Reads the first line into `buffer` (at most size - 1 bytes, line end
// included when it fits); the preset stays when there is nothing to read.
void ReadFirstLine(char* buffer, std::size_t size)
{
    Preset(buffer, size);
    FILE* file = std::fopen(kCommCfgFileName, "r");
    if (!file)
        return;
    if (!std::fgets(buffer, static_cast<int>(size), file) || std::ferror(file)) {
        // fgets leaves the buffer alone at the end of an empty file, but not
        // after a read error.
        Preset(buffer, size);
    }
    std::fclose(file);
}

}  // namespace

std::string ReadPortNameForDialog()
{
    char buffer[kDialogPortNameMax + 1];
    ReadFirstLine(buffer, sizeof buffer);
    return buffer;
}

void ReadPortNameForJob(char (&portName)[kJobPortNameSize])
{
    ReadFirstLine(portName, kJobPortNameSize);
}

bool WritePortName(const std::string& name, int* error)
{
    const std::size_t size = std::min(name.size(), kWrittenPortNameMax);
    // Saved as an editor saves a file: a write that fails keeps the earlier
    // name, and a comm.cfg that is a link stays one.
    const FileSaveResult saved = SaveWholeFile(kCommCfgFileName, [&](FILE* file) {
        return std::fwrite(name.data(), 1, size, file) == size && std::fflush(file) == 0;
    });
    if (!saved.Ok() && error)
        *error = saved.error;
    return saved.Ok();
}
