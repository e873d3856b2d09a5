// The whole test process (every thread) as an ordinary user for a while: the
// tests may run as the superuser, for whom permission bits do not count. A
// superuser process takes the effective ids of "nobody" (no supplementary
// groups) and gets its own back at the end of the scope; any other user is
// ordinary already and stays as it is.
//
// In-process rather than in a child, so that a window of the test and its
// worker meet the refusal themselves.
#pragma once

#include <sys/types.h>

#include <vector>

class AsUnprivilegedUser {
public:
    AsUnprivilegedUser();
    ~AsUnprivilegedUser();
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

    // False when the superuser's rights could not be put aside.
    bool Ok() const { return m_ok; }

    // Whether the process runs as the superuser (and so needs this class).
    static bool Superuser();

    // The ids the process has in scope: "nobody"'s where it runs as the
    // superuser, its own otherwise (to give files to that user beforehand).
    static uid_t UserId();
    static gid_t GroupId();

private:
    bool m_dropped = false;
    bool m_ok = true;
    gid_t m_egid = 0;
    std::vector<gid_t> m_groups;
};
