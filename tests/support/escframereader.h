#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The ESC's side of the framing: fed the tool's bytes one at a time, it gives
// back each complete frame. A run of four 0xFF always starts a new frame, a
// length above 150 drops the frame, and a bad checksum is reported rather
// than hidden so the log shows what the tool really sent.
//
// It stays apart from the tool's FrameReceiver on purpose: it plays the other
// end of the line, which reports frames with a bad checksum and waits for a
// sync run after each frame, and a reader that shared the tool's code would
// take the tool's own mistakes for what the ESC understood.
class EscFrameReader
{
public:
    struct Frame
    {
        std::uint8_t type = 0;
        QByteArray payload;
        bool checksumOk = false;
    };

    std::optional<Frame> feed(std::uint8_t byte);

private:
    enum class State { WaitingForSync, Header, Payload };

    std::optional<Frame> complete();

    State state = State::WaitingForSync;
    int syncCount = 0;
    QByteArray header;
    QByteArray payload;
};
