#pragma once

#include "packetframe.h"

#include <QObject>

#include <cstdint>

class QSerialPort;

// The serial link: seals outgoing frames and writes them to the port, and
// cuts the incoming byte stream back into checked frames, one byte at a time.
// It neither owns nor opens the port; the device manager hands it over.
class Olvani_serialComms : public QObject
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
    // (held in lastPacket for its version text), 0 nothing complete yet.
    int receive();
    void takePacket(PacketFrame::Buffer &destination);

    static std::uint8_t checksum(const std::uint8_t *payload, int length);

    bool packetReady = false;

private:
    int checkCompletedFrame();
    void copyReceivedBytes(int length);

    std::uint8_t syncCount = 0; // 0xFF bytes in a row, counted up to PacketFrame::SyncSize
    std::int32_t headerIndex = -1;
    std::int16_t payloadIndex = 0;
    PacketFrame::Buffer rxFrame {};
    PacketFrame::Buffer lastPacket {};
    QSerialPort *port = nullptr;
};
