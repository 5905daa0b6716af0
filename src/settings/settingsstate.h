#pragma once

// What the ESC holds, as far as the tool knows, and the user's working copy
// of it. "Unsaved" and the list of changed fields are derived from the two;
// nothing sets them by hand.
//
// The ESC's record changes only when a record arrives from the ESC or when
// the ESC acknowledges a write (it then holds the record that was sent). The
// working copy changes only by edits: the user's, a file's, the wizard's.
// Showing a value never changes either.

#include "settingscomparison.h"
#include "settingsrecord.h"

#include <QList>
#include <QStringList>

class SettingsState
{
public:
    // Where the user's edit and the ESC's change meet in one field.
    enum class Conflicts {
        KeepEdits, // a record the user did not ask for: the edit stays
        TakeEsc,   // the answer to a command the user started: the ESC's value
    };

    // What taking a record from the ESC did to the working copy.
    struct Received
    {
        bool hadEdits = false;     // the working copy differed from the ESC's before
        QStringList changedByEsc;  // fields whose value the ESC changed, in record order
        QStringList editsKept;     // of those, the ones whose edit stays in the working copy
        QStringList editsReplaced; // of those, the ones whose edit the ESC's value replaced
    };

    const SettingsRecord &esc() const { return escRecord; }
    const SettingsRecord &working() const { return workingCopy; }
    // The record the ESC held when the tool last connected to it.
    const SettingsRecord &atConnect() const { return connectRecord; }
    bool hasEscRecord() const { return known; }

    // A new connection: the ESC's record replaces both copies.
    void connected(const SettingsRecord &fromEsc);
    // Any other record from the ESC (a read-back, a reconnect, a late or
    // stray answer). Without unsaved edits it replaces both copies; with
    // them, each field takes the ESC's value where the ESC changed it and
    // the user did not, and keeps the user's value where only the user did.
    Received receive(const SettingsRecord &fromEsc, Conflicts conflicts = Conflicts::KeepEdits);
    // Replaces both copies, edits and all (the ESC restored its defaults and
    // the user agreed to drop the edits).
    void replaceAll(const SettingsRecord &fromEsc);
    // The ESC acknowledged a write of this record.
    void acknowledged(const SettingsRecord &sent);

    SettingsRecord &edit() { return workingCopy; }
    // Copies those fields of a record read from a file onto another, exactly
    // as the file's record holds them: how a file becomes an edit, in the
    // window and in the command-line program alike.
    static void copyFields(const SettingsRecord &from, const QStringList &fields,
                           SettingsRecord &to);
    // The working copy back to the ESC's values: every field, or one.
    void discardEdits();
    bool revert(const QString &field);

    // The two differ by meaning: flags as on/off, other fields exactly.
    bool unsaved() const;
    QList<SettingsDifference> changes() const;
    QStringList changedFields() const;

private:
    SettingsRecord escRecord;
    SettingsRecord workingCopy;
    SettingsRecord connectRecord;
    bool known = false;
};
