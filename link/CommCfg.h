// "comm.cfg" in the working directory: one line, the name of the port every
// job opens, written by the connection dialog and read again by each job.
#pragma once

#include <climits>
#include <cstddef>
#include <string>

extern const char kCommCfgFileName[];  // "comm.cfg"
// "no valid COM-Port": what the dialog shows and a job gets when the file
// names no port. It names none itself: a job opens nothing for it.
extern const char kNoValidPort[];

// The longest port name in bytes: a name is a device path (a stable
// /dev/serial/by-id/ name runs past 100 bytes), and the system opens no
// longer path.
constexpr std::size_t kPortNameMax = PATH_MAX - 1;

// The first line of the file as the dialog shows it and every job opens it:
// its bytes as they are without the line end ("\n" or "\r\n") that ends it.
// kNoValidPort when the file is missing or empty, when its first line is
// empty, or when that line is longer than kPortNameMax (no job opens a part
// of a name, nor anything for kNoValidPort, also when the file holds it with
// a line end).
std::string ReadPortName();

// Whether OK may write `name`: at most kPortNameMax bytes.
bool PortNameFits(const std::string& name);

// Why OK could not write the file.
struct PortNameNotSaved {
    int error = 0;                 // the system's reason (an errno value)
    std::string folder;            // where the write failed, as the boxes name it: the working folder, or
                                   // the folder of the file that comm.cfg links to
    bool earlierNameLost = false;  // written over in place, the file no longer holds the name it held
};

// Replaces the file with `name`, no line end. Returns false when the file
// cannot be created or written, telling why in `why` when given. A file that
// only writing in place keeps (another owner's, one with a second name, one
// mounted on its own) is written over, and may then lose the name it held.
bool WritePortName(const std::string& name, PortNameNotSaved* why = nullptr);
