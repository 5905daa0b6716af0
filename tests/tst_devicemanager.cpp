// The device manager against the emulated ESC over a pseudo-terminal.
#include "devicemanager.h"
#include "escdefaults.h"
#include "escstation.h"
#include "messagelog.h"
#include "packetframe.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QTest>

#include <memory>

namespace {
// The constructor queues this text, so it stands first in the expected queues below.
const QString StartText = QStringLiteral("Device manager start...");

// Reading does not empty the queue: incompatibleFirmware() polls it until it holds two messages
// and then reads the last one again.
QStringList queued(DeviceManager &manager)
{
    return manager.messages();
}

// The pending flags and writeOk, in declaration order, as one comparable value.
QList<bool> flags(const DeviceManager &manager)
{
    // For example, { false, true, true, true, true } means that the write is settled, the three
    // other operations are still pending and writeOk is up.
    return { manager.writePending, manager.axisDetectPending, manager.calibrationPending,
             manager.gyroDefaultsPending, manager.writeOk };
}
} // namespace

// Replies arrive through the event loop, so a check that depends on one first waits with a QTRY_
// macro, which processes events until its condition holds or it times out.
class tst_DeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructorQueuesStartText();
    void connectConfiguresLineAndPings();
    void settingsPacketStoresRecord();
    void acknowledgements_data();
    void acknowledgements();
    void ackOfOtherTypesOnlyLogs_data();
    void ackOfOtherTypesOnlyLogs();
    void gyroTrackerReadingGoesToLog();
    void shortFrameActsOnNoLeftoverByte_data();
    void shortFrameActsOnNoLeftoverByte();
    void incompatibleFirmware_data();
    void incompatibleFirmware();
    void sendsExactFrames_data();
    void sendsExactFrames();
    void ackBehindSettingsInSameWrite();
    void reopenUnderAnotherName();
    void vanishedDeviceClosesPort();

private:
    void connectAndTakeSettings();
    void sendAndSettle(const QByteArray &frames, const MessageLog &log);

    std::unique_ptr<EscStation> station;
    std::unique_ptr<DeviceManager> manager;
};

// Runs before each test function and each data row, so no flag, message or received frame carries
// over from one to the next.
void tst_DeviceManager::init()
{
    station = std::make_unique<EscStation>();
    QVERIFY(station->isValid());
    manager = std::make_unique<DeviceManager>();
}

// The manager goes first, so it lets go of its port while the pseudo-terminal behind it still
// exists.
void tst_DeviceManager::cleanup()
{
    manager.reset();
    station.reset();
}

// Brings the manager to a quiet, connected state. The settings have arrived and been taken, so
// newSettings is down again, and the ping is cleared from the ESC's log, so later frame counts
// start at 0.
void tst_DeviceManager::connectAndTakeSettings()
{
    QCOMPARE(manager->connectToPort(station->portInfo()), 1);
    QTRY_VERIFY(manager->newSettings);
    SettingsRecord record;
    manager->takeSettings(record);
    station->esc.clearLog();
}

// Sends the frames followed by an acknowledgement of a ping, and waits until
// the manager has logged that one: everything before it has been acted on.
void tst_DeviceManager::sendAndSettle(const QByteArray &frames, const MessageLog &log)
{
    // Both parts go out in one call and are handled in order. The closing frame acknowledges type
    // 1, a ping, which changes no flag and queues no message, so it can mark the end without
    // disturbing what is tested.
    station->esc.sendRaw(frames + WireFrame::build(PacketFrame::Ack, QByteArray::fromHex("01")));
    // The log must be created before this call, and fresh for each one: a line left from an
    // earlier call would end the wait at once.
    QTRY_VERIFY(log.contains(QStringLiteral("got an ack of packet type: 1")));
}

void tst_DeviceManager::constructorQueuesStartText()
{
    QCOMPARE(queued(*manager), QStringList { StartText });
    QVERIFY(!manager->isPortOpen());
    QCOMPARE(flags(*manager), QList<bool>(5, false));
}

void tst_DeviceManager::connectConfiguresLineAndPings()
{
    QCOMPARE(manager->connectToPort(station->portInfo()), 1);
    QVERIFY(manager->isPortOpen());
    QCOMPARE(manager->portName(), station->portPath());

    // The attributes are read back from the terminal itself, so this checks what reached the
    // device and not what the manager believes it set.
    const termios line = station->pty.slaveAttributes();
    QCOMPARE(cfgetispeed(&line), speed_t(B9600));
    QCOMPARE(cfgetospeed(&line), speed_t(B9600));
    // CSIZE masks the bits for the character size, and CS8 among them means eight data bits.
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    // With all three bits clear there is no parity, one stop bit and no RTS/CTS handshake.
    QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    // Software flow control must be off, because the frames are binary: a payload byte equal to
    // XON or XOFF would be taken as a control character and lost.
    QCOMPARE(line.c_iflag & (IXON | IXOFF), tcflag_t(0));

    QTRY_COMPARE(station->esc.frameCount(), 1);
    const EmulatedEsc::ReceivedFrame ping = station->esc.receivedFrames().constFirst();
    QCOMPARE(int(ping.type), int(PacketFrame::Ping));
    // The payload is one zero byte, which is not the same as an empty payload.
    QCOMPARE(ping.payload, QByteArray(1, '\0'));
    QVERIFY(ping.checksumOk);
}

void tst_DeviceManager::settingsPacketStoresRecord()
{
    SettingsRecord sent = EscDefaults::record();
    sent.setBeepVolume(77);
    station->esc.setRecord(sent);
    station->esc.setSplitAnswers(13, 2); // arrives over several reads

    QCOMPARE(manager->connectToPort(station->portInfo()), 1);
    QTRY_VERIFY(manager->newSettings);
    // The two flags part ways below: takeSettings() lowers newSettings, which marks a record not
    // yet fetched, while settingsReceived stays up.
    QVERIFY(manager->settingsReceived);
    SettingsRecord received;
    manager->takeSettings(received);
    QCOMPARE(received, sent);
    QVERIFY(!manager->newSettings);
    QVERIFY(manager->settingsReceived);
    // A settings packet that is accepted adds no message to the queue.
    QCOMPARE(queued(*manager), QStringList { StartText });
}

// The row names give the payload of the acknowledgement: 05 is the type of the acknowledged frame,
// a command, and the second byte is the command's code. The first row stands for a settings write,
// which is acknowledged as type 3.
void tst_DeviceManager::acknowledgements_data()
{
    QTest::addColumn<int>("code"); // -1: a settings write
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("flagsAfter");

    // Before: every pending flag raised, writeOk down.
    QTest::newRow("settings write") << -1 << QStringLiteral("ESC settings write OK...")
                                    << QList<bool> { false, true, true, true, true };
    // Code 0 queues the same text as a settings write but leaves writePending up and writeOk down.
    // In this table only the acknowledgement of type 3 changes those two.
    QTest::newRow("05 00") << 0 << QStringLiteral("ESC settings write OK...")
                           << QList<bool> { true, true, true, true, false };
    QTest::newRow("05 01") << 1 << QStringLiteral("Gyro PID settings returned to defaults.")
                           << QList<bool> { true, true, true, false, false };
    QTest::newRow("05 02") << 2 << QStringLiteral("Gyro offsets calibrated...")
                           << QList<bool> { true, true, false, true, false };
    QTest::newRow("05 03") << 3 << QStringLiteral("IMU axis auto-detect complete...")
                           << QList<bool> { true, false, true, true, false };
    // This command has a text but no pending flag, so all four stay up.
    QTest::newRow("05 04") << 4 << QStringLiteral("Gyro tracker reset...")
                           << QList<bool> { true, true, true, true, false };
    // Codes 5 and 9 queue nothing and change no flag; they show up only in the log.
    QTest::newRow("05 05") << 5 << QString() << QList<bool> { true, true, true, true, false };
    QTest::newRow("05 09") << 9 << QString() << QList<bool> { true, true, true, true, false };
}

// Sent through the real send functions; the emulated ESC acknowledges each.
void tst_DeviceManager::acknowledgements()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QList<bool>, flagsAfter);

    connectAndTakeSettings();
    // The flags are raised by hand so that each row shows both the one that its acknowledgement
    // lowers and the ones it must leave alone.
    manager->writePending = true;
    manager->axisDetectPending = true;
    manager->calibrationPending = true;
    manager->gyroDefaultsPending = true;

    MessageLog log;
    if (code < 0)
        manager->sendSettings(EscDefaults::record());
    else
        manager->sendCommand(std::uint8_t(code));
    // Here 3 and 5 are frame types. The command's own code is logged on a line of its own, checked
    // below.
    const QString ackLine = QStringLiteral("got an ack of packet type: %1").arg(code < 0 ? 3 : 5);
    QTRY_VERIFY(log.contains(ackLine));
    // No second wait is needed: the frame's handler has run to its end before the wait above sees
    // the first line. The same holds for the queue and the flags.
    if (code >= 0)
        QVERIFY(log.contains(QStringLiteral("got an ack of a command: %1").arg(code)));

    const QStringList expected = text.isEmpty() ? QStringList { StartText }
                                                : QStringList { StartText, text };
    QCOMPARE(queued(*manager), expected);
    QCOMPARE(flags(*manager), flagsAfter);
}

void tst_DeviceManager::ackOfOtherTypesOnlyLogs_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("ack of a ping") << QByteArray::fromHex("01");
    // The second byte stands where a command acknowledgement has its code. For a drive it must not
    // be read as one, so no line about a command may be logged.
    QTest::newRow("ack of a drive") << QByteArray::fromHex("0605");
}

void tst_DeviceManager::ackOfOtherTypesOnlyLogs()
{
    QFETCH(QByteArray, payload);
    connectAndTakeSettings();
    manager->writePending = true;

    MessageLog log;
    station->esc.sendRaw(WireFrame::build(PacketFrame::Ack, payload));
    const QString ackLine = QStringLiteral("got an ack of packet type: %1").arg(int(payload.at(0)));
    QTRY_VERIFY(log.contains(ackLine));
    // The type 0 in the first line is that of the received frame, an acknowledgement; the type it
    // acknowledges is in the last line. Comparing the full list shows that nothing else was
    // logged.
    QCOMPARE(log.lines(),
             QStringList({ QStringLiteral("got a valid packet! (type: 0"),
                           QStringLiteral("return"), ackLine }));
    QCOMPARE(queued(*manager), QStringList { StartText });
    QCOMPARE(flags(*manager), QList<bool>({ true, false, false, false, false }));
}

void tst_DeviceManager::gyroTrackerReadingGoesToLog()
{
    connectAndTakeSettings();
    station->esc.setGyroReading(-5);
    // With the acknowledgement switched off, the reading is the only answer to the command.
    station->esc.setAcknowledgeCommand(PacketFrame::ReadGyroTracker, false);

    MessageLog log;
    manager->sendCommand(PacketFrame::ReadGyroTracker);
    QTRY_VERIFY(log.contains(QStringLiteral("read gyro tracker: -5")));
    QCOMPARE(queued(*manager), QStringList { StartText });
    QVERIFY(!manager->newSettings);
}

void tst_DeviceManager::shortFrameActsOnNoLeftoverByte_data()
{
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QByteArray>("shortFrame");
    // These are the lines that the short frame itself may log, without those of the closing ping
    // acknowledgement.
    QTest::addColumn<QStringList>("debugLines");

    const QString valid0 = QStringLiteral("got a valid packet! (type: 0");
    const QString ret = QStringLiteral("return");
    // An empty payload has no type byte, so the log must stop at "return" with no line about an
    // acknowledged type.
    QTest::newRow("empty frame after a write acknowledgement")
            << WireFrame::build(PacketFrame::Ack, QByteArray::fromHex("03"))
            << WireFrame::build(PacketFrame::Ack, {}) << QStringList { valid0, ret };
    // The type is present and gets logged, but the code is missing. If the 02 of the earlier frame
    // were read in its place, calibrationPending would fall and a message would be queued.
    QTest::newRow("command acknowledgement without its code")
            << WireFrame::build(PacketFrame::Ack, QByteArray::fromHex("0502"))
            << WireFrame::build(PacketFrame::Ack, QByteArray::fromHex("05"))
            << QStringList { valid0, ret, QStringLiteral("got an ack of packet type: 5") };
    // A reading is two bytes, low byte first: fb ff is 0xfffb, or -5. With fb alone, a leftover ff
    // would complete the same number, so no reading may be logged.
    QTest::newRow("gyro reading of one byte")
            << WireFrame::build(PacketFrame::GyroTracker, QByteArray::fromHex("fbff"))
            << WireFrame::build(PacketFrame::GyroTracker, QByteArray::fromHex("fb"))
            << QStringList { QStringLiteral("got a valid packet! (type: 7"), ret };
}

// A frame shorter than what its handler reads must not act on the bytes a
// longer frame before it left in the receive buffer.
void tst_DeviceManager::shortFrameActsOnNoLeftoverByte()
{
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, shortFrame);
    QFETCH(QStringList, debugLines);

    connectAndTakeSettings();
    {
        // The inner scope ends this log before the second one starts, so the lines of the earlier
        // frame stay out of the exact comparison at the end.
        const MessageLog earlierLog;
        sendAndSettle(earlier, earlierLog);
    }
    // The flags are set only now because the earlier frame changes them itself: the acknowledged
    // write, for one, raises writeOk.
    manager->writePending = true;
    manager->axisDetectPending = true;
    manager->calibrationPending = true;
    manager->gyroDefaultsPending = true;
    manager->writeOk = false;
    // The earlier frame may have queued a message of its own, so the queue is compared with this
    // copy and not with the start text alone.
    const QStringList queueBefore = queued(*manager);

    const MessageLog log;
    sendAndSettle(shortFrame, log);
    QCOMPARE(queued(*manager), queueBefore);
    QCOMPARE(flags(*manager), QList<bool>({ true, true, true, true, false }));
    const QStringList settleLines = { QStringLiteral("got a valid packet! (type: 0"),
                                      QStringLiteral("return"),
                                      QStringLiteral("got an ack of packet type: 1") };
    // The order matters too: the short frame's lines come first, then those of the closing
    // acknowledgement.
    QCOMPARE(log.lines(), debugLines + settleLines);
}

void tst_DeviceManager::incompatibleFirmware_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("1.4.0") << QStringLiteral("1.4.0");
    // An empty version still gives the full message, with nothing between "Version: " and the
    // closing bracket.
    QTest::newRow("empty") << QString();
    QTest::newRow("markup is plain text here") << QStringLiteral("<b>x</b>");
}

void tst_DeviceManager::incompatibleFirmware()
{
    QFETCH(QString, version);
    // Set before connecting, because the answer to the ping sent on connecting is what reveals the
    // firmware.
    station->esc.setIncompatibleFirmware(true, version);

    QCOMPARE(manager->connectToPort(station->portInfo()), 1);
    // The two messages are the start text and the warning.
    QTRY_COMPARE(queued(*manager).size(), 2);
    QCOMPARE(queued(*manager).constLast(),
             QStringLiteral("Possibly found an ESC, but it looks like its firmware (Version: ")
                     + version
                     + QStringLiteral(") is incompatible with this version of the companion "
                                      "tool software. If this issue persists, try another "
                                      "version of this companion tool..."));
    // An answer from incompatible firmware is not taken as settings, so neither flag may rise and
    // there is no record to fetch.
    QVERIFY(!manager->newSettings);
    QVERIFY(!manager->settingsReceived);
    QCOMPARE(flags(*manager), QList<bool>(5, false));
}

void tst_DeviceManager::sendsExactFrames_data()
{
    QTest::addColumn<int>("action"); // 0 drive, 1 command, 2 settings
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");

    // The payload is two 32-bit floats, low byte first. 50.0 is 0x42480000, sent as 00 00 48 42,
    // and 0.0 is four zero bytes.
    QTest::newRow("drive 50, 0") << 0 << 6 << QByteArray::fromHex("0000484200000000");
    QTest::newRow("command 3") << 1 << 5 << QByteArray::fromHex("03");
    QTest::newRow("settings write") << 2 << 3 << recordBytes(EscDefaults::record());
}

void tst_DeviceManager::sendsExactFrames()
{
    QFETCH(int, action);
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    connectAndTakeSettings();

    if (action == 0)
        manager->sendDrive(50.0f, 0.0f);
    else if (action == 1)
        manager->sendCommand(3);
    else
        manager->sendSettings(EscDefaults::record());

    // The connecting ping was cleared from the log, so the one frame counted is the one just sent.
    QTRY_COMPARE(station->esc.frameCount(), 1);
    const EmulatedEsc::ReceivedFrame frame = station->esc.receivedFrames().constFirst();
    QCOMPARE(int(frame.type), type);
    // Comparing as hex changes nothing in the result but makes a mismatch readable.
    QCOMPARE(frame.payload.toHex(), payload.toHex());
    QVERIFY(frame.checksumOk);
    // The emulated ESC must also decode the bytes back to the same record. The value is optional,
    // so a write that never arrived fails the comparison.
    if (action == 2)
        QCOMPARE(station->esc.lastSettingsWritten(), std::optional(EscDefaults::record()));
}

// Both frames reach the port in one read; the second must be handled without
// waiting for more bytes from the ESC.
void tst_DeviceManager::ackBehindSettingsInSameWrite()
{
    // A silent ESC does not answer the ping, so the frames sent by hand below are the only ones
    // the manager receives.
    station->esc.setSilent(true);
    QCOMPARE(manager->connectToPort(station->portInfo()), 1);
    QTRY_COMPARE(station->esc.frameCount(), 1);

    station->esc.sendRaw(WireFrame::build(PacketFrame::SettingsFromEsc, recordBytes(EscDefaults::record()))
                 + WireFrame::build(PacketFrame::Ack, QByteArray::fromHex("03")));
    // Only the second frame raises writeOk. Once it is up, the settings frame ahead of it has been
    // handled too, so newSettings needs no wait.
    QTRY_VERIFY(manager->writeOk);
    QVERIFY(manager->newSettings);
    QCOMPARE(
        queued(*manager), QStringList({ StartText, QStringLiteral("ESC settings write OK...") }));
}

void tst_DeviceManager::reopenUnderAnotherName()
{
    connectAndTakeSettings();
    QCOMPARE(station->pty.slaveDescriptorsInProcess(), 2); // the pair's own and the tool's

    PtyPair second;
    EmulatedEsc secondEsc(second);
    secondEsc.setRecord(EscDefaults::record());
    QCOMPARE(manager->openPort(second.portInfo()), 1);
    QVERIFY(manager->isPortOpen());
    QCOMPARE(manager->portName(), second.slavePath());
    // The count drops from 2 to 1, which shows that opening another port closed the first one and
    // did not leak its descriptor.
    QCOMPARE(station->pty.slaveDescriptorsInProcess(), 1);
    QCOMPARE(second.slaveDescriptorsInProcess(), 2);

    manager->sendCommand(PacketFrame::ResetGyroTracker);
    QTRY_COMPARE(secondEsc.countOfType(PacketFrame::Command), 1);
    QTRY_COMPARE(queued(*manager).constLast(), QStringLiteral("Gyro tracker reset..."));
    // The first ESC's log was cleared after connecting, so 0 means that the command went to the
    // new port alone.
    QCOMPARE(station->esc.frameCount(), 0);
}

void tst_DeviceManager::vanishedDeviceClosesPort()
{
    connectAndTakeSettings();
    MessageLog log; // the close is reported in the development log only
    // Closing the ESC's side of the pair acts like pulling out the adapter while its port is open.
    station->esc.closeSide();
    QTRY_VERIFY(!manager->isPortOpen());
    manager->sendCommand(PacketFrame::ResetGyroTracker); // dropped without a word

    PtyPair replacement;
    EmulatedEsc replacementEsc(replacement);
    replacementEsc.setRecord(EscDefaults::record());
    QCOMPARE(manager->connectToPort(replacement.portInfo()), 1);
    // The first record was already taken, so newSettings can only rise again through the
    // replacement's answer.
    QTRY_VERIFY(manager->newSettings);
    QCOMPARE(replacementEsc.countOfType(PacketFrame::Ping), 1);
    // The command sent while the port was closed was not kept back: after reconnecting, the new
    // ESC gets the ping and no command.
    QCOMPARE(replacementEsc.countOfType(PacketFrame::Command), 0);
}

QTEST_GUILESS_MAIN(tst_DeviceManager)
#include "tst_devicemanager.moc"
