/*
 * Turns a port open refused with EACCES into advice naming the group that owns the character
 * device, offered only when that group may both read and write it. GroupName asks the group
 * database through the reentrant lookup, and PortPermissionHint wraps the same advice for a
 * console line.
 */
#include "PortPermission.h"

#include <cerrno>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The group's name, or its number when the group database has no entry.
std::string GroupName(gid_t gid)
{
    // sysconf gives -1 when the system suggests no size, and 4096 bytes are used then.
    long size = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 4096);
    group entry{};
    group* found = nullptr;
    // ERANGE means the buffer was too small, so doubling it retries until the entry fits; when
    // there is no entry, found stays null and the number is returned.
    while (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found && found->gr_name)
        return found->gr_name;
    return std::to_string(static_cast<unsigned long>(gid));
}

}  // namespace

std::string PortPermissionAdvice(const char* device, int error)
{
    if (error != EACCES)
        return "";
    struct stat info {};
    if (stat(device, &info) != 0 || !S_ISCHR(info.st_mode))
        return "";
    // Joining the group helps only when the group may read and write.
    if ((info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return "";
    const std::string group = GroupName(info.st_gid);
    return "the device belongs to group \"" + group + "\": add your user to that group, e.g. sudo usermod -aG " +
           group + " $USER, then log in again";
}

std::string PortPermissionHint(const char* device, int error)
{
    const std::string advice = PortPermissionAdvice(device, error);
    return advice.empty() ? advice : " (" + advice + ")";
}
