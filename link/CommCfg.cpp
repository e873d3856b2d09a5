#include "CommCfg.h"

#include "FileSave.h"
#include "WorkingFolder.h"

#include <cerrno>
#include <cstdio>
#include <vector>

const char kCommCfgFileName[] = "comm.cfg";
const char kNoValidPort[] = "no valid COM-Port";

namespace {

// The line's length without its line end ("\n" or "\r\n").
std::size_t LengthWithoutLineEnd(const std::string& line)
{
    std::size_t length = line.size();
    if (length > 0 && line[length - 1] == '\n') {
        --length;
        if (length > 0 && line[length - 1] == '\r')
            --length;
    }
    return length;
}

}  // namespace

std::string ReadPortName()
{
    FILE* file = std::fopen(kCommCfgFileName, "r");
    if (!file)
        return kNoValidPort;
    // Room for the longest name, "\r\n" and the terminator: a line that
    // fills it without ending in it is longer than any name.
    std::vector<char> buffer(kPortNameMax + 3, '\0');
    // An empty file, or one that fails to read, names nothing.
    const bool read = std::fgets(buffer.data(), static_cast<int>(buffer.size()), file) && !std::ferror(file);
    std::fclose(file);
    if (!read)
        return kNoValidPort;
    // The line end that an editor or `echo` puts after the name is no part
    // of it; a line with nothing before it names nothing, as an empty file.
    std::string line = buffer.data();
    line.resize(LengthWithoutLineEnd(line));
    return !line.empty() && line.size() <= kPortNameMax ? line : kNoValidPort;
}

bool PortNameFits(const std::string& name)
{
    return name.size() <= kPortNameMax;
}

bool WritePortName(const std::string& name, PortNameNotSaved* why)
{
    const std::size_t size = name.size();
    // Saved as an editor saves a file: a write that fails keeps the earlier
    // name, and a comm.cfg that is a link stays one.
    const FileSaveResult saved = SaveWholeFile(kCommCfgFileName, [&](FILE* file) {
        return std::fwrite(name.data(), 1, size, file) == size && std::fflush(file) == 0;
    });
    if (!saved.Ok() && why) {
        why->error = saved.error;
        why->folder = FolderForMessages(saved.folder);
        why->earlierNameLost = saved.earlierContentLost;
    }
    return saved.Ok();
}
