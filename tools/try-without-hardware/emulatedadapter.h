#pragma once

#include "emulatoroptions.h"
#include "fakeusbports.h"
#include "settingsrecord.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class EscStation;

// The emulated ESC behind a fake USB serial adapter that can be pulled out
// and plugged in again, as a cable would be: each plug is a new
// pseudo-terminal on the same ttyUSB number with the same USB identity, and
// the ESC keeps the record it held. Each frame the tool sends is described
// to the frame log.
class EmulatedAdapter : public QObject
{
    Q_OBJECT

public:
    // handOver makes a plugged pseudo-terminal usable by the tool's user;
    // false when it cannot.
    using HandOver = std::function<bool(const QString &ptySlavePath)>;
    using FrameLog = std::function<void(const QString &line)>;

    EmulatedAdapter(const EmulatorOptions &options, HandOver handOver, FrameLog frameLog);
    ~EmulatedAdapter() override;

    // Plugs the adapter in. Returns its device path ("/dev/ttyUSB0"), or an
    // empty string with *error set.
    QString plug(QString *error);
    // Pulls it out: the device hangs up and leaves the port list.
    void unplug();
    bool isPlugged() const { return number >= 0; }
    // "receiver mode 1, firmware 2.4.1, faults: none"
    QString summary() const;

private:
    EmulatorOptions options;
    HandOver handOver;
    FrameLog frameLog;
    std::unique_ptr<EscStation> station;
    SettingsRecord record; // what the ESC holds between plugs
    FakeUsbPorts ports;
    int number = -1; // ttyUSB<number> while plugged in
};
