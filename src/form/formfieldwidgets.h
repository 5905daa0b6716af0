#pragma once

// Which control of the settings panel edits which field of the record, and
// the label beside it. The two channel-source lists each edit two fields,
// one for PPM and one for the SBUS modes.

#include <QList>
#include <QString>
#include <QStringView>

class QLabel;
class QWidget;

namespace FormFieldWidgets {

struct Entry
{
    const char *field;   // as in SettingsFields::all
    const char *control; // object name of the control
    const char *label;   // object name of its label
};

// Every field the panel shows, in the record's order. EnableButton, the
// bytes the tool gives no meaning, the type byte and the firmware version
// have no control.
const QList<Entry> &all();

// The entry of the field, or nullptr when the panel has no control for it.
const Entry *forField(QStringView field);
// The fields the control with that object name edits.
QList<const Entry *> forControl(QStringView control);

// The widgets under the window, found by their object names; nullptr when the
// settings panel is not built yet.
QWidget *control(const QWidget *window, const Entry &entry);
QLabel *label(const QWidget *window, const Entry &entry);

} // namespace FormFieldWidgets
