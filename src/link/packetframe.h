#pragma once

// Frame layout, checksum and packet types of the ESC's serial protocol.
//
// A frame is four 0xFF sync bytes, a three-byte header (type, payload length,
// checksum) and up to 150 payload bytes. Every frame the tool builds or
// receives lives in a 157-byte buffer so that the longest frame always fits.

#include <array>
#include <cstddef>
#include <cstdint>

namespace PacketFrame {

constexpr int SyncSize = 4;
constexpr int TypeOffset = 4;
constexpr int LengthOffset = 5;
constexpr int ChecksumOffset = 6;
constexpr int PayloadOffset = 7;
constexpr int HeaderSize = PayloadOffset;
constexpr int MaxPayload = 150;
constexpr int BufferSize = HeaderSize + MaxPayload; // 157
constexpr std::uint8_t SyncByte = 0xFF;

using Buffer = std::array<std::uint8_t, BufferSize>;

enum PacketType : std::uint8_t {
    Ack = 0,             // ESC -> tool: byte 0 acknowledged type, byte 1 command code
    Ping = 1,            // tool -> ESC
    SettingsFromEsc = 2, // ESC -> tool: the 94-byte settings record
    SettingsWrite = 3,   // tool -> ESC: the 94-byte settings record to store
    Command = 5,         // tool -> ESC: one command code byte
    Drive = 6,           // tool -> ESC: two little-endian floats
    GyroTracker = 7,     // ESC -> tool: signed 16-bit reading
};

enum CommandCode : std::uint8_t {
    RestoreDefaults = 0,
    RestoreGyroPidDefaults = 1,
    CalibrateGyroOffsets = 2,
    AutoDetectImuAxes = 3,
    ResetGyroTracker = 4,
    ReadGyroTracker = 5,
};

// Checksum over the payload: XOR of each byte shifted left by (index mod 8)
// into a 16-bit accumulator seeded with 0x5555, then low byte + high byte.
std::uint16_t checksumAccumulator(const std::uint8_t *payload, std::size_t length);
std::uint8_t checksum(const std::uint8_t *payload, std::size_t length);

// Fills the sync bytes and the checksum of a buffer whose type, length and
// payload are set; returns the number of bytes on the wire (length + 7).
int seal(Buffer &frame);

} // namespace PacketFrame
