#include "CommCfg.h"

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
    FILE* file = std::fopen(kCommCfgFileName, "w");
    if (!file) {
        if (error)
            *error = errno;
        return false;
    }
    const std::size_t size = std::min(name.size(), kWrittenPortNameMax);
    bool written = std::fwrite(name.data(), 1, size, file) == size;
    int writeError = errno;
    // The bytes may reach the disk only now (a full disk, a quota).
    if (std::fclose(file) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written && error)
        *error = writeError ? writeError : EIO;  // a short write need not set errno
    return written;
}
