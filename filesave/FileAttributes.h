// What a new file takes over from the file it stands in for, besides the
// content: its group, its permissions and its extended attributes (among them
// a POSIX access control list, "system.posix_acl_access", and what the user
// or a security module keeps in "user.*" and "security.*").
#pragma once

#include <sys/stat.h>

#include <string>

// Gives the open file `fd`, a new file of this user's, the group, permissions
// and extended attributes of the open file `model`, whose status is
// `modelStatus`. Attributes that the new file has and the model lacks (such
// as an access list handed down by the folder) are removed. True when the new
// file now carries all of them; false, with errno telling why, when any could
// not be carried over: a group this user is not in, an attribute that this
// user may not read or set, or one that the file system does not keep.
bool TakeGroupModeAndAttributes(int fd, int model, const struct stat& modelStatus);

// The value of the open file's attribute `name`. False, with errno telling
// why (ENODATA where the file has none of that name), when it cannot be read,
// also when it kept changing while it was read.
bool AttributeValueOf(int fd, const std::string& name, std::string& value);
