#include "olvani_serialcomms.h"

#include <QDebug>
#include <QSerialPort>

#include <algorithm>

namespace {
constexpr int WriteTimeoutMs = 30000;
constexpr int SettingsFormatOffset = 72; // payload byte that marks the record format
constexpr std::uint8_t SettingsFormat = 2;
constexpr int SettingsLength = 94;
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

void Olvani_serialComms::takePacket(PacketFrame::Buffer &destination)
{
    packetReady = false;
    destination = lastPacket;
}

int Olvani_serialComms::receive()
{
    if (!port || !port->isOpen())
        return 0;

    while (port->bytesAvailable() > 0) {
        char c = 0;
        if (port->read(&c, 1) != 1)
            break;
        const auto b = static_cast<std::uint8_t>(c);

        if (b == PacketFrame::SyncByte) {
            // Saturates: a counter that wrapped would take the 256th 0xFF of
            // a long run for a header byte and lose the frame behind the run.
            if (syncCount < PacketFrame::SyncSize)
                ++syncCount;
            if (syncCount >= PacketFrame::SyncSize) {
                headerIndex = 0;
                payloadIndex = 0;
                continue;
            }
        } else {
            syncCount = 0;
        }

        if (headerIndex <= 2) {
            if (headerIndex >= 0)
                rxFrame[PacketFrame::TypeOffset + headerIndex] = b;
            ++headerIndex;
            continue;
        }

        const int length = rxFrame[PacketFrame::LengthOffset];
        // A length the buffer cannot hold: swallow bytes until the next sync
        // run starts a new frame, so nothing is stored past rxFrame. Reported
        // on the first byte swallowed, not in the header: the first sync bytes
        // of every frame pass through the header as length 0xFF before the
        // fourth one restarts it.
        if (length > PacketFrame::MaxPayload) {
            if (payloadIndex == 0) {
                qDebug().nospace() << "dropping packet with oversize length: " << length;
                payloadIndex = 1;
            }
            continue;
        }

        const int n = payloadIndex;
        if (n < length)
            rxFrame[PacketFrame::PayloadOffset + n] = b;
        if (n + 1 < length) {
            payloadIndex = std::int16_t(n + 1);
            continue;
        }
        headerIndex = 0;
        payloadIndex = 0;

        const int result = checkCompletedFrame();
        if (result != 0)
            return result;
    }
    return 0;
}

// Returns 1 or -1 when the completed frame is handed out, 0 when it is dropped.
int Olvani_serialComms::checkCompletedFrame()
{
    const int type = rxFrame[PacketFrame::TypeOffset];
    const int length = rxFrame[PacketFrame::LengthOffset];
    const std::uint8_t *payload = rxFrame.data() + PacketFrame::PayloadOffset;
    const bool checksumOk = checksum(payload, length) == rxFrame[PacketFrame::ChecksumOffset];

    if (type != PacketFrame::SettingsFromEsc) {
        if (!checksumOk) {
            qDebug().nospace() << "got packet with bad crc";
            return 0;
        }
        qDebug().nospace() << "got a valid packet! (type: " << type;
        copyReceivedBytes(length);
        packetReady = true;
        qDebug().nospace() << "return";
        return 1;
    }

    // Settings. Only bytes of this frame may be looked at: a record of the
    // wrong length is unusable.
    const bool wholeRecord = length == SettingsLength;
    const bool formatOk = wholeRecord && payload[SettingsFormatOffset] == SettingsFormat;
    if (checksumOk) {
        qDebug().nospace() << "got a valid packet! (type: " << type;
        if (formatOk) {
            copyReceivedBytes(length);
            packetReady = true;
            qDebug().nospace() << "return";
            return 1;
        }
        copyReceivedBytes(length);
        qDebug().nospace() << "got invalid settings...";
        return -1;
    }
    if (formatOk) {
        copyReceivedBytes(length);
        return -1;
    }
    qDebug().nospace() << "got packet with bad crc";
    return 0;
}

// The copy handed out holds this frame's bytes only: the receive buffer still
// has the tail of longer frames before it, which a short frame must not show.
void Olvani_serialComms::copyReceivedBytes(int length)
{
    lastPacket = rxFrame;
    std::fill(lastPacket.begin() + PacketFrame::PayloadOffset + length, lastPacket.end(), 0);
}
