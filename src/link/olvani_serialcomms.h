#pragma once

#include "framereceiver.h"
#include "packetframe.h"

#include <QObject>

#include <cstdint>

class QSerialPort;

// The serial link: seals outgoing frames and writes them to the port, and
// reads the incoming bytes into its frame receiver, one byte at a time. It
// neither owns nor opens the port; the device manager hands it over.
//
// The link is its receiver plus a port: the receiver's packetReady and
// takePacket are the link's own.
class Olvani_serialComms : public QObject, private FrameReceiver
{
    Q_OBJECT

public:
    Olvani_serialComms() = default;

    void setPort(QSerialPort *serialPort);
    void sendPacket(PacketFrame::Buffer &frame);
    void writeBytes(const std::uint8_t *bytes, int count);
    void sendPing();

    // Reads available bytes and stops after at most one completed frame:
    // 1 a packet is ready to take, -1 a settings packet this tool cannot use
    // (held for takePacket, for its version text), 0 nothing complete yet.
    int receive();
    using FrameReceiver::takePacket;

    static std::uint8_t checksum(const std::uint8_t *payload, int length);

    using FrameReceiver::packetReady;

private:
    void logFrame(Result result) const;

    QSerialPort *port = nullptr;
};
