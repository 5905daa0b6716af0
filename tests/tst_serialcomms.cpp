// The serial link's receive parser and sender, on a real QSerialPort opened on
// a pseudo-terminal; the test plays the ESC on the master side.
#include "escdefaults.h"
#include "messagelog.h"
#include "olvani_serialcomms.h"
#include "packetframe.h"
#include "ptypair.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QRandomGenerator>
#include <QSerialPort>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray ack(const char *payloadHex, bool corrupt = false)
{
    return WireFrame::build(PacketFrame::Ack, hex(payloadHex), corrupt);
}

QByteArray settingsPayload(std::uint8_t format)
{
    SettingsRecord record = EscDefaults::record();
    record.setEscType(format);
    return recordBytes(record);
}

// What the link hands out: header and payload, without the sync bytes.
QByteArray packetOf(const QByteArray &wire)
{
    return wire.mid(PacketFrame::SyncSize);
}

// The buffer has a fixed size, so the length byte decides how much of it counts: type, length and
// checksum are 3 bytes, and a payload of 1 makes 4 in total.
QByteArray packetOf(const PacketFrame::Buffer &frame)
{
    const int length = frame[PacketFrame::LengthOffset];
    return QByteArray(reinterpret_cast<const char *>(frame.data()) + PacketFrame::TypeOffset,
                      3 + length);
}

const QByteArray Sync(4, '\xff');
} // namespace

class tst_SerialComms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void receive_data();
    void receive();
    void frameSplitAcrossReads_data();
    void frameSplitAcrossReads();
    void longSyncRunStillStartsAFrame_data();
    void longSyncRunStillStartsAFrame();
    void shortSettingsFrameCarriesNoLeftoverBytes();
    void shortFrameCarriesNoLeftoverBytes_data();
    void shortFrameCarriesNoLeftoverBytes();
    void noiseNeverHidesTheNextFrame();
    void sendPutsExactBytesOnTheLine_data();
    void sendPutsExactBytesOnTheLine();
    void sendOnClosedPortWritesNothing();

private:
    void deliver(const QByteArray &bytes);
    // Calls receive until it returns 0, taking each packet it hands out.
    void drain(QList<int> &results, QList<QByteArray> &packets);

    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<QSerialPort> port;
    std::unique_ptr<Olvani_serialComms> link;
};

void tst_SerialComms::init()
{
    pty = std::make_unique<PtyPair>();
    QVERIFY(pty->isValid());
    port = std::make_unique<QSerialPort>();
    port->setPortName(pty->slavePath());
    port->setBaudRate(QSerialPort::Baud9600);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
    link = std::make_unique<Olvani_serialComms>();
    // The link borrows the port; the fixture keeps owning it.
    link->setPort(port.get());
}

// Releases in the reverse order of init(): the link still points at the port, and the port has the
// slave end of the pty open.
void tst_SerialComms::cleanup()
{
    link.reset();
    port.reset();
    pty.reset();
}

// Returns once the port has buffered the bytes, so that the next receive() finds the whole stream
// waiting. Bytes still unread from before are counted in: with 4 unread and 3 delivered it waits
// for 7.
void tst_SerialComms::deliver(const QByteArray &bytes)
{
    const qint64 expected = port->bytesAvailable() + bytes.size();
    QVERIFY(pty->writeMaster(bytes));
    QTRY_COMPARE(port->bytesAvailable(), expected);
}

// Collects the final 0 as well, so results ends up one longer than packets. A 0 means that the
// waiting bytes yield no further packet, and by then they must have been consumed.
void tst_SerialComms::drain(QList<int> &results, QList<QByteArray> &packets)
{
    for (;;) {
        const int result = link->receive();
        results.append(result);
        if (result == 0)
            break;
        // A result of -1 leaves packetReady unset, yet the link still hands out a copy of that
        // packet, so it is taken in both cases.
        QCOMPARE(link->packetReady, result == 1);
        PacketFrame::Buffer frame;
        link->takePacket(frame);
        QVERIFY(!link->packetReady);
        packets.append(packetOf(frame));
    }
    QCOMPARE(port->bytesAvailable(), 0);
}

// Each row gives the bytes sent, the result of each receive() call up to the closing 0, the
// packets taken, and the exact debug output. A dropped frame leaves no trace in results or
// packets, just a debug line.
void tst_SerialComms::receive_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QList<QByteArray>>("packets");
    QTest::addColumn<QStringList>("debugLines");

    const QString valid0 = QStringLiteral("got a valid packet! (type: 0");
    const QString valid2 = QStringLiteral("got a valid packet! (type: 2");
    const QString ret = QStringLiteral("return");
    const QString badCrc = QStringLiteral("got packet with bad crc");

    const QByteArray record = WireFrame::build(PacketFrame::SettingsFromEsc, settingsPayload(2));
    QTest::newRow("settings record")
            << record << QList<int> { 1, 0 } << QList<QByteArray> { packetOf(record) }
            << QStringList { valid2, ret };
    // A settings frame of full length is handed out with -1 despite its wrong checksum, where an
    // acknowledgement with a wrong checksum is dropped.
    const QByteArray badRecord =
            WireFrame::build(PacketFrame::SettingsFromEsc, settingsPayload(2), true);
    QTest::newRow("settings record, bad checksum: unusable, no debug line")
            << badRecord << QList<int> { -1, 0 } << QList<QByteArray> { packetOf(badRecord) }
            << QStringList {};
    // The checksum is right here, so the packet is logged as valid first and then refused for its
    // format.
    const QByteArray format3 = WireFrame::build(PacketFrame::SettingsFromEsc, settingsPayload(3));
    QTest::newRow("settings record of format 3")
            << format3 << QList<int> { -1, 0 } << QList<QByteArray> { packetOf(format3) }
            << QStringList { valid2, QStringLiteral("got invalid settings...") };
    // Unlike the full-length case above, a short one with a bad checksum is not handed out:
    // drain() sees just the closing 0.
    const QByteArray shortBad = WireFrame::build(PacketFrame::SettingsFromEsc, hex("0102"), true);
    QTest::newRow("short settings frame, bad checksum: dropped")
            << shortBad << QList<int> { 0 } << QList<QByteArray> {} << QStringList { badCrc };

    // The bad frame doesn't end the call: receive() goes on to the good frame behind it, so the
    // first result is already 1.
    const QByteArray ack3 = ack("03");
    QTest::newRow("bad checksum, then a good frame in the same read")
            << ack("03", true) + ack3 << QList<int> { 1, 0 } << QList<QByteArray> { packetOf(ack3) }
            << QStringList { badCrc, valid0, ret };

    // receive() stops after one packet and leaves the next for another call; otherwise the first
    // would be overwritten before it was taken.
    const QByteArray gyro = WireFrame::build(PacketFrame::GyroTracker, hex("fbff"));
    QTest::newRow("two frames in one read: one per call")
            << ack3 + gyro << QList<int> { 1, 1, 0 }
            << QList<QByteArray> { packetOf(ack3), packetOf(gyro) }
            << QStringList { valid0, ret, QStringLiteral("got a valid packet! (type: 7"), ret };

    // The outer frame announces ten bytes; the run inside restarts the parser,
    // which then reads the inner header 00 01 cs and its payload 03.
    QTest::newRow("four 0xFF inside a payload start a new frame")
            << Sync + hex("000a00") + hex("01ffffffff") + packetOf(ack3) << QList<int> { 1, 0 }
            << QList<QByteArray> { packetOf(ack3) } << QStringList { valid0, ret };

    // A zero-length frame completes on the byte after its checksum, here the
    // first sync byte of the next frame, which is still found.
    QTest::newRow("zero-length payload")
            << WireFrame::build(PacketFrame::Ack, {}) + ack3 << QList<int> { 1, 1, 0 }
            << QList<QByteArray> { hex("0000aa"), packetOf(ack3) }
            << QStringList { valid0, ret, valid0, ret };

    // ack3 brings four sync bytes of its own, so one more makes five. The extra one must not be
    // read as the type byte.
    QTest::newRow("five sync bytes") << QByteArray(1, '\xff') + ack3 << QList<int> { 1, 0 }
                                     << QList<QByteArray> { packetOf(ack3) }
                                     << QStringList { valid0, ret };
    QTest::newRow("nine sync bytes") << QByteArray(5, '\xff') + ack3 << QList<int> { 1, 0 }
                                     << QList<QByteArray> { packetOf(ack3) }
                                     << QStringList { valid0, ret };
    QTest::newRow("bytes before the first sync run")
            << hex("123456") + ack3 << QList<int> { 1, 0 } << QList<QByteArray> { packetOf(ack3) }
            << QStringList { valid0, ret };

    QByteArray junk;
    for (int i = 1; i <= 40; ++i)
        junk.append(char(i));
    // 0xc8 announces 200 bytes. The header is refused instead of waiting for them, so the good
    // frame 40 bytes later isn't swallowed as payload.
    QTest::newRow("oversize length, then a good frame")
            << Sync + hex("00c800") + junk + ack3 << QList<int> { 1, 0 }
            << QList<QByteArray> { packetOf(ack3) }
            << QStringList { QStringLiteral("dropping packet with oversize length: 200"), valid0,
                             ret };
    // The length byte is itself 0xFF but stands alone, so it starts no new run. After it come 300
    // filler bytes, more than the 255 it announces, and they are skipped up to the next sync run.
    QTest::newRow("length 255 and more bytes than the buffer holds")
            << Sync + hex("05ff00") + QByteArray(300, '\x11') + ack3 << QList<int> { 1, 0 }
            << QList<QByteArray> { packetOf(ack3) }
            << QStringList { QStringLiteral("dropping packet with oversize length: 255"), valid0,
                             ret };
}

void tst_SerialComms::receive()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, results);
    QFETCH(QList<QByteArray>, packets);
    QFETCH(QStringList, debugLines);

    deliver(stream);
    MessageLog log;
    QList<int> gotResults;
    QList<QByteArray> gotPackets;
    drain(gotResults, gotPackets);
    QCOMPARE(gotResults, results);
    QCOMPARE(gotPackets, packets);
    QCOMPARE(log.lines(), debugLines);
}

// A frame starts with 4 sync bytes, then type, length and checksum. The splits fall inside the
// sync run (1), right after it (4), between length and checksum (6), after the header (7) and
// inside the payload (50 and 100).
void tst_SerialComms::frameSplitAcrossReads_data()
{
    QTest::addColumn<int>("splitAt");
    for (int at : { 1, 4, 6, 7, 50, 100 })
        QTest::addRow("after byte %d", at) << at;
}

void tst_SerialComms::frameSplitAcrossReads()
{
    QFETCH(int, splitAt);
    const QByteArray record = WireFrame::build(PacketFrame::SettingsFromEsc, settingsPayload(2));

    deliver(record.left(splitAt));
    // The first part yields no packet but is already consumed, so the link has to keep its
    // position in the frame between calls.
    QCOMPARE(link->receive(), 0);
    deliver(record.mid(splitAt));
    QCOMPARE(link->receive(), 1);
    PacketFrame::Buffer frame;
    link->takePacket(frame);
    QCOMPARE(packetOf(frame), packetOf(record));
}

// Several counts lie round 256, where a run counter of one byte would wrap: 256 would become 0 and
// 259 would become 3, short of the four needed.
void tst_SerialComms::longSyncRunStillStartsAFrame_data()
{
    QTest::addColumn<int>("syncBytes");
    for (int count : { 4, 5, 255, 256, 257, 259, 300, 1000 })
        QTest::addRow("%d sync bytes", count) << count;
}

// However long the run of 0xFF, the header follows it directly.
void tst_SerialComms::longSyncRunStillStartsAFrame()
{
    QFETCH(int, syncBytes);
    const QByteArray ack3 = ack("03");
    // packetOf() strips the four sync bytes of ack3, so the run is exactly syncBytes long.
    deliver(QByteArray(syncBytes, '\xff') + packetOf(ack3));
    MessageLog log;
    QList<int> results;
    QList<QByteArray> packets;
    drain(results, packets);
    QCOMPARE(results, QList<int>({ 1, 0 }));
    QCOMPARE(packets, QList<QByteArray> { packetOf(ack3) });
    QCOMPARE(log.lines(),
             QStringList({ QStringLiteral("got a valid packet! (type: 0"),
                           QStringLiteral("return") }));
}

// A type-2 frame shorter than the record is never usable, and the copy handed
// out holds only its own bytes, never the tail of the record before it.
void tst_SerialComms::shortSettingsFrameCarriesNoLeftoverBytes()
{
    // A full record goes first, so that the parser and frame have both held old bytes that could
    // show through.
    deliver(WireFrame::build(PacketFrame::SettingsFromEsc, settingsPayload(2)));
    QCOMPARE(link->receive(), 1);
    PacketFrame::Buffer frame;
    link->takePacket(frame);

    const QByteArray shortPayload = hex("01020304050607080910");
    deliver(WireFrame::build(PacketFrame::SettingsFromEsc, shortPayload));
    MessageLog log;
    QCOMPARE(link->receive(), -1);
    QVERIFY(!link->packetReady);
    // frame still holds the whole first record; takePacket() has to overwrite the part behind the
    // short payload too.
    link->takePacket(frame);
    QCOMPARE(log.lines(),
             QStringList({ QStringLiteral("got a valid packet! (type: 2"),
                           QStringLiteral("got invalid settings...") }));

    QCOMPARE(int(frame[PacketFrame::TypeOffset]), 2);
    QCOMPARE(int(frame[PacketFrame::LengthOffset]), shortPayload.size());
    const auto *payload = frame.data() + PacketFrame::PayloadOffset;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(payload), int(shortPayload.size())),
             shortPayload);
    for (int i = int(shortPayload.size()); i < PacketFrame::MaxPayload; ++i)
        QVERIFY2(payload[i] == 0, qPrintable(QStringLiteral("payload byte %1").arg(i)));
    QCOMPARE(SettingsRecord::fromPayload(payload).FirmwareVersion(), QString());
}

// The link doesn't judge whether a payload is long enough for its type: these frames come back
// with result 1, so whoever reads the copy depends on the zeros after the payload.
void tst_SerialComms::shortFrameCarriesNoLeftoverBytes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("empty acknowledgement") << int(PacketFrame::Ack) << QByteArray();
    QTest::newRow("command acknowledgement without its code") << int(PacketFrame::Ack) << hex("05");
    QTest::newRow("half a gyro reading") << int(PacketFrame::GyroTracker) << hex("fb");
    QTest::newRow("unknown type") << 9 << hex("0102");
}

// Whatever its type, the copy handed out holds the frame's own bytes and
// zeros after them, never the tail of the longer frame before it.
void tst_SerialComms::shortFrameCarriesNoLeftoverBytes()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);

    // Fills the whole payload with 0x5A, so that any byte left over from it stands out against the
    // expected zeros.
    deliver(WireFrame::build(9, QByteArray(PacketFrame::MaxPayload, '\x5a')));
    QCOMPARE(link->receive(), 1);
    PacketFrame::Buffer frame;
    link->takePacket(frame);

    // Followed by the next sync run: a zero-length frame completes on its
    // first byte.
    const QByteArray wire = WireFrame::build(std::uint8_t(type), payload);
    deliver(wire + Sync);
    QCOMPARE(link->receive(), 1);
    link->takePacket(frame);
    QCOMPARE(packetOf(frame).toHex(), packetOf(wire).toHex());
    const auto *received = frame.data() + PacketFrame::PayloadOffset;
    for (int i = int(payload.size()); i < PacketFrame::MaxPayload; ++i)
        QVERIFY2(received[i] == 0, qPrintable(QStringLiteral("payload byte %1").arg(i)));
}

// Random bytes with sync runs, oversize headers and truncated frames: the
// parser must never store past its buffer (the sanitizer build checks) and
// must find a good frame that follows.
void tst_SerialComms::noiseNeverHidesTheNextFrame()
{
    // A fixed seed repeats the same 300 rounds in each run, so a failing round can be reproduced.
    QRandomGenerator random(20240611);
    MessageLog log; // keeps the thousands of debug lines out of the output
    for (int round = 0; round < 300; ++round) {
        QByteArray noise;
        const int pieces = random.bounded(12);
        for (int piece = 0; piece < pieces; ++piece) {
            switch (random.bounded(4)) {
            case 0:
                noise.append(QByteArray(1 + random.bounded(6), '\xff'));
                break;
            case 1:
                // Lengths from 151 to 255, which the parser has to refuse, with no checksum or
                // payload behind them.
                noise.append(Sync + char(random.bounded(8)) + char(151 + random.bounded(105)));
                break;
            case 2:
                // Lengths from 0 to 150 are acceptable, but the header breaks off there, so the
                // parser takes the following bytes as checksum and payload until a sync run
                // restarts it.
                noise.append(Sync + char(random.bounded(8)) + char(random.bounded(151)));
                break;
            default:
                for (int i = random.bounded(40); i > 0; --i)
                    noise.append(char(random.bounded(256)));
            }
        }
        // One payload byte as two hex digits: 10 becomes "a" and then "0a". constData() points
        // into a temporary, which lives until the ack() call is done.
        const QByteArray good = ack(QByteArray::number(random.bounded(256), 16)
                                            .rightJustified(2, '0')
                                            .constData());
        deliver(noise + good);
        QList<int> results;
        QList<QByteArray> packets;
        drain(results, packets);
        // Noise can form packets of its own, so the total isn't fixed. What counts is the end: the
        // last result is the closing 0, and the one before it belongs to the good frame.
        QVERIFY2(results.size() >= 2 && results.at(results.size() - 2) == 1,
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLatin1(
                                                                               noise.toHex()))));
        QCOMPARE(packets.constLast(), packetOf(good));
    }
}

// In wire, four sync bytes are followed by type, length, checksum and payload. ping selects
// sendPing(), and that row's type and payload aren't used.
void tst_SerialComms::sendPutsExactBytesOnTheLine_data()
{
    QTest::addColumn<bool>("ping");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QStringList>("debugLines");

    QTest::newRow("ping") << true << 0 << QByteArray() << hex("ffffffff0101aa00")
                          << QStringList { QStringLiteral("send ping"),
                                           QStringLiteral("send packet type: 1"),
                                           QStringLiteral("sending packet") };
    QTest::newRow("command 3") << false << 5 << hex("03") << hex("ffffffff0501ab03")
                               << QStringList { QStringLiteral("send packet type: 5"),
                                                QStringLiteral("sending packet") };
    // The payload is two little-endian floats: 00 00 48 c2 is 0xC2480000, or -50, and four zero
    // bytes are 0.
    QTest::newRow("drive -50, 0") << false << 6 << hex("000048c200000000")
                                  << hex("ffffffff0608b7000048c200000000")
                                  << QStringList { QStringLiteral("send packet type: 6"),
                                                   QStringLiteral("sending packet") };
    const QByteArray record = settingsPayload(2);
    QTest::newRow("settings write") << false << 3 << record
                                    << WireFrame::build(PacketFrame::SettingsWrite, record)
                                    << QStringList { QStringLiteral("send packet type: 3"),
                                                     QStringLiteral("sending packet") };
}

void tst_SerialComms::sendPutsExactBytesOnTheLine()
{
    QFETCH(bool, ping);
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, wire);
    QFETCH(QStringList, debugLines);

    MessageLog log;
    if (ping) {
        link->sendPing();
    } else {
        PacketFrame::Buffer frame {};
        // The test fills in type, length and payload and leaves the rest zero; sync bytes and
        // checksum have to come from sendPacket().
        frame[PacketFrame::TypeOffset] = std::uint8_t(type);
        frame[PacketFrame::LengthOffset] = std::uint8_t(payload.size());
        std::copy(payload.cbegin(), payload.cend(), frame.begin() + PacketFrame::PayloadOffset);
        link->sendPacket(frame);
    }
    QCOMPARE(log.lines(), debugLines);
    // One byte more than expected is asked for, so anything extra shows.
    QCOMPARE(pty->readMaster(int(wire.size()) + 1, 300).toHex(), wire.toHex());
}

// Covers two states: link, whose port was opened and then closed, and neverOpened, which was never
// given a port.
void tst_SerialComms::sendOnClosedPortWritesNothing()
{
    port->close();
    Olvani_serialComms neverOpened;
    MessageLog log;
    link->sendPing();
    neverOpened.sendPing();
    PacketFrame::Buffer frame {};
    frame[PacketFrame::TypeOffset] = PacketFrame::Command;
    frame[PacketFrame::LengthOffset] = 1;
    link->sendPacket(frame);
    QCOMPARE(link->receive(), 0);
    // sendPing() logs its own line either way, but no "send packet type" line follows it, and the
    // direct sendPacket() call logs nothing.
    QCOMPARE(
        log.lines(), QStringList({ QStringLiteral("send ping"), QStringLiteral("send ping") }));

    port->open(QIODevice::ReadWrite); // the master keeps nothing that was "sent" while closed
    QCOMPARE(pty->readMaster(1, 300), QByteArray());
}

QTEST_GUILESS_MAIN(tst_SerialComms)
#include "tst_serialcomms.moc"
