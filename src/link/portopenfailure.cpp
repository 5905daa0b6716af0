#include "portopenfailure.h"

#include <QFile>
#include <QList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
bool processHasGroup(gid_t gid)
{
    // Checked separately because getgroups() may leave out the effective group.
    if (::getegid() == gid)
        return true;
    // A size of zero only asks for the count.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    QList<gid_t> groups(count);
    const int got = ::getgroups(count, groups.data());
    // If the list grew between the two calls, the second fails and the answer is false.
    return got > 0 && groups.first(got).contains(gid);
}

// Whether the user database lists this process's user in the group.
bool userListedInGroup(const group &entry)
{
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return false;
    // A user's primary group usually does not list them as a member.
    if (user->pw_gid == entry.gr_gid)
        return true;
    for (char **member = entry.gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, user->pw_name) == 0)
            return true;
    }
    return false;
}

void inspectNode(PortOpenFailure *failure)
{
    const QByteArray path = QFile::encodeName(failure->systemLocation);
    struct stat node
    { };
    // On failure the fields keep their defaults, so nodeMode stays -1.
    if (path.isEmpty() || ::stat(path.constData(), &node) != 0)
        return;
    // Asks the kernel without opening: opening a serial device raises its
    // modem lines, which resets some boards.
    failure->nodeDenied = ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) != 0
                          && errno == EACCES;
    const group *owner = ::getgrgid(node.st_gid);
    failure->nodeGroup = owner ? QString::fromLocal8Bit(owner->gr_name)
                               : QString::number(node.st_gid);
    failure->nodeGroupId = node.st_gid;
    // Drops the file type bits: 020660, a character device, becomes 0660.
    failure->nodeMode = int(node.st_mode & 07777);
    failure->groupJoinedAfterLogin = owner && userListedInGroup(*owner)
                                     && !processHasGroup(node.st_gid);
}
#endif
} // namespace

PortOpenFailure PortOpenFailure::capture(const QSerialPort &port, const QString &systemLocation)
{
    PortOpenFailure failure;
    failure.portName = port.portName();
    failure.systemLocation = systemLocation;
    failure.error = port.error();
    failure.errorString = port.errorString();
#ifdef Q_OS_UNIX
    inspectNode(&failure);
#endif
    // Windows has no device node with a group and permission bits: a port it
    // refuses is one another program has open, and the advice says so.
    if (failure.error == QSerialPort::PermissionError && !failure.nodeDenied)
        failure.lockHolder = PortLockHolder::find(systemLocation);
    return failure;
}
