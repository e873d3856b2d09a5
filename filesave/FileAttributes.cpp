#include "FileAttributes.h"

#include "AttributeReads.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// A read asks for the size and then reads, and another process may change the
// attributes in between: the read is tried again, this many times in all.
constexpr int kReadAttempts = 8;

// The bytes that `read(buffer, size)` writes, where a size of 0 asks for the
// length only (as the system's attribute calls do). False, with errno telling
// why, when a call failed or the bytes kept changing.
template <typename Read>
bool ReadWhole(const Read& read, std::string& bytes)
{
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        bytes.assign(static_cast<size_t>(size), '\0');
        // A length beyond the buffer (for an empty buffer, the answer to
        // another size query) means that they grew in between, as ERANGE does.
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0 && static_cast<size_t>(got) <= bytes.size()) {
            bytes.resize(static_cast<size_t>(got));
            return true;
        }
        if (got < 0 && errno != ERANGE)
            return false;
    }
    errno = EAGAIN;
    return false;
}

// The names of the file's extended attributes, as far as this user may see
// them; a file system that keeps none gives an empty list. False, with errno
// telling why, when they cannot be listed.
bool AttributeNames(int fd, std::vector<std::string>& names)
{
    names.clear();
    std::string list;
    if (!ReadWhole([fd](char* buffer, size_t size) { return attributeReads->list(fd, buffer, size); }, list))
        return errno == ENOTSUP;
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find('\0', at);
        if (end == std::string::npos)
            end = list.size();
        if (end > at)
            names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

// Sets the attribute, or finds it set already: a security module may give a
// new file the very label that this user may not set.
bool CarryAttribute(int fd, const std::string& name, const std::string& value)
{
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0)
        return true;
    const int refusal = errno;
    std::string present;
    if (AttributeValueOf(fd, name, present) && present == value)
        return true;
    errno = refusal;
    return false;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool AttributeValueOf(int fd, const std::string& name, std::string& value)
{
    return ReadWhole(
        [fd, &name](char* buffer, size_t size) { return attributeReads->get(fd, name.c_str(), buffer, size); }, value);
}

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
        if (!AttributeValueOf(model, name, value) || !CarryAttribute(fd, name, value))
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
