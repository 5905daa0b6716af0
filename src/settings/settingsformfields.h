#pragma once

// The settings form's view of each field of the record: the label beside its
// control, the kind of control, the range the user can set, the text the
// form shows for a value, and the help that explains the setting.

#include "settingsrecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <iterator>

namespace SettingsFormFields {

enum class Kind {
    Flag,         // a check box: 0 is off, any other value on
    ReceiverMode, // the receiver-mode list, 0 to 2
    SbusSource,   // a channel-source list of the SBUS modes, 0 to 16
    PpmSource,    // a channel-source list of PPM mode, 0 and 1
    Whole,        // a spin box of whole numbers
    Decimal,      // a spin box of a float field
    Opaque,       // bytes the tool gives no meaning
};

struct FormField
{
    SettingsFields::Field field;
    // The label as the form shows it; the field's name for fields the form
    // does not show.
    const char *label;
    Kind kind;
    // The range of the control; for a list, its first and last index.
    double minimum;
    double maximum;
    double step;  // the arrows' step of a spin box; 1 for a list or a flag
    int decimals; // Decimal only
    // Whether a settings file may change the field. The bytes the tool gives
    // no meaning, the type byte and (outside this table) the firmware
    // version always stay as the ESC sent them.
    bool fromFile;
    // What the setting does on the robot and what it depends on, in at most
    // three plain sentences.
    const char *help;
};

// One row per field of SettingsFields::all, in the same order.
extern const std::array<FormField, std::size(SettingsFields::all)> all;

// The row of the field of that name (case-sensitive), or nullptr.
const FormField *find(QStringView name);

// Who reads a text: the window shows it in the user's language; the
// command-line program and the settings files keep it as written, for
// scripts that read it.
enum class Language { AsWritten, Translated };

// The field's label and help (FormField::label and help) for that reader.
QString labelText(const FormField &formField, Language language);
QString helpText(const FormField &formField, Language language);

// The label of the firmware version, which is text and not in the table.
QString firmwareVersionLabel(Language language = Language::AsWritten);

bool isList(Kind kind);
// The item text at that index of the list of a list kind; a null string when
// the list holds no such item.
QString listText(Kind kind, int index, Language language = Language::AsWritten);
// Every item of a list kind, in index order; empty for the other kinds.
QStringList listItems(Kind kind, Language language = Language::AsWritten);
// A kind's name in the command-line program's listing: "flag", "list",
// "whole", "decimal" or "opaque".
QString kindName(Kind kind);
// What the user can choose: "on or off", the list's items, or the range
// with its step ("0.001 to 1.000, step 0.01").
QString rangeText(const FormField &formField, Language language = Language::AsWritten);

// Whether the value lies in the control's range, as the control checks a
// number typed into it.
bool inRange(const FormField &formField, double value);
// Whether the field's type can store the value: its integer range; for a
// float, NaN, the infinities and every number that rounds to a finite float,
// so that the shortest text of the largest float ("3.4028235e+38", a hair
// above it) is stored as that float.
bool canStore(const SettingsFields::Field &field, double value);

// The field's value as a double, which holds every integer field and every
// float (negative zero and NaN included) exactly.
double value(const SettingsRecord &record, const SettingsFields::Field &field);
// Stores the value, converted to the field's type, at the field's offset.
void setValue(SettingsRecord &record, const SettingsFields::Field &field, double value);

// The shortest decimal text that reads back as exactly this number, in plain
// notation unless that would be long: "0.0009", "1000", "1e-40", "-0";
// "nan", "inf" or "-inf" for the values that are not numbers.
QString numberText(double value);
// The same for a float: "0.1" for 0.1f, where a double would need
// "0.10000000149011612".
QString floatText(float value);

// The value as the form shows it: "on" or "off", the list item's text, or the
// number with the control's decimals. Where those decimals would hide part
// of a float, it is shown with as many digits as it needs, so that two
// different values never show the same text.
QString displayText(const FormField &formField, const SettingsRecord &record,
                    Language language = Language::AsWritten);

} // namespace SettingsFormFields
