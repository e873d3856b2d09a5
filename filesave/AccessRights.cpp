#include "AccessRights.h"

#include "FileAttributes.h"

#include <cerrno>
#include <cstdint>

namespace {

// The list's form as the system keeps it: a version, then entries of a tag,
// the rights and an id, little-endian.
constexpr uint32_t kListVersion = 2;
constexpr size_t kHeaderSize = 4, kEntrySize = 8;
constexpr uint16_t kOwnerTag = 0x01, kUserTag = 0x02, kOwningGroupTag = 0x04, kGroupTag = 0x08, kMaskTag = 0x10,
                   kOthersTag = 0x20;

uint32_t LittleEndian(const std::string& bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// The least that `named` gives any of the users or groups it holds; all
// rights where it holds none.
template <typename Id>
unsigned Least(const std::map<Id, unsigned>& named)
{
    unsigned least = 7;
    for (const auto& entry : named)
        least &= entry.second;
    return least;
}

bool Within(unsigned rights, unsigned allowed)
{
    return (rights & ~allowed) == 0;
}

}  // namespace

bool AccessRightsFrom(const struct stat& status, const std::string& accessList, AccessRights& rights)
{
    rights = AccessRights();
    rights.owner = status.st_uid;
    rights.group = status.st_gid;
    rights.special = (status.st_mode >> 9) & 7;
    rights.ownerRights = (status.st_mode >> 6) & 7;
    rights.groupRights = (status.st_mode >> 3) & 7;
    rights.otherRights = status.st_mode & 7;
    if (accessList.empty())
        return true;
    if (accessList.size() < kHeaderSize || (accessList.size() - kHeaderSize) % kEntrySize != 0 ||
        LittleEndian(accessList, 0, 4) != kListVersion)
        return false;
    // Where a list has a mask, the permissions' group bits are the mask.
    unsigned owningGroup = rights.groupRights, mask = 7;
    bool extended = false;
    for (size_t at = kHeaderSize; at < accessList.size(); at += kEntrySize) {
        const uint16_t tag = static_cast<uint16_t>(LittleEndian(accessList, at, 2));
        const unsigned granted = LittleEndian(accessList, at + 2, 2) & 7;
        const uint32_t id = LittleEndian(accessList, at + 4, 4);
        switch (tag) {
        case kOwnerTag:
        case kOthersTag:
            break;  // the permissions hold them too
        case kOwningGroupTag:
            owningGroup = granted;
            break;
        case kUserTag:
            rights.namedUsers[static_cast<uid_t>(id)] = granted;
            extended = true;
            break;
        case kGroupTag:
            rights.namedGroups[static_cast<gid_t>(id)] = granted;
            extended = true;
            break;
        case kMaskTag:
            mask = granted;
            extended = true;
            break;
        default:
            return false;
        }
    }
    if (!extended)
        return true;
    rights.groupRights = owningGroup & mask;
    for (auto& entry : rights.namedUsers)
        entry.second &= mask;
    for (auto& entry : rights.namedGroups)
        entry.second &= mask;
    rights.accessList = accessList;
    return true;
}

bool AccessRightsOf(int fd, const struct stat& status, AccessRights& rights)
{
    std::string accessList;
    if (!AttributeValueOf(fd, "system.posix_acl_access", accessList)) {
        if (errno != ENODATA && errno != ENOTSUP)
            return false;
        accessList.clear();
    }
    if (!AccessRightsFrom(status, accessList, rights)) {
        errno = EINVAL;
        return false;
    }
    return true;
}

bool GrantsNoMoreThan(const AccessRights& rights, const AccessRights& limit)
{
    if (rights.owner != limit.owner || !Within(rights.special, limit.special) ||
        !Within(rights.ownerRights, limit.ownerRights))
        return false;
    // A list of its own could give anyone anything; the same list names the
    // same users and groups, with the same rights.
    const bool ownList = !rights.accessList.empty();
    if (ownList && rights.accessList != limit.accessList)
        return false;
    // What the limit gives the people this file does not name: a user named
    // there gets that entry's rights only, and the owning group's members
    // (where they differ), or those of a group named there, may get less
    // than everyone else.
    const bool sameGroup = rights.group == limit.group;
    const unsigned users = ownList ? 7 : Least(limit.namedUsers);
    const unsigned groups = Least(limit.namedGroups);
    const unsigned forTheGroup = sameGroup ? limit.groupRights & users
                                           : limit.groupRights & limit.otherRights & groups & users;
    const unsigned forOthers =
        limit.otherRights & (sameGroup ? 7 : limit.groupRights) & (ownList ? 7 : groups & users);
    return Within(rights.groupRights, forTheGroup) && Within(rights.otherRights, forOthers);
}
