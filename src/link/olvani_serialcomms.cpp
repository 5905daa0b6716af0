#include "olvani_serialcomms.h"

#include <QDebug>
#include <QSerialPort>

#include <algorithm>

namespace {
constexpr int WriteTimeoutMs = 30000;
}

void Olvani_serialComms::setPort(QSerialPort *serialPort)
{
    port = serialPort;
}

void Olvani_serialComms::sendPacket(PacketFrame::Buffer &frame)
{
    if (!port || !port->isOpen())
        return;
    qDebug().nospace() << "send packet type: " << frame[PacketFrame::TypeOffset];
    const int size = PacketFrame::seal(frame);
    writeBytes(frame.data(), size);
}

void Olvani_serialComms::writeBytes(const std::uint8_t *bytes, int count)
{
    qDebug().nospace() << "sending packet";
    port->flush();
    port->write(reinterpret_cast<const char *>(bytes), count);
    port->waitForBytesWritten(WriteTimeoutMs);
    port->flush();
}

void Olvani_serialComms::sendPing()
{
    qDebug().nospace() << "send ping";
    PacketFrame::Buffer frame {};
    frame[PacketFrame::TypeOffset] = PacketFrame::Ping;
    frame[PacketFrame::LengthOffset] = 1;
    frame[PacketFrame::PayloadOffset] = 0;
    sendPacket(frame);
}

std::uint8_t Olvani_serialComms::checksum(const std::uint8_t *payload, int length)
{
    return PacketFrame::checksum(payload, std::size_t(std::max(length, 0)));
}

int Olvani_serialComms::receive()
{
    if (!port || !port->isOpen())
        return 0;

    // One frame per call: bytes behind a frame handed out stay in the port
    // until the next call, so the caller acts on each packet before the next.
    while (port->bytesAvailable() > 0) {
        char c = 0;
        if (port->read(&c, 1) != 1)
            break;
        const Result result = feed(static_cast<std::uint8_t>(c));
        logFrame(result);
        if (result == Result::Usable)
            return 1;
        if (result == Result::Unusable)
            return -1;
    }
    return 0;
}

// What became of a frame, on the development log. A settings packet in the
// supported format with a bad checksum goes to the caller without a line.
void Olvani_serialComms::logFrame(Result result) const
{
    switch (note()) {
    case Note::OversizeLength:
        qDebug().nospace() << "dropping packet with oversize length: " << frameLength();
        return;
    case Note::ChecksumMismatch:
        if (result == Result::Incomplete)
            qDebug().nospace() << "got packet with bad crc";
        return;
    case Note::None:
        break;
    }
    if (result == Result::Incomplete)
        return;
    qDebug().nospace() << "got a valid packet! (type: " << frameType();
    if (result == Result::Usable)
        qDebug().nospace() << "return";
    else
        qDebug().nospace() << "got invalid settings...";
}
