#pragma once

#include "devicemanager.h"
#include "settingsrecord.h"

#include <QObject>
#include <QSerialPortInfo>
#include <QString>
#include <QTextStream>

#include <atomic>
#include <cstdint>
#include <functional>

class InterruptWatch;

// One ESC on one serial port, for the command-line program: finds it, takes
// its record, writes a record and sends commands with the acknowledgement and
// retries of the window, and reads the record back. Every wait is bounded and
// ends early on Ctrl+C or when the port vanishes. Progress goes to the given
// stream.
class EscSession : public QObject
{
    Q_OBJECT

public:
    EscSession(const InterruptWatch &interrupt, QTextStream &progress);
    ~EscSession() override;

    // The port a name on the command line means: a listed port by its name
    // or its device path, or any other device path (a pseudo-terminal).
    // Null when there is no such port.
    static QSerialPortInfo resolvePort(const QString &name);

    // Finds the ESC on the named port, or without a name on the first port
    // that answers, trying every port as Auto Connect does. Returns an
    // ExitCode: Ok, NoEsc, IncompatibleFirmware or Interrupted; problem()
    // then says why in one sentence.
    int connectToEsc(const QString &portName);
    // Whether an ESC answers on the port within one Auto Connect wait; the
    // port is closed again afterwards.
    bool probe(const QSerialPortInfo &port);

    // The record the ESC sent when it was found.
    SettingsRecord escRecord() const { return foundRecord; }
    QString portName() const { return device.portName(); }

    // Sends the record until the ESC acknowledges it. False when it never
    // did, or the user interrupted.
    bool writeRecord(const SettingsRecord &record);
    // Sends a command until the ESC acknowledges it, as the wizard does. The
    // device's console text for the acknowledgement is left to the caller.
    bool sendCommand(std::uint8_t code, std::atomic<bool> DeviceManager::*pending);
    // Asks the ESC for its record again. False when it did not answer.
    bool readBack(SettingsRecord &answer);

    bool interrupted() const;
    // The open port vanished (the adapter was unplugged, or lost power).
    bool portLost() const { return lost; }
    // The sentence that says why the last step failed.
    QString problem() const { return lastProblem; }
    void closePort();

private:
    int connectNamed(const QString &name);
    int connectFirstAnswering();
    // Opens the port, pings it and waits for the record; attempts pings of
    // one Auto Connect wait each. Returns an ExitCode as connectToEsc does.
    int answersOn(const QSerialPortInfo &port, int attempts);
    bool waitFor(const std::function<bool()> &done, int milliseconds);
    // Whether a wait may go on: not interrupted, the port still there.
    bool mayGoOn() const { return !interrupted() && !lost; }
    void passOnMessages();
    // Writes the sentence to the progress stream and keeps it as problem().
    void tell(const QString &sentence);

    const InterruptWatch &interrupt;
    QTextStream &progress;
    DeviceManager device;
    SettingsRecord foundRecord;
    bool lost = false;
    QString lastProblem;
    QString heldBack; // a device text the caller reports in its own words
};
