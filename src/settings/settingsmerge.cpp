/*
 * Merges an ESC record and an edited working copy field by field, using the record held before as
 * the common base. The result starts as the ESC's bytes, and the fields to keep from the working
 * copy are copied over them.
 */
#include "settingsmerge.h"

#include "settingscomparison.h"
#include "settingsformfields.h"

#include <algorithm>

namespace SettingsMerge {

Result threeWay(const SettingsRecord &before, const SettingsRecord &esc,
                const SettingsRecord &working, Conflict conflict)
{
    SettingsRecord::Bytes bytes = esc.raw();
    Result result;
    for (const SettingsFormFields::FormField &formField : SettingsFormFields::all) {
        const SettingsFields::Field &field = formField.field;
        const bool escChanged = !SettingsComparison::sameValue(formField, before, esc);
        const bool userChanged = !SettingsComparison::sameValue(formField, before, working);
        // With before 10 and ESC 20, a working value of 10 or 20 gives 20 without a conflict,
        // while 30 is a conflict that gives 30 or 20 by the rule. If the ESC stayed at 10, the
        // working value is kept, edited or not.
        bool keepWorking = !escChanged;
        if (escChanged) {
            result.changedByEsc.append(QString::fromLatin1(field.name));
            if (userChanged && !SettingsComparison::sameValue(formField, esc, working)) {
                result.conflicts.append(QString::fromLatin1(field.name));
                keepWorking = conflict == Conflict::KeepWorking;
            }
        }
        if (keepWorking) {
            // Raw bytes are copied, so the working copy's exact value survives, such as a flag
            // stored as 2.
            const std::uint8_t *kept = working.data() + field.offset;
            std::copy(kept, kept + field.size, bytes.begin() + field.offset);
        }
    }
    result.record = SettingsRecord(bytes);
    return result;
}

} // namespace SettingsMerge
