#pragma once

#include "emulatedesc.h"
#include "escdefaults.h"
#include "ptypair.h"

#include <QSerialPortInfo>
#include <QString>

// An ESC behind a serial adapter, as the tests, benchmarks and tools stage
// it: an emulated ESC answering on the master side of a pseudo-terminal pair
// of its own. The tool opens portPath(), the slave side (or portInfo(), the
// same port as the device manager takes it). The ESC serves from
// construction on; on destruction it stops before the pair closes.
class EscStation
{
public:
    explicit EscStation(const SettingsRecord &record = EscDefaults::record());
    EscStation(const EscStation &) = delete;
    EscStation &operator=(const EscStation &) = delete;

    bool isValid() const { return pty.isValid(); }
    QString portPath() const { return pty.slavePath(); }
    QSerialPortInfo portInfo() const { return pty.portInfo(); }

    PtyPair pty;
    EmulatedEsc esc;
};
