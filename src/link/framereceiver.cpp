#include "framereceiver.h"

#include "settingsrecord.h"

#include <algorithm>

FrameReceiver::Result FrameReceiver::feed(std::uint8_t byte)
{
    lastNote = Note::None;

    if (byte == PacketFrame::SyncByte) {
        // Saturates: a counter that wrapped would take the 256th 0xFF of a
        // long run for a header byte and lose the frame behind the run.
        if (syncCount < PacketFrame::SyncSize)
            ++syncCount;
        // The first three 0xFF of a run went on as ordinary bytes of whatever
        // frame was in progress; the fourth restarts the header whatever that
        // frame was, so a frame cut short never hides the next one.
        if (syncCount >= PacketFrame::SyncSize) {
            headerIndex = 0;
            payloadIndex = 0;
            return Result::Incomplete;
        }
    } else {
        syncCount = 0;
    }

    if (headerIndex <= 2) {
        if (headerIndex >= 0)
            rxFrame[PacketFrame::TypeOffset + headerIndex] = byte;
        ++headerIndex;
        return Result::Incomplete;
    }

    const int length = rxFrame[PacketFrame::LengthOffset];
    // A length the buffer cannot hold: swallow bytes until the next sync run
    // starts a new frame, so nothing is stored past rxFrame. Reported on the
    // first byte swallowed, not in the header: the first sync bytes of every
    // frame pass through the header as length 0xFF before the fourth one
    // restarts it.
    if (length > PacketFrame::MaxPayload) {
        if (payloadIndex == 0) {
            lastNote = Note::OversizeLength;
            payloadIndex = 1;
        }
        return Result::Incomplete;
    }

    // A zero-length frame ends on the byte after its checksum, which is
    // consumed without being stored.
    const int n = payloadIndex;
    if (n < length)
        rxFrame[PacketFrame::PayloadOffset + n] = byte;
    if (n + 1 < length) {
        payloadIndex = std::int16_t(n + 1);
        return Result::Incomplete;
    }
    headerIndex = 0;
    payloadIndex = 0;
    return complete();
}

FrameReceiver::Result FrameReceiver::complete()
{
    const int type = rxFrame[PacketFrame::TypeOffset];
    const int length = rxFrame[PacketFrame::LengthOffset];
    const std::uint8_t *payload = rxFrame.data() + PacketFrame::PayloadOffset;
    const bool checksumOk = PacketFrame::checksum(payload, std::size_t(length))
                            == rxFrame[PacketFrame::ChecksumOffset];
    if (!checksumOk)
        lastNote = Note::ChecksumMismatch;

    Result result = checksumOk ? Result::Usable : Result::Incomplete;
    if (type == PacketFrame::SettingsFromEsc) {
        // Only bytes of this frame may be looked at: a record of the wrong
        // length is unusable. A record in the supported format that fails its
        // checksum was damaged on the way; it is handed out as unusable too,
        // so that the user hears of the version it names rather than nothing.
        const bool supported = length == int(SettingsRecord::Size)
                               && payload[SettingsRecord::FormatOffset]
                                          == SettingsRecord::SupportedFormat;
        if (checksumOk)
            result = supported ? Result::Usable : Result::Unusable;
        else
            result = supported ? Result::Unusable : Result::Incomplete;
    }

    if (result != Result::Incomplete)
        keepPacket(length);
    if (result == Result::Usable)
        packetReady = true;
    return result;
}

// The copy handed out holds this frame's bytes only: the receive buffer still
// has the tail of longer frames before it, which a short frame must not show.
void FrameReceiver::keepPacket(int length)
{
    lastPacket = rxFrame;
    std::fill(lastPacket.begin() + PacketFrame::PayloadOffset + length, lastPacket.end(), 0);
}

void FrameReceiver::takePacket(PacketFrame::Buffer &destination)
{
    packetReady = false;
    destination = lastPacket;
}
