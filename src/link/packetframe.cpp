/*
 * Computes the payload checksum and completes outgoing frames in place, so that the receiver can
 * verify them with the same function.
 */
#include "packetframe.h"

namespace PacketFrame {

std::uint16_t checksumAccumulator(const std::uint8_t *payload, std::size_t length)
{
    std::uint16_t accumulator = 0x5555;
    // The largest shifted value, 0xFF << 7 = 0x7F80, still fits the accumulator.
    for (std::size_t i = 0; i < length; ++i)
        accumulator ^= static_cast<std::uint16_t>(payload[i] << (i % 8));
    return accumulator;
}

std::uint8_t checksum(const std::uint8_t *payload, std::size_t length)
{
    const std::uint16_t accumulator = checksumAccumulator(payload, length);
    // A single zero byte leaves 0x5555, giving 0x55 + 0x55 = 0xAA; a larger sum keeps its low
    // eight bits.
    return static_cast<std::uint8_t>((accumulator & 0xFF) + (accumulator >> 8));
}

int seal(Buffer &frame)
{
    // The buffer holds at most 150 payload bytes; never read past it.
    if (frame[LengthOffset] > MaxPayload)
        frame[LengthOffset] = MaxPayload;
    const int length = frame[LengthOffset];
    for (int i = 0; i < SyncSize; ++i)
        frame[i] = SyncByte;
    frame[ChecksumOffset] = checksum(frame.data() + PayloadOffset, std::size_t(length));
    return length + HeaderSize;
}

} // namespace PacketFrame
