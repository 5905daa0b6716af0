#pragma once

#include <QSerialPortInfo>
#include <QString>

// A QSerialPortInfo naming a device that Qt's port enumeration never lists,
// such as a pseudo-terminal (/dev/pts/N). Its portName() is the full path,
// which QSerialPort::setPortName accepts as it is.
QSerialPortInfo ptyPortInfo(const QString &systemLocation);
