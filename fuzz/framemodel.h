#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

// The reference for the fuzz checks: what a byte stream from the ESC amounts
// to, worked out from the bytes alone by the framing rules (a run of four
// 0xFF starts a frame, header then payload, a completed frame is followed at
// once by the next header). It keeps its own copy of the receive buffer so it
// knows the bytes a frame did not carry, and its own checksum and record
// constants: it is written apart from FrameReceiver on purpose, since a
// receiver checked against its own code would agree with every fault it has.
class FrameModel
{
public:
    using Buffer = std::array<std::uint8_t, 157>;

    struct Frame
    {
        qsizetype end = 0; // index of the frame's last byte in the stream given
        int result = 0; // 1 usable, -1 unusable settings, 0 dropped
        bool checksumOk = false;
        Buffer packet {}; // the packet handed out, for results 1 and -1: zero past its length
    };

    enum class Start {
        PowerOn, // the first byte ever received is never a header byte
        Header, // the next byte is a header byte
    };

    explicit FrameModel(Start start);

    // Completed frames among these bytes, in order; the state carries over.
    QList<Frame> recognise(const QByteArray &bytes);
    // The same one byte at a time, at index at of the stream: the frame this
    // byte completes, valid until the next call, or null.
    const Frame *step(std::uint8_t byte, qsizetype at);

    static std::uint8_t checksum(const std::uint8_t *payload, int length);

private:
    enum class State { SkipFirst, Header, Payload, Oversize };

    void complete(qsizetype end);

    State state;
    int headerBytes = 0;
    int payloadBytes = 0;
    unsigned ffRun = 0; // consecutive 0xFF bytes so far
    Buffer received {};
    Frame completed;
};
