#pragma once

#include <QSerialPortInfo>
#include <QString>

// A QSerialPortInfo for a device that Qt's port enumeration never lists, such
// as a pseudo-terminal (/dev/pts/N) or a device node named by its path. Its
// portName() and systemLocation() are the full path, which
// QSerialPort::setPortName accepts as it is.
QSerialPortInfo unlistedPortInfo(const QString &systemLocation, const QString &description);
// The same with a name of its own, as Windows names COM5 (\\.\COM5).
QSerialPortInfo unlistedPortInfo(const QString &portName, const QString &systemLocation,
                                 const QString &description);
