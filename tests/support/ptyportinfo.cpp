/*
 * Passes the path on to unlistedPortInfo with a fixed text.
 */
#include "ptyportinfo.h"

#include "unlistedportinfo.h"

QSerialPortInfo ptyPortInfo(const QString &systemLocation)
{
    return unlistedPortInfo(systemLocation, QStringLiteral("Pseudo-terminal"));
}
