/*
 * Compares two settings records through the table of form fields: sameValue decides equality for
 * one field, sameByMeaning stops at the first difference, and differences turns each one into form
 * texts.
 */
#include "settingscomparison.h"

#include "settingsformfields.h"

#include <cstring>

namespace SettingsComparison {

bool sameValue(const SettingsFormFields::FormField &formField, const SettingsRecord &a,
               const SettingsRecord &b)
{
    if (formField.kind == SettingsFormFields::Kind::Flag) {
        // Both sides are reduced to zero or nonzero, so a plain byte comparison must not replace
        // this.
        return (SettingsFormFields::value(a, formField.field) != 0)
               == (SettingsFormFields::value(b, formField.field) != 0);
    }
    const std::size_t offset = formField.field.offset;
    // Raw bytes make 0.0 and -0.0 differ, and make two NaNs with the same bits equal; == on floats
    // would say the opposite in both cases.
    return std::memcmp(a.data() + offset, b.data() + offset, formField.field.size) == 0;
}

bool sameByMeaning(const SettingsRecord &a, const SettingsRecord &b)
{
    for (const SettingsFormFields::FormField &formField : SettingsFormFields::all) {
        if (!sameValue(formField, a, b))
            return false;
    }
    // The version is compared as text, apart from the table's fields.
    return a.FirmwareVersion() == b.FirmwareVersion();
}

QList<SettingsDifference> differences(const SettingsRecord &before, const SettingsRecord &after,
                                      SettingsFormFields::Language language)
{
    QList<SettingsDifference> found;
    for (const SettingsFormFields::FormField &formField : SettingsFormFields::all) {
        if (sameValue(formField, before, after))
            continue;
        found.append({ QLatin1String(formField.field.name),
                       SettingsFormFields::labelText(formField, language),
                       SettingsFormFields::displayText(formField, before, language),
                       SettingsFormFields::displayText(formField, after, language) });
    }
    // Appended after the loop, which keeps it last; its texts need no displayText.
    if (before.FirmwareVersion() != after.FirmwareVersion()) {
        found.append({ QStringLiteral("FirmwareVersion"),
                       SettingsFormFields::firmwareVersionLabel(language), before.FirmwareVersion(),
                       after.FirmwareVersion() });
    }
    return found;
}

} // namespace SettingsComparison
