/*
 * Turns a frame's type and payload into one line of readable text. Payloads are decoded only when
 * their size fits the type, and the rest fall back to a shorter description.
 */
#include "framedescription.h"

#include "packetframe.h"
#include "settingsrecord.h"

#include <QtEndian>

#include <cstdint>

namespace FrameDescription {

QString describe(int type, const QByteArray &payload)
{
    // Unsigned, so that a command byte of 200 prints as 200 and not as -56.
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(payload.constData());
    switch (type) {
    case PacketFrame::Ping:
        return QStringLiteral("ping");
    case PacketFrame::SettingsWrite:
        // Checked first because fromPayload() gets a bare pointer and no length.
        if (payload.size() == int(SettingsRecord::Size)) {
            const SettingsRecord record = SettingsRecord::fromPayload(bytes);
            return QStringLiteral("settings write: mixing %1, receiver mode %2, currents %3/%4, "
                                  "PID %5/%6/%7")
                    .arg(record.EnableMixing())
                    .arg(record.ReceiverMode())
                    .arg(record.motorACurrent())
                    .arg(record.motorBCurrent())
                    .arg(record.PIDK(), 0, 'f', 4)
                    .arg(record.PIDI(), 0, 'f', 4)
                    .arg(record.PIDD(), 0, 'f', 4);
        }
        return QStringLiteral("settings write of %1 bytes").arg(payload.size());
    case PacketFrame::Command:
        // -1 marks an empty payload and cannot be confused with a real byte, 0 to 255.
        return QStringLiteral("command %1").arg(payload.isEmpty() ? -1 : int(bytes[0]));
    case PacketFrame::Drive:
        // Two little-endian floats of four bytes each; any other size ends up as the plain type
        // number below.
        if (payload.size() == 8)
            return QStringLiteral("drive %1 %2")
                    .arg(qFromLittleEndian<float>(bytes), 0, 'f', 3)
                    .arg(qFromLittleEndian<float>(bytes + 4), 0, 'f', 3);
        break;
    default:
        break;
    }
    return QStringLiteral("type %1").arg(type);
}

} // namespace FrameDescription
