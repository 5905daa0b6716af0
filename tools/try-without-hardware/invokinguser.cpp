/*
 * Finds the user behind sudo or pkexec and lets a child process become that user.
 * fromEnvironment() does all the account lookups in the parent and stores the results, so
 * becomeInChild() needs nothing but three system calls after fork.
 */
#include "invokinguser.h"

#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

std::optional<InvokingUser> InvokingUser::fromEnvironment(const QProcessEnvironment &environment)
{
    bool ok = false;
    uint uid = environment.value(QStringLiteral("SUDO_UID")).toUInt(&ok);
    if (!ok)
        uid = environment.value(QStringLiteral("PKEXEC_UID")).toUInt(&ok);
    // Fails when neither variable holds a number, and also for 0, since root has no other user to
    // drop to.
    if (!ok || uid == 0)
        return std::nullopt;
    const passwd *entry = ::getpwuid(uid_t(uid));
    if (!entry)
        return std::nullopt;

    // getpwuid() returns storage that a later lookup may overwrite, so the strings are copied.
    InvokingUser user;
    user.m_uid = entry->pw_uid;
    user.m_gid = entry->pw_gid;
    user.m_name = entry->pw_name;
    user.m_home = entry->pw_dir;
    // Found now: reading the group database is not safe after fork.
    int count = 64;
    user.m_groups.resize(count);
    // A negative result means the list was too short, and count then holds the needed size. With
    // 70 groups the first call fails, count becomes 70 and the second call fills the list.
    if (::getgrouplist(entry->pw_name, entry->pw_gid, user.m_groups.data(), &count) < 0) {
        user.m_groups.resize(count);
        ::getgrouplist(entry->pw_name, entry->pw_gid, user.m_groups.data(), &count);
    }
    // Cuts the unused tail: with 5 groups, 64 entries shrink to 5.
    user.m_groups.resize(count);
    return user;
}

QProcessEnvironment InvokingUser::environmentFor(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("HOME"), QString::fromLocal8Bit(m_home));
    environment.insert(QStringLiteral("USER"), QString::fromLocal8Bit(m_name));
    environment.insert(QStringLiteral("LOGNAME"), QString::fromLocal8Bit(m_name));
    // sudo drops it; Wayland and the session bus are found through it.
    const QString runtime = QStringLiteral("/run/user/%1").arg(m_uid);
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")) && QFileInfo(runtime).isDir())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

bool InvokingUser::becomeInChild() const
{
    // The user id goes last, because without root the groups could no longer be changed. Setting
    // the real, effective and saved ids leaves no way back to root.
    return ::setgroups(size_t(m_groups.size()), m_groups.constData()) == 0
            && ::setresgid(m_gid, m_gid, m_gid) == 0 && ::setresuid(m_uid, m_uid, m_uid) == 0;
}
