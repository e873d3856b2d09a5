// Ports that do not open, one reason each, for a job of either program: the
// working folder gets "comm.cfg" and a serial device map (named by
// ESC_SERIAL_MAP) that lead the job's open into the trouble.
#pragma once

#include <string>

enum class PortTrouble {
    NoSuchDevice,  // COM7 maps to a path where nothing is
    Directory,     // COM7 maps to a folder
    Busy,          // COM7 maps to a terminal another program holds, with the lock every program takes
    NotInMap,      // "comm.cfg" names COM8, which the map lacks
    OtherGroup,    // COM7 maps to a terminal of a group the user is not in (open as an ordinary user)
    UnpluggedById, // "comm.cfg" names a 110-byte by-id path whose adapter is unplugged
};

struct PortTroubleCase {
    const char* name;
    PortTrouble trouble;
};

extern const PortTroubleCase kPortTroubles[6];

class PortTroubleSetup {
public:
    // `folder`: the working folder, where the jobs read "comm.cfg".
    PortTroubleSetup(PortTrouble trouble, const std::string& folder);
    ~PortTroubleSetup();
    PortTroubleSetup(const PortTroubleSetup&) = delete;
    PortTroubleSetup& operator=(const PortTroubleSetup&) = delete;

    // False when the trouble could not be set up.
    bool Ok() const { return m_ok; }

    // Whether the open must run as an ordinary user (AsUnprivilegedUser) to fail.
    bool NeedsOrdinaryUser() const { return m_trouble == PortTrouble::OtherGroup; }

    // What an open-failure box adds below its own text: the port, the device
    // it maps to, the system's reason and, for a refused permission, the fix.
    const std::string& Lines() const { return m_lines; }

private:
    PortTrouble m_trouble;
    bool m_ok = false;
    int m_master = -1;  // the terminal's other side
    int m_holder = -1;  // the other program's open of the terminal
    std::string m_lines;
};
