#include "unprivileged_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

void IdsOfNobody(uid_t& uid, gid_t& gid)
{
    const passwd* nobody = getpwnam("nobody");
    uid = nobody ? nobody->pw_uid : 65534;
    gid = nobody ? nobody->pw_gid : 65534;
}

}  // namespace

bool AsUnprivilegedUser::Superuser()
{
    return geteuid() == 0;
}

uid_t AsUnprivilegedUser::UserId()
{
    uid_t uid;
    gid_t gid;
    IdsOfNobody(uid, gid);
    return Superuser() ? uid : geteuid();
}

gid_t AsUnprivilegedUser::GroupId()
{
    uid_t uid;
    gid_t gid;
    IdsOfNobody(uid, gid);
    return Superuser() ? gid : getegid();
}

AsUnprivilegedUser::AsUnprivilegedUser()
{
    if (!Superuser())
        return;
    uid_t uid;
    gid_t gid;
    IdsOfNobody(uid, gid);
    m_egid = getegid();
    const int count = getgroups(0, nullptr);
    m_groups.resize(count > 0 ? static_cast<size_t>(count) : 0);
    if (count > 0 && getgroups(count, m_groups.data()) != count)
        m_groups.clear();
    // The C library applies each change to every thread of the process; the
    // saved user id stays 0, so that the superuser's rights can come back.
    m_dropped = true;
    m_ok = setgroups(0, nullptr) == 0 && setegid(gid) == 0 && seteuid(uid) == 0;
}

AsUnprivilegedUser::~AsUnprivilegedUser()
{
    if (!m_dropped)
        return;
    if (seteuid(0) != 0 || setegid(m_egid) != 0 || setgroups(m_groups.size(), m_groups.data()) != 0)
        std::abort();  // the rest of the run would go wrong in ways hard to trace
    // A change of user makes the process undumpable; the sanitizers' leak
    // check needs it dumpable.
    prctl(PR_SET_DUMPABLE, 1);
}
