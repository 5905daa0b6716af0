#pragma once

#include <sys/types.h>

// Running a child process as an ordinary user when the test runs as root.
namespace Unprivileged {

struct Account
{
    uid_t uid = 0;
    gid_t gid = 0;
};

// Makes the calling process this account for good, with no supplementary
// groups. For a QProcess child process modifier: it makes system calls only,
// as the child between fork and exec may. False when a step failed; the child
// must then end (::_exit) rather than run its program with root's rights.
bool become(const Account &account);

} // namespace Unprivileged
