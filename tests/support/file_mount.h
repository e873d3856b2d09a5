// A file mounted over another, as a container mounts a single file: the name
// of the one shows the content of the other, and the system refuses to rename
// anything over it. Made in a child process with a mount namespace of its own,
// so that the mount ends with the child; that needs the superuser's rights.
#pragma once

#include <functional>
#include <string>

struct MountedRun {
    std::string refused;  // why the mount could not be made; empty when `body` ran
    int result = -1;      // what `body` returned, 0 to 255; -1 when the child did not end as it should
};

// Runs `body` in the child while `source` is mounted over `target`.
MountedRun RunWithFileMountedOver(const std::string& source, const std::string& target,
                                  const std::function<int()>& body);
