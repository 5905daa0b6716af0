#include "unprivileged.h"

#include <grp.h>
#include <unistd.h>

namespace Unprivileged {

bool become(const Account &account)
{
    // The groups first, while the process may still change them.
    return ::setgroups(0, nullptr) == 0
            && ::setresgid(account.gid, account.gid, account.gid) == 0
            && ::setresuid(account.uid, account.uid, account.uid) == 0;
}

} // namespace Unprivileged
