/*
 * Opens and closes the ESC's serial port, builds outgoing frames and turns incoming ones into
 * flags, a stored record and queued console texts. Waiting bytes wake onReadyRead, which takes one
 * frame from the link and passes it to handlePacket, and acknowledgements go on to handleAck. The
 * record, the message queue and the port information each have a mutex because another thread
 * reads them, while the flags are atomic. The last drive packet is remembered so that a stop goes
 * out before the port closes or, if the device vanished, when connectToPort next succeeds.
 */
#include "devicemanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QtEndian>

#include <cstring>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace {
constexpr int BaudRate = 9600;
constexpr qint64 ReadBufferSize = 50000;
constexpr int HangupWatchMs = 100;

const char *const SettingsWrittenSource =
        QT_TRANSLATE_NOOP("DeviceManager", "ESC settings write OK...");

// The table below is indexed by the command code itself, so its entries must stay in code order.
// The member pointer lets handleAck clear the right flag without a switch, and is null where no
// flag waits on the command.
struct CommandAck
{
    const char *consoleText;
    std::atomic<bool> DeviceManager::*pendingFlag;
};

// Console text and cleared flag of each acknowledged command code.
const CommandAck commandAcks[] = {
    { QT_TRANSLATE_NOOP("DeviceManager", "ESC settings write OK..."),
      &DeviceManager::restoreDefaultsPending },
    { QT_TRANSLATE_NOOP("DeviceManager", "Gyro PID settings returned to defaults."),
      &DeviceManager::gyroDefaultsPending },
    { QT_TRANSLATE_NOOP("DeviceManager", "Gyro offsets calibrated..."),
      &DeviceManager::calibrationPending },
    { QT_TRANSLATE_NOOP("DeviceManager", "IMU axis auto-detect complete..."),
      &DeviceManager::axisDetectPending },
    { QT_TRANSLATE_NOOP("DeviceManager", "Gyro tracker reset..."), nullptr },
};
const char *const IncompatibleFirmwareSource = QT_TRANSLATE_NOOP(
        "DeviceManager",
        "Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible "
        "with this version of the companion tool software. If this issue persists, try another "
        "version of this companion tool...");
} // namespace

DeviceManager::DeviceManager()
{
    connect(&serialPort, &QSerialPort::errorOccurred, this, &DeviceManager::onPortError);
    connect(&serialPort, &QSerialPort::readyRead, this, &DeviceManager::onReadyRead);
    hangupWatch.setInterval(HangupWatchMs);
    connect(&hangupWatch, &QTimer::timeout, this, &DeviceManager::checkDeviceStillThere);
    lateAnswerWatch.setSingleShot(true);
    connect(&lateAnswerWatch, &QTimer::timeout, this, &DeviceManager::closePort);
    appendSourceMessage(QT_TRANSLATE_NOOP("DeviceManager", "Device manager start..."));
}

// Returns 1 on success and -1 on failure. The old port is closed before the new name is set, so a
// stop still owed to a moving robot goes out on the port it was driven through.
int DeviceManager::openPort(const QSerialPortInfo &info)
{
    {
        QMutexLocker locker(&portInfoLock);
        portInfo = info;
    }
    closePort();
    incompatibleFirmware = false;

    serialPort.setPortName(info.portName());
    serialPort.setBaudRate(BaudRate, QSerialPort::AllDirections);
    serialPort.setParity(QSerialPort::NoParity);
    serialPort.setStopBits(QSerialPort::OneStop);
    serialPort.setReadBufferSize(ReadBufferSize);
    serialPort.setFlowControl(QSerialPort::NoFlowControl);
    openFailure = {};
    if (!serialPort.open(QIODevice::ReadWrite)) {
        // Taken straight after the failed open, while the port object still holds the error of
        // that attempt.
        openFailure = PortOpenFailure::capture(serialPort, info.systemLocation());
        return -1;
    }

    link.setPort(&serialPort);
    hangupWatch.start();
    return 1;
}

int DeviceManager::connectToPort(QSerialPortInfo info)
{
    if (openPort(info) != 1)
        return -1;
    // openPort has already ended listening mode, so this stop is not dropped by sendDrive. It goes
    // out ahead of the ping, and the debt is cleared only once a port is open.
    if (stopOwed) {
        stopOwed = false;
        sendDrive(0.0f, 0.0f);
    }
    link.sendPing();
    return 1;
}

void DeviceManager::closePort()
{
    // Must come before the close, since sendDrive drops packets on a closed port. stopOwed is left
    // alone here, so a stop owed from a lost port survives the closePort call inside openPort.
    sendStopIfDriving();
    lateAnswerWatch.stop();
    listeningOnly = false;
    hangupWatch.stop();
    if (serialPort.isOpen())
        serialPort.close();
    driving = false;
}

void DeviceManager::closeAfterListening(int milliseconds)
{
    if (!serialPort.isOpen())
        return;
    // The stop has to precede listeningOnly, because sendDrive refuses to send once that flag is
    // set.
    sendStopIfDriving();
    listeningOnly = true;
    givenUp.start();
    lateAnswerWatch.start(milliseconds);
}

// The device is gone: nothing can be written to it any more, the stop
// included.
void DeviceManager::dropLostPort()
{
    lateAnswerWatch.stop();
    listeningOnly = false;
    hangupWatch.stop();
    serialPort.close();
    // An earlier debt is kept: if the port is lost again before the owed stop was sent, driving is
    // false but the robot may still be moving. The signal comes last, so its receivers find the
    // state settled.
    stopOwed = stopOwed || driving;
    driving = false;
    emit portLost();
}

QSerialPortInfo DeviceManager::currentPort() const
{
    QMutexLocker locker(&portInfoLock);
    return portInfo;
}

QString DeviceManager::portName() const
{
    QMutexLocker locker(&portInfoLock);
    return portInfo.portName();
}

// The payload is two four-byte floats, forwardBackward in frame bytes 7 to 10 and leftRight in
// bytes 11 to 14, hence the length of 8.
void DeviceManager::sendDrive(float forwardBackward, float leftRight)
{
    PacketFrame::Buffer frame {};
    frame[PacketFrame::TypeOffset] = PacketFrame::Drive;
    frame[PacketFrame::LengthOffset] = 8;
    qToLittleEndian(forwardBackward, frame.data() + PacketFrame::PayloadOffset);
    qToLittleEndian(leftRight, frame.data() + PacketFrame::PayloadOffset + 4);
    // Returns before driving is updated, so that flag describes the last packet handed to the link
    // and not one that was dropped.
    if (!serialPort.isOpen() || listeningOnly)
        return;
    link.sendPacket(frame);
    driving = forwardBackward != 0.0f || leftRight != 0.0f;
}

void DeviceManager::sendStopIfDriving()
{
    // A stop sets driving to false through sendDrive, so calling this twice in a row sends one
    // packet.
    if (driving && serialPort.isOpen())
        sendDrive(0.0f, 0.0f);
}

// Sending raises no pending flag; handleAck lowers the one belonging to the code when the ESC
// answers.
void DeviceManager::sendCommand(std::uint8_t code)
{
    PacketFrame::Buffer frame {};
    frame[PacketFrame::TypeOffset] = PacketFrame::Command;
    frame[PacketFrame::LengthOffset] = 1;
    frame[PacketFrame::PayloadOffset] = code;
    if (!listeningOnly)
        link.sendPacket(frame);
}

void DeviceManager::sendSettings(const SettingsRecord &record)
{
    PacketFrame::Buffer frame {};
    frame[PacketFrame::TypeOffset] = PacketFrame::SettingsWrite;
    frame[PacketFrame::LengthOffset] = SettingsRecord::Size;
    std::memcpy(frame.data() + PacketFrame::PayloadOffset, record.data(), SettingsRecord::Size);
    if (!listeningOnly)
        link.sendPacket(frame);
}

void DeviceManager::requestSettings()
{
    if (!listeningOnly)
        link.sendPing();
}

void DeviceManager::takeSettings(SettingsRecord &destination)
{
    // The copy and the lowering of newSettings share one lock with handlePacket. Otherwise a
    // record arriving between the two would have its flag cleared without having been read.
    QMutexLocker locker(&settingsLock);
    destination = receivedSettings;
    newSettings = false;
}

void DeviceManager::appendMessage(const QString &text)
{
    QMutexLocker locker(&queueBusy);
    messageQueue.append({ nullptr, text, {} });
}

// Only the pointer is queued, so source must outlive the message, as a string literal does.
// Translation waits until the text is taken.
void DeviceManager::appendSourceMessage(const char *source, const QStringList &args)
{
    QMutexLocker locker(&queueBusy);
    messageQueue.append({ source, QString(), args });
}

QString DeviceManager::Message::shown(Language language) const
{
    if (!source)
        return text;
    const QString sentence = language == Language::Translated
                                     ? QCoreApplication::translate("DeviceManager", source)
                                     : QString::fromUtf8(source);
    // Filled in one go, so that device data holding "%2" stays as it is.
    switch (args.size()) {
    // Arguments after the second are ignored. With two, the arguments "a%2" and "b" turn "%1 %2"
    // into "a%2 b", where filling them one after the other would also replace the marker inside
    // the first.
    case 0:
        return sentence;
    case 1:
        return sentence.arg(args.at(0));
    default:
        return sentence.arg(args.at(0), args.at(1));
    }
}

QStringList DeviceManager::takeMessages(Language language)
{
    if (!queueBusy.tryLock())
        return {};
    QList<Message> taken;
    // The swap empties the queue in one short step, so translating and formatting happen without
    // holding up threads that append.
    taken.swap(messageQueue);
    queueBusy.unlock();
    QStringList texts;
    for (const Message &message : std::as_const(taken))
        texts.append(message.shown(language));
    return texts;
}

QStringList DeviceManager::messages() const
{
    QMutexLocker locker(&queueBusy);
    QStringList texts;
    for (const Message &message : messageQueue)
        texts.append(message.shown(Language::AsWritten));
    return texts;
}

// A result of -1 is used up by reportIncompatibleFirmware, whose takePacket lowers packetReady, so
// the rejected record never reaches handlePacket.
void DeviceManager::onReadyRead()
{
    const int result = link.receive();
    if (result == -1)
        reportIncompatibleFirmware();
    if (link.packetReady) {
        PacketFrame::Buffer frame;
        link.takePacket(frame);
        handlePacket(frame);
    }
    // The link hands out at most one frame per call. Frames already waiting
    // behind it would otherwise sit in the port's buffer until the ESC sends
    // something else, so come back for them once this call has returned.
    if (result != 0 && serialPort.isOpen() && serialPort.bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &DeviceManager::onReadyRead, Qt::QueuedConnection);
}

QString DeviceManager::incompatibleFirmwareVersion() const
{
    QMutexLocker locker(&portInfoLock);
    return rejectedVersion;
}

QString DeviceManager::incompatibleFirmwareText(const QString &version)
{
    return QString::fromUtf8(IncompatibleFirmwareSource).arg(version);
}

// Codes index the table directly: 0 to 4 have a text, while 5 is past its end and gives an empty
// string.
QString DeviceManager::commandAckText(std::uint8_t code)
{
    return code < std::size(commandAcks) ? QString::fromLatin1(commandAcks[code].consoleText)
                                         : QString();
}

void DeviceManager::reportIncompatibleFirmware()
{
    PacketFrame::Buffer frame;
    link.takePacket(frame);
    // The link has zeroed the bytes behind this frame's payload, so no remains of an earlier frame
    // can show up in the version.
    const SettingsRecord rejected =
            SettingsRecord::fromPayload(frame.data() + PacketFrame::PayloadOffset);
    {
        QMutexLocker locker(&portInfoLock);
        rejectedVersion = rejected.FirmwareVersion();
    }
    // The version first: a reader that sees the flag finds the version.
    incompatibleFirmware = true;
    appendSourceMessage(IncompatibleFirmwareSource, { rejected.FirmwareVersion() });
}

// The search has said "Nothing found" already: say why, and take nothing.
void DeviceManager::reportLateAnswer()
{
    // Elapsed milliseconds become seconds with one decimal, so 2400 is shown as 2.4.
    const double seconds = double(givenUp.elapsed()) / 1000;
    appendSourceMessage(QT_TRANSLATE_NOOP("DeviceManager",
                                          "%1 answered too late: the ESC's settings came %2 s "
                                          "after the search had given up on it, and were not "
                                          "taken."),
                        { portName(), QString::number(seconds, 'f', 1) });
    // Closed once this packet's handling has returned.
    QMetaObject::invokeMethod(this, &DeviceManager::closePort, Qt::QueuedConnection);
}

// Each packet acts only on bytes its length byte says it carries; a short
// frame is logged by the link and otherwise ignored.
void DeviceManager::handlePacket(const PacketFrame::Buffer &frame)
{
    const std::uint8_t *payload = frame.data() + PacketFrame::PayloadOffset;
    const int length = frame[PacketFrame::LengthOffset];
    switch (frame[PacketFrame::TypeOffset]) {
    case PacketFrame::SettingsFromEsc: {
        qDebug() << "got new settings";
        // Checked before the record is touched, so a late answer neither replaces the stored
        // settings nor raises a flag.
        if (listeningOnly) {
            reportLateAnswer();
            break;
        }
        // No length check is needed: the receiver reports a settings packet as usable only with
        // the exact record size, the supported format and a matching checksum. takeSettings later
        // lowers newSettings but leaves settingsReceived raised.
        QMutexLocker locker(&settingsLock);
        receivedSettings = SettingsRecord::fromPayload(payload);
        newSettings = true;
        settingsReceived = true;
        break;
    }
    case PacketFrame::Ack:
        handleAck(payload, length);
        break;
    case PacketFrame::GyroTracker:
        if (length >= 2)
            qDebug().nospace() << "read gyro tracker: " << qFromLittleEndian<qint16>(payload);
        break;
    default:
        break;
    }
}

void DeviceManager::handleAck(const std::uint8_t *payload, int length)
{
    // Unused payload bytes are zero, so without this check an empty acknowledgement would be read
    // as one for packet type 0.
    if (length < 1)
        return;
    qDebug().nospace() << "got an ack of packet type: " << payload[0];
    if (payload[0] == PacketFrame::SettingsWrite) {
        appendSourceMessage(SettingsWrittenSource);
        // writeOk is raised before writePending falls, so a thread waiting for the pending flag to
        // clear already finds the outcome.
        writeOk = true;
        writePending = false;
    } else if (payload[0] == PacketFrame::Command && length >= 2) {
        qDebug().nospace() << "got an ack of a command: " << payload[1];
        // The code comes from the device and must be checked before it is used as an index. The
        // text is queued before the flag falls, so whoever sees the flag cleared can count on the
        // message being there.
        if (payload[1] < std::size(commandAcks)) {
            const CommandAck &ack = commandAcks[payload[1]];
            appendSourceMessage(ack.consoleText);
            if (ack.pendingFlag)
                (this->*ack.pendingFlag) = false;
        }
    }
}

void DeviceManager::onPortError(QSerialPort::SerialPortError error)
{
    // A vanished device (unplugged adapter, the far end of a pseudo-terminal
    // gone) keeps reporting errors many thousand times a second while the port
    // stays open. Close it once; later sends are dropped and waits run out,
    // exactly as with an ESC that stays silent.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    // Errors that arrive after the first close end here, so portLost is emitted once per loss.
    if (!serialPort.isOpen())
        return;
    qDebug().nospace() << "serial port error " << error << ", closing " << serialPort.portName();
    dropLostPort();
}

// Some Qt versions report nothing at all when the device hangs up, and keep
// polling the dead descriptor at full speed. Look for the hang-up ourselves.
void DeviceManager::checkDeviceStillThere()
{
#ifdef Q_OS_UNIX
    if (!serialPort.isOpen())
        return;
    // A timeout of zero makes the poll return at once and not block the thread. Hang-up and error
    // conditions are reported even though only POLLIN is requested.
    pollfd descriptor { int(serialPort.handle()), POLLIN, 0 };
    if (poll(&descriptor, 1, 0) <= 0)
        return;
    // Plain readable data sets only POLLIN and is left to onReadyRead.
    if (descriptor.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        qDebug().nospace() << "serial port hung up, closing " << serialPort.portName();
        dropLostPort();
    }
#endif
}
