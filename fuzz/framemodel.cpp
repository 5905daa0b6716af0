/*
 * Splits a byte stream into frames and grades each one, giving the rig its expected packets.
 * recognise() feeds single bytes to step(), which fills received and calls complete() for the
 * verdict once a payload ends. The parse state outlives each call, so a frame may begin in one
 * chunk and end in the next.
 */
#include "framemodel.h"

#include <algorithm>

namespace {
constexpr int TypeAt = 4;
constexpr int LengthAt = 5;
constexpr int ChecksumAt = 6;
constexpr int PayloadAt = 7;
constexpr int Longest = 150;
constexpr int RecordLength = 94;
constexpr int FormatAt = 72;
} // namespace

FrameModel::FrameModel(Start start)
    : state(start == Start::PowerOn ? State::SkipFirst : State::Header)
{
}

std::uint8_t FrameModel::checksum(const std::uint8_t *payload, int length)
{
    // An empty payload gives 0x55 + 0x55 = 0xAA; the single byte 3 gives 0x56 + 0x55 = 0xAB.
    unsigned sum = 0x5555;
    for (int i = 0; i < length; ++i)
        sum ^= unsigned(payload[i]) << (i & 7);
    sum &= 0xFFFF;
    return std::uint8_t((sum & 0xFF) + (sum >> 8));
}

QList<FrameModel::Frame> FrameModel::recognise(const QByteArray &bytes)
{
    QList<Frame> frames;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The pointer leads to completed, which the next frame overwrites, so the list takes a
        // copy.
        if (const Frame *frame = step(std::uint8_t(bytes.at(i)), i))
            frames.append(*frame);
    }
    return frames;
}

const FrameModel::Frame *FrameModel::step(std::uint8_t b, qsizetype at)
{
    // Counted in every state, so a sync run also abandons a half-read payload.
    ffRun = b == 0xFF ? ffRun + 1 : 0;
    // However long the run, every 0xFF after its third is a sync byte.
    if (b == 0xFF && ffRun > 3) {
        state = State::Header;
        headerBytes = 0;
        return nullptr;
    }
    switch (state) {
    case State::SkipFirst:
        state = State::Header;
        headerBytes = 0;
        break;
    case State::Header:
        received[size_t(TypeAt + headerBytes)] = b;
        if (++headerBytes == 3) {
            state = State::Payload;
            payloadBytes = 0;
        }
        break;
    case State::Payload: {
        const int length = received[LengthAt];
        if (length > Longest) {
            state = State::Oversize;
            break;
        }
        if (payloadBytes < length)
            received[size_t(PayloadAt + payloadBytes)] = b;
        // Length 0 still consumes one byte, unstored: 1 < 0 is false, so the frame ends there.
        if (++payloadBytes < length)
            break;
        complete(at);
        state = State::Header;
        headerBytes = 0;
        return &completed;
    }
    case State::Oversize:
        break; // waits for the next sync run
    }
    return nullptr;
}

void FrameModel::complete(qsizetype end)
{
    Frame &frame = completed;
    frame.end = end;
    const int type = received[TypeAt];
    const int length = received[LengthAt];
    const bool sumOk = checksum(received.data() + PayloadAt, length) == received[ChecksumAt];
    frame.checksumOk = sumOk;
    if (type != 2) {
        frame.result = sumOk ? 1 : 0;
    } else {
        const bool record = length == RecordLength && received[PayloadAt + FormatAt] == 2;
        // For type 2, passing just one of the two tests gives -1; failing both gives 0.
        frame.result = sumOk ? (record ? 1 : -1) : (record ? -1 : 0);
    }
    frame.packet = received;
    // Bytes of earlier, longer frames stay in received; only the copy is cleared past the payload.
    if (frame.result != 0)
        std::fill(frame.packet.begin() + PayloadAt + length, frame.packet.end(), 0);
}
