#pragma once

#include "settingsrecord.h"

#include <QStringList>

// The three-way merge used when a record arrives from the ESC while the
// working copy may hold edits not yet written. Fields compare by meaning:
// flags as on/off, everything else exactly.
namespace SettingsMerge {

// A field that both the ESC and the user changed, to different values.
enum class Conflict {
    KeepWorking, // the user's value stays
    TakeEsc,     // the ESC's value replaces it
};

struct Result
{
    SettingsRecord record;
    QStringList changedByEsc; // the fields the ESC changed, in record order
    QStringList conflicts;    // of those, the ones the user had changed otherwise
};

// For each field: the ESC's value where it differs from what the tool held
// before (the ESC changed it) and the working copy still holds the value from
// before; the working copy's value where only the user changed it; a field
// both changed follows the conflict rule. Bytes outside the field table (the
// firmware version) come from the ESC.
Result threeWay(const SettingsRecord &before, const SettingsRecord &esc,
                const SettingsRecord &working, Conflict conflict);

} // namespace SettingsMerge
