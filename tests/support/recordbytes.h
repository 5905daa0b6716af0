#pragma once

#include "settingsrecord.h"

#include <QByteArray>

// The record's 94 bytes as they travel: the payload of a settings frame
// (types 2 and 3), and what a saved file holds in hex.
inline QByteArray recordBytes(const SettingsRecord &record)
{
    return QByteArray(reinterpret_cast<const char *>(record.data()), int(SettingsRecord::Size));
}
