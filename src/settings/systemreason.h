#pragma once

#include <QString>

// The system's reason for a failure (a file's or a serial port's
// errorString()), trimmed and without the full stop that Windows ends it
// with, to stand inside one of our sentences.
inline QString systemReason(QString reason)
{
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}
