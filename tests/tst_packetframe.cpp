// Frame layout and checksum against hand-computed wire vectors.
#include "packetframe.h"

#include <QByteArray>
#include <QTest>
#include <QtEndian>

#include <cstring>

using PacketFrame::Buffer;

namespace {
Buffer frameOf(std::uint8_t type, const QByteArray &payload)
{
    // The start bytes and the checksum stay zero here, so their values in a sealed frame can only
    // come from seal. The caller keeps the payload within MaxPayload.
    Buffer frame {};
    frame[PacketFrame::TypeOffset] = type;
    frame[PacketFrame::LengthOffset] = std::uint8_t(payload.size());
    std::memcpy(frame.data() + PacketFrame::PayloadOffset, payload.constData(), size_t(payload.size()));
    return frame;
}

QByteArray floats(float a, float b)
{
    // The byte order is the same on every host: 50.0f is 0x42480000 and becomes 00 00 48 42, as in
    // the drive vectors below.
    QByteArray bytes(8, '\0');
    qToLittleEndian(a, bytes.data());
    qToLittleEndian(b, bytes.data() + 4);
    return bytes;
}
} // namespace

class tst_PacketFrame : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void sealedFrame_data();
    void sealedFrame();
    void oversizeLengthNeverReadsPastBuffer();
};

void tst_PacketFrame::checksum_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("accumulator");
    QTest::addColumn<int>("checksum");

    QTest::newRow("empty") << QByteArray() << 0x5555 << 0xAA;
    // In each row the checksum is the sum of the accumulator's two bytes, kept to eight bits: 0x54
    // + 0x7C = 0xD0.
    QTest::newRow("abc") << QByteArray("abc") << 0x547C << 0xD0;
    QTest::newRow("01..08") << QByteArray::fromHex("0102030405060708") << 0x502C << 0x7C;
    // The first eight bytes bring the accumulator to 0 and the ninth leaves 0x00FF. Shifted by 8
    // it would leave 0xFF00, whose checksum is 0xFF as well, so only the accumulator column tells
    // the two apart.
    QTest::newRow("nine 0xff, ninth shifted by 0 again") << QByteArray(9, '\xff') << 0x00FF << 0xFF;
}

void tst_PacketFrame::checksum()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, accumulator);
    QFETCH(int, checksum);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(payload.constData());
    QCOMPARE(int(PacketFrame::checksumAccumulator(bytes, size_t(payload.size()))), accumulator);
    QCOMPARE(int(PacketFrame::checksum(bytes, size_t(payload.size()))), checksum);
}

void tst_PacketFrame::sealedFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("empty payload") << 0 << QByteArray() << QByteArray::fromHex("ffffffff0000aa");
    QTest::newRow("ping") << 1 << QByteArray(1, '\0') << QByteArray::fromHex("ffffffff0101aa00");
    // Each entry is the checksum followed by the payload byte. Code 1 turns the accumulator 0x5555
    // into 0x5554, and 0x55 + 0x54 = 0xA9.
    const char *commands[] = { "aa00", "a901", "ac02", "ab03", "a604", "a505" };
    for (int code = 0; code <= 5; ++code)
        QTest::addRow("command %d", code)
                << 5 << QByteArray(1, char(code))
                << QByteArray::fromHex(QByteArray("ffffffff0501") + commands[code]);
    QTest::newRow("drive 50, 0") << 6 << floats(50.0f, 0.0f)
                                 << QByteArray::fromHex("ffffffff0608bb0000484200000000");
    QTest::newRow("drive 0, 50") << 6 << floats(0.0f, 50.0f)
                                 << QByteArray::fromHex("ffffffff0608bb0000000000004842");
    QTest::newRow("drive -50, 0") << 6 << floats(-50.0f, 0.0f)
                                  << QByteArray::fromHex("ffffffff0608b7000048c200000000");
    const QByteArray record(94, '\x11');
    // The length byte 0x5e is 94, and 94 + 7 = 101. The checksum is taken from PacketFrame itself,
    // so this row pins size and layout, not the sum.
    QTest::newRow("settings write is 101 bytes")
            << 3 << record
            << QByteArray::fromHex("ffffffff035e")
                    + char(PacketFrame::checksum(
                            reinterpret_cast<const std::uint8_t *>(record.constData()), 94))
                    + record;
}

void tst_PacketFrame::sealedFrame()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, wire);

    Buffer frame = frameOf(std::uint8_t(type), payload);
    const int size = PacketFrame::seal(frame);
    // The 7 is four 0xff bytes, then type, length and checksum.
    QCOMPARE(size, payload.size() + 7);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data()), size).toHex(), wire.toHex());
}

void tst_PacketFrame::oversizeLengthNeverReadsPastBuffer()
{
    Buffer frame {};
    // 255 is the most a length byte can hold. seal must lower it in the frame itself, not only in
    // the size it returns, so that the length sent agrees with the payload.
    frame[PacketFrame::LengthOffset] = 255;
    QCOMPARE(PacketFrame::seal(frame), PacketFrame::BufferSize);
    QCOMPARE(int(frame[PacketFrame::LengthOffset]), PacketFrame::MaxPayload);
}

QTEST_APPLESS_MAIN(tst_PacketFrame)
#include "tst_packetframe.moc"
