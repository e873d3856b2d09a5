// "comm.cfg" in the working directory: one line, the name of the port every
// job opens, written by the connection dialog and read again by each job.
#pragma once

#include <cstddef>
#include <string>

extern const char kCommCfgFileName[];  // "comm.cfg"
extern const char kNoValidPort[];      // "no valid COM-Port", shown and used when there is no file

constexpr std::size_t kDialogPortNameMax = 48;  // bytes the dialog shows
constexpr std::size_t kJobPortNameSize = 40;    // a job's buffer: 39 bytes and the terminator
constexpr std::size_t kWrittenPortNameMax = 50; // bytes OK writes

// The first line of the file as the dialog reads it: at most 48 bytes, taken as
// they are (a line end within them stays), or kNoValidPort when the file is
// missing or empty.
std::string ReadPortNameForDialog();

// The port name a worker job opens: the first line of the file, at most 39
// bytes taken as they are (a line end within them stays), or kNoValidPort when
// the file is missing or empty. Always terminated.
void ReadPortNameForJob(char (&portName)[kJobPortNameSize]);

// Replaces the file with the first 50 bytes of `name`, no line end. Returns
// false when the file cannot be created or written, with the system's error
// number in `error` when given.
bool WritePortName(const std::string& name, int* error = nullptr);
