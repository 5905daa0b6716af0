/*
 * Tracks the ESC's record and the working copy, and works out edits by comparing the two. Incoming
 * records replace both copies or are merged into the edits, while an acknowledged write moves only
 * the ESC's side.
 */
#include "settingsstate.h"

#include "settingsformfields.h"
#include "settingsmerge.h"

#include <algorithm>

// Only a connection sets connectRecord; later records leave it as the reference for that session.
void SettingsState::connected(const SettingsRecord &fromEsc)
{
    connectRecord = fromEsc;
    replaceAll(fromEsc);
}

SettingsState::Received SettingsState::receive(const SettingsRecord &fromEsc, Conflicts conflicts)
{
    Received received;
    // Edits and ESC changes are both worked out against the old escRecord, so this has to come
    // before either copy is replaced.
    received.hadEdits = unsaved();
    for (const SettingsDifference &difference : SettingsComparison::differences(escRecord, fromEsc))
        received.changedByEsc.append(difference.field);
    if (!received.hadEdits) {
        replaceAll(fromEsc);
        return received;
    }
    // The old escRecord is the base of the merge and may be overwritten only afterwards.
    const SettingsMerge::Result merged = SettingsMerge::threeWay(
            escRecord, fromEsc, workingCopy,
            conflicts == Conflicts::KeepEdits ? SettingsMerge::Conflict::KeepWorking
                                              : SettingsMerge::Conflict::TakeEsc);
    if (conflicts == Conflicts::KeepEdits)
        received.editsKept = merged.conflicts;
    else
        received.editsReplaced = merged.conflicts;
    escRecord = fromEsc;
    workingCopy = merged.record;
    known = true;
    return received;
}

void SettingsState::replaceAll(const SettingsRecord &fromEsc)
{
    escRecord = fromEsc;
    workingCopy = fromEsc;
    known = true;
}

// The working copy is left alone: if Deadzone 50 was sent and the user has since set 60, the 60
// still counts as unsaved.
void SettingsState::acknowledged(const SettingsRecord &sent)
{
    escRecord = sent;
    known = true;
}

void SettingsState::discardEdits()
{
    workingCopy = escRecord;
}

// Names that match no field are skipped without notice, and fields not listed keep their value in
// the target.
void SettingsState::copyFields(const SettingsRecord &from, const QStringList &fields,
                               SettingsRecord &to)
{
    for (const QString &name : fields) {
        if (const SettingsFormFields::FormField *formField = SettingsFormFields::find(name))
            SettingsFormFields::setValue(to, formField->field,
                                         SettingsFormFields::value(from, formField->field));
    }
}

// Copies the field's raw bytes from the ESC's record. An unknown name returns false and changes
// nothing; a field without an edit still returns true.
bool SettingsState::revert(const QString &field)
{
    const SettingsFormFields::FormField *formField = SettingsFormFields::find(field);
    if (!formField)
        return false;
    const std::size_t offset = formField->field.offset;
    SettingsRecord::Bytes bytes = workingCopy.raw();
    std::copy(escRecord.data() + offset, escRecord.data() + offset + formField->field.size,
              bytes.begin() + offset);
    workingCopy = SettingsRecord(bytes);
    return true;
}

bool SettingsState::unsaved() const
{
    // Not operator!=, since a flag stored as 2 instead of 1 is no edit.
    return !SettingsComparison::sameByMeaning(escRecord, workingCopy);
}

QList<SettingsDifference> SettingsState::changes() const
{
    return SettingsComparison::differences(escRecord, workingCopy);
}

QStringList SettingsState::changedFields() const
{
    QStringList fields;
    for (const SettingsDifference &difference : changes())
        fields.append(difference.field);
    return fields;
}
