/*
 * Copies a received payload into a record and converts the firmware version between its fixed byte
 * area and text.
 */
#include "settingsrecord.h"

#include <QByteArray>

#include <algorithm>

// The caller must supply at least 94 readable bytes, as no length is passed.
SettingsRecord SettingsRecord::fromPayload(const std::uint8_t *payload)
{
    SettingsRecord record;
    std::copy(payload, payload + Size, record.bytes.begin());
    return record;
}

QString SettingsRecord::FirmwareVersion() const
{
    const auto *first = bytes.data() + FirmwareVersionOffset;
    const auto *last = bytes.data() + Size;
    // Without a NUL the search ends at last, and all 21 bytes are text.
    const auto *nul = std::find(first, last, std::uint8_t(0));
    return QString::fromUtf8(reinterpret_cast<const char *>(first), nul - first);
}

void SettingsRecord::setFirmwareVersion(const QString &text)
{
    const QByteArray utf8 = text.toUtf8().left(int(FirmwareVersionSize) - 1);
    auto *first = bytes.begin() + FirmwareVersionOffset;
    // Clearing first keeps the tail of a longer old version from following a shorter new one.
    std::fill(first, bytes.end(), std::uint8_t(0));
    std::copy(utf8.begin(), utf8.end(), first);
}
