#pragma once

// Compares two settings records field by field, in the words and texts of the
// settings form.

#include "settingsformfields.h"
#include "settingsrecord.h"

#include <QList>
#include <QString>

struct SettingsDifference
{
    QString field;  // the field's name, as in SettingsFields::all
    QString label;  // the field's label as the form shows it
    QString before; // the value in the first record, as the form shows it
    QString after;  // the value in the second record
};

namespace SettingsComparison {

// Every field whose value differs, in the record's order, the firmware
// version last. Flags compare by meaning (1 and 2 are both on); everything
// else compares exactly, floats bit for bit.
// The labels and values are in the language given (see SettingsFormFields).
QList<SettingsDifference> differences(
        const SettingsRecord &before, const SettingsRecord &after,
        SettingsFormFields::Language language = SettingsFormFields::Language::AsWritten);

// Whether the field holds the same value in both, by the rule above.
bool sameValue(const SettingsFormFields::FormField &formField, const SettingsRecord &a,
               const SettingsRecord &b);
// Whether no field differs, the firmware version included.
bool sameByMeaning(const SettingsRecord &a, const SettingsRecord &b);

} // namespace SettingsComparison
