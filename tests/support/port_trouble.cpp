#include "port_trouble.h"

#include "by_id_path.h"
#include "temp_folder.h"
#include "unprivileged_user.h"

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const PortTroubleCase kPortTroubles[6] = {
    {"NoSuchDevice", PortTrouble::NoSuchDevice}, {"Directory", PortTrouble::Directory},
    {"Busy", PortTrouble::Busy},                 {"NotInMap", PortTrouble::NotInMap},
    {"OtherGroup", PortTrouble::OtherGroup},     {"UnpluggedById", PortTrouble::UnpluggedById},
};

namespace {

// A fresh pseudo-terminal: its other side in `master`, the path of the
// device a program opens as the result ("" on failure).
std::string OpenTerminal(int& master)
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return "";
    const char* path = ptsname(master);
    return path ? path : "";
}

std::string GroupOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    const group* entry = getgrgid(info.st_gid);
    return entry ? entry->gr_name : std::to_string(info.st_gid);
}

std::string PortLines(const std::string& port, const std::string& device, const std::string& reason)
{
    return "Port: \"" + port + "\"" + (device.empty() ? "" : " (\"" + device + "\")") + "\nReason: " + reason;
}

}  // namespace

PortTroubleSetup::PortTroubleSetup(PortTrouble trouble, const std::string& folder) : m_trouble(trouble)
{
    std::string device;
    std::string portName = trouble == PortTrouble::NotInMap ? "COM8" : "COM7";
    switch (trouble) {
    case PortTrouble::NoSuchDevice:
        device = folder + "/ttyUSB9";
        m_lines = PortLines("COM7", device, "No such file or directory");
        break;
    case PortTrouble::Directory:
        device = folder;
        m_lines = PortLines("COM7", device, "Is a directory");
        break;
    case PortTrouble::Busy:
        device = OpenTerminal(m_master);
        m_holder = device.empty() ? -1 : open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_holder < 0 || flock(m_holder, LOCK_EX | LOCK_NB) != 0)
            return;
        m_lines = PortLines("COM7", device, "Device or resource busy");
        break;
    case PortTrouble::NotInMap:
        device = folder + "/ttyUSB9";
        m_lines = PortLines("COM8", "", "no such port in the serial device map");
        break;
    case PortTrouble::OtherGroup: {
        device = OpenTerminal(m_master);
        // The group may use the terminal; the ordinary user is not in it:
        // "nobody" for a superuser run, else the owner without owner bits.
        const mode_t mode = S_IRGRP | S_IWGRP | (AsUnprivilegedUser::Superuser() ? S_IRUSR | S_IWUSR : 0);
        if (device.empty() || chmod(device.c_str(), mode) != 0)
            return;
        // The group of serial adapters, where the superuser may hand it over.
        if (const group* dialout = AsUnprivilegedUser::Superuser() ? getgrnam("dialout") : nullptr) {
            if (chown(device.c_str(), static_cast<uid_t>(-1), dialout->gr_gid) != 0)
                return;
        }
        // The ordinary user must reach "comm.cfg" and the map.
        if (chmod(folder.c_str(), 0755) != 0)
            return;
        const std::string group = GroupOf(device);
        m_lines = PortLines("COM7", device, "Permission denied") + "\nThe device belongs to group \"" + group +
                  "\": add your user to that group, e.g. sudo usermod -aG " + group + " $USER, then log in again.";
        break;
    }
    case PortTrouble::UnpluggedById:
        // The link stays when its adapter goes; the whole path is named.
        portName = MakeByIdPath(folder, folder + "/ttyUSB9", 110);
        if (portName.empty())
            return;
        m_lines = PortLines(portName, "", "No such file or directory");
        break;
    }
    const std::string map = folder + "/serial.map";
    const std::string commCfg = folder + "/comm.cfg";
    WriteWholeFile(map, "\\Device\\VCP0 COM7 " + device + "\n");
    WriteWholeFile(commCfg, portName);
    setenv("ESC_SERIAL_MAP", map.c_str(), 1);
    m_ok = chmod(map.c_str(), 0644) == 0 && chmod(commCfg.c_str(), 0644) == 0;
}

PortTroubleSetup::~PortTroubleSetup()
{
    if (m_holder >= 0)
        close(m_holder);
    if (m_master >= 0)
        close(m_master);
}
