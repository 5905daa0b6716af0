#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The process that holds a serial port by its lock file, LCK..<name> in the
// system's lock directory, where programs that share serial ports (this tool
// among them) write the id of the process that has the port open.
struct PortLockHolder
{
    qint64 pid = 0; // 0: no live holder found
    QString name;   // the process's name; empty when the system does not say

    bool isFound() const { return pid > 0; }

    // Looks for the lock file of the device in each directory in turn. Never
    // blocks and never complains: a missing, unreadable or malformed lock
    // file, or one naming a process that has ended, gives no holder.
    static PortLockHolder find(const QString &systemLocation,
                               const QStringList &lockDirectories = systemLockDirectories());

    // /run/lock and /var/lock.
    static QStringList systemLockDirectories();
};
