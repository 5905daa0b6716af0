#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>

#include <optional>

#include <sys/types.h>

// The desktop user who started the launcher through sudo or pkexec. The tool
// runs as that user, on that user's display, and not as root: only making the
// port needs root.
class InvokingUser
{
public:
    // From SUDO_UID/SUDO_GID or PKEXEC_UID; nothing when run as root directly.
    static std::optional<InvokingUser> fromEnvironment(const QProcessEnvironment &environment);

    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }
    QByteArray name() const { return m_name; }

    // The environment the user's own session would give the tool.
    QProcessEnvironment environmentFor(QProcessEnvironment environment) const;
    // Drops to the user; for the child after fork, so it calls only
    // async-signal-safe functions. Returns false when a step fails.
    bool becomeInChild() const;

private:
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QByteArray m_name;
    QByteArray m_home;
    QList<gid_t> m_groups;
};
