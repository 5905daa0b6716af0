#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The ESC's side of the framing: fed the tool's bytes one at a time, it gives
// back each complete frame. A run of four 0xFF always starts a new frame, a
// length above 150 drops the frame, and a bad checksum is reported rather
// than hidden so the log shows what the tool really sent.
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
