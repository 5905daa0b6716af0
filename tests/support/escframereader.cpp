/*
 * Turns a byte stream into frames: feed() waits for a sync run, gathers three header bytes (type,
 * length, checksum) and then the payload, and complete() builds the frame and goes back to
 * waiting.
 */
#include "escframereader.h"

#include "packetframe.h"
#include "wireframe.h"

std::optional<EscFrameReader::Frame> EscFrameReader::feed(std::uint8_t byte)
{
    if (byte == PacketFrame::SyncByte) {
        // The cap makes a fifth 0xFF in a row restart the frame again; a shorter run falls through
        // and counts as data.
        syncCount = qMin(syncCount + 1, PacketFrame::SyncSize);
        if (syncCount == PacketFrame::SyncSize) {
            state = State::Header;
            header.clear();
            payload.clear();
            return std::nullopt;
        }
    } else {
        syncCount = 0;
    }

    switch (state) {
    case State::WaitingForSync:
        return std::nullopt;
    case State::Header: {
        header.append(char(byte));
        if (header.size() < 3)
            return std::nullopt;
        const int length = std::uint8_t(header.at(1));
        if (length > PacketFrame::MaxPayload) {
            state = State::WaitingForSync;
            return std::nullopt;
        }
        // The Payload state checks the size only after adding a byte, so an empty frame must
        // finish here.
        if (length == 0)
            return complete();
        state = State::Payload;
        return std::nullopt;
    }
    case State::Payload:
        payload.append(char(byte));
        if (payload.size() < std::uint8_t(header.at(1)))
            return std::nullopt;
        return complete();
    }
    return std::nullopt;
}

std::optional<EscFrameReader::Frame> EscFrameReader::complete()
{
    state = State::WaitingForSync;
    Frame frame;
    frame.type = std::uint8_t(header.at(0));
    frame.payload = payload;
    frame.checksumOk = WireFrame::checksumOf(payload) == std::uint8_t(header.at(2));
    return frame;
}
