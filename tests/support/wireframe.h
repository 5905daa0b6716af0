#pragma once

#include <QByteArray>

#include <cstdint>

// Frames as they travel on the wire, for tests and the emulated ESC.
namespace WireFrame {

// Sync bytes, header and payload; the checksum is spoiled on request.
QByteArray build(std::uint8_t type, const QByteArray &payload, bool corruptChecksum = false);
std::uint8_t checksumOf(const QByteArray &payload);

} // namespace WireFrame
