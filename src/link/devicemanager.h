#pragma once

#include "olvani_serialcomms.h"
#include "portopenfailure.h"
#include "settingsrecord.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cstdint>

// The tool's side of the ESC link: owns the serial port and the link, sends
// every packet, turns every packet from the ESC into flags, console texts or
// the stored settings record. Runs on the GUI thread; the connection worker
// reads the flags, the record and the message queue from its own thread.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    DeviceManager();

    int openPort(const QSerialPortInfo &info);
    int connectToPort(QSerialPortInfo info);
    // Sends the stop first when the robot is driving, then closes the port.
    void closePort();
    // For a port a search has given up on: sends the stop if the robot is
    // driving, then keeps the port open for up to milliseconds only to
    // listen. Settings arriving meanwhile are not taken: a console text says
    // the port answered too late, and the port closes. Nothing else is sent
    // on it.
    void closeAfterListening(int milliseconds);
    // Open to talk to: a port that only listens (closeAfterListening) is not.
    bool isPortOpen() const { return serialPort.isOpen() && !listeningOnly; }

    void sendDrive(float forwardBackward, float leftRight);
    // One (0, 0) drive packet when the last one sent on the open port moved
    // the robot. Every way driving ends calls it before the port changes.
    void sendStopIfDriving();
    bool isDriving() const { return driving; }
    void sendCommand(std::uint8_t code);
    void sendSettings(const SettingsRecord &record);
    // Asks the ESC for its record: it answers a ping with a settings packet.
    void requestSettings();

    void takeSettings(SettingsRecord &destination);
    // A console text made elsewhere, queued as it is.
    void appendMessage(const QString &text);
    // The window's console shows the texts in the user's language; the
    // command-line program prints them as written, for scripts.
    enum class Language { AsWritten, Translated };
    // The texts waiting for the console, oldest first, taken out of the
    // queue. Never waits: while another thread holds the queue it returns
    // nothing, and the texts come on a later call.
    QStringList takeMessages(Language language = Language::AsWritten);
    // A copy of the texts waiting, left in the queue (test rigs).
    QStringList messages() const;

    // The firmware version named by the last answer in a format this tool
    // cannot read (see incompatibleFirmware); safe from any thread.
    QString incompatibleFirmwareVersion() const;
    // The console text for an ESC whose firmware is incompatible.
    static QString incompatibleFirmwareText(const QString &version);
    // The console text the ESC's acknowledgement of a command code queues;
    // empty for an unknown code.
    static QString commandAckText(std::uint8_t code);

    // Name of the port last passed to openPort; safe from any thread.
    QString portName() const;
    // The port last passed to openPort; GUI thread.
    QSerialPortInfo currentPort() const;
    // Why the last openPort failed; no failure after a successful open.
    // GUI thread only.
    PortOpenFailure lastOpenFailure() const { return openFailure; }

    std::atomic<bool> newSettings { false };
    std::atomic<bool> writePending { false };
    std::atomic<bool> axisDetectPending { false };
    std::atomic<bool> calibrationPending { false };
    std::atomic<bool> gyroDefaultsPending { false };
    std::atomic<bool> restoreDefaultsPending { false };
    std::atomic<bool> writeOk { false };
    std::atomic<bool> settingsReceived { false };
    // Raised when an ESC answered on the open port with a record in a format
    // this tool cannot read; lowered when a port is opened.
    std::atomic<bool> incompatibleFirmware { false };

signals:
    // The open port vanished (unplugged adapter, reset) and was closed.
    void portLost();

public slots:
    void onReadyRead();
    void onPortError(QSerialPort::SerialPortError error);

private:
    void handlePacket(const PacketFrame::Buffer &frame);
    void handleAck(const std::uint8_t *payload, int length);
    void reportIncompatibleFirmware();
    void reportLateAnswer();
    void checkDeviceStillThere();
    void dropLostPort();

    mutable QMutex portInfoLock; // guards portInfo and rejectedVersion, read by the worker
    QSerialPortInfo portInfo;
    QString rejectedVersion;
    QSerialPort serialPort;
    QTimer hangupWatch;     // polls the open port for a hang-up (see checkDeviceStillThere)
    QTimer lateAnswerWatch; // ends closeAfterListening
    QElapsedTimer givenUp;  // since closeAfterListening began
    bool listeningOnly = false;
    PortOpenFailure openFailure;
    Olvani_serialComms link;
    QMutex settingsLock;
    SettingsRecord receivedSettings;
    // A console text: its source, translated only when taken for the
    // window, and the device data that fills its %1 and %2.
    struct Message
    {
        const char *source = nullptr; // null: text is the whole message
        QString text;
        QStringList args;
        QString shown(Language language) const;
    };
    void appendSourceMessage(const char *source, const QStringList &args = {});
    mutable QMutex queueBusy; // guards messageQueue
    QList<Message> messageQueue;
    bool driving = false; // the last drive packet on the open port was not a stop
    // The port was lost while the robot drove: the next connection begins
    // with a stop, as the ESC may still act on the last drive packet.
    bool stopOwed = false;
};
