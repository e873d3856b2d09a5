#include "ordinary_user_files.h"

#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

OrdinaryUserFiles::OrdinaryUserFiles()
{
    if (geteuid() != 0)
        return;
    m_group = getegid();
    if (setegid(kNobody) != 0 || seteuid(kNobody) != 0)
        std::abort();
    m_changed = true;
}

OrdinaryUserFiles::~OrdinaryUserFiles()
{
    if (!m_changed)
        return;
    if (seteuid(0) != 0 || setegid(m_group) != 0)
        std::abort();
    // A change of ids leaves the process undumpable (no core file, no tracing
    // by its own user) for the rest of its run; the tests after this one run
    // as it was.
    prctl(PR_SET_DUMPABLE, 1);
}
