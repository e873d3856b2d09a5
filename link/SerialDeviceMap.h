// Our stand-in for the system's serial device map: which USB serial adapters
// this machine has, under the COM names the programs show and store.
//
// On Linux the adapters are /dev/ttyUSB<n> (COM<n+1>) and /dev/ttyACM<n>
// (COM<n+101>), listed as "\Device\VCP0".. in that order (USB before ACM, each
// by number). The environment variable ESC_SERIAL_MAP replaces the scan with a
// file of lines "<value name> <port text> <device path>", e.g.
//   \Device\VCP0 COM7 /dev/pts/4
// so that a COM name can point at any device, a pseudo-terminal included.
#pragma once

#include <string>
#include <vector>

// The value names the scan hands out and the connection dialog looks for:
// "\Device\VCP0" .. "\Device\VCP15".
constexpr int kSerialMapSize = 16;

// The map's value name at `index`: "\Device\VCP<index>".
std::string SerialMapValueName(int index);

struct SerialMapEntry {
    std::string valueName;  // "\Device\VCP0" .. "\Device\VCP15"
    std::string portText;   // "COM7"
    std::string device;     // "/dev/ttyUSB6"
};

// Fills `out` with the map's entries in value-name order. Returns false when
// the map cannot be read (a substitute file that does not open); `out` is then
// left empty.
bool ReadSerialDeviceMap(std::vector<SerialMapEntry>& out);

// The device a port name opens: a name beginning with "com" in any case is
// looked up by its port text (case-insensitively) in the map and gives that
// entry's device; a COM name the map lacks gives an empty string. Any other
// name is returned as it stands.
std::string ResolvePortName(const std::string& name);
