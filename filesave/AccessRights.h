// Who may do what with a file, from its permissions and its POSIX access
// control list ("system.posix_acl_access"), and whether one file lets anyone
// do more than another.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <string>

struct AccessRights {
    uid_t owner = 0;
    gid_t group = 0;
    unsigned special = 0;      // the set-user-id, set-group-id and sticky bits
    // 4 read, 2 write, 1 execute, as far as the list's mask lets them through.
    unsigned ownerRights = 0;
    unsigned groupRights = 0;  // the owning group's
    unsigned otherRights = 0;
    std::map<uid_t, unsigned> namedUsers;   // the users the list names
    std::map<gid_t, unsigned> namedGroups;  // the groups the list names
    // The list's bytes; empty where the permissions tell it all (no list, or
    // one with no entries beyond them).
    std::string accessList;
};

// The rights that the owner, group and permissions in `status` and the bytes
// of an access list ("" for none) give. False when the list is not one the
// system writes.
bool AccessRightsFrom(const struct stat& status, const std::string& accessList, AccessRights& rights);

// The rights that the open file `fd`, whose status is `status`, gives. False,
// with errno telling why, when its access list cannot be read or understood.
bool AccessRightsOf(int fd, const struct stat& status, AccessRights& rights);

// True when no one may do more with a file of `rights` than with one of
// `limit`: the same owner, no right or special bit that `limit` lacks, no
// access list unless the same as `limit`'s, and the file's group (unless it is
// `limit`'s) and everyone else get no right that anyone but the owner lacks
// there.
bool GrantsNoMoreThan(const AccessRights& rights, const AccessRights& limit);
