// Throughput of the receive parser, fed one byte per read through a real
// QSerialPort on a pseudo-terminal as the device manager does, and of the
// checksum alone; both set against what a 9600 baud line can deliver.
#include "olvani_serialcomms.h"
#include "packetframe.h"
#include "ptypair.h"
#include "wireframe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTextStream>

#include <thread>

namespace {
constexpr double LineBytesPerSecond = 960.0; // 9600 baud, 8N1: ten bit times per byte
constexpr qint64 StreamBytes = 4 * 1024 * 1024;
constexpr qint64 ChecksumBytes = 256 * 1024 * 1024;

// Valid frames of every size the ESC sends, with noise between some of them.
QByteArray makeStream(qint64 size, int &frames)
{
    QRandomGenerator random(7);
    QByteArray stream;
    frames = 0;
    while (stream.size() < size) {
        QByteArray payload(random.bounded(1, 95), '\0');
        for (char &byte : payload)
            byte = char(random.bounded(255)); // no 0xFF: no sync run inside payloads
        stream += WireFrame::build(std::uint8_t(random.bounded(8)), payload);
        ++frames;
        if (random.bounded(4) == 0) {
            for (int i = random.bounded(1, 20); i > 0; --i)
                stream.append(char(random.bounded(255)));
        }
    }
    return stream;
}

void report(QTextStream &out, const char *what, double bytesPerSecond)
{
    out << what << ": " << qint64(bytesPerSecond) << " bytes/s, "
        << qint64(bytesPerSecond / LineBytesPerSecond) << " times the 960 bytes/s of the line"
        << Qt::endl;
}

double parserThroughput(QTextStream &out)
{
    PtyPair pty;
    QSerialPort port;
    port.setPortName(pty.slavePath());
    port.setBaudRate(QSerialPort::Baud9600);
    port.setReadBufferSize(50000);
    if (!pty.isValid() || !port.open(QIODevice::ReadWrite))
        return 0;
    Olvani_serialComms link;
    link.setPort(&port);

    int frames = 0;
    const QByteArray stream = makeStream(StreamBytes, frames);
    std::thread writer([&pty, &stream] { pty.writeMaster(stream, 60000); });

    QElapsedTimer clock;
    clock.start();
    qint64 consumed = 0;
    int packets = 0;
    PacketFrame::Buffer frame;
    while (consumed < stream.size() && port.waitForReadyRead(2000)) {
        for (;;) {
            const qint64 before = port.bytesAvailable();
            if (before == 0)
                break;
            const int result = link.receive();
            consumed += before - port.bytesAvailable();
            if (result != 0) {
                link.takePacket(frame);
                ++packets;
            }
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    writer.join();
    out << "parser: " << consumed << " bytes, " << packets << " packets handed out ("
        << frames << " frames written), in " << seconds << " s" << Qt::endl;
    return double(consumed) / seconds;
}

double checksumThroughput(QTextStream &out)
{
    PacketFrame::Buffer frame {};
    for (int i = 0; i < PacketFrame::MaxPayload; ++i)
        frame[PacketFrame::PayloadOffset + i] = std::uint8_t(i * 37);
    const int rounds = int(ChecksumBytes / PacketFrame::MaxPayload);
    unsigned sink = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        frame[PacketFrame::PayloadOffset] = std::uint8_t(i); // keeps each call live
        sink += Olvani_serialComms::checksum(frame.data() + PacketFrame::PayloadOffset,
                                             PacketFrame::MaxPayload);
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    out << "checksum: " << qint64(rounds) * PacketFrame::MaxPayload << " bytes in " << seconds
        << " s (sum " << sink << ")" << Qt::endl;
    return double(rounds) * PacketFrame::MaxPayload / seconds;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The link writes debug lines per frame; printing them would be measured too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QTextStream out(stdout);
    const double parser = parserThroughput(out);
    const double checksum = checksumThroughput(out);
    report(out, "receive parser", parser);
    report(out, "checksum", checksum);
    return parser > 0 ? 0 : 1;
}
