/*
 * Builds a frame from sync bytes, type, payload size, checksum and payload; the checksum is
 * computed from the payload alone.
 */
#include "wireframe.h"

#include "olvani_serialcomms.h"
#include "packetframe.h"

namespace WireFrame {

std::uint8_t checksumOf(const QByteArray &payload)
{
    return Olvani_serialComms::checksum(reinterpret_cast<const std::uint8_t *>(payload.constData()),
                                        int(payload.size()));
}

QByteArray build(std::uint8_t type, const QByteArray &payload, bool corruptChecksum)
{
    std::uint8_t checksum = checksumOf(payload);
    if (corruptChecksum)
        checksum ^= 0x5A;
    QByteArray frame(PacketFrame::SyncSize, char(PacketFrame::SyncByte));
    frame.append(char(type));
    // The size travels in one byte: 255 is the largest that fits, and 256 would go out as 0.
    frame.append(char(std::uint8_t(payload.size())));
    frame.append(char(checksum));
    frame.append(payload);
    return frame;
}

} // namespace WireFrame
