#include "FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The names of the file's extended attributes, as far as this user may see
// them; a file system that keeps none gives an empty list. False, with errno
// telling why, when they cannot be listed.
bool AttributeNames(int fd, std::vector<std::string>& names)
{
    names.clear();
    for (;;) {
        const ssize_t size = flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        std::string list(static_cast<size_t>(size), '\0');
        const ssize_t got = flistxattr(fd, list.data(), list.size());
        if (got < 0) {
            if (errno == ERANGE)  // one was added in between
                continue;
            return false;
        }
        for (size_t at = 0; at < static_cast<size_t>(got);) {
            const size_t end = list.find('\0', at);
            names.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return true;
    }
}

bool AttributeValue(int fd, const std::string& name, std::string& value)
{
    for (;;) {
        const ssize_t size = fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.assign(static_cast<size_t>(size), '\0');
        const ssize_t got = fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Sets the attribute, or finds it set already: a security module may give a
// new file the very label that this user may not set.
bool CarryAttribute(int fd, const std::string& name, const std::string& value)
{
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0)
        return true;
    const int refusal = errno;
    std::string present;
    if (AttributeValue(fd, name, present) && present == value)
        return true;
    errno = refusal;
    return false;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool TakeGroupModeAndAttributes(int fd, int model, const struct stat& modelStatus)
{
    if (fchown(fd, static_cast<uid_t>(-1), modelStatus.st_gid) != 0)
        return false;
    std::vector<std::string> wanted, present;
    if (!AttributeNames(model, wanted) || !AttributeNames(fd, present))
        return false;
    for (const std::string& name : present)
        if (!Contains(wanted, name) && fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA)
            return false;
    std::string value;
    for (const std::string& name : wanted)
        if (!AttributeValue(model, name, value) || !CarryAttribute(fd, name, value))
            return false;
    // Last, as a change of group may have cut the permissions, and an access
    // list sets them too.
    const mode_t mode = modelStatus.st_mode & 07777;
    if (fchmod(fd, mode) != 0)
        return false;
    // The system may drop what this user may not give: a set-group-id bit
    // with a group they are not in.
    struct stat taken;
    if (fstat(fd, &taken) != 0)
        return false;
    if (taken.st_gid != modelStatus.st_gid || (taken.st_mode & 07777) != mode) {
        errno = EPERM;
        return false;
    }
    return true;
}
