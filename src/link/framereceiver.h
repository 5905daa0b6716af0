#pragma once

#include "packetframe.h"

#include <cstdint>

// Cuts the byte stream from the ESC back into checked frames. It is fed one
// byte at a time and knows nothing of ports, so the serial link, the tests and
// the fuzzer all drive the same state machine.
//
// A run of four or more 0xFF bytes starts a frame; the three bytes after it
// are the header (type, length, checksum) and the payload follows. A completed
// frame is followed at once by the next header, without waiting for sync.
class FrameReceiver
{
public:
    enum class Result : std::uint8_t {
        Incomplete, // no frame ended on this byte, or the one that ended was dropped
        Usable,     // packetReady is set; takePacket gives the packet
        Unusable,   // a settings packet this tool cannot use; takePacket gives it all the same,
                    // for the firmware version it names
    };

    // What the byte just fed did besides its result, for the link's debug lines.
    enum class Note : std::uint8_t {
        None,
        ChecksumMismatch, // the frame that ended does not match its checksum byte
        OversizeLength,   // a frame too long for the buffer is being skipped, from this byte on
    };

    Result feed(std::uint8_t byte);
    Note note() const { return lastNote; }
    // The header bytes of the frame last begun; after a result other than
    // Incomplete, those of the frame just handed out.
    int frameType() const { return rxFrame[PacketFrame::TypeOffset]; }
    int frameLength() const { return rxFrame[PacketFrame::LengthOffset]; }

    void takePacket(PacketFrame::Buffer &destination);

    // Set with every usable packet, cleared by takePacket. An unusable one
    // leaves it as it was.
    bool packetReady = false;

private:
    Result complete();
    void keepPacket(int length);

    Note lastNote = Note::None;
    std::uint8_t syncCount = 0; // 0xFF bytes in a row, counted up to PacketFrame::SyncSize
    // Next header byte: 0 type, 1 length, 2 checksum, 3 in the payload. The
    // -1 of a fresh receiver drops the very first byte unless it is a sync byte.
    std::int32_t headerIndex = -1;
    std::int16_t payloadIndex = 0;
    PacketFrame::Buffer rxFrame {}; // bytes 0 to 3 (the sync run) are never written
    PacketFrame::Buffer lastPacket {};
};
