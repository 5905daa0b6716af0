#pragma once

#include "portlockholder.h"

#include <QSerialPort>
#include <QString>

// Why the last attempt to open a serial port failed: what QSerialPort said,
// and what the device node says about who may open it. On Linux QSerialPort
// reports a node the user may not open, a port whose lock file another
// process holds and a port another program opened exclusively all as
// PermissionError; only the error text and the node itself tell them apart.
// Windows has neither nodes nor lock files: there the fields about them stay
// unknown.
struct PortOpenFailure
{
    QString portName;
    QString systemLocation;
    QSerialPort::SerialPortError error = QSerialPort::NoError;
    QString errorString;

    // This process may not read and write the device node.
    bool nodeDenied = false;
    // The group that owns the device node (dialout on Debian), or its number.
    QString nodeGroup;
    qint64 nodeGroupId = -1; // -1: not known
    // The node's permission bits (0660 as udev leaves an adapter); -1: not known.
    int nodeMode = -1;
    // The user is listed in nodeGroup, but this process does not have it:
    // the login began before the user was added.
    bool groupJoinedAfterLogin = false;
    // For a port that another process holds: that process, when its lock
    // file names one that is still running.
    PortLockHolder lockHolder;

    bool isFailure() const { return error != QSerialPort::NoError; }

    // Takes the port's error, looks at its device node and, when another
    // process holds the port, at the lock file that may name it.
    static PortOpenFailure capture(const QSerialPort &port, const QString &systemLocation);
};
