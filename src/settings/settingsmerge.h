#pragma once

#include "settingsrecord.h"

#include <QStringList>

// The three-way merge used when the ESC changes its own record (a command that detects the IMU axes or restores gains)
// while the form may hold edits not yet written.
namespace SettingsMerge {

struct Result
{
    SettingsRecord record;
    QStringList changedByEsc; // the fields the ESC changed, in record order
};

// For each field: the ESC's value where it differs from what the tool held
// before (the ESC changed it), else the working copy's value (the user's
// edits included). Bytes outside the field table come from the ESC.
Result threeWay(const SettingsRecord &before, const SettingsRecord &esc,
                const SettingsRecord &working);

} // namespace SettingsMerge
